// CConvertDlg: the tool "度量衡・日付の変換". Eight tabs convert units of measure, one counts
// days between dates (with or without holidays) and one converts between Western and
// Japanese-era dates while the user types.
#pragma once

#include <array>
#include <map>

#include "main/dialogs/calendar_combo.h"
#include "main/dialogs/convert_list_box.h"
#include "main/dialogs/date_calculation.h"
#include "util/dialogs/help_dialog.h"
#include "util/holiday/holiday_data.h"

class CConvertDlg : public CHelpDialog {
 public:
  explicit CConvertDlg(CWnd* parent = nullptr);

  static constexpr int kDateCalculationTab = 8;
  static constexpr int kEraTab = 9;

  BOOL OnInitDialog() override;
  // Enter starts editing the selected unit, or gives the editor its key; on the Close
  // button it closes.
  BOOL PreTranslateMessage(MSG* msg) override;

  CConvertListBox m_units;
  CCalendarCombo m_startDate;
  CCalendarCombo m_endDate;
  CCalendarCombo m_westernDate;  // years 100 to 9999

 protected:
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;
  void OnTabChange(NMHDR* header, LRESULT* result);
  void OnResolutionUpdate();
  void OnResolutionLeft();
  void OnStartDateChanged();
  void OnEndDateChanged();
  void OnDayCountChanged();
  void ClearDates();
  void OnWesternDateChanged();
  void OnEraDateChanged();
  void OnEraFocus() { m_eraHasFocus = true; }
  void OnEraFocusLost() { m_eraHasFocus = false; }
  DECLARE_MESSAGE_MAP()

 private:
  void ShowTab(int tab);
  int CurrentTab() const;
  // The day of a date field (0 for none), and a day written into one.
  int32_t EditDay(int control);
  void SetEditDay(int control, int32_t day);
  void SetDayCount(int days);
  void ClearDayCount();
  // The holidays while "休日を含まない" is ticked, else none.
  HolidayTest Holidays();
  bool IsHoliday(int32_t day);

  bool m_eraHasFocus = false;
  bool m_skipDayCount = false;
  CHolidayData m_holidayData;
  std::map<int, std::array<DWORD, 12>> m_holidayMasks;  // by year
};
