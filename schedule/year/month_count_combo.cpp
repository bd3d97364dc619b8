/*
 * Fills the month-count box from the preferences and turns the selected item back into a choice.
 * Both directions shift by the same offset, because the summary format leaves out choice 1 and its
 * first item stands for choice 2.
 */
#include "schedule/year/month_count_combo.h"

#include "data/settings/data_prefs.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/view/view_prefs.h"

namespace {

const char* const kChoices[4] = {"  １ヶ月", "  ３ヶ月", "  ６ヶ月", "１２ヶ月"};

DataPrefs* WritablePrefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }
bool SummaryFormat() { return view_prefs::Prefs() != nullptr && view_prefs::Prefs()->scheduleWord110 == 2; }

}  // namespace

BOOL CMonthCountCombo::Refill() {
  DataPrefs* prefs = WritablePrefs();
  ResetContent();
  const bool summary = SummaryFormat();
  for (int choice = summary ? 2 : 1; choice <= 4; ++choice) AddString(kChoices[choice - 1]);
  // Without preferences, or with a stored value outside 1 to 4, the choice falls back to 1, which
  // the summary format then raises to 2. The corrected value is written back below.
  int choice = prefs != nullptr ? prefs->word112 : 1;
  if (choice < 1 || choice > 4) choice = 1;
  BOOL changed = FALSE;
  if (summary && choice == 1) {
    // The summary format has no one-month scale: three months, and the N-months buttons again.
    choice = 2;
    changed = TRUE;
    if (CWnd* panel = GetParent(); panel != nullptr) {
      for (UINT id : {kMonthsBackCommand, kMonthsForwardCommand}) {
        if (HWND button = ::GetDlgItem(panel->m_hWnd, int(id)); button != 0) ::ShowWindow(button, SW_SHOW);
      }
    }
  }
  if (prefs != nullptr) prefs->word112 = uint16_t(choice);
  // Choice 3 is item 1 in the summary format and item 2 in the detail format.
  SetCurSel(choice - (summary ? 2 : 1));
  return changed;
}

int CMonthCountCombo::ChoiceOfSelection() const {
  int selection = GetCurSel();
  if (selection < 0) return 1;
  return selection + (SummaryFormat() ? 2 : 1);
}
