#include "schedule/options/format_options_pages.h"

#include <cstdlib>
#include <cstring>

#include "platform/ui/up_down.h"
#include "schedule/options/options_ids.h"

namespace {

const DWORD kFormatTopics[] = {IDC_OPTIONS_TABS, 450, IDC_TIME_SPAN, 451, IDC_TIME_START, 452, IDC_PERIOD_SPAN, 453,
                               IDC_PERIOD_END, 454, IDC_YEAR_FOUR, 455, IDC_YEAR_TWO, 456, IDC_YEAR_ERA, 457,
                               IDC_ROKUYO_SHOWN, 458, IDC_ROKUYO_HIDDEN, 459, IDC_FIRST_WEEKDAY, 460,
                               IDC_MONTH_DAY, 462, 0, 0};
const DWORD kItemTopics[] = {IDC_OPTIONS_TABS, 480, IDC_SCHEDULE_TIME, 481, IDC_SCHEDULE_CATEGORY, 482,
                             IDC_SCHEDULE_SUBJECT, 483, IDC_SCHEDULE_ONE_LINE, 484, IDC_SCHEDULE_TWO_LINES, 485,
                             IDC_PERIOD_PERIOD, 486, IDC_PERIOD_CATEGORY, 487, IDC_PERIOD_SUBJECT, 488,
                             IDC_PERIOD_ONE_LINE, 489, IDC_PERIOD_TWO_LINES, 490, IDC_ITEM_TODO_CATEGORY, 491,
                             IDC_ITEM_TODO_PRIORITY, 492, IDC_ITEM_TODO_DEADLINE, 494, IDC_ITEM_TODO_PERSON, 495,
                             IDC_ITEM_TODO_SUBJECT, 496, IDC_OVERLAP_WARNING, 497, 0, 0};
const DWORD kOrderTopics[] = {IDC_OPTIONS_TABS, 570, 2552, 571, 2553, 572, 2554, 573, 2555, 574, 0, 0};
const DWORD kLayoutTopics[] = {IDC_OPTIONS_TABS, 590, IDC_LAYOUT_UPPER_LEFT, 591, IDC_LAYOUT_LOWER_LEFT, 592,
                               IDC_LAYOUT_RIGHT, 593, 0, 0};

constexpr const char* kWeekdays[] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
constexpr const char* kKinds[] = {"ｽｹｼﾞｭｰﾙ", "期間ｽｹｼﾞｭｰﾙ", "To-Do"};
constexpr UINT kAreas[] = {IDC_LAYOUT_UPPER_LEFT, IDC_LAYOUT_LOWER_LEFT, IDC_LAYOUT_RIGHT};
// The to-do boxes of the item page and the index of their first copy in the list switches
// (DataPrefs +524 on): +526 category, +530 priority, +534 deadline, +538 person, +542 subject;
// the to-do screen's copy follows each.
constexpr UINT kToDoBoxes[] = {IDC_ITEM_TODO_CATEGORY, IDC_ITEM_TODO_PRIORITY, IDC_ITEM_TODO_DEADLINE, IDC_ITEM_TODO_PERSON,
                               IDC_ITEM_TODO_SUBJECT};
constexpr int kToDoSwitches[] = {1, 3, 5, 7, 9};

uint16_t MonthDayOf(const DataPrefs& prefs) {
  uint16_t day;
  std::memcpy(&day, prefs.reserved180, sizeof day);
  return day;
}

}  // namespace

CFormatOptionsPage::CFormatOptionsPage(CScheduleOptionsDlg* owner) : COptionsPage(IDD_FORMAT_OPTIONS, owner) {}

const DWORD* CFormatOptionsPage::HelpPairs() const { return kFormatTopics; }

BOOL CFormatOptionsPage::OnInitDialog() {
  COptionsPage::OnInitDialog();
  SendDlgItemMessage(int(IDC_MONTH_DAY), EM_LIMITTEXT, 2, 0);
  SendDlgItemMessage(int(IDC_MONTH_DAY_SPIN), UDM_SETRANGE32, 1, 31);
  for (const char* day : kWeekdays) SendDlgItemMessage(int(IDC_FIRST_WEEKDAY), CB_ADDSTRING, 0, LPARAM(day));
  if (ToDoMode()) {
    for (UINT id : {IDC_TIME_GROUP, IDC_TIME_SPAN, IDC_TIME_START, IDC_ROKUYO_GROUP, IDC_ROKUYO_SHOWN,
                    IDC_ROKUYO_HIDDEN, IDC_WEEKDAY_GROUP, IDC_FIRST_WEEKDAY, IDC_MONTH_DAY_GROUP, IDC_MONTH_DAY,
                    IDC_MONTH_DAY_SPIN})
      Enable(id, false);
  }
  return TRUE;
}

void CFormatOptionsPage::Load(const DataPrefs& prefs) {
  Tick(IDC_PERIOD_SPAN, prefs.homeWords[1] == 0);
  Tick(IDC_PERIOD_END, prefs.homeWords[1] == 1);
  Tick(IDC_YEAR_FOUR, prefs.homeWords[2] == 0);
  Tick(IDC_YEAR_TWO, prefs.homeWords[2] == 1);
  Tick(IDC_YEAR_ERA, prefs.homeWords[2] == 2);
  if (ToDoMode()) return;
  Tick(IDC_TIME_SPAN, prefs.homeWords[0] == 0);
  Tick(IDC_TIME_START, prefs.homeWords[0] == 1);
  Tick(IDC_ROKUYO_SHOWN, prefs.homeWords[3] == 0);
  Tick(IDC_ROKUYO_HIDDEN, prefs.homeWords[3] == 1);
  SendDlgItemMessage(int(IDC_FIRST_WEEKDAY), CB_SETCURSEL, prefs.bytes178[0], 0);
  const uint16_t day = MonthDayOf(prefs);
  SetDlgItemInt(int(IDC_MONTH_DAY), day == 0 ? 1 : day, FALSE);
}

void CFormatOptionsPage::Save(DataPrefs& prefs) {
  prefs.homeWords[1] = Ticked(IDC_PERIOD_END) ? 1 : 0;
  prefs.homeWords[2] = Ticked(IDC_YEAR_ERA) ? 2 : Ticked(IDC_YEAR_TWO) ? 1 : 0;
  if (ToDoMode()) return;
  prefs.homeWords[0] = Ticked(IDC_TIME_START) ? 1 : 0;
  prefs.homeWords[3] = Ticked(IDC_ROKUYO_HIDDEN) ? 1 : 0;
  const LRESULT weekday = SendDlgItemMessage(int(IDC_FIRST_WEEKDAY), CB_GETCURSEL, 0, 0);
  prefs.bytes178[0] = uint8_t(weekday >= 0 && weekday < 7 ? weekday : 0);
  const uint16_t day = uint16_t(MonthDay());
  std::memcpy(prefs.reserved180, &day, sizeof day);
}

int CFormatOptionsPage::MonthDay() const {
  CString text;
  GetDlgItemText(int(IDC_MONTH_DAY), text);
  const char* digits = text;
  if (*digits == '\0') return 0;
  char* end = nullptr;
  const long day = std::strtol(digits, &end, 10);
  return *end == '\0' && day >= 1 && day <= 31 ? int(day) : 0;
}

void CFormatOptionsPage::FocusMonthDay() {
  if (CWnd* edit = GetDlgItem(int(IDC_MONTH_DAY))) {
    edit->SetFocus();
    edit->SendMessage(EM_SETSEL, 0, -1);
  }
}

CItemOptionsPage::CItemOptionsPage(CScheduleOptionsDlg* owner) : COptionsPage(IDD_ITEM_OPTIONS, owner) {}

const DWORD* CItemOptionsPage::HelpPairs() const { return kItemTopics; }

BOOL CItemOptionsPage::OnInitDialog() {
  COptionsPage::OnInitDialog();
  if (ToDoMode()) {
    for (UINT id : {IDC_SCHEDULE_GROUP, IDC_SCHEDULE_TIME, IDC_SCHEDULE_CATEGORY, IDC_SCHEDULE_SUBJECT,
                    IDC_SCHEDULE_ONE_LINE, IDC_SCHEDULE_TWO_LINES, IDC_PERIOD_ITEMS_GROUP, IDC_PERIOD_PERIOD,
                    IDC_PERIOD_CATEGORY, IDC_PERIOD_SUBJECT, IDC_PERIOD_ONE_LINE, IDC_PERIOD_TWO_LINES,
                    IDC_OVERLAP_WARNING})
      Enable(id, false);
  }
  return TRUE;
}

void CItemOptionsPage::Load(const DataPrefs& prefs) {
  const int copy = ToDoMode() ? 1 : 0;
  for (int i = 0; i < 5; ++i) Tick(kToDoBoxes[i], prefs.listSwitches[kToDoSwitches[i] + copy] != 0);
  if (ToDoMode()) return;
  Tick(IDC_SCHEDULE_TIME, prefs.longs498[0] != 0);
  Tick(IDC_SCHEDULE_CATEGORY, prefs.longs498[1] != 0);
  Tick(IDC_SCHEDULE_SUBJECT, prefs.longs498[2] != 0);
  Tick(IDC_SCHEDULE_ONE_LINE, prefs.word510 == 1);
  Tick(IDC_SCHEDULE_TWO_LINES, prefs.word510 == 2);
  Tick(IDC_PERIOD_PERIOD, prefs.longs512[0] != 0);
  Tick(IDC_PERIOD_CATEGORY, prefs.longs512[1] != 0);
  Tick(IDC_PERIOD_SUBJECT, prefs.longs512[2] != 0);
  Tick(IDC_PERIOD_ONE_LINE, prefs.listSwitches[0] == 1);
  Tick(IDC_PERIOD_TWO_LINES, prefs.listSwitches[0] == 2);
  Tick(IDC_OVERLAP_WARNING, prefs.overlapCheck != 0);
}

void CItemOptionsPage::Save(DataPrefs& prefs) {
  const int copy = ToDoMode() ? 1 : 0;
  for (int i = 0; i < 5; ++i) prefs.listSwitches[kToDoSwitches[i] + copy] = Ticked(kToDoBoxes[i]) ? 1 : 0;
  if (ToDoMode()) return;
  prefs.longs498[0] = Ticked(IDC_SCHEDULE_TIME) ? 1 : 0;
  prefs.longs498[1] = Ticked(IDC_SCHEDULE_CATEGORY) ? 1 : 0;
  prefs.longs498[2] = Ticked(IDC_SCHEDULE_SUBJECT) ? 1 : 0;
  prefs.word510 = Ticked(IDC_SCHEDULE_TWO_LINES) ? 2 : 1;
  prefs.longs512[0] = Ticked(IDC_PERIOD_PERIOD) ? 1 : 0;
  prefs.longs512[1] = Ticked(IDC_PERIOD_CATEGORY) ? 1 : 0;
  prefs.longs512[2] = Ticked(IDC_PERIOD_SUBJECT) ? 1 : 0;
  prefs.listSwitches[0] = Ticked(IDC_PERIOD_TWO_LINES) ? 2 : 1;
  prefs.overlapCheck = Ticked(IDC_OVERLAP_WARNING) ? 1 : 0;
}

bool CItemOptionsPage::HasItem(std::initializer_list<UINT> boxes) const {
  for (UINT id : boxes) {
    const CWnd* box = GetDlgItem(int(id));
    if (Ticked(id) || (box != nullptr && !box->IsWindowEnabled())) return true;
  }
  return false;
}

const char* CItemOptionsPage::MissingItems() const {
  if (!HasItem({IDC_SCHEDULE_TIME, IDC_SCHEDULE_CATEGORY, IDC_SCHEDULE_SUBJECT}))
    return "画面表示項目の設定に、スケジュールの表示項目が選択されていません。\n１つ以上の表示項目を選択してください。";
  if (!HasItem({IDC_PERIOD_PERIOD, IDC_PERIOD_CATEGORY, IDC_PERIOD_SUBJECT}))
    return "画面表示項目の設定に、期間スケジュールの表示項目が選択されていません。\n１つ以上の表示項目を選択してください。";
  if (!HasItem({IDC_ITEM_TODO_CATEGORY, IDC_ITEM_TODO_PRIORITY, IDC_ITEM_TODO_DEADLINE, IDC_ITEM_TODO_PERSON, IDC_ITEM_TODO_SUBJECT}))
    return "画面表示項目の設定に、To-Doの表示項目が選択されていません。\n１つ以上の表示項目を選択してください。";
  return nullptr;
}

CToDoOrderOptionsPage::CToDoOrderOptionsPage(CScheduleOptionsDlg* owner)
    : COptionsPage(IDD_TODO_ORDER_OPTIONS, owner) {}

const DWORD* CToDoOrderOptionsPage::HelpPairs() const { return kOrderTopics; }

void CToDoOrderOptionsPage::Load(const DataPrefs& prefs) {
  const int order = prefs.bytes550[ToDoMode() ? 1 : 0];
  for (int i = 0; i < kToDoOrderCount; ++i) Tick(IDC_TODO_ORDER_FIRST + UINT(i), i == order);
}

void CToDoOrderOptionsPage::Save(DataPrefs& prefs) {
  uint8_t order = 0;
  for (int i = 0; i < kToDoOrderCount; ++i)
    if (Ticked(IDC_TODO_ORDER_FIRST + UINT(i))) order = uint8_t(i);
  prefs.bytes550[0] = prefs.bytes550[1] = order;
}

BEGIN_MESSAGE_MAP(CDayLayoutOptionsPage, COptionsPage)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_LAYOUT_UPPER_LEFT, IDC_LAYOUT_RIGHT, OnAreaChanged)
END_MESSAGE_MAP()

CDayLayoutOptionsPage::CDayLayoutOptionsPage(CScheduleOptionsDlg* owner)
    : COptionsPage(IDD_DAY_LAYOUT_OPTIONS, owner) {}

const DWORD* CDayLayoutOptionsPage::HelpPairs() const { return kLayoutTopics; }

BOOL CDayLayoutOptionsPage::OnInitDialog() {
  COptionsPage::OnInitDialog();
  for (UINT area : kAreas)
    for (const char* kind : kKinds) SendDlgItemMessage(int(area), CB_ADDSTRING, 0, LPARAM(kind));
  return TRUE;
}

void CDayLayoutOptionsPage::Load(const DataPrefs& prefs) {
  for (int i = 0; i < 3; ++i) {
    m_last[i] = prefs.scheduleWords552[i] < 3 ? prefs.scheduleWords552[i] : i;
    SendDlgItemMessage(int(kAreas[i]), CB_SETCURSEL, WPARAM(m_last[i]), 0);
  }
}

void CDayLayoutOptionsPage::OnAreaChanged(UINT id) {
  const int changed = int(id - IDC_LAYOUT_UPPER_LEFT);
  const int chosen = int(SendDlgItemMessage(int(id), CB_GETCURSEL, 0, 0));
  if (changed < 0 || changed > 2 || chosen < 0) return;
  for (int other = 0; other < 3; ++other) {
    if (other == changed || m_last[other] != chosen) continue;
    // The area that showed the kind takes the changed area's former kind.
    m_last[other] = m_last[changed];
    SendDlgItemMessage(int(kAreas[other]), CB_SETCURSEL, WPARAM(m_last[other]), 0);
  }
  m_last[changed] = chosen;
}

void CDayLayoutOptionsPage::Save(DataPrefs& prefs) {
  for (int i = 0; i < 3; ++i) prefs.scheduleWords552[i] = uint16_t(m_last[i]);
}
