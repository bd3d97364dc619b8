// The kana index tabs: which hold records, the tab chosen and the steps to the next enabled one.
#include "address/view/adrs_view.h"

#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/list_columns.h"
#include "platform/afx/cmdui.h"
#include "platform/ui/ui.h"
#include "util/records/prefs_tables.h"

void CAdrsView::EnableIndexTabs() {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return;
  int kind = GetTopPriorityKind();
  if (prefs->columnLayouts[kind] == 0) return;
  int16_t counts[kTabCounters] = {};
  int32_t hideSecret = prefs->showSecret == 0 ? 1 : 0;
  CountRecordsOfKinds(prefs->addressDivisionFlags, RowsByName() ? 1 : 0, hideSecret, counts);
  for (int i = 0; i < 13; ++i) {
    // The tabs run あ..他 then 全: counts hold tab 1..12 and the total.
    bool any = counts[i] != 0;
    if (bool(m_indexTabs[i].IsWindowEnabled()) != any) m_indexTabs[i].EnableWindow(any);
  }
}

void CAdrsView::OnIndexTab(UINT command) {
  int number = IndexTabNumber(command);
  if (number < 0) return;
  for (int i = 0; i < 13; ++i) {
    if (kIndexTabCommands[i] == m_currentTab) {
      m_indexTabs[i].ClearPressed();
      m_indexTabs[i].Invalidate(FALSE);
    }
  }
  int chosen = number == 0 ? 12 : number - 1;
  m_indexTabs[chosen].SetPressed();
  m_indexTabs[chosen].Invalidate(FALSE);
  if (command == m_currentTab) return;
  m_currentTab = command;
  m_table->SetIndexTab(command);
  RefreshAll();
}

void CAdrsView::SetCurrentIndexTab(UINT tab) {
  m_currentTab = tab;
  m_table->SetIndexTab(tab);
}

void CAdrsView::OnStepTab(UINT command) {
  // The next enabled tab to the left or right of the current one, all tabs included.
  int current = 12;
  for (int i = 0; i < 13; ++i)
    if (kIndexTabCommands[i] == m_currentTab) current = i;
  int step = command == kPreviousTabCommand ? -1 : 1;
  for (int i = current + step; i >= 0 && i < 13; i += step) {
    if (!m_indexTabs[i].IsWindowEnabled()) continue;
    OnIndexTab(kIndexTabCommands[i]);
    return;
  }
  MessageBeep(0);
}

void CAdrsView::OnUpdateIndexTab(CCmdUI* ui) {
  for (int i = 0; i < 13; ++i) {
    if (kIndexTabCommands[i] != ui->m_nID) continue;
    ui->Enable(m_indexTabs[i].IsWindowEnabled());
    ui->SetCheck(ui->m_nID == m_currentTab);
  }
}
