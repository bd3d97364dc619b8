// The memo window: its panes' making and ending, the layout of the panes on a size change and
// after a splitter drag, the link-type strip, and the routing of what the panes report.
#include "memo/view/memo_view.h"

#include <cstring>
#include <initializer_list>

#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "memo/view/display_options_dlg.h"
#include "memo/view/memo_panes.h"
#include "memo/view/memo_view_ids.h"
#include "memo/view/pane_placeholders.h"
#include "platform/afx/module_state.h"
#include "platform/ui/rich_edit.h"
#include "platform/ui/ui.h"
#include "util/program_library.h"

namespace {

struct LinkTypeButton {
  UINT showCommand;
  UINT setCommand;
  UINT id;
  const char* text;
};
// The index here is also the index into m_pLinkTypeBtn and into the strip's available, on and
// buttons arrays. LayOutMemoView ties entries 0 and 1 to the schedule module and entry 2 to the
// address module, so a reordering must be made in both places.
constexpr LinkTypeButton kLinkTypeButtons[kLinkTypeCount] = {
    {32921, 32928, 1013, "ｽｹｼﾞｭｰﾙ"}, {32922, 32929, 1014, "To-Do"}, {32923, 32930, 1015, "住所録"},
    {32924, 32931, 1016, "ﾒﾓ帳"},     {32925, 32932, 1017, "ﾄﾞｷｭﾒﾝﾄ"},
};
constexpr char kStripFace[] = "ＭＳ ゴシック";
constexpr int kStripPoints = 10;
// The memo pad among the host's functions.
constexpr int kMemoFunction = 4;

// A pane that could not be made is null and is passed over here and in Show, so the layout code
// need not test most panes. The rectangle's right and bottom become a width and a height for
// MoveWindow.
void MoveTo(CWnd* pane, const RECT& r) {
  if (pane != nullptr) ::MoveWindow(pane->m_hWnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void Show(CWnd* pane, BOOL show) {
  if (pane != nullptr) ::ShowWindow(pane->m_hWnd, show ? SW_SHOW : SW_HIDE);
}

// Ten points become pixels at 72 points to the inch: at 96 dpi 10 * 96 / 72 gives 13, negated to
// ask for the character height rather than the cell height. The caller owns the font and has to
// delete it.
HFONT StripFont(HDC dc) {
  return ::CreateFontA(-(kStripPoints * ::GetDeviceCaps(dc, LOGPIXELSY) / 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                       SHIFTJIS_CHARSET, 0, 0, 0, 0, kStripFace);
}

}  // namespace

// The range entries rely on neighbouring ids: the two splitters are 1020 and 1021, and the
// company, personal and secret displays run from 32795 to 32797. Renumbering one of them can drop
// it from its range or pull another command in.
BEGIN_MESSAGE_MAP(CMemoView, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_DESTROY()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_MESSAGE(kSelCountChangedMessage, OnSelCountChanged)
  ON_MESSAGE(kTreeSelChangingMessage, OnTreeSelChanging)
  ON_MESSAGE(kTreeItemExpandedMessage, OnTreeItemExpanded)
  ON_MESSAGE(kTreeDropMoveMessage, OnTreeDropMove)
  ON_MESSAGE(kQueryEditMessage, OnQueryEdit)
  ON_COMMAND(kStripLeftId, OnLinkStripLeft)
  ON_COMMAND(kStripRightId, OnLinkStripRight)
  ON_COMMAND_RANGE(kVSplitterId, kHSplitterId, OnSplitterMoved)
  ON_COMMAND(kRulerChangedCommand, OnRulerChanged)
  ON_COMMAND(kEditorEscapeCommand, OnEditorEscape)
  ON_COMMAND(kSelectShownMemoCommand, OnSelectShownMemo)
  ON_COMMAND(kDisplayOptionsCommand, OnDisplayOptions)
  ON_COMMAND_RANGE(32776, 32777, OnLeaveMemoView)
  ON_COMMAND_RANGE(32783, 32793, OnLeaveMemoView)
  ON_COMMAND_RANGE(32942, 32942, OnLeaveMemoView)
  ON_COMMAND(kShowMemoCommand, OnShowMemoView)
  ON_COMMAND_RANGE(kFileSaveCommand, kFileSaveAsCommand, OnFileSave)
  ON_COMMAND_RANGE(kFileOpenCommand, kFileOpenCommand, OnReloadCommand)
  ON_COMMAND_RANGE(kFileNewCommand, kFileReopenCommand, OnReloadCommand)
  ON_COMMAND_RANGE(kCompanyDisplayCommand, kSecretDisplayCommand, OnReloadCommand)
  ON_COMMAND_RANGE(kGroupDisplayCommand, kGroupDisplayCommand, OnReloadCommand)
  ON_COMMAND_RANGE(kShopDisplayCommand, kShopDisplayCommand, OnReloadCommand)
END_MESSAGE_MAP()

CMemoView::CMemoView() {
  // The link-type strip offers the schedule and to-do buttons only with the schedule module,
  // the address book's only with the address module.
  m_bScheduleModule = FunctionModuleInstalled(kScheduleModuleFunction);
  m_bAddressModule = FunctionModuleInstalled(kAddressModuleFunction);
}

// The window is destroyed while the object is still a CMemoView, so that WM_DESTROY reaches
// OnDestroy through this class's message map. By the time the base destructor runs, the panes and
// fonts could no longer be released that way.
CMemoView::~CMemoView() {
  if (::IsWindow(m_hWnd)) DestroyWindow();
}

BOOL CMemoView::CreateView(CWnd* frame) {
  // The 32 by 32 size only fills the argument; the panes get their real places from RecalcLayout
  // at a size change.
  if (!Create(nullptr, "", WS_CHILD, RECT{0, 0, 32, 32}, frame, 0)) return FALSE;
  ShowWindow(SW_HIDE);
  return TRUE;
}

// Another file is recognised by a changed preferences pointer alone, so edited values behind the
// same pointer are not picked up here. Before the window exists only the pointer is kept, and
// OnCreate reads the settings itself.
void CMemoView::RefreshDataPrefs() {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  const bool otherFile = prefs != m_pDataPrefs;
  m_pDataPrefs = prefs;
  // The window is made when the host loads the module, often before the data file is open:
  // the shares, the tree font and the wrap mode are the open file's, read again for each file.
  if (otherFile && ::IsWindow(m_hWnd)) LoadFileSettings();
}

// Reads the split shares as signed percentages, with 30 and 70 when no preferences are there, then
// sets the tree font and the wrap mode. It moves no pane: new shares show at the next
// RecalcLayout.
void CMemoView::LoadFileSettings() {
  m_fSplitX = SplitFractionOf(m_pDataPrefs != nullptr ? int16_t(m_pDataPrefs->memoPanes[0]) : 30);
  m_fSplitY = SplitFractionOf(m_pDataPrefs != nullptr ? int16_t(m_pDataPrefs->memoPanes[1]) : 70);
  // Shares just read are not user changes; with a flag left set, the next layout would write them
  // back into the preferences.
  m_bSplitXChanged = m_bSplitYChanged = FALSE;
  ApplyTreeFont();
  ApplyWordWrap();
}

// Keeps at most 127 bytes of the title and takes null as an empty one. The text is stored even
// when there is no window yet; otherwise only the band right of the tree is marked for painting,
// without erasing its background.
void CMemoView::SetShownTitle(const char* title) {
  std::strncpy(m_shownTitle, title != nullptr ? title : "", sizeof m_shownTitle - 1);
  m_shownTitle[sizeof m_shownTitle - 1] = '\0';
  if (!::IsWindow(m_hWnd)) return;
  RECT client;
  GetClientRect(&client);
  RECT band{m_nTreeWidth + 1, 1, client.right - 1, ::GetSystemMetrics(SM_CYICON) + 3};
  InvalidateRect(&band, FALSE);
}

// Makes the panes in dependency order: both trees before they are linked, trees and editor before
// LoadFileSettings sends them the font and wrap mode, buttons before their tooltips. A pane that
// fails does not fail the window, since 0 is returned regardless and later code checks the pane
// pointers for null.
int CMemoView::OnCreate(LPCREATESTRUCTA) {
  Default();
  // The panes, each in its own call, so that the real classes take the stand-ins' places.
  m_pTree = CreateMemoTree(this, kTreeId, TRUE);
  m_pLoadTree = CreateMemoTree(this, kLoadTreeId, FALSE);
  if (m_pTree != nullptr) m_pTree->SetLoadTree(&m_load.model, m_pLoadTree);
  m_load.folderTree = m_pTree;
  m_load.loadTree = m_pLoadTree;
  m_rule.divisions = &m_divisions;
  m_pEdit = CreateMemoEditor(this, kEditId, TRUE, TRUE);
  m_pEdit2 = CreateMemoEditor(this, kEdit2Id, FALSE, FALSE);
  m_pPictView = CreatePictPane(this, kPictViewId, TRUE);
  Show(m_pPictView, FALSE);
  m_pPictView2 = CreatePictPane(this, kPictView2Id, TRUE);
  Show(m_pPictView2, FALSE);
  m_pEdit3 = CreateMemoEditor(this, kEdit3Id, FALSE, FALSE);
  m_pPictView3 = CreatePictPane(this, kPictView3Id, FALSE);
  m_pLinkPane = CreateLinkPane(this);

  m_nLinkType = 0;
  m_pDataPrefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  m_bRulerShown = TRUE;
  // Has to follow the making of the trees and the main editor, because the font and the wrap mode
  // are sent to their windows.
  LoadFileSettings();

  m_pPrevBtn = new CArrowButton;
  if (!m_pPrevBtn->Create(this, kPrevButtonId)) DestroyPane(m_pPrevBtn);
  m_pNextBtn = new CArrowButton;
  if (!m_pNextBtn->Create(this, kNextButtonId)) DestroyPane(m_pNextBtn);
  HDC screen = ::GetDC(m_hWnd);
  HFONT stripFont = StripFont(screen);
  ::ReleaseDC(m_hWnd, screen);
  for (int i = 0; i < kLinkTypeCount; ++i) {
    m_pLinkTypeBtn[i] = CreateLinkTypeButton(this, kLinkTypeButtons[i].id, kLinkTypeButtons[i].text);
    if (m_pLinkTypeBtn[i] != nullptr) m_pLinkTypeBtn[i]->SetFont(stripFont, FALSE);
  }
  // The link-type buttons all share this one font, so it has to outlive them; OnDestroy deletes it
  // after the buttons are gone.
  m_stripFont = stripFont;
  m_pVSplitter = new CSplitterBar;
  if (!m_pVSplitter->Create(this, kVSplitterId, FALSE)) DestroyPane(m_pVSplitter);
  m_pHSplitter = new CSplitterBar;
  if (!m_pHSplitter->Create(this, kHSplitterId, TRUE)) DestroyPane(m_pHSplitter);
  m_pScrollLeftBtn = new CStripScrollButton;
  if (!m_pScrollLeftBtn->Create(this, kStripLeftId)) DestroyPane(m_pScrollLeftBtn);
  m_pScrollRightBtn = new CStripScrollButton;
  if (!m_pScrollRightBtn->Create(this, kStripRightId)) DestroyPane(m_pScrollRightBtn);
  m_pFormatBar = CreateFormatBarPane(this);
  m_pRuler = CreateRulerPane(this);
  m_nPaneFreeze = 0;

  RedrawSelectionCount();
  if (m_toolTip.Create(this)) {
    if (m_pPrevBtn != nullptr) m_toolTip.AddTool(m_pPrevBtn, "前へ");
    if (m_pNextBtn != nullptr) m_toolTip.AddTool(m_pNextBtn, "次へ");
    m_toolTip.Activate(TRUE);
  }
  return 0;
}

// Takes the window down in the reverse sense of OnCreate: the server lock is given up while the
// main editor still exists, then the panes go, and the fonts last.
void CMemoView::OnDestroy() {
  m_bMemoDataLoaded = FALSE;
  if (m_pEdit != nullptr) m_pEdit->ReleaseServerLock();
  for (CMemoEditView** editor : {&m_pEdit, &m_pEdit2, &m_pEdit3}) DestroyMemoEditor(*editor);
  // The load state holds plain copies of the tree pointers, which are cleared before the trees go
  // so that they cannot dangle.
  m_load.folderTree = m_load.loadTree = nullptr;
  DestroyPane(m_pTree);
  DestroyPane(m_pLoadTree);
  for (CWnd** pane : {&m_pLinkPane, &m_pFormatBar, &m_pRuler, &m_pPictView, &m_pPictView2, &m_pPictView3})
    DestroyPane(*pane);
  DestroyPane(m_pPrevBtn);
  DestroyPane(m_pNextBtn);
  for (CButton*& button : m_pLinkTypeBtn) DestroyPane(button);
  DestroyPane(m_pVSplitter);
  DestroyPane(m_pHSplitter);
  DestroyPane(m_pScrollLeftBtn);
  DestroyPane(m_pScrollRightBtn);
  if (::IsWindow(m_toolTip.m_hWnd)) m_toolTip.DestroyWindow();
  // The fonts are deleted only now, when the trees and buttons that were drawing with them have
  // been destroyed. Zeroing the handles keeps a second pass from deleting them twice.
  if (m_treeFont != 0) ::DeleteObject(m_treeFont);
  m_treeFont = 0;
  if (m_stripFont != 0) ::DeleteObject(m_stripFont);
  m_stripFont = 0;
  Default();
}

// The tooltip has to see mouse messages meant for the arrow buttons, and those go to the buttons'
// own windows; relaying before dispatch is what lets it notice the pointer over them.
BOOL CMemoView::PreTranslateMessage(MSG* message) {
  if (::IsWindow(m_toolTip.m_hWnd)) m_toolTip.RelayEvent(message);
  return CWnd::PreTranslateMessage(message);
}

// Measures the first label with a font made for this call, so it works before m_stripFont is set.
// The old font is selected back before the made one is deleted, as an object should not be deleted
// while a device context holds it.
SIZE CMemoView::MeasureLinkText() {
  SIZE size{};
  HDC dc = ::GetDC(m_hWnd);
  HFONT font = StripFont(dc);
  HGDIOBJ old = ::SelectObject(dc, font);
  const char* text = kLinkTypeButtons[0].text;
  ::GetTextExtentPoint32A(dc, text, int(std::strlen(text)), &size);
  ::SelectObject(dc, old);
  ::DeleteObject(font);
  ::ReleaseDC(m_hWnd, dc);
  return size;
}

// Gathers the window's state and the system metrics into plain values, so that the layout
// arithmetic needs no window.
MemoLayoutInput CMemoView::LayoutInput(int cx, int cy) {
  MemoLayoutInput in;
  in.cx = cx;
  in.cy = cy;
  in.icon = ::GetSystemMetrics(SM_CYICON);
  in.linkText = MeasureLinkText();
  in.splitX = m_fSplitX;
  in.splitY = m_fSplitY;
  in.compact = m_bCompact != FALSE;
  in.scheduleModule = m_bScheduleModule != FALSE;
  in.addressModule = m_bAddressModule != FALSE;
  in.rulerShown = m_bRulerShown != FALSE;
  return in;
}

void CMemoView::OnSize(UINT, int cx, int cy) {
  Default();
  RecalcLayout(cx, cy);
}

// Computes all rectangles first, then applies them to the windows. The order matters: the strip
// and the editor panes read m_layout, and OnSplitterMoved later measures its drag from the tree
// width and editor bottom kept here.
void CMemoView::RecalcLayout(int cx, int cy) {
  m_layout = LayOutMemoView(LayoutInput(cx, cy));
  // Only a splitter drag sets these flags, so a mere resize does not alter the stored shares. In
  // compact mode the write waits, with the flags still set, for the next full layout. The stored
  // percentage is cut to a whole number: a share of 0.305 is kept in the file as 30.
  if (!m_bCompact && (m_bSplitXChanged || m_bSplitYChanged)) {
    if (m_pDataPrefs != nullptr) {
      m_pDataPrefs->memoPanes[0] = uint16_t(int16_t(SplitPercentOf(m_fSplitX)));
      m_pDataPrefs->memoPanes[1] = uint16_t(int16_t(SplitPercentOf(m_fSplitY)));
    }
    m_bSplitXChanged = m_bSplitYChanged = FALSE;
  }
  m_nTreeWidth = m_layout.treeWidth;
  m_nEditBottom = m_layout.editBottom;
  ApplyStrip();
  MoveTo(m_pTree, m_layout.tree);
  Show(m_pLoadTree, FALSE);
  MoveTo(m_pLinkPane, m_layout.linkPane);
  // The link pane itself hides in compact mode once it shows a kind of links.
  if (m_nLinkType != 0) Show(m_pLinkPane, !m_bCompact && m_layout.linkPane.left != -1);
  PlaceEditorPanes();
  if (m_bCompact) {
    for (CWnd* pane : {static_cast<CWnd*>(m_pPrevBtn), static_cast<CWnd*>(m_pNextBtn),
                       static_cast<CWnd*>(m_pVSplitter), static_cast<CWnd*>(m_pHSplitter)})
      Show(pane, FALSE);
    return;
  }
  if (m_pPrevBtn != nullptr) m_pPrevBtn->PlaceButton(m_layout.prevButton);
  if (m_pNextBtn != nullptr) m_pNextBtn->PlaceButton(m_layout.nextButton);
  if (m_pVSplitter != nullptr) {
    Show(m_pVSplitter, TRUE);
    MoveTo(m_pVSplitter, m_layout.vSplitter);
    // The split position is the origin of the next drag, and the limits are offsets from it, not
    // client coordinates. Both have to be renewed together after each layout.
    m_pVSplitter->SetSplitPos(m_nTreeWidth, 0);
    m_pVSplitter->SetDragLimits(m_layout.limits);
  }
  if (m_pHSplitter != nullptr) {
    Show(m_pHSplitter, TRUE);
    MoveTo(m_pHSplitter, m_layout.hSplitter);
    m_pHSplitter->SetSplitPos(m_nTreeWidth, m_nEditBottom);
    m_pHSplitter->SetDragLimits(m_layout.limits);
  }
}

// Carries the strip's rectangles over to the button windows; a left of -1 means hidden. It
// computes nothing, so after a scroll PlaceStrip has to run first.
void CMemoView::ApplyStrip() {
  const MemoStrip& s = m_layout.strip;
  for (auto [button, r] : {std::pair{m_pScrollLeftBtn, s.left}, std::pair{m_pScrollRightBtn, s.right}}) {
    if (button == nullptr) continue;
    if (r.left == -1) {
      Show(button, FALSE);
    } else {
      Show(button, TRUE);
      MoveTo(button, r);
    }
  }
  for (int i = 0; i < kLinkTypeCount; ++i) {
    if (m_pLinkTypeBtn[i] == nullptr) continue;
    if (s.buttons[i].left == -1) {
      Show(m_pLinkTypeBtn[i], FALSE);
    } else {
      Show(m_pLinkTypeBtn[i], TRUE);
      MoveTo(m_pLinkTypeBtn[i], s.buttons[i]);
    }
  }
  if (m_nLinkType != 0) Show(m_pLinkPane, !m_bCompact && m_layout.linkPane.left != -1);
}

// Can run without a size change, when the kind of shown memo changes, and so takes the size from
// the client area. A picture or the root item hides the format bar and the ruler; otherwise the
// ruler shows if the layout found room for it.
void CMemoView::PlaceEditorPanes() {
  MemoLayoutInput in = LayoutInput(0, 0);
  RECT client;
  GetClientRect(&client);
  in.cx = client.right;
  in.cy = client.bottom;
  if (m_bPictureShown || m_bRootSelected) {
    Show(m_pFormatBar, FALSE);
    Show(m_pRuler, FALSE);
    m_bRulerShown = FALSE;
  } else {
    Show(m_pFormatBar, TRUE);
    MoveTo(m_pFormatBar, FormatBarButtonRow(m_layout.formatBar));
    m_bRulerShown = m_layout.ruler.left != -1;
    Show(m_pRuler, m_bRulerShown);
    if (m_bRulerShown) MoveTo(m_pRuler, m_layout.ruler);
  }
  // The ruler's visibility decided above goes back into the input, since PlacePanes starts the
  // editor 19 pixels lower under a ruler. With an icon height of 32 the editor's top is 56, just
  // at the ruler's bottom, or 37 without it.
  in.rulerShown = m_bRulerShown != FALSE;
  PlacePanes(in, &m_layout);
  if (m_bPictureShown) {
    Show(m_pEdit, FALSE);
    Show(m_pPictView, TRUE);
    MoveTo(m_pPictView, m_layout.picture);
    return;
  }
  Show(m_pPictView, FALSE);
  Show(m_pEdit, TRUE);
  // Once a pixel narrower, then at the full width: the editor lays its lines out anew only
  // when its width changes.
  RECT narrower = m_layout.edit;
  narrower.right -= 1;
  MoveTo(m_pEdit, narrower);
  MoveTo(m_pEdit, m_layout.edit);
}

// Turning WM_SETREDRAW back on does not repaint what changed meanwhile, so each pane is also
// invalidated. Calls should come in pairs, off and then on, or the panes stay frozen.
void CMemoView::SetPanesRedraw(BOOL on) {
  for (CWnd* pane : std::initializer_list<CWnd*>{m_pTree, m_pEdit, m_pPictView, m_pLinkPane}) {
    if (pane == nullptr) continue;
    ::SendMessageA(pane->m_hWnd, WM_SETREDRAW, on, 0);
    if (on) ::InvalidateRect(pane->m_hWnd, nullptr, TRUE);
  }
}

// Works in three steps: the scroll changes only the on flags, PlaceStrip turns them into
// rectangles, and ApplyStrip moves the windows. It beeps when there is nothing further that way.
// The next RecalcLayout builds the strip anew, so the scrolled position lasts until then.
void CMemoView::OnLinkStripLeft() {
  if (!ScrollStripLeft(&m_layout.strip)) {
    ::MessageBeep(0);
    return;
  }
  RECT client;
  GetClientRect(&client);
  PlaceStrip(m_nTreeWidth, client.bottom, &m_layout.strip);
  ApplyStrip();
}

void CMemoView::OnLinkStripRight() {
  if (!ScrollStripRight(&m_layout.strip)) {
    ::MessageBeep(0);
    return;
  }
  RECT client;
  GetClientRect(&client);
  PlaceStrip(m_nTreeWidth, client.bottom, &m_layout.strip);
  ApplyStrip();
}

// The bar reports an offset from the position given in RecalcLayout, which is turned into a share
// of the client size: a tree of 300 in a width of 1000 dragged by 50 gives 0.35. The size tests
// prevent a division by zero.
void CMemoView::OnSplitterMoved(UINT id) {
  RECT client;
  GetClientRect(&client);
  if (id == kVSplitterId && m_pVSplitter != nullptr && client.right > 0) {
    const int x = m_nTreeWidth + m_pVSplitter->GetDragOffset().x;
    m_fSplitX = float(x) / float(client.right);
    m_bSplitXChanged = TRUE;
  } else if (id == kHSplitterId && m_pHSplitter != nullptr && client.bottom > 0) {
    const int y = m_nEditBottom + m_pHSplitter->GetDragOffset().y;
    m_fSplitY = float(y) / float(client.bottom);
    m_bSplitYChanged = TRUE;
  }
  // With the changed flag set, this call also writes the new share to the preferences when the
  // window is not compact.
  RecalcLayout(client.right, client.bottom);
  ::RedrawWindow(m_hWnd, nullptr, 0, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CMemoView::OnLButtonDown(UINT, CPoint) { Default(); }

// The logo and title areas are painted, not child windows, so clicks on them are found by the
// rectangles of the last layout and passed to the parent as the jump command.
void CMemoView::OnLButtonUp(UINT, CPoint point) {
  if (::PtInRect(&m_layout.logo, point) || ::PtInRect(&m_layout.titleText, point))
    ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, kJumpCommand, 0);
  Default();
}

LRESULT CMemoView::OnSelCountChanged(WPARAM, LPARAM) {
  RedrawSelectionCount();
  return 0;
}
void CMemoView::OnRulerChanged() {
  if (m_pRuler != nullptr) ::InvalidateRect(m_pRuler->m_hWnd, nullptr, TRUE);
}
void CMemoView::OnEditorEscape() {
  if (m_pTree != nullptr) ::SetFocus(m_pTree->m_hWnd);
}

void CMemoView::OnShowMemoView() {
  Invalidate();
  // Refreshed before the test below, so that the active function is read from the open file's
  // preferences and not through an earlier pointer.
  RefreshDataPrefs();
  if (m_pDataPrefs != nullptr && m_pDataPrefs->activeFunction == kMemoFunction && m_pTree != nullptr)
    ::SetFocus(m_pTree->m_hWnd);
  ShowWindow(SW_SHOW);
}

// Leaves the trees' present font alone when no face or no positive size is set, or when the font
// cannot be made.
void CMemoView::ApplyTreeFont() {
  if (m_pDataPrefs == nullptr) return;
  const FontSetting& font = m_pDataPrefs->memoFont;
  const int points = int16_t(font.points);
  if (font.faceName[0] == '\0' || points <= 0) return;
  // The stored face name may fill its field with no terminator; the extra zero byte ends the copy
  // in that case.
  char face[sizeof font.faceName + 1] = {};
  std::memcpy(face, font.faceName, sizeof font.faceName);
  HDC dc = ::GetDC(m_hWnd);
  HFONT made = ::CreateFontA(-(points * ::GetDeviceCaps(dc, LOGPIXELSY) / 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                             DEFAULT_CHARSET, 0, 0, 0, 0, face);
  ::ReleaseDC(m_hWnd, dc);
  if (made == 0) return;
  for (CWnd* tree : {m_pTree, m_pLoadTree})
    if (tree != nullptr) ::SendMessageA(tree->m_hWnd, WM_SETFONT, WPARAM(made), TRUE);
  // The old font is deleted only after both trees have been given the new one, so neither is left
  // with a dead handle.
  if (m_treeFont != 0) ::DeleteObject(m_treeFont);
  m_treeFont = made;
}

void CMemoView::ApplyWordWrap() {
  // Wrap at the window: no target device and a line width of 0. Wrapping at the printer's
  // page width is the editor's own setting, which it makes when no wrap is asked for here.
  const bool atWindow = m_pDataPrefs != nullptr && m_pDataPrefs->memoSetting == 1;
  m_bWrapAtWindow = atWindow;
  if (m_pEdit != nullptr && atWindow) ::SendMessageA(m_pEdit->m_hWnd, EM_SETTARGETDEVICE, 0, 0);
}

void CMemoView::OnDisplayOptions() {
  INT_PTR answer = m_runDisplayOptions != nullptr ? m_runDisplayOptions(this) : CDisplayOptionsDlg(this).DoModal();
  if (answer != IDOK) return;
  // For the same file this reloads nothing, as the pointer is unchanged; that is why the font and
  // the wrap mode are applied explicitly below.
  RefreshDataPrefs();
  if (m_pDataPrefs != nullptr && m_pDataPrefs->memoFont.faceName[0] != '\0' && int16_t(m_pDataPrefs->memoFont.points) > 0) {
    ApplyTreeFont();
    SetFileDirty(99, 1);
  }
  ApplyWordWrap();
  if (m_pEdit != nullptr) {
    ::SendMessageA(m_pEdit->m_hWnd, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(m_pEdit->m_hWnd, nullptr, TRUE);
    ::UpdateWindow(m_pEdit->m_hWnd);
  }
  // The shown memo laid out again through the selection change.
  SendMessage(kTreeSelChangingMessage, 0, 0);
}
