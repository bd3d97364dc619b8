// The commands on the table's rows: the steps to the previous, next, first and last row, the
// marks, the change of the current record and the copy of its details as text.
#include "address/view/adrs_view.h"

#include "address/card/adrs_card_pane.h"
#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "address/data/record_marks.h"
#include "address/detail/adrs_detail_pane.h"
#include "address/link/adrs_link_pane.h"
#include "address/picture/adrs_picture_pane.h"
#include "address/table/adrs_list_pane.h"
#include "address/view/address_image_frame.h"
#include "platform/afx/cmdui.h"
#include "platform/ui/ui.h"

void CAdrsView::OnPrevRecord() { m_table->SelectPreviousRow(); }

void CAdrsView::OnNextRecord() { m_table->SelectNextRow(); }

// Row item data is the record number SelectRow takes, and 0 stands for none: an empty table, or
// one already on its first row, only beeps.
void CAdrsView::OnFirstRecord() {
  int count = GetDisplayCount();
  int record = count > 0 ? int(m_table->GetItemData(0)) : 0;
  if (record != 0 && record != m_table->CurrentRecord()) {
    m_table->SelectRow(record, FALSE);
    m_table->SetFocus();
    return;
  }
  MessageBeep(0);
}

void CAdrsView::OnLastRecord() {
  int count = GetDisplayCount();
  // Item data of the last displayed row; the count guards the index, which would be -1 for an
  // empty table.
  int record = count > 0 ? int(m_table->GetItemData(count - 1)) : 0;
  if (record != 0 && record != m_table->CurrentRecord()) {
    m_table->SelectRow(record, FALSE);
    m_table->SetFocus();
    return;
  }
  MessageBeep(0);
}

// The command is off before the table exists and while no record is current.
void CAdrsView::OnUpdateRecordRule(CCmdUI* ui) { ui->Enable(m_table != nullptr && m_table->CurrentRecord() > 0); }

// Only the status area repaints here; the callers that changed marks invalidate the table
// themselves first.
void CAdrsView::RefreshStatusAndFocus() {
  InvalidateRect(&m_layout.status, FALSE);
  if (AddressBookCurrent()) m_table->SetFocus();
}

void CAdrsView::OnToggleMark() {
  // Each selected entry's mark flips.
  if (SetRecordMark(2, 0, 2) == 0) {
    ShowStoreError("住所録データの更新に失敗しました。(内部ｺｰﾄﾞ=%d)");
    return;
  }
  m_table->Invalidate(FALSE);
  RefreshStatusAndFocus();
}

void CAdrsView::OnToggleCurrentMark() {
  // When the table reports false, nothing is repainted and the focus stays where it is.
  if (!m_table->ToggleCurrentMark()) return;
  m_table->Invalidate(FALSE);
  RefreshStatusAndFocus();
}

void CAdrsView::OnClearMarks() {
  if (!m_table->ClearAllMarks()) return;
  m_table->Invalidate(FALSE);
  RefreshStatusAndFocus();
}

void CAdrsView::OnCurrentRecordChanged() {
  // A new record shows its own kind's items.
  m_detail->SetFormOverride(0);
  // Must follow the override reset, so that the list is rebuilt without the earlier record's form.
  m_detail->Rebuild();
  m_picture->LoadPicture();
  m_card->Invalidate(FALSE);
  m_label->Invalidate(FALSE);
  // Posted rather than sent, so the link pane handles its current kind's command only after this
  // handler has returned.
  m_link->PostMessage(WM_COMMAND, m_linkKind, 0);
  PlaceAddressTabs(m_layout.detailArea && Settings().detailList);
  InvalidateRect(&m_layout.status, FALSE);
}

void CAdrsView::OnDeskMemo() { m_detail->CopyAsText(); }
