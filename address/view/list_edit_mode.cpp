// List-edit mode: the table's own column layout in place of the user's, which is parked while
// the mode is on, and the host's mode buttons redrawn.
#include "address/view/adrs_view.h"

#include "address/frame/address_commands.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/list_column_layouts.h"
#include "address/view/module_frame.h"
#include "platform/afx/cmdui.h"
#include "platform/ui/ui.h"
#include "util/records/prefs_tables.h"

bool CAdrsView::InListEditMode() const {
  const DataPrefs* prefs = CurrentDataPrefs();
  return prefs != nullptr && prefs->addressEditMode != 0;
}

void CAdrsView::OnListEditMode() {
  if (InListEditMode()) {
    LeaveListEditMode();
  } else {
    EnterListEditMode();
  }
}

void CAdrsView::RedrawEditModeButtons() {
  // The host frame's "ｶｰﾄﾞ編集" and "一覧編集" buttons show which mode is on.
  HWND frame = ModuleFrameOf(this);
  if (!AddressBookCurrent() || frame == 0) return;
  for (HWND child = ::GetWindow(frame, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const UINT id = UINT(::GetDlgCtrlID(child));
    if (id == kFirstViewStateCommand || id == kFirstViewStateCommand + 1) ::InvalidateRect(child, nullptr, FALSE);
  }
}

void CAdrsView::EnterListEditMode() {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return;
  if (prefs->addressEntry[0] != 0 && (prefs->addressEntry[1] != 0 || prefs->word2806 == 1)) {
    prefs->addressEntry[1] = 0;
    prefs->word2806 = 0;
  }
  prefs->addressEditMode = 1;
  m_editModeButton.SetPressed();
  // The user's layout is parked once, however often the mode is entered.
  if (!m_columnsSaved) {
    SaveListColumns();
    m_columnsSaved = 1;
  }
  ResetListColumns();
  RefreshColumnCaptions();
  Invalidate(FALSE);
  OnSize(0, m_clientWidth, m_clientHeight);
  RedrawEditModeButtons();
  if (int current = m_table->CurrentRecord(); current > 0) m_table->SelectRow(current, FALSE);
  m_table->Invalidate(FALSE);
}

void CAdrsView::LeaveListEditMode() {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || prefs->addressEditMode == 0) return;
  prefs->addressEditMode = 0;
  m_editModeButton.ClearPressed();
  RestoreListColumns();
  m_columnsSaved = 0;
  RefreshColumnCaptions();
  Invalidate(FALSE);
  OnSize(0, m_clientWidth, m_clientHeight);
  RedrawEditModeButtons();
  if (int current = m_table->CurrentRecord(); current > 0) m_table->SelectRow(current, TRUE);
}

void CAdrsView::OnUpdateListEditMode(CCmdUI* ui) { ui->SetCheck(InListEditMode() ? 1 : 0); }
