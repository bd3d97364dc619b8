// The history tab of the address entry dialog: the issue history, received and issued marks of
// eight greeting items over five years (three shown at a time), and the congratulation and
// condolence log. After the address's commit it writes the changes back, each save whole: a
// save that fails takes back what it had written.
#pragma once

#include <cstdint>
#include <vector>

#include "address/entry/entry_page.h"
#include "address/entry/log_entry_dlg.h"
#include "address/view/sort_list_ctrl.h"
#include "util/records/address_record.h"
#include "util/records/history_record.h"

inline constexpr int kHistoryYears = 5;

class CHistoryPage : public CEntryPage {
 public:
  CHistoryPage();

  // Set by the entry dialog before the page's window is made; only the key is read.
  void SetEntry(AddressRecord* record) { m_record = record; }

  void ResetYearRows();
  void LoadYearRows();
  void FillYears();
  void FreeLog() { m_log.clear(); }
  void LoadLog();
  void FillLog();
  int32_t IsModified() const;
  // After a commit gave the address a new key: the page's rows and entries take the keys of
  // the stored ones under the new key. `oldLog` is the log read under the old key before the
  // commit.
  void RekeyHistory(const std::vector<HistoryRecord>& oldLog);
  // 1 saved, 0 failed (its message shown), -1 the user kept a record a delete asked about.
  int32_t SaveYearRows();
  int32_t SaveLog();

  // The log entries stored for the address now, by its whole key.
  std::vector<HistoryRecord> StoredLog() const;

  const std::vector<HistoryRecord>& YearRows() const { return m_rows; }
  const std::vector<HistoryRecord>& Log() const { return m_log; }
  int FirstYear() const { return m_firstYear; }
  int FirstVisibleYear() const { return m_firstYear + m_view; }
  CLogEntryDlg& Dialog() { return m_dialog; }

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void OnMark(int item, int button);
  void OnScroll(int step);
  void EditLogEntry();
  int SelectedEntry() const;
  // Saves the page's records of one kind against the stored ones: `page` takes the keys the
  // data file gave.
  int32_t SaveRows(std::vector<HistoryRecord>& page, int16_t kind, const char* failure, const char* deleteFailure);

  AddressRecord* m_record = nullptr;
  int m_firstYear = 0;  // Y - 3
  int m_view = 2;       // the first visible year is m_firstYear + m_view
  std::vector<HistoryRecord> m_rows;  // five year rows in year order
  std::vector<HistoryRecord> m_log;
  CLogEntryDlg m_dialog;
  CSortListCtrl m_list;
};
