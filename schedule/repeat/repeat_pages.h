// The pages of the repeat dialog, one child dialog per repeat kind: the interval with its unit,
// the handling of holidays, and the kind's own settings (weekdays, weeks of the month, days of
// the month, days of each month of the year). Each page keeps what it shows until the dialog
// is confirmed, so switching kinds loses nothing.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/view/day_pick_list_box.h"
#include "util/dialogs/base_dialog.h"
#include "util/records/repeat_info.h"

inline constexpr UINT IDD_REPEAT_NTH_WEEKDAY = 504;
inline constexpr UINT IDD_REPEAT_DAILY = 505;
inline constexpr UINT IDD_REPEAT_WEEKLY = 506;
inline constexpr UINT IDD_REPEAT_MONTHLY = 507;
inline constexpr UINT IDD_REPEAT_YEARLY = 508;

inline constexpr UINT IDC_REPEAT_INTERVAL = 2587;
inline constexpr UINT IDC_REPEAT_INTERVAL_SPIN = 2590;
inline constexpr UINT IDC_REPEAT_PAGE_FRAME = 2591;
inline constexpr UINT IDC_REPEAT_UNIT = 2592;
inline constexpr UINT IDC_HOLIDAYS_LEFT_OUT = 2065;
inline constexpr UINT IDC_HOLIDAYS_KEPT = 2063;
inline constexpr UINT IDC_HOLIDAYS_TO_NEXT = 1089;
inline constexpr UINT IDC_HOLIDAYS_TO_PREVIOUS = 1090;
inline constexpr UINT IDC_SUNDAY = 2024;
inline constexpr UINT IDC_MONDAY = 2033;  // to IDC_MONDAY + 5, Saturday
inline constexpr UINT IDC_FIRST_WEEK = 2013;  // to IDC_FIRST_WEEK + 3, the fourth week
inline constexpr UINT IDC_LAST_WEEK = 2017;
inline constexpr UINT IDC_REPEAT_DAYS = 2586;
inline constexpr UINT IDC_MONTH_END = 2584;
inline constexpr UINT IDC_REPEAT_MONTHS = 2536;

class CRepeatPage : public CBaseDialog {
 public:
  // The page of `kind` on template `templateId`: interval from 1 to `maximum`, at most
  // `digits` characters.
  CRepeatPage(uint16_t kind, UINT templateId, int maximum, int digits);

  uint16_t Kind() const { return m_kind; }
  UINT TemplateId() const { return m_templateId; }
  int Maximum() const { return m_maximum; }

  BOOL OnInitDialog() override;
  // Enables or disables everything the page shows.
  virtual void EnablePage(BOOL enable);
  // Shows the interval and the kind's area of `info`.
  virtual void LoadPage(const RepeatInfo& info);
  // The interval as shown (signed); `ok` false when it is no number.
  int Interval(BOOL* ok) const;
  // The kind's area as shown.
  virtual RepeatRule ShownRule();
  // Puts the interval, the kind and the area into `info`.
  void StorePage(RepeatInfo& info);

 protected:
  void OnIntervalChange();
  // Esc on the page cancels the dialog it lies in.
  void OnCancel() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  DECLARE_MESSAGE_MAP()

  // The weekday boxes as a mask (bit 0 Sunday), and back.
  uint16_t ShownWeekdays() const;
  void ShowWeekdays(uint16_t weekdays);
  void EnableWeekdays(BOOL enable);
  // Ticks one of the four holiday options (ids that are not in one range).
  void ShowHolidayOption(UINT option);

 private:
  uint16_t m_kind;
  UINT m_templateId;
  int m_maximum;
  int m_digits;
  bool m_clamping = false;
};

class CRepeatDailyPage : public CRepeatPage {
 public:
  CRepeatDailyPage();
};

class CRepeatWeeklyPage : public CRepeatPage {
 public:
  CRepeatWeeklyPage();
  void EnablePage(BOOL enable) override;
  void LoadPage(const RepeatInfo& info) override;
  RepeatRule ShownRule() override;
};

class CRepeatNthWeekPage : public CRepeatPage {
 public:
  CRepeatNthWeekPage();
  void EnablePage(BOOL enable) override;
  void LoadPage(const RepeatInfo& info) override;
  RepeatRule ShownRule() override;
};

class CRepeatMonthlyPage : public CRepeatPage {
 public:
  CRepeatMonthlyPage();
  BOOL OnInitDialog() override;
  void EnablePage(BOOL enable) override;
  void LoadPage(const RepeatInfo& info) override;
  RepeatRule ShownRule() override;
  CDayPickListBox& Days() { return m_days; }

 private:
  CDayPickListBox m_days;
};

class CRepeatYearlyPage : public CRepeatPage {
 public:
  CRepeatYearlyPage();
  BOOL OnInitDialog() override;
  void EnablePage(BOOL enable) override;
  void LoadPage(const RepeatInfo& info) override;
  RepeatRule ShownRule() override;
  // Keeps the shown month's selection in its mask.
  void SaveShownMonth();
  CDayPickListBox& Days() { return m_days; }

 protected:
  void OnMonthChanging(NMHDR* header, LRESULT* result);
  void OnMonthChange(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowMonth(int month);
  CTabCtrl m_months;
  CDayPickListBox m_days;
  uint32_t m_masks[12] = {};
};
