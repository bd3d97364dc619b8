/*
 * Implements the settings pages of the repeat dialog, one class per kind on a common base. The
 * base handles the interval and the holiday options; the kinds extend EnablePage, LoadPage and
 * ShownRule, calling the base version first and then adding their own controls. A rule is built
 * from the controls by ShownRule, and StorePage puts it into the info. The yearly page differs: it
 * has one day list for twelve months and keeps their choices in m_masks, so the visible month must
 * be saved before the rule is read.
 */
#include "schedule/repeat/repeat_pages.h"

#include "platform/base/format.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/up_down.h"

namespace {

constexpr UINT kHolidayOptions[] = {IDC_HOLIDAYS_LEFT_OUT, IDC_HOLIDAYS_KEPT, IDC_HOLIDAYS_TO_NEXT,
                                    IDC_HOLIDAYS_TO_PREVIOUS};
// The weekday boxes by weekday bit, Sunday first.
constexpr UINT kWeekdayBoxes[] = {IDC_SUNDAY,     IDC_MONDAY,     IDC_MONDAY + 1, IDC_MONDAY + 2,
                                  IDC_MONDAY + 3, IDC_MONDAY + 4, IDC_MONDAY + 5};
// The position is the bit in the rule's weeks, so the last week must stay fifth to match
// kLastWeekBit.
constexpr UINT kWeekBoxes[] = {IDC_FIRST_WEEK, IDC_FIRST_WEEK + 1, IDC_FIRST_WEEK + 2, IDC_FIRST_WEEK + 3,
                               IDC_LAST_WEEK};
// The days of each month a yearly rule offers: February always has its 29th.
constexpr int kYearDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void EnableControl(CWnd& page, UINT id, BOOL enable) {
  // A control the page's template does not have is skipped.
  if (CWnd* control = page.GetDlgItem(int(id))) control->EnableWindow(enable);
}

}  // namespace

BEGIN_MESSAGE_MAP(CRepeatPage, CBaseDialog)
  ON_EN_CHANGE(IDC_REPEAT_INTERVAL, OnIntervalChange)
END_MESSAGE_MAP()

CRepeatPage::CRepeatPage(uint16_t kind, UINT templateId, int maximum, int digits)
    : m_kind(kind), m_templateId(templateId), m_maximum(maximum), m_digits(digits) {}

BOOL CRepeatPage::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  // The low word is the upper limit and the high word the lower: 1 to 31 on the daily page.
  SendDlgItemMessage(int(IDC_REPEAT_INTERVAL_SPIN), UDM_SETRANGE, 0, MAKELPARAM(m_maximum, 1));
  SendDlgItemMessage(int(IDC_REPEAT_INTERVAL), EM_LIMITTEXT, WPARAM(m_digits), 0);
  SetDlgItemInt(int(IDC_REPEAT_INTERVAL), 1, FALSE);
  ShowHolidayOption(IDC_HOLIDAYS_LEFT_OUT);
  return TRUE;
}

void CRepeatPage::EnablePage(BOOL enable) {
  for (UINT id : {IDC_REPEAT_UNIT, IDC_REPEAT_INTERVAL_SPIN, IDC_REPEAT_INTERVAL, IDC_REPEAT_PAGE_FRAME})
    EnableControl(*this, id, enable);
  for (UINT id : kHolidayOptions) EnableControl(*this, id, enable);
}

void CRepeatPage::LoadPage(const RepeatInfo& info) {
  SetDlgItemInt(int(IDC_REPEAT_INTERVAL), info.interval, FALSE);
  // Each kind has its own rule slot, so m_kind decides whose holiday handling is shown. An unknown
  // value falls back to leaving holidays out.
  const uint16_t handling = info.rules[m_kind].holidayHandling;
  const UINT option = handling == kKeepHolidays          ? IDC_HOLIDAYS_KEPT
                      : handling == kToNextWorkingDay     ? IDC_HOLIDAYS_TO_NEXT
                      : handling == kToPreviousWorkingDay ? IDC_HOLIDAYS_TO_PREVIOUS
                                                          : IDC_HOLIDAYS_LEFT_OUT;
  ShowHolidayOption(option);
}

void CRepeatPage::ShowHolidayOption(UINT option) {
  for (UINT id : kHolidayOptions) CheckDlgButton(int(id), id == option ? BST_CHECKED : BST_UNCHECKED);
}

// Reads the number as signed, so that OnIntervalChange can recognise a negative entry. Text that
// is no number gives 0 and sets ok to FALSE.
int CRepeatPage::Interval(BOOL* ok) const { return int(GetDlgItemInt(int(IDC_REPEAT_INTERVAL), ok, TRUE)); }

RepeatRule CRepeatPage::ShownRule() {
  // Starts from zeros, so the part of the settings area a kind does not use is always 0.
  RepeatRule rule{};
  rule.holidayHandling = IsDlgButtonChecked(int(IDC_HOLIDAYS_KEPT))          ? kKeepHolidays
                         : IsDlgButtonChecked(int(IDC_HOLIDAYS_TO_NEXT))     ? kToNextWorkingDay
                         : IsDlgButtonChecked(int(IDC_HOLIDAYS_TO_PREVIOUS)) ? kToPreviousWorkingDay
                                                                             : kLeaveOutHolidays;
  return rule;
}

void CRepeatPage::StorePage(RepeatInfo& info) {
  // The value is not checked here: the caller must have made sure it lies within 1 and the
  // maximum, as the dialog's OnOK does.
  info.interval = uint16_t(Interval(nullptr));
  info.kind = m_kind;
  // ShownRule is virtual, so the kind's own settings are included.
  info.rules[m_kind] = ShownRule();
}

void CRepeatPage::OnIntervalChange() {
  // Setting the text below sends another change notification before it returns; the flag stops
  // that inner call.
  if (m_clamping) return;
  CString text;
  GetDlgItemText(int(IDC_REPEAT_INTERVAL), text);
  BOOL number = FALSE;
  const int value = Interval(&number);
  const char* replacement = nullptr;
  char maximum[8];
  wsprintfA(maximum, "%d", m_maximum);
  // On the daily page, with a maximum of 31 and two digits, 45 becomes 31 and -3 becomes 1. An
  // empty edit or a 0 is left alone, so the user can go on typing; the dialog refuses them on OK.
  if (text.GetLength() > m_digits || (number && value > m_maximum)) replacement = maximum;
  else if (number && value < 0) replacement = "1";
  if (replacement == nullptr) return;
  m_clamping = true;
  SetDlgItemText(int(IDC_REPEAT_INTERVAL), replacement);
  // Selects the whole text, so the next key typed replaces the corrected number.
  SendDlgItemMessage(int(IDC_REPEAT_INTERVAL), EM_SETSEL, 0, -1);
  m_clamping = false;
}

void CRepeatPage::OnCancel() {
  // Escape pressed in a page has to cancel the whole dialog; the page itself must not close.
  if (CWnd* dialog = GetParent()) dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

void CRepeatPage::OnOK() {
  if (CWnd* dialog = GetParent()) dialog->SendMessage(WM_COMMAND, IDOK, 0);
}

BOOL CRepeatPage::PreTranslateMessage(MSG* msg) {
  // The dialog gets each message first, and only what it does not take goes on to the page's own
  // handling.
  if (CWnd* dialog = GetParent(); dialog != nullptr && dialog->PreTranslateMessage(msg)) return TRUE;
  return CBaseDialog::PreTranslateMessage(msg);
}

// Monday and Friday checked set bits 1 and 5, which gives 0x22.
uint16_t CRepeatPage::ShownWeekdays() const {
  uint16_t weekdays = 0;
  for (int bit = 0; bit < 7; ++bit)
    if (IsDlgButtonChecked(int(kWeekdayBoxes[bit]))) weekdays |= uint16_t(1u << bit);
  return weekdays;
}

void CRepeatPage::ShowWeekdays(uint16_t weekdays) {
  for (int bit = 0; bit < 7; ++bit) CheckDlgButton(int(kWeekdayBoxes[bit]), (weekdays >> bit) & 1u);
}

void CRepeatPage::EnableWeekdays(BOOL enable) {
  for (UINT id : kWeekdayBoxes) EnableControl(*this, id, enable);
}

CRepeatDailyPage::CRepeatDailyPage() : CRepeatPage(kRepeatDaily, IDD_REPEAT_DAILY, 31, 2) {}

// The last two arguments belong together: the digits must be enough for the maximum, here one
// digit for 7.
CRepeatWeeklyPage::CRepeatWeeklyPage() : CRepeatPage(kRepeatWeekly, IDD_REPEAT_WEEKLY, 7, 1) {}

void CRepeatWeeklyPage::EnablePage(BOOL enable) {
  CRepeatPage::EnablePage(enable);
  EnableWeekdays(enable);
}

void CRepeatWeeklyPage::LoadPage(const RepeatInfo& info) {
  CRepeatPage::LoadPage(info);
  ShowWeekdays(info.rules[kRepeatWeekly].WeeklyWeekdays());
}

RepeatRule CRepeatWeeklyPage::ShownRule() {
  RepeatRule rule = CRepeatPage::ShownRule();
  rule.SetWeeklyWeekdays(ShownWeekdays());
  return rule;
}

CRepeatNthWeekPage::CRepeatNthWeekPage() : CRepeatPage(kRepeatNthWeekday, IDD_REPEAT_NTH_WEEKDAY, 11, 2) {}

void CRepeatNthWeekPage::EnablePage(BOOL enable) {
  CRepeatPage::EnablePage(enable);
  EnableWeekdays(enable);
  for (UINT id : kWeekBoxes) EnableControl(*this, id, enable);
}

void CRepeatNthWeekPage::LoadPage(const RepeatInfo& info) {
  CRepeatPage::LoadPage(info);
  const RepeatRule& rule = info.rules[kRepeatNthWeekday];
  ShowWeekdays(rule.NthWeekdays());
  for (int bit = 0; bit < 5; ++bit) CheckDlgButton(int(kWeekBoxes[bit]), (rule.NthWeeks() >> bit) & 1u);
}

RepeatRule CRepeatNthWeekPage::ShownRule() {
  RepeatRule rule = CRepeatPage::ShownRule();
  rule.SetNthWeekdays(ShownWeekdays());
  // The loop adds one bit per checked box, so it has to start from 0. First and last week together
  // give 0x11.
  rule.SetNthWeeks(0);
  for (int bit = 0; bit < 5; ++bit)
    if (IsDlgButtonChecked(int(kWeekBoxes[bit]))) rule.SetNthWeeks(uint16_t(rule.NthWeeks() | uint16_t(1u << bit)));
  return rule;
}

CRepeatMonthlyPage::CRepeatMonthlyPage() : CRepeatPage(kRepeatMonthly, IDD_REPEAT_MONTHLY, 11, 2) {}

BOOL CRepeatMonthlyPage::OnInitDialog() {
  CRepeatPage::OnInitDialog();
  // The day list must be attached before LoadPage or EnablePage uses it.
  m_days.SubclassDlgItem(IDC_REPEAT_DAYS, this);
  return TRUE;
}

void CRepeatMonthlyPage::EnablePage(BOOL enable) {
  CRepeatPage::EnablePage(enable);
  m_days.EnableWindow(enable);
  EnableControl(*this, IDC_MONTH_END, enable);
}

void CRepeatMonthlyPage::LoadPage(const RepeatInfo& info) {
  CRepeatPage::LoadPage(info);
  // The kMarkedDay bits are removed, so they never reach the list as selected days.
  m_days.SetSelMask(info.rules[kRepeatMonthly].MonthlyDays() & ~kMarkedDay);
  CheckDlgButton(int(IDC_MONTH_END), info.rules[kRepeatMonthly].MonthlyMonthEnd() == 1);
}

RepeatRule CRepeatMonthlyPage::ShownRule() {
  RepeatRule rule = CRepeatPage::ShownRule();
  rule.SetMonthlyDays(m_days.GetSelMask());
  rule.SetMonthlyMonthEnd(IsDlgButtonChecked(int(IDC_MONTH_END)) ? 1 : 0);
  return rule;
}

BEGIN_MESSAGE_MAP(CRepeatYearlyPage, CRepeatPage)
  ON_NOTIFY(TCN_SELCHANGING, IDC_REPEAT_MONTHS, OnMonthChanging)
  ON_NOTIFY(TCN_SELCHANGE, IDC_REPEAT_MONTHS, OnMonthChange)
END_MESSAGE_MAP()

CRepeatYearlyPage::CRepeatYearlyPage() : CRepeatPage(kRepeatYearly, IDD_REPEAT_YEARLY, 9, 1) {}

BOOL CRepeatYearlyPage::OnInitDialog() {
  CRepeatPage::OnInitDialog();
  m_months.SubclassDlgItem(IDC_REPEAT_MONTHS, this);
  m_days.SubclassDlgItem(IDC_REPEAT_DAYS, this);
  for (int month = 1; month <= 12; ++month) {
    char text[8];
    wsprintfA(text, "%d月", month);
    m_months.InsertItem(month - 1, text);
  }
  m_months.SetCurSel(0);
  ShowMonth(0);
  return TRUE;
}

void CRepeatYearlyPage::EnablePage(BOOL enable) {
  CRepeatPage::EnablePage(enable);
  m_months.EnableWindow(enable);
  m_days.EnableWindow(enable);
}

void CRepeatYearlyPage::LoadPage(const RepeatInfo& info) {
  CRepeatPage::LoadPage(info);
  // The masks are filled before ShowMonth, which reads them. Setting the tab by code sends no
  // change notification, so the month has to be shown explicitly, and the old list contents are
  // not saved over the new masks.
  for (int month = 0; month < 12; ++month) m_masks[month] = info.rules[kRepeatYearly].YearlyDays(month);
  m_months.SetCurSel(0);
  ShowMonth(0);
}

RepeatRule CRepeatYearlyPage::ShownRule() {
  RepeatRule rule = CRepeatPage::ShownRule();
  // Reads the masks and not the day list; SaveShownMonth has to run first to include the visible
  // month.
  for (int month = 0; month < 12; ++month) rule.SetYearlyDays(month, m_masks[month]);
  return rule;
}

void CRepeatYearlyPage::SaveShownMonth() {
  const int month = m_months.GetCurSel();
  // The tab control returns -1 when no tab is selected; nothing is saved then. Day 15 chosen in
  // March sets bit 14 of m_masks[2].
  if (month >= 0 && month < 12) m_masks[month] = m_days.GetSelMask();
}

void CRepeatYearlyPage::ShowMonth(int month) {
  // The list is set to the month's length each time, as one control serves all twelve months;
  // February gets 29 days.
  m_days.InitMonthDays(kYearDays[month]);
  m_days.SetSelMask(m_masks[month] & ~kMarkedDay);
  m_days.Invalidate();
}

void CRepeatYearlyPage::OnMonthChanging(NMHDR*, LRESULT* result) {
  // At this notification the old tab is still the current one, so the list is saved under the
  // month being left. The result 0 lets the change go on.
  SaveShownMonth();
  *result = 0;
}

void CRepeatYearlyPage::OnMonthChange(NMHDR*, LRESULT* result) {
  // Now the new tab is current, and its mask replaces the days just saved.
  const int month = m_months.GetCurSel();
  if (month >= 0 && month < 12) ShowMonth(month);
  *result = 0;
}
