// A frame with a toolbar and a splitter of two views (a list and a scroll view): the layout,
// the buttons' states and commands through the active view, the splitter bar dragged, the
// view scrolled, and what it all looks like.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr UINT ID_ZOOM_IN = 42001;
constexpr UINT ID_STAMP = 42002;
constexpr UINT ID_MARK = 42003;

class AtlasDoc : public CDocument {
  DECLARE_DYNCREATE(AtlasDoc)

 public:
  int stamps = 0;

 protected:
  void OnStamp() {
    ++stamps;
    UpdateAllViews(nullptr, 1);
  }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(AtlasDoc, CDocument)

BEGIN_MESSAGE_MAP(AtlasDoc, CDocument)
  ON_COMMAND(ID_STAMP, OnStamp)
END_MESSAGE_MAP()

const char* const kPlaces[] = {"札幌市", "仙台市", "東京都千代田区", "名古屋市", "大阪市北区", "福岡市"};

// The list pane: the places, one a line.
class PlaceList : public CView {
  DECLARE_DYNCREATE(PlaceList)

 public:
  void OnDraw(CDC* dc) override {
    RECT r;
    GetClientRect(&r);
    dc->FillSolidRect(&r, GetSysColor(COLOR_WINDOW));
    dc->SetBkMode(TRANSPARENT);
    int y = 4;
    for (const char* place : kPlaces) {
      dc->TextOut(6, y, place);
      y += 18;
    }
  }
};

IMPLEMENT_DYNCREATE(PlaceList, CView)

// The map pane: a 10 x 8 grid of 60-pixel squares, scaled by its zoom, with a label per row.
class GridMap : public CScrollView {
  DECLARE_DYNCREATE(GridMap)

 public:
  int zoom = 1;
  int updates = 0;
  void OnInitialUpdate() override { SetScrollSizes(MM_TEXT, SIZE{600 * zoom, 480 * zoom}); }
  void OnUpdate(CView*, LPARAM, CObject*) override {
    ++updates;
    Invalidate();
  }
  void OnDraw(CDC* dc) override {
    int cell = 60 * zoom;
    dc->FillSolidRect(0, 0, 10 * cell, 8 * cell, RGB(236, 244, 255));
    CPen line(PS_SOLID, 1, RGB(120, 150, 200));
    CPen* old = dc->SelectObject(&line);
    for (int i = 0; i <= 10; ++i) {
      dc->MoveTo(i * cell, 0);
      dc->LineTo(i * cell, 8 * cell);
    }
    for (int j = 0; j <= 8; ++j) {
      dc->MoveTo(0, j * cell);
      dc->LineTo(10 * cell, j * cell);
    }
    dc->SelectObject(old);
    dc->SetBkMode(TRANSPARENT);
    for (int j = 0; j < 6; ++j) dc->TextOut(4, j * cell + 4, kPlaces[j]);
    dc->FillSolidRect(5 * cell + 10, 3 * cell + 10, 40, 40, RGB(200, 40, 40));
  }

 protected:
  void OnZoomIn() {
    zoom = 2;
    SetScrollSizes(MM_TEXT, SIZE{600 * zoom, 480 * zoom});
  }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(GridMap, CScrollView)

BEGIN_MESSAGE_MAP(GridMap, CScrollView)
  ON_COMMAND(ID_ZOOM_IN, OnZoomIn)
END_MESSAGE_MAP()

constexpr UINT kAtlasResource = 130;
constexpr UINT kToolbarPictures = 130;
constexpr UINT ID_SHORTCUT = 42004;

// Three pictures of 16 x 15: a plus, a stamp and a flag, on the transparent grey.
const BitmapArt kPictures = {
    {{'.', RGB(192, 192, 192)}, {'k', RGB(0, 0, 0)}, {'r', RGB(192, 0, 0)}, {'p', RGB(255, 224, 224)},
     {'g', RGB(0, 128, 0)}},
    {
        "................................................",
        "................................................",
        "....................................kggggggg....",
        "........k..........rrrrrrrrrr.......kggggggg....",
        "........k..........rppppppppr.......kggggggg....",
        "........k..........rppppppppr.......kggggggg....",
        "........k..........rppppppppr.......kggggggg....",
        "...kkkkkkkkkk......rppppppppr.......kggggggg....",
        "........k..........rppppppppr.......k...........",
        "........k..........rppppppppr.......k...........",
        "........k..........rppppppppr.......k...........",
        "........k..........rrrrrrrrrr.......k...........",
        "........k...........................k...........",
        "................................................",
        "................................................",
    }};

const MenuTemplate kAtlasMenu = {{{MF_POPUP, 0, "表示(&V)", {{MF_STRING, ID_ZOOM_IN, "拡大(&Z)"}}}}};
const ACCEL kAtlasKeys[] = {{FVIRTKEY | FCONTROL, WORD('Z'), WORD(ID_SHORTCUT)}};

// The frame's resources: its title, menu and shortcuts, the toolbar's pictures and the
// buttons' tips (the stamp's string has no tip part of its own).
const ModuleResources kAtlasResources(
    {
        DrawnBitmap(MAKEINTRESOURCEA(kToolbarPictures), kPictures),
        {RT_MENU, MAKEINTRESOURCEA(kAtlasResource), &kAtlasMenu, sizeof kAtlasMenu},
        {RT_ACCELERATOR, MAKEINTRESOURCEA(kAtlasResource), kAtlasKeys, sizeof kAtlasKeys},
    },
    {{kAtlasResource, "地図帳\n地図"}, {ID_ZOOM_IN, "地図を拡大します\n拡大"}, {ID_STAMP, "印"}});

class AtlasFrame : public CFrameWnd {
  DECLARE_DYNCREATE(AtlasFrame)

 public:
  CToolBar toolBar;
  CSplitterWnd splitter;
  BOOL markEnabled = FALSE;

 protected:
  BOOL OnCreateClient(LPCREATESTRUCTA, CCreateContext* context) override {
    static const UINT buttons[] = {ID_ZOOM_IN, ID_SEPARATOR, ID_STAMP, ID_MARK};
    if (!toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS) || !toolBar.LoadBitmap(kToolbarPictures) ||
        !toolBar.SetButtons(buttons, 4)) {
      return FALSE;
    }
    return splitter.CreateStatic(this, 1, 2) && splitter.CreateView(0, 0, RUNTIME_CLASS(PlaceList), SIZE{150, 0}, context) &&
           splitter.CreateView(0, 1, RUNTIME_CLASS(GridMap), SIZE{0, 0}, context);
  }
  void OnUpdateMark(CCmdUI* ui) { ui->Enable(markEnabled); }
  void OnShortcut() { ++shortcuts; }
  void OnMarkTip(NMHDR* header, LRESULT* result) {
    reinterpret_cast<NMTTDISPINFOA*>(header)->lpszText = const_cast<char*>("目印");
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()

 public:
  int shortcuts = 0;
};

IMPLEMENT_DYNCREATE(AtlasFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(AtlasFrame, CFrameWnd)
  ON_UPDATE_COMMAND_UI(ID_MARK, OnUpdateMark)
  ON_COMMAND(ID_SHORTCUT, OnShortcut)
  ON_NOTIFY(TTN_NEEDTEXTA, ID_MARK, OnMarkTip)
END_MESSAGE_MAP()

class FrameLayout : public testing::Test {
 protected:
  void SetUp() override {
    app_.AddDocTemplate(new CSingleDocTemplate(kAtlasResource, RUNTIME_CLASS(AtlasDoc), RUNTIME_CLASS(AtlasFrame),
                                               RUNTIME_CLASS(PlaceList)));
    CCommandLineInfo info;
    ASSERT_TRUE(app_.ProcessShellCommand(info));
    frame_ = static_cast<AtlasFrame*>(app_.m_pMainWnd);
    frame_->MoveWindow(20, 20, 560, 360);
    list_ = static_cast<PlaceList*>(frame_->splitter.GetPane(0, 0));
    map_ = static_cast<GridMap*>(frame_->splitter.GetPane(0, 1));
    ASSERT_NE(list_, nullptr);
    ASSERT_NE(map_, nullptr);
  }
  void TearDown() override {
    if (app_.m_pMainWnd != nullptr) app_.m_pMainWnd->DestroyWindow();
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    }
  }

  RECT InFrame(CWnd* window) {
    RECT r;
    window->GetWindowRect(&r);
    frame_->ScreenToClient(&r);
    return r;
  }
  void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  // Dispatches what waits as the program's loop does, shortcuts and all.
  void PumpThroughApp() {
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT) app_.PumpMessage();
  }
  void ClickButton(UINT id) {
    RECT r;
    frame_->toolBar.GetItemRect(frame_->toolBar.CommandToIndex(id), &r);
    ClickWindow(frame_->toolBar.m_hWnd, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Pump();
  }

  CWinApp app_{"地図帳"};
  AtlasFrame* frame_ = nullptr;
  PlaceList* list_ = nullptr;
  GridMap* map_ = nullptr;
};

TEST_F(FrameLayout, TheToolbarTakesTheTopAndTheSplitterTheRest) {
  RECT client;
  frame_->GetClientRect(&client);
  RECT bar = InFrame(&frame_->toolBar);
  RECT split = InFrame(&frame_->splitter);
  // Buttons 22 high with 2 pixels above and below, and the bar's bottom border.
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(bar.top, 0);
  EXPECT_EQ(bar.right, client.right);
  EXPECT_EQ(bar.bottom, 22 + 2 * kToolbarMargin + 2);
  EXPECT_EQ(split.left, 0);
  EXPECT_EQ(split.top, bar.bottom);
  EXPECT_EQ(split.right, client.right);
  EXPECT_EQ(split.bottom, client.bottom);
  // The list keeps its 150 pixels; the map takes the rest, each inside its edge.
  RECT list = InFrame(list_), map = InFrame(map_);
  EXPECT_EQ(list.right - list.left, 150);
  EXPECT_EQ(list.left, CSplitterWnd::kBorder);
  EXPECT_EQ(map.left, list.right + 2 * CSplitterWnd::kBorder + CSplitterWnd::kBar);
  EXPECT_EQ(map.right, client.right - CSplitterWnd::kBorder);
  // Hiding the bar gives its room to the splitter.
  frame_->ShowControlBar(&frame_->toolBar, FALSE, FALSE);
  EXPECT_EQ(InFrame(&frame_->splitter).top, 0);
  frame_->ShowControlBar(&frame_->toolBar, TRUE, FALSE);
  EXPECT_EQ(InFrame(&frame_->splitter).top, bar.bottom);
}

TEST_F(FrameLayout, TheFrameTakesItsTitleMenuShortcutsAndTipsFromItsResources) {
  CString title;
  frame_->GetWindowText(title);
  EXPECT_STREQ(title, "地図帳");
  CMenu* menu = frame_->GetMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GetMenuItemID(GetSubMenu(menu->m_hMenu, 0), 0), ID_ZOOM_IN);
  EXPECT_NE(frame_->m_hAccelTable, HACCEL(0));
  map_->SetFocus();
  PressKey(map_->m_hWnd, 'Z', "", false, true);
  PumpThroughApp();
  EXPECT_EQ(frame_->shortcuts, 1);

  CWnd* tooltip = frame_->toolBar.GetToolBarCtrl().GetToolTips();
  ASSERT_NE(tooltip, nullptr);
  const struct {
    UINT id;
    const char* tip;
  } cases[] = {{ID_ZOOM_IN, "拡大"}, {ID_STAMP, "印"}, {ID_MARK, "目印"}};  // the last from the frame
  for (const auto& c : cases) {
    RECT r;
    frame_->toolBar.GetItemRect(frame_->toolBar.CommandToIndex(c.id), &r);
    MoveMouseOver(frame_->toolBar.m_hWnd, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Pump();
    tooltip->SendMessage(TTM_POPUP);
    CString shown;
    tooltip->GetWindowText(shown);
    EXPECT_STREQ(shown, c.tip) << c.id;
  }
}

TEST_F(FrameLayout, ButtonsFollowTheirUpdateHandlersAndCommandTheActiveView) {
  CToolBarCtrl& buttons = frame_->toolBar.GetToolBarCtrl();
  EXPECT_TRUE(buttons.IsButtonEnabled(ID_MARK));
  app_.OnIdle(0);
  EXPECT_FALSE(buttons.IsButtonEnabled(ID_MARK));
  frame_->markEnabled = TRUE;
  app_.OnIdle(0);
  EXPECT_TRUE(buttons.IsButtonEnabled(ID_MARK));

  // The list is active first; a click on the map makes it the active view.
  EXPECT_EQ(frame_->GetActiveView(), list_);
  ClickButton(ID_ZOOM_IN);
  EXPECT_EQ(map_->zoom, 1);  // the list has no handler, nor has anything behind it
  ClickWindow(map_->m_hWnd, 50, 50);
  Pump();
  EXPECT_EQ(frame_->GetActiveView(), map_);
  EXPECT_EQ(frame_->splitter.GetActivePane(), map_);
  ClickButton(ID_ZOOM_IN);
  EXPECT_EQ(map_->zoom, 2);
  EXPECT_EQ(map_->GetTotalSize(), CSize(1200, 960));
  // The document answers what no view does, and its views hear of the change.
  auto* doc = static_cast<AtlasDoc*>(map_->GetDocument());
  int updates = map_->updates;
  ClickButton(ID_STAMP);
  EXPECT_EQ(doc->stamps, 1);
  EXPECT_EQ(map_->updates, updates + 1);
}

TEST_F(FrameLayout, DraggingTheSplitterBarResizesBothPanes) {
  CSplitterWnd& splitter = frame_->splitter;
  RECT list = InFrame(list_);
  // The bar lies between the panes' edges.
  int barX = list.right + CSplitterWnd::kBorder + 1;
  splitter.SetColumnInfo(0, 150, 60);
  splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(barX, 40));
  EXPECT_EQ(CWnd::GetCapture(), &splitter);
  splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(barX + 70, 40));
  int current = 0, minimum = 0;
  splitter.GetColumnInfo(0, current, minimum);
  EXPECT_EQ(current, 220);
  EXPECT_EQ(InFrame(list_).right - InFrame(list_).left, 220);
  EXPECT_EQ(InFrame(map_).left, InFrame(list_).right + 2 * CSplitterWnd::kBorder + CSplitterWnd::kBar);
  // Not below the least width.
  splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(barX - 140, 40));
  splitter.GetColumnInfo(0, current, minimum);
  EXPECT_EQ(current, 60);
  splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(barX - 140, 40));
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  splitter.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(barX, 40));
  splitter.GetColumnInfo(0, current, minimum);
  EXPECT_EQ(current, 60);  // the drag is over
  // The mouse over the bar shows the sizing cursor.
  MoveMouseOver(splitter.m_hWnd, InFrame(list_).right + CSplitterWnd::kBorder + 1, 40);
  EXPECT_EQ(GetCursor(), LoadCursorA(0, LPCSTR(IDC_SIZEWE)));
}

TEST_F(FrameLayout, TheFrameAsItLooksWithTheMapScrolled) {
  ClickWindow(map_->m_hWnd, 20, 20);
  Pump();
  ClickScrollBar(map_->m_hWnd, true, true);
  ClickScrollBar(map_->m_hWnd, false, true);
  CPoint scrolled = map_->GetScrollPosition();
  EXPECT_GT(scrolled.x, 0);
  EXPECT_GT(scrolled.y, 0);
  app_.OnIdle(0);  // the mark button greys
  WindowImage image = SnapshotWindow(frame_->m_hWnd, "docview_frame");
  RECT map = InFrame(map_);
  // The red square at (310, 190) of the map, shifted by the scroll position.
  int x = map.left + 5 * 60 + 10 - scrolled.x + 20, y = map.top + 3 * 60 + 10 - scrolled.y + 20;
  EXPECT_EQ(image.At(x, y), RGB(200, 40, 40));
  // The list's names are drawn in its pane.
  RECT list = InFrame(list_);
  EXPECT_GT(image.CountOther(RECT{list.left, list.top, list.right, list.top + 20}, GetSysColor(COLOR_WINDOW)), 20);
  // The toolbar's face, and its first button's black plus.
  RECT button;
  frame_->toolBar.GetItemRect(0, &button);
  EXPECT_EQ(image.At((button.left + button.right) / 2, (button.top + button.bottom) / 2), RGB(0, 0, 0));
  EXPECT_EQ(image.At(400, 12), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
