/*
 * Shows one year of the holiday data as twelve month lists and writes the user's changes back into
 * that year's record. ShowYear fills the boxes and hands over to RedrawCalendar, which selects the
 * days from the record and the rules; StoreCalendar goes the other way. Picks live in the list
 * boxes until they are stored, so the handlers store before they redraw or change the year. A year
 * without a record can be shown, but its changes are not kept.
 */
#include "schedule/settings/holiday_year_page.h"

#include "platform/afx/ctime.h"
#include "platform/base/format.h"
#include "platform/base/string_functions.h"
#include "schedule/settings/holiday_ids.h"

namespace {

// Pairs of control id and help topic, closed by a pair of zeros. A new pair goes before that end
// mark.
const DWORD kHelpTopics[] = {IDC_HOLIDAY_TABS, 720, IDC_YEAR_BACK, 721, IDC_YEAR_FORWARD, 722, 2661, 723, 2662, 723,
                             2663, 723, 2664, 723, 2665, 723, 2666, 723, 2667, 723, 2668, 723, 2669, 723, 2670, 723,
                             2671, 723, 2672, 723, 1031, 724, 1032, 725, 1033, 726, 1034, 727, 1035, 728, 1036, 729,
                             1037, 730, IDC_SUBSTITUTE, 731, 0, 0};
constexpr int kFirstYear = 1988;
constexpr int kLastYear = 2031;

// `month` runs from 1 to 12 and is not checked. 2000 has a 29 February through the rule of 400,
// 1900 would have none.
int LastDayOf(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

// The range entry passes the clicked id on to OnWeekday and needs the seven weekday ids to be
// consecutive, Sunday first.
BEGIN_MESSAGE_MAP(CHolidayYearPage, CTabPage)
  ON_BN_CLICKED(IDC_YEAR_BACK, OnBack)
  ON_BN_CLICKED(IDC_YEAR_FORWARD, OnForward)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_SUNDAY_OFF, IDC_SUNDAY_OFF + 6, OnWeekday)
  ON_BN_CLICKED(IDC_SUBSTITUTE, OnSubstitute)
END_MESSAGE_MAP()

CHolidayYearPage::CHolidayYearPage(CHolidayData* data) : m_data(data) {
  const int now = CTime::GetCurrentTime().GetYear();
  // A clock outside the range opens the nearest year: 2035 gives 2031. The controls have no
  // windows yet, so the year is shown from OnInitDialog.
  m_year = now < kFirstYear ? kFirstYear : now > kLastYear ? kLastYear : now;
}

BOOL CHolidayYearPage::Create(CWnd* parent) { return CTabPage::Create(IDD_HOLIDAY_YEAR_PAGE, parent); }

const DWORD* CHolidayYearPage::HelpPairs() const { return kHelpTopics; }

BOOL CHolidayYearPage::OnInitDialog() {
  CTabPage::OnInitDialog();
  m_substitute.SubclassDlgItem(IDC_SUBSTITUTE, this);
  m_caption.SubclassDlgItem(IDC_YEAR_CAPTION, this);
  // The year stands out in a bold 16-point face.
  LOGFONTA face{};
  // 16 points at 96 dots per inch, with half the divisor added for rounding: 1572 / 72 gives 21.
  // The minus sign asks for the height of the characters instead of the line cell.
  face.lfHeight = -(16 * 96 + 36) / 72;
  face.lfWeight = FW_BOLD;
  face.lfCharSet = SHIFTJIS_CHARSET;
  lstrcpynA(face.lfFaceName, "ＭＳ Ｐゴシック", LF_FACESIZE);
  m_captionFont.CreateFontIndirect(&face);
  // The control borrows the font without owning it, so the font is a member and lives as long as
  // the page.
  m_caption.SendMessage(WM_SETFONT, WPARAM(HFONT(m_captionFont.m_hObject)), TRUE);
  for (int w = 0; w < 7; ++w) m_weekdays[w].SubclassDlgItem(IDC_SUNDAY_OFF + w, this);
  for (int m = 0; m < 12; ++m) m_months[m].SubclassDlgItem(IDC_JANUARY + m, this);
  // Comes last, as it sends messages to the controls attached above.
  ShowYear(m_year);
  return TRUE;
}

// Null when the data has no record of the year; the callers test for it.
HolidayYearRecord* CHolidayYearPage::ShownRecord() { return m_data->GetYear(m_year); }

void CHolidayYearPage::ShowYear(int year) {
  if (year < kFirstYear || year > kLastYear) return;
  m_year = year;
  char text[16];
  wsprintfA(text, "%d", year);
  m_caption.SetWindowText(text);
  const HolidayYearRecord* record = ShownRecord();
  // Bit 0 is Sunday and bit 6 Saturday: a value of 65 ticks these two boxes.
  const unsigned weekly = record != nullptr ? record->year.weeklyDaysOff : 0;
  for (int w = 0; w < 7; ++w) m_weekdays[w].SetCheck((weekly >> w) & 1 ? BST_CHECKED : BST_UNCHECKED);
  // Must be set before the redraw, which takes the substitute setting from this box and not from
  // the record.
  m_substitute.SetCheck(record != nullptr && (record->year.flags & kYearSubstituteDays) != 0 ? BST_CHECKED : BST_UNCHECKED);
  RedrawCalendar();
}

void CHolidayYearPage::RedrawCalendar() {
  DWORD holidays[12];
  for (DWORD& mask : holidays) mask = kMarkedDay;
  m_data->MarkRuleDays(holidays, m_year, 0, m_substitute.GetCheck() == BST_CHECKED);
  const HolidayYearRecord* record = ShownRecord();
  for (int m = 1; m <= 12; ++m) {
    CDayPickListBox& list = Month(m);
    list.InitMonthCalendar(CTime(m_year, m, LastDayOf(m_year, m), 0, 0, 0));
    // Two masks go to the list, told apart by kMarkedDay: the days off with the flag cleared, then
    // the holidays with it set. The flag is stripped from the stored mask so that days off can't
    // pass for holidays.
    list.SetSelMask(record != nullptr ? record->year.monthMasks[m - 1] & ~kMarkedDay : 0);
    list.SetSelMask(holidays[m - 1] | kMarkedDay);
  }
}

void CHolidayYearPage::StoreCalendar() {
  HolidayYearRecord* record = ShownRecord();
  if (record == nullptr) return;
  for (int m = 1; m <= 12; ++m) record->year.monthMasks[m - 1] = Month(m).GetSelMask();
}

void CHolidayYearPage::OnBack() {
  if (m_year <= kFirstYear) return;
  // Has to precede ShowYear: once m_year changes, the picks would be stored in the wrong year's
  // record.
  StoreCalendar();
  ShowYear(m_year - 1);
}

void CHolidayYearPage::OnForward() {
  if (m_year >= kLastYear) return;
  StoreCalendar();
  ShowYear(m_year + 1);
}

void CHolidayYearPage::OnWeekday(UINT id) {
  const int weekday = int(id) - IDC_SUNDAY_OFF;
  HolidayYearRecord* record = ShownRecord();
  if (record == nullptr || weekday < 0 || weekday > 6) return;
  // What the user picked in the calendars so far stays.
  StoreCalendar();
  // The box has already toggled itself when the click arrives, so this is the new state.
  const bool off = m_weekdays[weekday].GetCheck() == BST_CHECKED;
  if (off) record->year.weeklyDaysOff |= uint16_t(1u << weekday);
  else record->year.weeklyDaysOff &= uint16_t(~(1u << weekday));
  for (int m = 1; m <= 12; ++m) {
    for (int day = 1; day <= LastDayOf(m_year, m); ++day) {
      // GetDayOfWeek counts from 1 for Sunday. For Saturday, weekday 6, the 6th of January 2024
      // yields 7 - 1 = 6 and sets bit 5. Days of this weekday picked or cleared by hand are
      // overwritten for the whole year.
      if (CTime(m_year, m, day, 12, 0, 0).GetDayOfWeek() - 1 != weekday) continue;
      if (off) record->year.monthMasks[m - 1] |= 1u << (day - 1);
      else record->year.monthMasks[m - 1] &= ~(1u << (day - 1));
    }
  }
  RedrawCalendar();
}

void CHolidayYearPage::OnSubstitute() {
  HolidayYearRecord* record = ShownRecord();
  if (record == nullptr) return;
  // The redraw reads the month masks from the record, so unsaved picks would vanish without this.
  StoreCalendar();
  if (m_substitute.GetCheck() == BST_CHECKED) record->year.flags |= kYearSubstituteDays;
  else record->year.flags &= uint16_t(~kYearSubstituteDays);
  RedrawCalendar();
}
