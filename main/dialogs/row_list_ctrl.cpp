#include "main/dialogs/row_list_ctrl.h"

#include "util/list_ctrl_ex.h"

BEGIN_MESSAGE_MAP(CRowListCtrl, CListCtrl)
  ON_NOTIFY_REFLECT(NM_SETFOCUS, OnFocusChange)
  ON_NOTIFY_REFLECT(NM_KILLFOCUS, OnFocusChange)
END_MESSAGE_MAP()

void CRowListCtrl::DrawItem(LPDRAWITEMSTRUCT item) { DrawSortableListRow(m_hWnd, item, true); }

void CRowListCtrl::OnFocusChange(NMHDR*, LRESULT* result) {
  RepaintSelectedRows(m_hWnd);
  *result = 0;
}
