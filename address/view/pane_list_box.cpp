/*
 * Keeps an owner-drawn list and a separate scroll bar control in step. Rows with item data 0 are
 * fillers: they add scrolling room, but the arrow keys stop before them. Scrolling goes through
 * ScrollTo, which refreshes the bar's range and state before it moves bar and list together.
 * OnSize works out the rows per page that paging by key relies on. Both mouse handlers act only
 * while this window holds the capture, and leave the outline to the drag object.
 */
#include "address/view/pane_list_box.h"

#include <algorithm>
#include <cstring>

#include "address/view/module_frame.h"
#include "platform/ui/ui.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr char kFillerRowText[] = "9";

}  // namespace

BEGIN_MESSAGE_MAP(CPaneListBox, CListBox)
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CPaneListBox::CPaneListBox(CWnd* view, CScrollBar* scrollBar, UINT id, DWORD style) : m_view(view), m_scrollBar(scrollBar) {
  Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | style,
         RECT{0, 0, 32, 32}, view, id);
  CreatePaneFont();
}

CPaneListBox::~CPaneListBox() {
  if (::IsWindow(m_hWnd)) DestroyWindow();
}

void CPaneListBox::CreatePaneFont() {
  const DataPrefs* prefs = CurrentDataPrefs();
  char face[33] = "ＭＳ ゴシック";
  int points = 10;
  // An empty face name leaves both defaults, so a stored size counts only together with a face;
  // sizes outside 1 to 99 keep 10 points.
  if (prefs != nullptr && prefs->addressFonts[1].faceName[0] != '\0') {
    std::memcpy(face, prefs->addressFonts[1].faceName, 32);
    face[32] = '\0';
    if (prefs->addressFonts[1].points > 0 && prefs->addressFonts[1].points < 100) points = prefs->addressFonts[1].points;
  }
  m_font.DeleteObject();
  m_font.CreatePointFont(points * 10, face);
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, m_font.m_hObject);
  ::GetTextMetricsA(dc, &m_textMetrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(m_hWnd, dc);
  SetFont(HFONT(m_font.m_hObject), FALSE);
  SetItemHeight(0, UINT(m_textMetrics.tmHeight + 7));
}

void CPaneListBox::AddFillerRows() {
  for (int i = 0; i < kPaneFillerRows; ++i) SetItemData(AddString(kFillerRowText), 0);
}

bool CPaneListBox::Scrollable() const {
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  int height = std::max(1, GetItemHeight(0));
  // With 23-pixel rows in 230 pixels, 10 fit: 60 entries are 10 real rows and do not scroll, 61
  // do.
  return client.bottom / height < GetCount() - kPaneFillerRows;
}

void CPaneListBox::UpdateScrollBar() {
  if (m_scrollBar == nullptr) return;
  int rows = GetCount();
  m_scrollBar->SetScrollRange(0, rows > kPaneFillerRows ? rows - kPaneFillerRows - 1 : 0, FALSE);
  m_scrollBar->EnableScrollBar(Scrollable() ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

void CPaneListBox::ScrollTo(int position) {
  // The range comes first because the bar clamps a position to the range it has.
  UpdateScrollBar();
  if (m_scrollBar != nullptr) m_scrollBar->SetScrollPos(position);
  SetTopIndex(position);
}

int CPaneListBox::RowAt(CPoint point) const {
  int height = std::max(1, GetItemHeight(0));
  // Top row 5, y 50 and height 23 give row 7. Filler rows count here too.
  int row = GetTopIndex() + std::max(0, int(point.y)) / height;
  return row < GetCount() ? row : -1;
}

void CPaneListBox::BeginTrashDrag(int row, const RECT& outline, CPoint point) {
  SetCurSel(row);
  // Pending painting must be done before the outline goes on, since a later repaint would wipe
  // parts of it and the next inverting draw would leave traces.
  UpdateWindow();
  m_trashDrag.Begin(m_hWnd, outline, point);
}

void CPaneListBox::OnMouseMove(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd || !m_trashDrag.active) return;
  m_trashDrag.Move(m_hWnd, ModuleFrameOf(m_view), point);
}

void CPaneListBox::OnLButtonUp(UINT, CPoint) {
  if (::GetCapture() != m_hWnd) return;
  ::ReleaseCapture();
  if (m_trashDrag.active) m_trashDrag.Drop(m_hWnd, ModuleFrameOf(m_view));
  m_trashDrag.active = false;
}

void CPaneListBox::OnSize(UINT, int, int cy) {
  Default();
  int height = std::max(1, GetItemHeight(0));
  // A last row short of at most 2 pixels counts as whole: at height 23, 228 pixels give 10 rows,
  // 227 give 9.
  m_rowsPerPage = cy / height + (height - cy % height <= 2 ? 1 : 0);
  int position = Scrollable() && m_scrollBar != nullptr ? m_scrollBar->GetScrollPos() : 0;
  ScrollTo(position);
  SetCurSel(position);
}

bool CPaneListBox::MoveByKey(UINT key) {
  // Paging keeps one row in view: with 10 rows per page, position 12 goes down to 21 or up to 3.
  int step = std::max(1, m_rowsPerPage - 1);
  int minimum = 0;
  int maximum = 0;
  if (m_scrollBar != nullptr) m_scrollBar->GetScrollRange(&minimum, &maximum);
  int position = m_scrollBar != nullptr ? m_scrollBar->GetScrollPos() : 0;
  int current = GetCurSel();
  switch (key) {
    case VK_TAB:
      if (m_view != nullptr) {
        bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if (HWND next = ::GetNextDlgTabItem(m_view->m_hWnd, m_hWnd, back); next != 0) ::SetFocus(next);
      }
      return true;
    case VK_PRIOR:
      if (Scrollable()) ScrollTo(std::max(minimum, position + 1 - m_rowsPerPage));
      return true;
    case VK_NEXT:
      if (Scrollable()) ScrollTo(std::min(maximum, position + step));
      return true;
    case VK_UP:
      if (current > 0 && GetItemData(current - 1) != 0) SetCurSel(current - 1);
      return true;
    case VK_DOWN:
      if (current >= 0 && current + 1 < GetCount() && GetItemData(current + 1) != 0) SetCurSel(current + 1);
      return true;
    default: return false;
  }
}
