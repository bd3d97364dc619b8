/*
 * Runs the repeat dialog from loading the caller's RepeatInfo to writing it back. The rule pages
 * are all created at the start and one is shown at a time; m_current points to it and is null for
 * the daily to-do, so its users check the kind or the pointer first. The repeat box enables or
 * disables the range, the kinds and the shown page. OK reads range, interval and rule from the
 * controls and expands them on a copy, which replaces the caller's info only when that succeeds.
 */
#include "schedule/repeat/repeat_dlg.h"

#include <vector>

#include "platform/afx/wait_cursor.h"
#include "platform/base/calendar_days.h"
#include "platform/base/format.h"

namespace {

constexpr DWORD kNoHelp = DWORD(-1);

// The help of the controls every kind shows, then of each kind's own, in pairs of control and
// help context.
const std::vector<DWORD> kCommonHelp = {
    IDC_REPEAT_ON, 290, IDC_REPEAT_START_LABEL, 291, IDC_REPEAT_START, 291, IDC_REPEAT_END_LABEL, 292,
    IDC_REPEAT_END, 292, IDC_REPEAT_KIND + kRepeatDaily, 293, IDC_REPEAT_KIND + kRepeatWeekly, 294,
    IDC_REPEAT_KIND + kRepeatNthWeekday, 295, IDC_REPEAT_KIND + kRepeatMonthly, 296, IDC_REPEAT_KIND + kRepeatYearly,
    297, IDC_REPEAT_KIND + kRepeatDailyToDo, 298, IDC_REPEAT_KINDS_FRAME, kNoHelp, IDC_REPEAT_RANGE_FRAME, kNoHelp,
    IDC_REPEAT_PAGE_FRAME, kNoHelp, IDC_REPEAT_UNIT, kNoHelp};
// Indexed by kind, so the order must follow the kind numbers: 0 n-th weekday, 1 weekly, 2 monthly,
// 3 daily, 4 yearly.
const std::vector<DWORD> kOwnHelp[] = {
    // n-th weekday
    {IDC_REPEAT_INTERVAL, 370, IDC_FIRST_WEEK, 371, IDC_FIRST_WEEK + 1, 372, IDC_FIRST_WEEK + 2, 373,
     IDC_FIRST_WEEK + 3, 374, IDC_LAST_WEEK, 375, IDC_MONDAY, 376, IDC_MONDAY + 1, 377, IDC_MONDAY + 2, 378,
     IDC_MONDAY + 3, 379, IDC_MONDAY + 4, 380, IDC_MONDAY + 5, 381, IDC_SUNDAY, 382, IDC_HOLIDAYS_LEFT_OUT, 386,
     IDC_HOLIDAYS_KEPT, 383, IDC_HOLIDAYS_TO_NEXT, 384, IDC_HOLIDAYS_TO_PREVIOUS, 385, IDC_REPEAT_INTERVAL_SPIN, 370},
    // weekly
    {IDC_REPEAT_INTERVAL, 340, IDC_MONDAY, 341, IDC_MONDAY + 1, 342, IDC_MONDAY + 2, 343, IDC_MONDAY + 3, 344,
     IDC_MONDAY + 4, 345, IDC_MONDAY + 5, 346, IDC_SUNDAY, 347, IDC_HOLIDAYS_LEFT_OUT, 351, IDC_HOLIDAYS_KEPT, 348,
     IDC_HOLIDAYS_TO_NEXT, 349, IDC_HOLIDAYS_TO_PREVIOUS, 350, IDC_REPEAT_INTERVAL_SPIN, 340},
    // monthly
    {IDC_REPEAT_INTERVAL, 390, IDC_REPEAT_DAYS, 391, IDC_MONTH_END, 392, IDC_HOLIDAYS_LEFT_OUT, 396,
     IDC_HOLIDAYS_KEPT, 393, IDC_HOLIDAYS_TO_NEXT, 394, IDC_HOLIDAYS_TO_PREVIOUS, 395, IDC_REPEAT_INTERVAL_SPIN, 390},
    // daily
    {IDC_REPEAT_INTERVAL, 320, IDC_REPEAT_INTERVAL_SPIN, 320, IDC_HOLIDAYS_LEFT_OUT, 324, IDC_HOLIDAYS_KEPT, 321,
     IDC_HOLIDAYS_TO_NEXT, 322, IDC_HOLIDAYS_TO_PREVIOUS, 323},
    // yearly
    {IDC_REPEAT_INTERVAL, 410, IDC_REPEAT_INTERVAL_SPIN, 410, IDC_REPEAT_MONTHS, 411, IDC_REPEAT_DAYS, 412,
     IDC_HOLIDAYS_LEFT_OUT, 416, IDC_HOLIDAYS_KEPT, 413, IDC_HOLIDAYS_TO_NEXT, 414, IDC_HOLIDAYS_TO_PREVIOUS, 415},
};
// The daily to-do has no page and no help of the range.
const std::vector<DWORD> kDailyToDoHelp = {IDC_REPEAT_KIND + kRepeatDailyToDo, 298, IDC_REPEAT_KINDS_FRAME, kNoHelp,
                                           IDC_REPEAT_RANGE_FRAME, kNoHelp, IDC_REPEAT_START_LABEL, kNoHelp,
                                           IDC_REPEAT_END_LABEL, kNoHelp, 0, 0};

// The table of a kind, ended by {0, 0}.
const DWORD* HelpTableOf(uint16_t kind) {
  // Built once, on the first call, and not changed afterwards, which keeps the pointers from
  // data() valid.
  static const std::vector<std::vector<DWORD>> tables = [] {
    std::vector<std::vector<DWORD>> made;
    for (const std::vector<DWORD>& own : kOwnHelp) {
      std::vector<DWORD> table = kCommonHelp;
      table.insert(table.end(), own.begin(), own.end());
      table.insert(table.end(), {0, 0});
      made.push_back(std::move(table));
    }
    return made;
  }();
  return kind < kRuleKindCount ? tables[kind].data() : kDailyToDoHelp.data();
}

// Indexed by kind as well: daily, kind 3, gives 5050 and the daily to-do, kind 5, gives 5100.
constexpr DWORD kHelpContexts[] = {5070, 5060, 5080, 5050, 5090, 5100};

RecordDate DateOf(LONG moment) {
  const CalendarDate date = LocalDateOf(time_t(moment));
  return RecordDate{uint16_t(date.year), uint16_t(date.month), uint16_t(date.day)};
}

}  // namespace

BEGIN_MESSAGE_MAP(CRepeatDlg, CBaseDialog)
  ON_BN_CLICKED(IDC_REPEAT_ON, OnRepeatBox)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_REPEAT_KIND, IDC_REPEAT_KIND + kRepeatDailyToDo, OnKind)
END_MESSAGE_MAP()

CRepeatDlg::CRepeatDlg(CWnd* parent, RepeatInfo* info, DWORD division, CHolidayData& holidays)
    : CBaseDialog(IDD_REPEAT, parent), m_info(info), m_division(division), m_holidays(holidays) {}

CRepeatPage& CRepeatDlg::Page(uint16_t kind) {
  switch (kind) {
    case kRepeatNthWeekday: return m_nthWeek;
    case kRepeatWeekly: return m_weekly;
    case kRepeatMonthly: return m_monthly;
    case kRepeatYearly: return m_yearly;
    default: return m_daily;
  }
}

// With no option checked the answer is daily, so the result stays within 0 to 5 and can index
// kHelpContexts.
uint16_t CRepeatDlg::SelectedKind() const {
  for (uint16_t kind = 0; kind <= kRepeatDailyToDo; ++kind)
    if (IsDlgButtonChecked(int(IDC_REPEAT_KIND + kind))) return kind;
  return kRepeatDaily;
}

BOOL CRepeatDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_start.SubclassDlgItem(IDC_REPEAT_START, this);
  m_end.SubclassDlgItem(IDC_REPEAT_END, this);
  RECT frame;
  GetDlgItem(int(IDC_REPEAT_KINDS_FRAME))->GetWindowRect(&frame);
  ScreenToClient(&frame);
  for (uint16_t kind = 0; kind < kRuleKindCount; ++kind) {
    CRepeatPage& page = Page(kind);
    page.Create(page.TemplateId(), this);
    RECT placed;
    page.GetWindowRect(&placed);
    ScreenToClient(&placed);
    // Puts the page against the right edge of the kinds frame at its own top; SWP_NOSIZE makes the
    // zero size ignored.
    page.SetWindowPos(nullptr, frame.right, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    page.ShowWindow(SW_HIDE);
  }
  CheckDlgButton(int(IDC_REPEAT_ON), m_info->repeatOn ? BST_CHECKED : BST_UNCHECKED);
  RecordDate start = m_info->rangeStart;
  RecordDate end = m_info->rangeEnd;
  // A year of 0 means no stored date and leaves the box as it is.
  if (start.year != 0) m_start = &start.year;
  if (end.year != 0) m_end = &end.year;
  if (m_info->noRepeat != 0) {
    // The stored rule is not loaded here, so the daily page keeps what its own OnInitDialog set:
    // interval 1 and holidays left out.
    SelectKind(kRepeatDaily);
  } else {
    const uint16_t kind = m_info->kind <= kRepeatDailyToDo ? m_info->kind : kRepeatDaily;
    SelectKind(kind);
    if (kind < kRuleKindCount) m_current->LoadPage(*m_info);
  }
  // Must follow the selection of the kind, because it enables or disables the page m_current
  // points to and may move the selection off the daily to-do.
  OnRepeatBox();
  return TRUE;
}

void CRepeatDlg::ShowPage(uint16_t kind) {
  if (m_current != nullptr) m_current->ShowWindow(SW_HIDE);
  m_current = kind < kRuleKindCount ? &Page(kind) : nullptr;
  if (m_current != nullptr) m_current->ShowWindow(SW_SHOW);
}

void CRepeatDlg::SelectKind(uint16_t kind) {
  // CheckDlgButton sends no click notification, so OnKind does not run from here.
  for (uint16_t k = 0; k <= kRepeatDailyToDo; ++k)
    CheckDlgButton(int(IDC_REPEAT_KIND + k), k == kind ? BST_CHECKED : BST_UNCHECKED);
  ShowPage(kind);
}

void CRepeatDlg::OnKind(UINT id) {
  const uint16_t kind = uint16_t(id - IDC_REPEAT_KIND);
  SelectKind(kind);
  // OnRepeatBox reaches only the page shown at that moment, so a page coming into view takes its
  // enabled state from the box here.
  if (m_current != nullptr) m_current->EnablePage(IsDlgButtonChecked(int(IDC_REPEAT_ON)) ? TRUE : FALSE);
}

void CRepeatDlg::OnRepeatBox() {
  const BOOL on = IsDlgButtonChecked(int(IDC_REPEAT_ON)) ? TRUE : FALSE;
  for (UINT id : {IDC_REPEAT_START_LABEL, IDC_REPEAT_END_LABEL, IDC_REPEAT_RANGE_FRAME, IDC_REPEAT_KINDS_FRAME,
                  IDC_REPEAT_START, IDC_REPEAT_END})
    GetDlgItem(int(id))->EnableWindow(on);
  for (uint16_t kind = 0; kind < kRuleKindCount; ++kind) GetDlgItem(int(IDC_REPEAT_KIND + kind))->EnableWindow(on);
  const BOOL dailyToDo = on && m_info->dailyToDoAllowed ? TRUE : FALSE;
  GetDlgItem(int(IDC_REPEAT_KIND + kRepeatDailyToDo))->EnableWindow(dailyToDo);
  // Done before the page is enabled, since it turns m_current from null to the daily page. Ticking
  // the box again does not bring the daily to-do back.
  if (!dailyToDo && SelectedKind() == kRepeatDailyToDo) SelectKind(kRepeatDaily);
  if (m_current != nullptr) m_current->EnablePage(on);
}

void CRepeatDlg::Refuse(const char* text) {
  MessageBox(text, "エラー", MB_OK | MB_ICONEXCLAMATION);
  // OnOK has disabled the dialog; it must be enabled again before a control in it can take the
  // focus.
  EnableWindow(TRUE);
  GetDlgItem(IDOK)->SetFocus();
}

void CRepeatDlg::OnOK() {
  CWaitCursor wait;
  EnableWindow(FALSE);
  if (!IsDlgButtonChecked(int(IDC_REPEAT_ON))) {
    // Only these two fields change; the range, kind and rules in the caller's info stay.
    m_info->noRepeat = 1;
    m_info->repeatOn = FALSE;
    EnableWindow(TRUE);
    EndDialog(IDOK);
    return;
  }
  const uint16_t kind = SelectedKind();
  // The yearly rule is read from the month masks, and the visible month otherwise reaches its mask
  // only on a tab change. Without this call the last choices in that month would be missing.
  if (m_current == &m_yearly) m_yearly.SaveShownMonth();
  const LONG s = LONG(m_start);
  const LONG e = LONG(m_end);
  const RecordDate start = DateOf(s);
  const RecordDate end = DateOf(e);
  // Start and end on the same day pass; only a start after the end, or a date in a year before
  // that of kFirstEntryDate, is refused.
  if (start.year < kFirstEntryDate.year || end.year < kFirstEntryDate.year || CompareRecordDates(start, end) > 0) {
    Refuse("開始日と終了日の設定に矛盾があります。\n日付を修正してください。");
    return;
  }
  // The daily to-do has no page, so it is expanded with interval 1 and a rule of zeros.
  uint16_t interval = 1;
  RepeatRule rule{};
  if (kind != kRepeatDailyToDo) {
    // Stays FALSE for an empty or unreadable edit. On the yearly page, whose maximum is 9, the
    // accepted values are 1 to 9.
    BOOL number = FALSE;
    const int shown = m_current->Interval(&number);
    // The edit keeps the interval below its maximum; anything else is no interval either.
    if (!number || shown < 1 || shown > m_current->Maximum()) {
      char text[128];
      wsprintfA(text, "%d～%dの整数を入力して下さい｡", 1, m_current->Maximum());
      Refuse(text);
      return;
    }
    interval = uint16_t(shown);
    rule = m_current->ShownRule();
  }
  // Expanded on a copy, so that a rule without dates leaves the caller's info as it was.
  RepeatInfo expanded = *m_info;
  if (!expanded.Expand(start, end, kind, interval, rule, m_division, m_holidays)) {
    Refuse("繰り返しで指定された条件に該当する日が指定期間中に有りません。");
    return;
  }
  // Writes the page's interval, kind and rule into the copy; the rules stored for the other kinds
  // are kept.
  if (m_current != nullptr) m_current->StorePage(expanded);
  *m_info = expanded;
  EnableWindow(TRUE);
  EndDialog(IDOK);
}

DWORD CRepeatDlg::HelpContext() const { return kHelpContexts[SelectedKind()]; }

const DWORD* CRepeatDlg::HelpPairs() const { return HelpTableOf(SelectedKind()); }
