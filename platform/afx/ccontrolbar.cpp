/*
 * Lays out, updates and borders a bar, leaving its wanted size and its commands to the derived
 * class. During layout the parent passes one shared rectangle from bar to bar; each cuts its strip
 * off an edge and leaves the rest to the next, so the order of the bars decides who gets the
 * corners. In idle time a visible bar has its commands updated against its owner. Painting and
 * tips build on the control's own handling through Default.
 */
#include "platform/afx/ccontrolbar.h"

#include "platform/afx/framework_messages.h"
#include "platform/afx/gdi_classes.h"

namespace {

// Must match OnPaint, which fills each border with exactly two one-pixel lines.
constexpr int kBorder = 2;

}  // namespace

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
  ON_WM_PAINT()
  ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
  ON_NOTIFY_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

CSize CControlBar::BorderSize(BOOL) const {
  // With CBRS_TOP only the bottom border is set, which gives 0 across and 2 down.
  int across = ((m_dwStyle & CBRS_BORDER_LEFT) ? kBorder : 0) + ((m_dwStyle & CBRS_BORDER_RIGHT) ? kBorder : 0);
  int down = ((m_dwStyle & CBRS_BORDER_TOP) ? kBorder : 0) + ((m_dwStyle & CBRS_BORDER_BOTTOM) ? kBorder : 0);
  return CSize(across, down);
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam) {
  auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
  // A hidden bar, or one along no edge, takes nothing.
  if (layout == nullptr || (GetStyle() & WS_VISIBLE) == 0 || (m_dwStyle & CBRS_ALIGN_ANY) == 0) return 0;
  BOOL horizontal = (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
  CSize size = CalcFixedLayout(layout->bStretch, horizontal);
  RECT& left = layout->rect;
  RECT bar = left;
  if (m_dwStyle & CBRS_ALIGN_TOP) {
    // The strip never exceeds what is left: with 100 pixels of height and a bar of 28, the bar
    // takes 0 to 28 and the next starts at 28; with only 20 left it gets 20.
    bar.bottom = std::min(left.bottom, left.top + size.cy);
    if (!layout->bStretch) bar.right = std::min(left.right, left.left + size.cx);
    left.top = bar.bottom;
    layout->sizeTotal.cy += bar.bottom - bar.top;
  } else if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
    bar.top = std::max(left.top, left.bottom - size.cy);
    if (!layout->bStretch) bar.right = std::min(left.right, left.left + size.cx);
    left.bottom = bar.top;
    layout->sizeTotal.cy += bar.bottom - bar.top;
  } else if (m_dwStyle & CBRS_ALIGN_LEFT) {
    bar.right = std::min(left.right, left.left + size.cx);
    if (!layout->bStretch) bar.bottom = std::min(left.bottom, left.top + size.cy);
    left.left = bar.right;
    layout->sizeTotal.cx += bar.right - bar.left;
  } else {
    bar.left = std::max(left.left, left.right - size.cx);
    if (!layout->bStretch) bar.bottom = std::min(left.bottom, left.top + size.cy);
    left.right = bar.left;
    layout->sizeTotal.cx += bar.right - bar.left;
  }
  // A query leaves the window where it is, but the rectangle and the total have been updated all
  // the same.
  if (!layout->bQuery) MoveWindow(bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top, TRUE);
  return 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  if ((GetStyle() & WS_VISIBLE) == 0) return 0;
  CWnd* target = GetOwner();
  if (target != nullptr) OnUpdateCmdUI(target, BOOL(wParam));
  return 0;
}

void CControlBar::OnPaint() {
  // The control paints itself; the bar's borders go over its edges afterwards.
  Default();
  if ((m_dwStyle & CBRS_BORDER_ANY) == 0) return;
  CClientDC dc(this);
  RECT r;
  GetClientRect(&r);
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
  // Etched lines: a shadow line with a light line beside it.
  if (m_dwStyle & CBRS_BORDER_TOP) {
    dc.FillSolidRect(r.left, r.top, r.right - r.left, 1, shadow);
    dc.FillSolidRect(r.left, r.top + 1, r.right - r.left, 1, light);
  }
  if (m_dwStyle & CBRS_BORDER_BOTTOM) {
    dc.FillSolidRect(r.left, r.bottom - 2, r.right - r.left, 1, shadow);
    dc.FillSolidRect(r.left, r.bottom - 1, r.right - r.left, 1, light);
  }
  if (m_dwStyle & CBRS_BORDER_LEFT) {
    dc.FillSolidRect(r.left, r.top, 1, r.bottom - r.top, shadow);
    dc.FillSolidRect(r.left + 1, r.top, 1, r.bottom - r.top, light);
  }
  if (m_dwStyle & CBRS_BORDER_RIGHT) {
    dc.FillSolidRect(r.right - 2, r.top, 1, r.bottom - r.top, shadow);
    dc.FillSolidRect(r.right - 1, r.top, 1, r.bottom - r.top, light);
  }
}

void CControlBar::OnToolTipText(UINT id, NMHDR* header, LRESULT* result) {
  CString text;
  if (!text.LoadString(id)) {
    *result = Default();  // the control passes the question on to the owner
    return;
  }
  // For "Open a picture\nOpen" the tip is "Open"; without a line break the whole string is used.
  int tip = text.Find('\n');
  // Kept in the member because lpszText only points at the text, which must still be there after
  // this handler returns.
  m_tipText = tip >= 0 ? text.Mid(tip + 1) : text;
  reinterpret_cast<NMTTDISPINFOA*>(header)->lpszText = const_cast<char*>(static_cast<const char*>(m_tipText));
  *result = 0;
}
