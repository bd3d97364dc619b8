// The view's scroll bars: the table's rows and first column, and the detail and link panes'
// lines.
#include "address/view/adrs_view.h"

#include <algorithm>

#include "address/detail/adrs_detail_pane.h"
#include "address/link/adrs_link_pane.h"
#include "address/table/adrs_list_pane.h"

void CAdrsView::OnVScroll(UINT code, UINT position, CWnd* bar) {
  if (code == SB_ENDSCROLL || bar == nullptr) return;
  bool table = bar->m_hWnd == m_tableVScroll.m_hWnd;
  CPaneListBox* pane = nullptr;
  if (bar->m_hWnd == m_detailScroll.m_hWnd) pane = m_detail.get();
  if (bar->m_hWnd == m_linkScroll.m_hWnd) pane = m_link.get();
  if (!table && pane == nullptr) return;
  CScrollBar& scroll = table ? m_tableVScroll : (pane == m_detail.get() ? m_detailScroll : m_linkScroll);
  int page = std::max(1, table ? m_table->GetVisibleRowCount() : pane->GetLinesPerPage());
  int minimum = 0;
  int maximum = 0;
  scroll.GetScrollRange(&minimum, &maximum);
  int current = scroll.GetScrollPos();
  int next = current;
  switch (code) {
    case SB_LINEUP: next = current > minimum ? current - 1 : current; break;
    case SB_LINEDOWN: next = current < maximum ? current + 1 : current; break;
    case SB_PAGEUP: next = std::max(minimum, current + 1 - page); break;
    case SB_PAGEDOWN: next = std::min(maximum, current + page - 1); break;
    case SB_TOP: next = minimum; break;
    case SB_BOTTOM: next = maximum; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = int(position); break;
    default: break;
  }
  if (table) {
    m_table->ScrollTo(next);
  } else {
    pane->ScrollTo(next);
  }
}

void CAdrsView::OnHScroll(UINT code, UINT position, CWnd* bar) {
  if (code == SB_ENDSCROLL || bar == nullptr || bar->m_hWnd != m_tableHScroll.m_hWnd) return;
  int minimum = 0;
  int maximum = 0;
  m_tableHScroll.GetScrollRange(&minimum, &maximum);
  int current = m_tableHScroll.GetScrollPos();
  int next = current;
  switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP: next = current > minimum ? current - 1 : current; break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN: next = current < maximum ? current + 1 : current; break;
    case SB_TOP: next = minimum; break;
    case SB_BOTTOM: next = maximum; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = int(position); break;
    default: break;
  }
  m_tableHScroll.SetScrollPos(next);
  m_table->SetFirstColumn(next);
}
