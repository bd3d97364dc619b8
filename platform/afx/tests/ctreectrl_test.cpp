// A tree control class hears its own notifications, owns its pictures through CImageList, and
// moves a folder by dragging it with the mouse, as the memo pad's folder tree does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr UINT IDC_TREE = 1001;

// The initialiser of the static local runs on the first call and never again, so the class is
// registered once however many tests ask for its name.
const char* PlainClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    // A class may give a system colour index plus one in place of a brush handle; the one added
    // keeps index 0 from reading as no brush.
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnAfxTreeHost";
    RegisterClassA(&wc);
    return "VrnAfxTreeHost";
  }();
  return name;
}

// Drains what is waiting and returns without blocking, since PeekMessageA gives FALSE on an empty
// queue. Qt's events go first so that any messages they leave in the queue are handled in the same
// call.
void Pump() {
  ProcessQtEvents();
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Four 16 x 16 pictures in a row of a bitmap: text memo, picture memo, closed folder, open
// folder, on white, which the list leaves transparent.
void MakePictures(CBitmap& bitmap) {
  CClientDC screen(nullptr);
  // The bitmap is made to match the screen and not the memory DC below: a fresh memory DC holds a
  // one-bit bitmap, and a match for that would lose the colours.
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 64, 16));
  CDC dc;
  dc.CreateCompatibleDC(&screen);
  // The DC's first bitmap is kept to be put back at the end, because a bitmap still selected into
  // a DC can't be used freely by the image list.
  CBitmap* old = dc.SelectObject(&bitmap);
  dc.FillSolidRect(0, 0, 64, 16, RGB(255, 255, 255));
  const COLORREF colours[] = {RGB(0, 0, 160), RGB(0, 128, 0), RGB(200, 160, 0), RGB(240, 200, 40)};
  // Each square leaves a white border of 3 pixels in its cell. For i = 2 it covers x from 35 to 44
  // in the cell from 32 to 47.
  for (int i = 0; i < 4; ++i) dc.FillSolidRect(i * 16 + 3, 3, 10, 10, colours[i]);
  dc.SelectObject(old);
}

// A folder tree that moves what is dragged into the folder it is dropped on, keeping folder
// pictures in step with the open state.
class FolderTree : public CTreeCtrl {
 public:
  std::vector<HTREEITEM> selections;
  // Doubles as the flag for a drag under way: it is set when the drag begins and goes back to 0 on
  // button up, and both mouse handlers test it.
  HTREEITEM dragged = 0;
  // Handle of the item put in at the drop. A move is an insert and a delete, so the old handle
  // doesn't carry over.
  HTREEITEM moved = 0;

 protected:
  // The tree sends its notifications to its parent, and the reflect entries in the map bring them
  // back to this object. For this one itemNew is the item that has become selected.
  void OnSelChanged(NMHDR* header, LRESULT* result) {
    selections.push_back(reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem);
    *result = 0;
  }
  void OnBeginDrag(NMHDR* header, LRESULT*) {
    dragged = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
    // With the mouse captured, the moves and the button release reach the tree even when the
    // pointer has left it, so a drag can't be left open by a release outside.
    SetCapture();
  }
  void OnItemExpanded(NMHDR* header, LRESULT*) {
    const auto* view = reinterpret_cast<NMTREEVIEW*>(header);
    // The numbers follow the order in MakePictures: 2 is the closed folder and 3 the open one. The
    // same picture serves the selected state.
    int image = view->action == TVE_EXPAND ? 3 : 2;
    SetItemImage(view->itemNew.hItem, image, image);
  }
  void OnMouseMove(UINT flags, CPoint point) {
    if (dragged == 0) {
      // The map entry has taken the message from the control, so outside a drag it is handed on,
      // with the point packed back as it came.
      DefWindowProc(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
      return;
    }
    // Over empty space HitTest gives 0, which takes the highlight off the last target.
    SelectDropTarget(HitTest(point));
  }
  void OnLButtonUp(UINT flags, CPoint point) {
    if (dragged == 0) {
      DefWindowProc(WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
      return;
    }
    ReleaseCapture();
    HTREEITEM target = HitTest(point);
    SelectDropTarget(0);
    // A release over empty space or over the dragged item itself changes nothing but still ends
    // the drag below.
    if (target != 0 && target != dragged) {
      int image = 0, selected = 0;
      GetItemImage(dragged, image, selected);
      // The mask says which arguments count: text, both pictures and the item data. The two state
      // arguments are 0 and ignored because TVIF_STATE isn't in it.
      moved = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, GetItemText(dragged), image,
                         selected, 0, 0, LPARAM(GetItemData(dragged)), target, TVI_LAST);
      // The old item goes after the insert, which reads its text, pictures and data. Its handle is
      // dead from here on.
      DeleteItem(dragged);
      // The folder can open now that it has a child; before the insert an empty folder had nothing
      // to expand. The notification this sends runs OnItemExpanded, which gives the target picture
      // 3.
      Expand(target, TVE_EXPAND);
      SelectItem(moved);
    }
    dragged = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FolderTree, CTreeCtrl)
  ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
  ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class CTreeCtrlTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateEx(0, PlainClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 260, 0, 0));
    // The host is a plain CWnd without handlers for the tree's notifications, so the selection,
    // drag and expand handlers depend on reflection.
    ASSERT_TRUE(tree_.Create(WS_VISIBLE | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT |
                                 TVS_SHOWSELALWAYS,
                             CRect(10, 10, 280, 240), &host_, IDC_TREE));
    CBitmap pictures;
    MakePictures(pictures);
    ASSERT_TRUE(images_.Create(16, 16, ILC_COLOR8 | ILC_MASK, 4, 0));
    // Add cuts the bitmap by the list's width, 64 / 16 = 4 pictures, and returns the index of the
    // first. The pixels are copied, so the bitmap may go at the end of SetUp.
    ASSERT_EQ(images_.Add(&pictures, RGB(255, 255, 255)), 0);
    EXPECT_EQ(tree_.SetImageList(&images_, TVSIL_NORMAL), nullptr);
    root_ = tree_.InsertItem("目次", 3, 3);
    personal_ = tree_.InsertItem("個人", 2, 2, root_);
    company_ = tree_.InsertItem("会社", 2, 2, root_);
    diary_ = tree_.InsertItem("日記", 0, 0, personal_);
    tree_.SetItemData(diary_, 21);
    // Only the root is opened here. The diary item stays hidden under its closed folder until a
    // test expands that folder or selects the item.
    tree_.Expand(root_, TVE_EXPAND);
  }
  void TearDown() override {
    // The windows go while all the members are alive. images_ is declared after tree_ and is
    // destroyed before it, so a tree window left open would outlive its pictures.
    host_.DestroyWindow();
    Pump();
  }
  // TRUE asks for the rectangle of the label alone, so the centre falls on the text and not on the
  // button or picture. The item must be showing, or it has no rectangle and the check fails.
  CPoint LabelCentre(HTREEITEM item) {
    CRect r;
    EXPECT_TRUE(tree_.GetItemRect(item, &r, TRUE));
    return r.CenterPoint();
  }

  CWnd host_;
  FolderTree tree_;
  CImageList images_;
  HTREEITEM root_ = 0, personal_ = 0, company_ = 0, diary_ = 0;
};

TEST_F(CTreeCtrlTest, TheMembersReadAndChangeTheItems) {
  EXPECT_EQ(tree_.GetImageList(TVSIL_NORMAL), &images_);
  EXPECT_EQ(tree_.GetCount(), 4u);
  EXPECT_EQ(tree_.GetRootItem(), root_);
  EXPECT_EQ(tree_.GetChildItem(root_), personal_);
  EXPECT_EQ(tree_.GetNextSiblingItem(personal_), company_);
  EXPECT_EQ(tree_.GetParentItem(diary_), personal_);
  EXPECT_TRUE(tree_.ItemHasChildren(personal_));
  EXPECT_FALSE(tree_.ItemHasChildren(company_));
  EXPECT_EQ(tree_.GetItemText(diary_), CString("日記"));
  EXPECT_EQ(tree_.GetItemData(diary_), 21u);
  // A label longer than a first guess at its length comes back whole.
  std::string longTitle;
  for (int i = 0; i < 200; ++i) longTitle += "長";
  ASSERT_TRUE(tree_.SetItemText(company_, longTitle.c_str()));
  EXPECT_EQ(std::string(tree_.GetItemText(company_)), longTitle);
  // Starting at -1, which is no picture number, shows up a call that reports success without
  // writing.
  int image = -1, selected = -1;
  ASSERT_TRUE(tree_.GetItemImage(personal_, image, selected));
  EXPECT_EQ(image, 2);
  // The item's folder is still closed. Selecting the item opens it, which the TVIS_EXPANDED check
  // relies on, and so does the hit test on the item's label.
  ASSERT_TRUE(tree_.SelectItem(diary_));
  EXPECT_EQ(tree_.GetSelectedItem(), diary_);
  EXPECT_EQ(tree_.selections, std::vector<HTREEITEM>{diary_});
  EXPECT_EQ(tree_.GetItemState(personal_, TVIS_EXPANDED), TVIS_EXPANDED);
  UINT flags = 0;
  EXPECT_EQ(tree_.HitTest(LabelCentre(diary_), &flags), diary_);
  EXPECT_EQ(flags, TVHT_ONITEMLABEL);
  CEdit* edit = tree_.EditLabel(diary_);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(tree_.GetEditControl(), edit);
  CString shown;
  edit->GetWindowText(shown);
  EXPECT_EQ(shown, CString("日記"));
  // TRUE cancels the edit, so the label keeps its text and the edit control goes away.
  EXPECT_TRUE(tree_.EndEditLabelNow(TRUE));
  EXPECT_EQ(tree_.GetEditControl(), nullptr);
}

TEST_F(CTreeCtrlTest, AnItemDraggedOntoAFolderMovesIntoIt) {
  // The diary item needs a visible label before the mouse can take hold of it.
  tree_.Expand(personal_, TVE_EXPAND);
  tree_.UpdateWindow();
  Pump();
  ClickAsUser(tree_.m_hWnd, LabelCentre(company_).x, LabelCentre(company_).y);  // focus
  Pump();
  tree_.selections.clear();
  // The press and first moves raise OnBeginDrag, later moves go through OnMouseMove, and the
  // release does the move in OnLButtonUp. diary_ is a dead handle afterwards, so the checks use
  // moved.
  DragAsUser(tree_.m_hWnd, LabelCentre(diary_), LabelCentre(company_));
  Pump();
  ASSERT_NE(tree_.moved, 0u);
  EXPECT_EQ(tree_.GetParentItem(tree_.moved), company_);
  EXPECT_EQ(tree_.GetItemText(tree_.moved), CString("日記"));
  EXPECT_EQ(tree_.GetItemData(tree_.moved), 21u);
  EXPECT_EQ(tree_.GetChildItem(personal_), 0u);
  EXPECT_EQ(tree_.GetSelectedItem(), tree_.moved);
  EXPECT_EQ(tree_.GetDropHilightItem(), 0u);
  EXPECT_EQ(GetCapture(), 0u);
  // The folder it went into opened, and took the open-folder picture.
  int image = -1, selected = -1;
  ASSERT_TRUE(tree_.GetItemImage(company_, image, selected));
  EXPECT_EQ(image, 3);
  WindowImage shot = SnapshotWindow(host_.m_hWnd, "ctreectrl_after_drag");
  EXPECT_FALSE(shot.empty());
}

// Bitmap 195: two pictures side by side, unticked and ticked, on red that the list leaves out.
const BitmapArt kTicks{{{'r', RGB(255, 0, 0)}, {'w', RGB(255, 255, 255)}, {'k', RGB(0, 0, 0)}},
                       {"rrrrrrrr", "rwwrrkkr", "rwwrrkkr", "rrrrrrrr"},
                       4};
// Built at namespace scope, so it exists before any test runs and asks for the bitmap by number.
const ModuleResources kListResources({DrawnBitmap(MAKEINTRESOURCEA(195), kTicks)});

// The colour a picture shows at a point when drawn over green.
COLORREF DrawnOverGreen(CImageList& images, int picture, POINT at) {
  CClientDC screen(nullptr);
  CBitmap canvas;
  canvas.CreateCompatibleBitmap(&screen, 16, 16);
  CDC dc;
  dc.CreateCompatibleDC(&screen);
  CBitmap* old = dc.SelectObject(&canvas);
  // Green is in neither the tick bitmap nor its mask colour, so a pixel that is still green was
  // left undrawn.
  dc.FillSolidRect(0, 0, 16, 16, RGB(0, 255, 0));
  images.Draw(&dc, picture, CPoint(0, 0), ILD_TRANSPARENT);
  COLORREF colour = dc.GetPixel(at.x, at.y);
  dc.SelectObject(old);
  return colour;
}

TEST(CImageListTest, AListIsMadeFromABitmapResourceAndTakesIcons) {
  CImageList ticks;
  // The art of 8 by 4 cells at scale 4 gives 32 by 16 pixels, which is two pictures of width 16.
  // Red is the mask colour.
  ASSERT_TRUE(ticks.Create(195, 16, 0, RGB(255, 0, 0)));
  EXPECT_EQ(ticks.GetImageCount(), 2);
  int width = 0, height = 0;
  ASSERT_TRUE(ImageList_GetIconSize(ticks, &width, &height));
  EXPECT_EQ(height, 16);
  // Point (6, 6) falls in art cell (1, 1), a 'w'. In the second picture the same point is bitmap x
  // 22, cell (5, 1), a 'k'.
  EXPECT_EQ(DrawnOverGreen(ticks, 0, POINT{6, 6}), RGB(255, 255, 255));
  EXPECT_EQ(DrawnOverGreen(ticks, 1, POINT{6, 6}), RGB(0, 0, 0));
  EXPECT_EQ(DrawnOverGreen(ticks, 0, POINT{1, 1}), RGB(0, 255, 0));  // the red is left out
  CImageList none;
  // No bitmap 196 is registered, so Create fails and must leave the object without a list.
  EXPECT_FALSE(none.Create(196, 16, 0, RGB(255, 0, 0)));
  EXPECT_EQ(none.m_hImageList, 0u);

  // An icon goes in at the list's size, its transparent corners kept.
  CImageList icons;
  ASSERT_TRUE(icons.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
  EXPECT_EQ(icons.Add(LoadIconA(0, MAKEINTRESOURCEA(int(IDI_ASTERISK)))), 0);
  EXPECT_EQ(icons.GetImageCount(), 1);
  EXPECT_EQ(DrawnOverGreen(icons, 0, POINT{0, 0}), RGB(0, 255, 0));
  EXPECT_NE(DrawnOverGreen(icons, 0, POINT{8, 8}), RGB(0, 255, 0));
  EXPECT_EQ(icons.Add(HICON(0)), -1);
}

TEST(CImageListTest, TheObjectOwnsItsList) {
  HIMAGELIST handle = 0;
  {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2));
    EXPECT_FALSE(images.Create(16, 16, ILC_COLOR24, 2, 2));  // holds one already
    // Kept outside the block so that the handle can be tried after its object has gone.
    handle = images.m_hImageList;
    EXPECT_EQ(CImageList::FromHandle(handle), &images);
    CBitmap pictures;
    MakePictures(pictures);
    EXPECT_EQ(images.Add(&pictures, RGB(255, 255, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 4);
    EXPECT_EQ(images.Add(nullptr, RGB(0, 0, 0)), -1);

    // Drawn over red, a picture shows its colour inside and the red where it is white.
    CClientDC screen(nullptr);
    CBitmap canvas;
    ASSERT_TRUE(canvas.CreateCompatibleBitmap(&screen, 16, 16));
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap* old = dc.SelectObject(&canvas);
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 0));
    // Picture 1 is the green square over 3 to 12 both ways: (8, 8) is inside it, and (1, 1) lies
    // in the white border that the mask leaves out.
    EXPECT_TRUE(images.Draw(&dc, 1, CPoint(0, 0), ILD_TRANSPARENT));
    EXPECT_EQ(dc.GetPixel(8, 8), RGB(0, 128, 0));
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 0, 0));
    dc.SelectObject(old);
  }
  EXPECT_EQ(CImageList::FromHandle(handle), nullptr);
  EXPECT_FALSE(ImageList_Destroy(handle));  // destroyed with its object

  CImageList kept;
  HIMAGELIST raw = ImageList_Create(8, 8, ILC_COLOR24, 1, 1);
  ASSERT_TRUE(kept.Attach(raw));
  CImageList other;
  EXPECT_FALSE(other.Attach(raw));  // one holder per list
  // Detach gives the list back without destroying it. The object then has nothing to delete, and
  // destroying the raw handle succeeds because the list is still alive and now the caller's.
  EXPECT_EQ(kept.Detach(), raw);
  EXPECT_FALSE(kept.DeleteImageList());
  EXPECT_TRUE(ImageList_Destroy(raw));
}

}  // namespace
