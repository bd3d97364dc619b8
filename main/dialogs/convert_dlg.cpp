/*
 * Runs a tabbed conversion tool: the unit tabs share one list that is refilled for the chosen tab,
 * and two further tabs work on dates. The date calculation keeps start, end and day count in step,
 * deriving one from the other two as the user types; the era tab mirrors a western and an era
 * date. Since writing a control can set off the handler of that same control, the handlers rely on
 * a skip flag, on comparing texts and on comparing parsed dates to stop such echoes. Holiday data
 * is loaded on opening and turned into month masks when a year is first asked for.
 */
#include "main/dialogs/convert_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/era_conversion.h"
#include "main/dialogs/program_help.h"
#include "platform/base/clock.h"

namespace {

const char* const kTabs[] = {"長さ", "面積", "容量", "重量", "圧力", "熱量", "動力", "速さ", "日付計算", "西暦・和暦変換"};
constexpr int kTabCount = int(std::size(kTabs));
const DWORD kTabContexts[] = {9010, 9020, 9030, 9040, 9042, 9044, 9046, 9048, 9050, 9051};
// One row for each unit tab after the first, which has its own table, so the row is the tab number
// less 1.
const DWORD kUnitHelp[][5] = {
    {2536, 4160, 1023, 4161, 0}, {2536, 4180, 1023, 4181, 0}, {2536, 4200, 1023, 4201, 0},
    {2536, 4205, 1023, 4206, 0}, {2536, 4210, 1023, 4211, 0}, {2536, 4213, 1023, 4214, 0},
    {2536, 4217, 1023, 4218, 0},
};
const DWORD kLengthHelp[] = {2536, 4140, 1023, 4141, 1088, 4142, 1089, 4142, 0, 0};
const DWORD kCalculationHelp[] = {2536, 4220, 1013, 4221, 1014, 4222, 1015, 4223, 1016, 4224, 1017, 4225, 0, 0};
const DWORD kEraHelp[] = {2536, 4230, 1019, 4231, 1018, 4232, 0, 0};
constexpr int kResolutionControls[] = {IDC_RESOLUTION_LABEL, IDC_RESOLUTION_DPI, IDC_RESOLUTION_SPIN, IDC_RESOLUTION};
constexpr int kDateTextLength = 23;

std::string ControlText(CWnd* dialog, int control, int length = 255) {
  // The length leaves out the terminator, hence the 1 added for the call: 23 asks for 24 bytes.
  // The buffer caps the result at 255 bytes.
  char text[256] = "";
  ::GetDlgItemTextA(dialog->m_hWnd, control, text, std::min(length + 1, int(sizeof text)));
  return text;
}

int32_t Today() { return DayNumberOf(LocalDateOf(ClockSeconds())); }

}  // namespace

BEGIN_MESSAGE_MAP(CConvertDlg, CHelpDialog)
  ON_NOTIFY(TCN_SELCHANGE, IDC_CONVERT_TABS, OnTabChange)
  ON_CONTROL(EN_UPDATE, IDC_RESOLUTION, OnResolutionUpdate)
  ON_EN_KILLFOCUS(IDC_RESOLUTION, OnResolutionLeft)
  ON_CONTROL(CBN_EDITUPDATE, IDC_START_DATE, OnStartDateChanged)
  ON_CONTROL(CBN_CLOSEUP, IDC_START_DATE, OnStartDateChanged)
  ON_CONTROL(CBN_EDITUPDATE, IDC_END_DATE, OnEndDateChanged)
  ON_CONTROL(CBN_CLOSEUP, IDC_END_DATE, OnEndDateChanged)
  ON_CONTROL(EN_UPDATE, IDC_DAY_COUNT, OnDayCountChanged)
  ON_BN_CLICKED(IDC_WITHOUT_HOLIDAYS, OnEndDateChanged)
  ON_BN_CLICKED(IDC_CLEAR_DATES, ClearDates)
  ON_CONTROL(CBN_CLOSEUP, IDC_WESTERN_DATE, OnWesternDateChanged)
  ON_CONTROL(CBN_EDITCHANGE, IDC_WESTERN_DATE, OnWesternDateChanged)
  ON_EN_CHANGE(IDC_ERA_DATE, OnEraDateChanged)
  ON_EN_SETFOCUS(IDC_ERA_DATE, OnEraFocus)
  ON_EN_KILLFOCUS(IDC_ERA_DATE, OnEraFocusLost)
END_MESSAGE_MAP()

CConvertDlg::CConvertDlg(CWnd* parent) : CHelpDialog(IDD_CONVERT, parent, ShowProgramHelp) {}

int CConvertDlg::CurrentTab() const {
  int tab = int(::SendDlgItemMessageA(m_hWnd, IDC_CONVERT_TABS, TCM_GETCURSEL, 0, 0));
  // The tab control answers -1 when no tab is selected; tab 0 stands in, so callers can index the
  // tables above with the result.
  return tab >= 0 && tab < kTabCount ? tab : 0;
}

DWORD CConvertDlg::HelpContext() const { return kTabContexts[CurrentTab()]; }

const DWORD* CConvertDlg::HelpPairs() const {
  int tab = CurrentTab();
  if (tab == 0) return kLengthHelp;
  if (tab == kDateCalculationTab) return kCalculationHelp;
  if (tab == kEraTab) return kEraHelp;
  return kUnitHelp[tab - 1];
}

BOOL CConvertDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  m_units.SubclassDlgItem(IDC_UNIT_LIST, this);
  m_startDate.SubclassDlgItem(IDC_START_DATE, this);
  m_endDate.SubclassDlgItem(IDC_END_DATE, this);
  m_westernDate.SetYearRange(100, 9999);
  m_westernDate.SubclassDlgItem(IDC_WESTERN_DATE, this);
  HWND tabs = ::GetDlgItem(m_hWnd, IDC_CONVERT_TABS);
  for (int i = 0; i < kTabCount; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(kTabs[i]);
    ::SendMessageA(tabs, TCM_INSERTITEMA, WPARAM(i), LPARAM(&item));
  }
  m_units.FillUnits(0);
  ::SendDlgItemMessageA(m_hWnd, IDC_START_DATE, CB_LIMITTEXT, 10, 0);
  ::SendDlgItemMessageA(m_hWnd, IDC_END_DATE, CB_LIMITTEXT, 10, 0);
  ::SendDlgItemMessageA(m_hWnd, IDC_DAY_COUNT, EM_LIMITTEXT, 5, 0);
  ::SendDlgItemMessageA(m_hWnd, IDC_WESTERN_DATE, CB_LIMITTEXT, 10, 0);
  ::SendDlgItemMessageA(m_hWnd, IDC_ERA_DATE, EM_LIMITTEXT, 12, 0);
  // A resolution of 0 would make a pixel infinitely large: the range starts at 1.
  ::SendDlgItemMessageA(m_hWnd, IDC_RESOLUTION_SPIN, UDM_SETRANGE, 0, MAKELPARAM(100, 1));
  SetDlgItemInt(IDC_RESOLUTION, UINT(UnitTables::Get().Resolution()), FALSE);
  // IsHoliday keeps a year's masks once it has made them, so rules and records have to be loaded
  // before its first call.
  m_holidayData.LoadRules();
  m_holidayData.LoadYearRecords();
  ClearDates();
  ShowTab(0);
  m_units.SetFocus();
  // FALSE tells the dialog manager that the focus has been set here and is to stay on the list.
  return FALSE;
}

void CConvertDlg::ShowTab(int tab) {
  // The date-calculation controls: from the first date label up to the unit list.
  bool inRun = false;
  // The walk follows the sibling order of the child windows, so the controls of the date
  // calculation must stand together between the first date label and the unit list. A control put
  // into that run is shown and hidden with them.
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT)) {
    int id = ::GetDlgCtrlID(child);
    if (id == IDC_FIRST_DATE_LABEL) inRun = true;
    if (id == IDC_UNIT_LIST) break;
    if (inRun) ::ShowWindow(child, tab == kDateCalculationTab ? SW_SHOW : SW_HIDE);
  }
  GetDlgItem(IDC_UNIT_LIST)->ShowWindow(tab < kDateCalculationTab ? SW_SHOW : SW_HIDE);
  for (int id : kResolutionControls) GetDlgItem(id)->ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
  bool era = tab == kEraTab;
  for (int id : {IDC_WESTERN_DATE, IDC_ERA_DATE}) GetDlgItem(id)->ShowWindow(era ? SW_SHOW : SW_HIDE);
  // The era tab borrows two labels and the clear button from the run that was just hidden, so this
  // has to come after the walk.
  if (era) {
    for (int id : {IDC_FIRST_DATE_LABEL, IDC_SECOND_DATE_LABEL, IDC_CLEAR_DATES}) GetDlgItem(id)->ShowWindow(SW_SHOW);
  }
  if (tab == kDateCalculationTab) {
    SetDlgItemText(IDC_FIRST_DATE_LABEL, "開始日(&S):");
    SetDlgItemText(IDC_SECOND_DATE_LABEL, "終了日(&E):");
  } else if (era) {
    SetDlgItemText(IDC_FIRST_DATE_LABEL, "西暦日付(&S):");
    SetDlgItemText(IDC_SECOND_DATE_LABEL, "和暦日付(&W):");
  } else {
    m_units.FillUnits(tab);
  }
}

void CConvertDlg::OnTabChange(NMHDR*, LRESULT* result) {
  ShowTab(CurrentTab());
  *result = 0;
}

BOOL CConvertDlg::PreTranslateMessage(MSG* msg) {
  // Return would otherwise press the default button. In the open cell editor it goes on to the
  // editor; on a unit tab it starts editing, and on the date tabs it is swallowed. With the focus
  // on OK it works as usual.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && ::GetFocus() != ::GetDlgItem(m_hWnd, IDOK)) {
    HWND editor = m_units.Editor().m_hWnd;
    if (::GetFocus() == editor && ::IsWindowVisible(editor)) return FALSE;  // the editor hides itself
    if (CurrentTab() < kDateCalculationTab) m_units.StartEdit();
    return TRUE;
  }
  return CHelpDialog::PreTranslateMessage(msg);
}

void CConvertDlg::OnResolutionUpdate() {
  BOOL ok = FALSE;
  int resolution = int(GetDlgItemInt(IDC_RESOLUTION, &ok, FALSE));
  // Text that is no number is passed on as 0. The list is redrawn just when SetResolution reports
  // true and the list has a window.
  if (UnitTables::Get().SetResolution(ok ? resolution : 0) && m_units.m_hWnd != 0) m_units.Invalidate();
}

void CConvertDlg::OnResolutionLeft() {
  BOOL ok = FALSE;
  int resolution = int(GetDlgItemInt(IDC_RESOLUTION, &ok, FALSE));
  if (ok && resolution >= 1) return;
  MessageBeep(0);
  ::MessageBoxA(m_hWnd, "解像度には1以上の数値を入力してください。", "エラー", MB_OK | MB_ICONEXCLAMATION);
  // The box returns to the resolution that the unit tables hold, not to the text it had on gaining
  // the focus.
  SetDlgItemInt(IDC_RESOLUTION, UINT(UnitTables::Get().Resolution()), FALSE);
}

// The date calculation.

int32_t CConvertDlg::EditDay(int control) {
  LONG value = GetEditDate(::GetDlgItem(m_hWnd, control));
  // Day 0 stands for no readable date, and the callers test for it before they calculate.
  return value != 0 ? DayNumberOf(LocalDateOf(time_t(value))) : 0;
}

void CConvertDlg::SetEditDay(int control, int32_t day) {
  CalendarDate date = DateOfDayNumber(day);
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d.%d", date.year, date.month, date.day);
  // The text is replaced just when it differs, as with 1999.04.07, which becomes 1999.4.7. The
  // caret then goes to the end, so that typing can continue there.
  if (ControlText(this, control) != text) SetDlgItemText(control, text);
  int length = int(std::strlen(text));
  ::SendDlgItemMessageA(m_hWnd, control, CB_SETEDITSEL, 0, MAKELPARAM(length, length));
}

void CConvertDlg::SetDayCount(int days) {
  // Setting the text of the edit control sends EN_UPDATE before the call returns, and
  // OnDayCountChanged would then recalculate a date from a count that was itself calculated. The
  // flag makes it return at once; clearing it afterwards covers a call that sent no notification.
  m_skipDayCount = true;
  SetDlgItemInt(IDC_DAY_COUNT, UINT(days), FALSE);
  m_skipDayCount = false;
}

void CConvertDlg::ClearDayCount() {
  m_skipDayCount = true;
  SetDlgItemText(IDC_DAY_COUNT, "");
  m_skipDayCount = false;
}

// Bit day - 1 of the month's mask marks a holiday: July 20 is bit 19 of masks[6]. A year without a
// record starts from empty masks and gets just the days that the rules mark, and the finished
// masks are kept for later days of that year.
bool CConvertDlg::IsHoliday(int32_t day) {
  CalendarDate date = DateOfDayNumber(day);
  auto found = m_holidayMasks.find(date.year);
  if (found == m_holidayMasks.end()) {
    std::array<DWORD, 12> masks{};
    if (HolidayYearRecord* year = m_holidayData.GetYear(date.year); year != nullptr) {
      for (int m = 0; m < 12; ++m) masks[size_t(m)] = year->year.monthMasks[m];
    }
    m_holidayData.MarkRuleDays(masks.data(), date.year, 0, 1);
    found = m_holidayMasks.emplace(date.year, masks).first;
  }
  return (found->second[size_t(date.month - 1)] >> (date.day - 1)) & 1;
}

HolidayTest CConvertDlg::Holidays() {
  // The box is read anew for each calculation; while it is unchecked the calculation gets a null
  // test.
  if (!IsDlgButtonChecked(IDC_WITHOUT_HOLIDAYS)) return nullptr;
  return [this](int32_t day) { return IsHoliday(day); };
}

void CConvertDlg::OnStartDateChanged() {
  int32_t start = EditDay(IDC_START_DATE);
  if (start == 0) {
    ClearDayCount();
    return;
  }
  SetEditDay(IDC_START_DATE, start);
  // Any text in the end box takes precedence over the day count, even if it is no date, in which
  // case the count is emptied. The count is used to find the end just when the end box is empty.
  if (!ControlText(this, IDC_END_DATE).empty()) {
    int32_t end = EditDay(IDC_END_DATE);
    std::optional<int> days = end != 0 ? DayCount(start, end, Holidays()) : std::nullopt;
    if (days) {
      SetDayCount(*days);
    } else {
      ClearDayCount();
    }
  } else if (!ControlText(this, IDC_DAY_COUNT).empty()) {
    std::optional<int32_t> end = SpanEnd(int(GetDlgItemInt(IDC_DAY_COUNT, nullptr, FALSE)), start, true, Holidays());
    if (end) {
      SetEditDay(IDC_END_DATE, *end);
    } else {
      SetDlgItemText(IDC_END_DATE, "");
    }
  }
}

// Mirrors OnStartDateChanged with the roles exchanged; false makes SpanEnd look for the start from
// a known end. The holiday box calls this too, so a toggle recounts from the two dates, and
// without a readable end date it empties the count.
void CConvertDlg::OnEndDateChanged() {
  int32_t end = EditDay(IDC_END_DATE);
  if (end == 0) {
    ClearDayCount();
    return;
  }
  SetEditDay(IDC_END_DATE, end);
  if (!ControlText(this, IDC_START_DATE).empty()) {
    int32_t start = EditDay(IDC_START_DATE);
    std::optional<int> days = start != 0 ? DayCount(start, end, Holidays()) : std::nullopt;
    if (days) {
      SetDayCount(*days);
    } else {
      ClearDayCount();
    }
  } else if (!ControlText(this, IDC_DAY_COUNT).empty()) {
    std::optional<int32_t> start = SpanEnd(int(GetDlgItemInt(IDC_DAY_COUNT, nullptr, FALSE)), end, false, Holidays());
    if (start) {
      SetEditDay(IDC_START_DATE, *start);
    } else {
      SetDlgItemText(IDC_START_DATE, "");
    }
  }
}

void CConvertDlg::OnDayCountChanged() {
  if (m_skipDayCount) {
    m_skipDayCount = false;
    return;
  }
  if (ControlText(this, IDC_DAY_COUNT).empty()) return;
  int days = int(GetDlgItemInt(IDC_DAY_COUNT, nullptr, FALSE));
  // With both dates filled in, the start stays fixed and a new count moves the end. The end serves
  // as the base just when the start box is empty.
  bool fromStart = !ControlText(this, IDC_START_DATE).empty();
  if (!fromStart && ControlText(this, IDC_END_DATE).empty()) return;
  int from = fromStart ? IDC_START_DATE : IDC_END_DATE;
  int to = fromStart ? IDC_END_DATE : IDC_START_DATE;
  int32_t day = EditDay(from);
  std::optional<int32_t> other = day != 0 ? SpanEnd(days, day, fromStart, Holidays()) : std::nullopt;
  if (other) {
    SetEditDay(to, *other);
  } else {
    SetDlgItemText(to, "");
  }
}

void CConvertDlg::ClearDates() {
  // The button is shared by both date tabs, so each clears its own boxes and leaves the other's
  // alone.
  if (CurrentTab() == kEraTab) {
    SetDlgItemText(IDC_ERA_DATE, "");
    SetDlgItemText(IDC_WESTERN_DATE, "");
    return;
  }
  SetEditDay(IDC_START_DATE, Today());
  SetDlgItemText(IDC_END_DATE, "");
  ClearDayCount();
  CheckDlgButton(IDC_WITHOUT_HOLIDAYS, BST_UNCHECKED);
}

// The era conversion.

void CConvertDlg::OnWesternDateChanged() {
  std::vector<EraEntry> eras = EraTable();
  CalendarDate date{}, start{};
  std::string text;
  if (ParseDateText(ControlText(this, IDC_WESTERN_DATE, kDateTextLength), eras, false, &date, &start) == kWesternDate) {
    text = EraTextOf(date, eras);
  }
  // If the era box already stands for this date its text stays as typed. Without this check the
  // two handlers would rewrite each other's box, and a different but equal spelling would be
  // replaced under the user's hands. A western text that is no date leaves text empty and so
  // empties the era box.
  CalendarDate shown{}, shownStart{};
  if (!text.empty() &&
      ParseDateText(ControlText(this, IDC_ERA_DATE, kDateTextLength), eras, m_eraHasFocus, &shown, &shownStart) == kEraDate &&
      shown == date) {
    return;
  }
  if (ControlText(this, IDC_ERA_DATE) != text) SetDlgItemText(IDC_ERA_DATE, text.c_str());
}

void CConvertDlg::OnEraDateChanged() {
  std::vector<EraEntry> eras = EraTable();
  CalendarDate date{}, start{};
  int kind = ParseDateText(ControlText(this, IDC_ERA_DATE, kDateTextLength), eras, m_eraHasFocus, &date, &start);
  std::string text;
  if (kind == kEraDate) {
    text = WesternTextOf(date, start);
    CalendarDate shown{}, shownStart{};
    if (!text.empty() &&
        ParseDateText(ControlText(this, IDC_WESTERN_DATE, kDateTextLength), eras, false, &shown, &shownStart) == kWesternDate &&
        shown == date) {
      return;
    }
  } else if (kind == kNoDate && !m_eraHasFocus) {
    // Such text was not being typed in the era box, for instance when the western handler has just
    // emptied it. Clearing the western box in return would wipe a date that is still half typed.
    return;
  }
  // Era text that gives no era date while the box has the focus arrives here with an empty text,
  // so the western box does not keep showing an outdated date.
  if (ControlText(this, IDC_WESTERN_DATE) != text) SetDlgItemText(IDC_WESTERN_DATE, text.c_str());
}
