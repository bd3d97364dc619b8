// The repeat dialog: whether an entry repeats, over which range, by which kind of rule, with
// one page per kind for the rule's settings. OK checks the range and the interval and expands
// the rule; only a rule that gives at least one date reaches the caller's RepeatInfo.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/repeat/repeat_pages.h"
#include "util/datebox/date_box.h"
#include "util/records/repeat_info.h"

class CHolidayData;

inline constexpr UINT IDD_REPEAT = 181;
inline constexpr UINT IDC_REPEAT_ON = 2579;
inline constexpr UINT IDC_REPEAT_START = 2580;
inline constexpr UINT IDC_REPEAT_END = 2581;
inline constexpr UINT IDC_REPEAT_KINDS_FRAME = 2583;
inline constexpr UINT IDC_REPEAT_RANGE_FRAME = 2594;
inline constexpr UINT IDC_REPEAT_START_LABEL = 2595;
inline constexpr UINT IDC_REPEAT_END_LABEL = 2596;
// The kind options: the option of kind k is IDC_REPEAT_KIND + k.
inline constexpr UINT IDC_REPEAT_KIND = 2002;

class CRepeatDlg : public CBaseDialog {
 public:
  // `info` is the entry dialog's and is changed only on OK; `division` (1 personal, 2 company,
  // 3 group) chooses the holidays, of `holidays`.
  CRepeatDlg(CWnd* parent, RepeatInfo* info, DWORD division, CHolidayData& holidays);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The kind whose option is selected.
  uint16_t SelectedKind() const;
  // The page shown (null for the daily to-do).
  CRepeatPage* CurrentPage() { return m_current; }
  CRepeatPage& Page(uint16_t kind);

 protected:
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;
  void OnRepeatBox();
  void OnKind(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowPage(uint16_t kind);
  void SelectKind(uint16_t kind);
  // Shows an error of OK and lets the dialog be used again.
  void Refuse(const char* text);

  CRepeatDailyPage m_daily;
  CRepeatWeeklyPage m_weekly;
  CRepeatNthWeekPage m_nthWeek;
  CRepeatMonthlyPage m_monthly;
  CRepeatYearlyPage m_yearly;
  CDateBox m_end;
  CDateBox m_start;
  RepeatInfo* m_info;
  DWORD m_division;
  CHolidayData& m_holidays;
  CRepeatPage* m_current = nullptr;
};
