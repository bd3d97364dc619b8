/*
 * Draws a month calendar in a date box's drop-down list and turns clicks into dates. Opening reads
 * the box's text into the selected day and the displayed month and loads that year's holiday
 * masks; painting draws from these and records the rectangles of arrows, months and days, which
 * the mouse handlers then test. Hit testing therefore follows the last paint. The masks belong to
 * the displayed year, so a change of year must reload them. Pressing on a day writes it to the
 * box, and releasing over it closes the list.
 */
#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "platform/afx/gdi_classes.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "util/datebox/date_box.h"
#include "util/datebox/date_from_text.h"
#include "util/holiday/holiday_record.h"
#include "util/holiday/holiday_rules.h"
#include "util/records/found_records.h"

namespace {
// Posted to the calendar when it has taken over the list.
constexpr UINT kRepaintCalendar = WM_USER + 0x200;
}  // namespace

BEGIN_MESSAGE_MAP(CDateBoxCalendar, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_LBUTTONUP()
  ON_WM_SIZE()
  ON_MESSAGE(kRepaintCalendar, OnRepaint)
END_MESSAGE_MAP()

namespace {

constexpr int kFirstYear = 1988;
constexpr int kLastYear = 2031;
// The calendar is never narrower than this.
constexpr int kLeastWidth = 128;
// One row for the year, two for the months, one for the weekday heads and six for the weeks.
constexpr int kRows = 10;
constexpr COLORREF kBlack = RGB(0, 0, 0);

const char* const kWeekdayHeads[7] = {"日", "月", "火", "水", "木", "金", "土"};

// The calendar colours of the data-file preferences.
struct CalendarColours {
  COLORREF today = RGB(0, 128, 0), holiday = RGB(255, 0, 0), sunday = RGB(255, 0, 0), saturday = RGB(0, 0, 255);
};
CalendarColours ColoursOfDataFile() {
  CalendarColours colours;
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return colours;
  colours.today = prefs->calendarColours[0].colour;
  colours.holiday = prefs->calendarColours[1].colour;
  colours.sunday = prefs->calendarColours[2].colour;
  colours.saturday = prefs->calendarColours[3].colour;
  return colours;
}

#pragma pack(push, 1)
// The find argument of the year record of a year and of every rule.
struct HolidayFindKey {
  uint16_t kind;
  int32_t value;
};
#pragma pack(pop)
// The key must be the two-byte kind directly followed by the value; normal alignment would put two
// bytes between them.
static_assert(sizeof(HolidayFindKey) == 6);

// Right and bottom edges are outside, so adjoining cells do not share a point, and an empty
// rectangle contains none.
bool Inside(const RECT& r, CPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

void Centred(HDC dc, const char* text, RECT cell) {
  DrawTextA(dc, text, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

}  // namespace

CDateBoxCalendar::CDateBoxCalendar() : minYear_(kFirstYear), maxYear_(kLastYear), holidayMasks_(new DWORD[12]()) {}

CDateBoxCalendar::~CDateBoxCalendar() { delete[] holidayMasks_; }

void CDateBoxCalendar::LoadHolidays(int year) {
  std::memset(holidayMasks_, 0, 12 * sizeof(DWORD));
  HolidayFindKey yearKey{kHolidayYearRecord, year};
  // Stays true when no usable year record is found, so the substitute holidays are then asked for.
  bool substitute = true;
  std::vector<RecordBytes> years = FindAllRecords(kHolidayType, MMDD_FND, &yearKey);
  if (!years.empty() && years.front().size() >= sizeof(HolidayYearRecord)) {
    HolidayYearRecord record;
    std::memcpy(&record, years.front().data(), sizeof record);
    // Overwrites the masks, so it has to come before the rules mark their days.
    std::memcpy(holidayMasks_, record.year.monthMasks, sizeof record.year.monthMasks);
    substitute = (record.year.flags & kYearSubstituteDays) != 0;
  }
  HolidayFindKey ruleKey{kHolidayRuleRecord, 0};
  std::vector<HolidayRecord> rules;
  for (const RecordBytes& bytes : FindAllRecords(kHolidayType, RTYP_FND, &ruleKey)) {
    if (bytes.size() < sizeof(HolidayRecord)) continue;
    HolidayRecord rule;
    std::memcpy(&rule, bytes.data(), sizeof rule);
    if (rule.kind == kHolidayRuleRecord) rules.push_back(rule);
  }
  MarkHolidayDays(rules.data(), rules.size(), reinterpret_cast<uint32_t*>(holidayMasks_), year, 0, substitute);
}

void CDateBoxCalendar::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  // Reads the box's text, so the owner has to set `box_` before it subclasses the list.
  Open();
  ::PostMessageA(m_hWnd, kRepaintCalendar, 0, 0);
}

LRESULT CDateBoxCalendar::OnRepaint(WPARAM, LPARAM) {
  Invalidate();
  return 0;
}

BOOL CDateBoxCalendar::ParseCalendarText(const char* text, CTime* date, BOOL fallback) const {
  CalendarDate read{};
  // Two-digit years mean what they mean everywhere else, whatever the calendar's last year.
  const int lastTwoDigitYear = std::min(maxYear_, kLastYear);
  // Without application preferences no text is a date.
  DateTextReading reading = GetAppPrefsPtr() != nullptr ? ReadDateText(text, minYear_, maxYear_, lastTwoDigitYear, &read)
                                                        : DateTextReading::kUnreadable;
  if (reading != DateTextReading::kDate && !fallback) return FALSE;
  // Only an unreadable text becomes today; for one out of range `read` keeps the date the reader
  // put there.
  if (reading == DateTextReading::kUnreadable) read = LocalDateOf(ClockSeconds());
  *date = CTime(read.year, read.month, read.day, 0, 0, 0);
  return reading == DateTextReading::kDate;
}

void CDateBoxCalendar::Open() {
  char text[64] = {};
  ::GetWindowTextA(box_, text, sizeof text);
  CTime date;
  // With the fallback `date` is set whatever the text holds, and the corrected date is written
  // back to the box below.
  ParseCalendarText(text, &date, TRUE);
  selectedDate_ = date.GetTime();
  displayedMonth_ = date;
  LoadHolidays(displayedMonth_.GetYear());
  ::SetWindowTextA(box_, displayedMonth_.Format("%Y.%#m.%#d"));
}

void CDateBoxCalendar::OnSize(UINT, int width, int height) {
  if (width < kLeastWidth) {
    RECT place;
    ::GetWindowRect(m_hWnd, &place);
    ::MoveWindow(m_hWnd, place.left, place.top, kLeastWidth, place.bottom - place.top, TRUE);
    return;
  }
  (void)height;
  // Returns the view to the box's date, whichever month was being browsed, and reads the holidays
  // afresh.
  Open();
  Invalidate();
}

void CDateBoxCalendar::ShowMonth(const CTime& month) {
  // Compared before `displayedMonth_` changes, since the masks on hand are those of its year.
  // Browsing leaves the selected date and the box's text alone.
  if (month.GetYear() != displayedMonth_.GetYear()) LoadHolidays(month.GetYear());
  displayedMonth_ = month;
  Invalidate();
}

void CDateBoxCalendar::OnPaint() {
  CPaintDC paint(this);
  HDC dc = paint.GetSafeHdc();
  RECT client;
  GetClientRect(&client);
  // The divisions drop the remainder: at a width of 128 a column is 18, so the seven columns end
  // at 126 and a narrow strip at the right belongs to no day.
  const int width = client.right, rowHeight = client.bottom / kRows, column = width / 7;
  HGDIOBJ font = HGDIOBJ(::SendMessageA(box_, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font != 0 ? ::SelectObject(dc, font) : 0;
  ::SetBkMode(dc, TRANSPARENT);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
  const CalendarColours colours = ColoursOfDataFile();
  const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT), highlightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);

  // The year with the arrows to the years before and after.
  RECT top{0, 0, width, rowHeight};
  HBRUSH highlightBrush = ::CreateSolidBrush(highlight);
  ::FillRect(dc, &top, highlightBrush);
  ::SetTextColor(dc, highlightText);
  Centred(dc, displayedMonth_.Format("%Y年"), top);
  leftArrow_ = RECT{0, 0, column, rowHeight};
  dayCells_[0] = RECT{6 * column, 0, 7 * column, rowHeight};
  const int inset = rowHeight / 4, middle = rowHeight / 2;
  const POINT left[3] = {{0, middle}, {column / 2, inset}, {column / 2, rowHeight - inset}};
  const POINT right[3] = {{7 * column, middle}, {6 * column + column / 2, inset}, {6 * column + column / 2, rowHeight - inset}};
  ::Polygon(dc, left, 3);
  ::Polygon(dc, right, 3);

  // The months, 1 to 6 and 7 to 12.
  const int monthWidth = width / 6;
  for (int month = 1; month <= 12; ++month) {
    int row = month <= 6 ? 1 : 2, index = (month - 1) % 6;
    RECT cell{index * monthWidth, row * rowHeight, (index + 1) * monthWidth, (row + 1) * rowHeight};
    monthCells_[month - 1] = cell;
    bool shown = month == displayedMonth_.GetMonth();
    if (shown) ::FillRect(dc, &cell, highlightBrush);
    ::SetTextColor(dc, shown ? highlightText : kBlack);
    char number[4];
    std::snprintf(number, sizeof number, "%d", month);
    Centred(dc, number, cell);
    if (index > 0) Line(dc, cell.left, cell.top, cell.left, cell.bottom);
  }
  ::DeleteObject(highlightBrush);
  for (int row = 1; row <= 4; ++row) Line(dc, 0, row * rowHeight, width, row * rowHeight);

  // The weekday heads.
  for (int day = 0; day < 7; ++day) {
    RECT cell{day * column, 3 * rowHeight, (day + 1) * column, 4 * rowHeight};
    ::SetTextColor(dc, day == 0 ? colours.sunday : day == 6 ? colours.saturday : kBlack);
    Centred(dc, kWeekdayHeads[day], cell);
  }

  // The days, a row a week from Sunday.
  const int year = displayedMonth_.GetYear(), month = displayedMonth_.GetMonth();
  const CalendarDate today = LocalDateOf(ClockSeconds());
  const CalendarDate selected = LocalDateOf(selectedDate_);
  int row = 4;
  // Cleared first, so that after a 31-day month the cell of day 31 does not stay clickable in a
  // shorter one.
  for (int day = 1; day <= 31; ++day) dayCells_[day] = RECT{};
  for (int day = 1; day <= DaysInMonth(year, month); ++day) {
    int weekday = DayOfWeekOf(DayNumberOf(year, month, day)) - 1;  // 0 Sunday
    // The longest case, a 31-day month beginning on Saturday, puts day 1 in row 4 and days 30 and
    // 31 in row 9, the last one.
    RECT cell{weekday * column, row * rowHeight, (weekday + 1) * column, (row + 1) * rowHeight};
    dayCells_[day] = cell;
    // The later tests win: today's colour covers a holiday's, and a holiday's that of the weekday.
    // For 3 May the mask is element 4 and the bit is 1 << 2.
    COLORREF colour = weekday == 0 ? colours.sunday : weekday == 6 ? colours.saturday : kBlack;
    if ((holidayMasks_[month - 1] & (1u << (day - 1))) != 0) colour = colours.holiday;
    if (today.year == year && today.month == month && today.day == day) colour = colours.today;
    ::SetTextColor(dc, colour);
    char number[4];
    std::snprintf(number, sizeof number, "%d", day);
    Centred(dc, number, cell);
    // Inverting comes after the drawing so that it takes in the number as well; 0 means no
    // selection, not a day in 1970.
    if (selectedDate_ != 0 && selected.year == year && selected.month == month && selected.day == day)
      ::InvertRect(dc, &cell);
    if (weekday == 6) ++row;
  }
  // The font belongs to the box, so it is only taken out of the context, not deleted.
  if (oldFont != 0) ::SelectObject(dc, oldFont);
}

void CDateBoxCalendar::OnLButtonDown(UINT, CPoint point) {
  const int year = displayedMonth_.GetYear();
  if (Inside(leftArrow_, point) || Inside(dayCells_[0], point)) {
    int to = Inside(leftArrow_, point) ? year - 1 : year + 1;
    // A step past the year range changes nothing but still counts as a click on the arrow. The new
    // month is held as its day 1, which exists in any month.
    if (to >= minYear_ && to <= maxYear_) ShowMonth(CTime(to, displayedMonth_.GetMonth(), 1, 0, 0, 0));
    return;
  }
  for (int day = 1; day <= 31; ++day) {
    if (!Inside(dayCells_[day], point)) continue;
    CTime picked(year, displayedMonth_.GetMonth(), day, 0, 0, 0);
    selectedDate_ = picked.GetTime();
    ::SetWindowTextA(box_, picked.Format("%Y.%#m.%#d"));
    ::SendMessageA(box_, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    // Repaints at once, so that the picked day shows inverted while the button is still down,
    // before its release closes the list.
    Invalidate();
    UpdateWindow();
    return;
  }
  for (int month = 1; month <= 12; ++month) {
    if (!Inside(monthCells_[month - 1], point)) continue;
    ShowMonth(CTime(year, month, 1, 0, 0, 0));
    return;
  }
  Default();
}

void CDateBoxCalendar::OnLButtonUp(UINT, CPoint point) {
  if (selectedDate_ != 0) {
    CalendarDate selected = LocalDateOf(selectedDate_);
    // Year and month are compared too, because after browsing the cell of the same number stands
    // for another date.
    if (selected.year == displayedMonth_.GetYear() && selected.month == displayedMonth_.GetMonth() &&
        Inside(dayCells_[selected.day], point)) {
      // Closing the drop-down destroys this window; nothing of it is used after.
      ::SendMessageA(box_, CB_SHOWDROPDOWN, FALSE, 0);
      return;
    }
  }
  Default();
}
