// The find dialog: searches schedules, period schedules and to-dos by text, date range,
// category, division and to-do state into the results window's hit list, or, when that list
// already holds hits, narrows them by the same conditions.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/afx.h"
#include "schedule/view/category_combo.h"
#include "util/controls/ime_controls.h"
#include "util/datebox/date_box.h"
#include "util/dialogs/base_dialog.h"
#include "util/record_dates.h"

class CScheduleSearchResultDlg;
struct CHitEntry;

// Modes: every target, or schedules, period schedules or to-dos only.
inline constexpr int kFindAllTargets = 0;
inline constexpr int kFindSchedules = 1;
inline constexpr int kFindPeriods = 2;
inline constexpr int kFindToDos = 3;

class CScheduleFindDlg : public CBaseDialog {
 public:
  CScheduleFindDlg(CScheduleSearchResultDlg* results, int mode, CWnd* parent);

  BOOL OnInitDialog() override;

 protected:
  DWORD HelpContext() const override { return 5240; }
  const DWORD* HelpPairs() const override;
  void OnOK() override;
  void OnTargetClicked();
  void OnGroupSelect();
  DECLARE_MESSAGE_MAP()

 private:
  void InitForSearch();
  void InitForNarrowing();
  // The category box and its label by the ticked targets, the state boxes by the to-do box.
  void UpdateTargetControls();
  bool Ticked(UINT id) const;
  void Tick(UINT id, bool ticked);
  // The chosen category's id; -1 for "(全て)" or no line.
  int32_t ChosenCategory() const;
  void Search(const RecordDate& start, const RecordDate& end);
  void Narrow(const RecordDate& start, const RecordDate& end);
  bool Passes(const CHitEntry& hit, const RecordDate& start, const RecordDate& end) const;
  void StoreConditions(const RecordDate& start, const RecordDate& end);

  CScheduleSearchResultDlg* m_results;
  int m_mode;
  std::vector<uint8_t> m_groups;  // one byte per division entry plus one
  CImeEdit m_text;
  CCategoryCombo m_category;
  CDateBox m_end;
  CDateBox m_start;
};

// The group selection dialog: which groups a search takes; changes `groups` in place on OK.
class CGroupSelectDlg : public CBaseDialog {
 public:
  CGroupSelectDlg(std::vector<uint8_t>* groups, CWnd* parent);

  BOOL OnInitDialog() override;

 protected:
  DWORD HelpContext() const override { return 8590; }
  const DWORD* HelpPairs() const override;
  void OnOK() override;
  void OnSelectAll();
  void OnSelectNone();
  void OnListChanged(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateOk();

  std::vector<uint8_t>* m_groups;
  CListCtrl m_list;
};
