/*
 * Shows the current month as a grid of day numbers on a list box of 42 items. Rebuild stores each
 * day's time as item data and the holidays as bit masks, and painting and hit testing work from
 * these and the cell size set in OnSize. Clicks and arrow keys meet in Choose, which moves the
 * module's current date and notifies the next sibling window. Commands that can change the month
 * or the holidays lead back to Rebuild.
 */
#include "schedule/initial/home_calendar.h"

#include <cstdio>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/ctime.h"
#include "platform/base/global_memory.h"
#include "platform/ui/ui.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"

namespace {

constexpr int kCells = 42;
// Six rows, because a 31-day month that begins on a Saturday needs them: five weeks hold only 1 +
// 4 * 7 = 29 of its days.
constexpr int kRows = 6;
constexpr int kColumns = 7;
constexpr COLORREF kBackground = RGB(255, 255, 255);

// The styles of the calendar's day numbers, in the order later ones win.
enum CalendarStyle { kTodayStyle = 0, kHolidayStyle = 1, kSundayStyle = 2, kSaturdayStyle = 3 };

// The divisions whose holidays the calendar shows.
std::vector<DWORD> ShownDivisions(const DataPrefs* prefs) {
  std::vector<DWORD> divisions;
  if (prefs == nullptr) return divisions;
  uint8_t switches = ReadPrefs(prefs, screen_prefs::kDivisionSwitches);
  if ((switches & 0x01) != 0) divisions.push_back(1);
  if ((switches & 0x10) != 0) divisions.push_back(2);
  if ((ReadPrefs(prefs, screen_prefs::kGroupSwitch) & 0x01) != 0 && prefs->divisions != 0) {
    // The stored count is capped by what the block can hold, so that the loop cannot read past its
    // end.
    size_t count = std::min<size_t>(prefs->divisionCount, GlobalSize(prefs->divisions) / sizeof(DivisionInf));
    const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
    for (size_t i = 0; entries != nullptr && i < count; ++i) {
      DivisionInf entry;
      std::memcpy(&entry, &entries[i], sizeof entry);
      // A group in use (state 0) whose shown byte (+76) is set.
      if (entry.state == 0 && entry.onServer == 1) divisions.push_back(entry.key);
    }
    GlobalUnlock(prefs->divisions);
  }
  return divisions;
}

HFONT CalendarFont(const DataPrefs* prefs, const ColourSetting* style) {
  LOGFONTA font{};
  int points = prefs != nullptr && prefs->scheduleFonts[0].points > 0 ? prefs->scheduleFonts[0].points : 9;
  // Points become pixels at 96 to the inch, and the minus sign asks for character height rather
  // than cell height: 9 points give -12.
  font.lfHeight = -(points * 96 / 72);
  font.lfCharSet = SHIFTJIS_CHARSET;
  if (prefs != nullptr) {
    std::memcpy(font.lfFaceName, prefs->scheduleFonts[0].faceName, sizeof prefs->scheduleFonts[0].faceName);
    // The copied name may fill the field without a null, so the last byte is forced to one.
    font.lfFaceName[sizeof font.lfFaceName - 1] = '\0';
  }
  if (style != nullptr) {
    font.lfWeight = style->flags[0] != 0 ? FW_BOLD : FW_NORMAL;
    font.lfItalic = style->flags[1];
    font.lfUnderline = style->flags[2];
    font.lfStrikeOut = style->flags[3];
  }
  return CreateFontIndirectA(&font);
}

}  // namespace

BEGIN_MESSAGE_MAP(CHomeCalendar, CListBox)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_KEYDOWN()
  ON_COMMAND(kInitialViewCommand, OnRebuildCommand)
  ON_COMMAND(kPreviousMonth, OnRebuildCommand)
  ON_COMMAND(kPreviousYear, OnRebuildCommand)
  ON_COMMAND(kNextMonth, OnRebuildCommand)
  ON_COMMAND(kNextYear, OnRebuildCommand)
  ON_COMMAND(kTodayCommand, OnRebuildCommand)
  ON_COMMAND(kGroupDataCommand, OnRebuildCommand)
  ON_COMMAND(kHolidaySettingsCommand, OnRebuildCommand)
END_MESSAGE_MAP()

void CHomeCalendar::Rebuild() {
  CTime date = SchedApp().GetCurrentDate();
  int year = date.GetYear();
  int month = date.GetMonth();
  std::memset(m_masks, 0, sizeof m_masks);
  CHolidayData& holidays = SchedApp().m_holidays;
  // Without a record for the year the masks stay zero, and the rule days are not marked either.
  if (HolidayYearRecord* record = holidays.GetYear(year); record != nullptr) {
    // Bit day - 1 of a month's mask stands for a holiday, so the 3rd is 1 << 2. The copy has to
    // precede MarkRuleDays, whose marks it would otherwise overwrite.
    std::memcpy(m_masks, record->year.monthMasks, sizeof m_masks);
    BOOL substitute = (record->year.flags & 1) != 0 ? TRUE : FALSE;
    for (DWORD division : ShownDivisions(static_cast<const DataPrefs*>(GetDataPrefsPtr()))) {
      holidays.MarkRuleDays(reinterpret_cast<DWORD*>(m_masks), year, division, substitute);
    }
  }
  ResetContent();
  // Items that get no day keep item data 0, which DrawItem and Choose take as an empty cell.
  for (int i = 0; i < kCells; ++i) AddString("");
  int days = DaysInMonth(year, month);
  for (int day = 1; day <= days; ++day) {
    CTime time = DayStart(year, month, day);
    int cell = CellOfDay(day, time.GetDayOfWeek());
    if (cell >= 0 && cell < kCells) SetItemData(cell, DWORD_PTR(time.GetTime()));
  }
  SetCurSel(CellOfDay(date.GetDay(), date.GetDayOfWeek()));
  Invalidate();
}

void CHomeCalendar::OnSize(UINT, int cx, int cy) {
  // At least 1, because CellAt divides by both sizes.
  m_cellHeight = std::max(1, cy / kRows);
  m_cellWidth = std::max(1, cx / kColumns);
}

// Cells run down a weekday's column first: cell 8 is column 1, row 2.
RECT CHomeCalendar::CellRect(int cell) const {
  int column = cell / kRows;
  int row = cell % kRows;
  return {column * m_cellWidth, row * m_cellHeight, (column + 1) * m_cellWidth, (row + 1) * m_cellHeight};
}

int CHomeCalendar::CellAt(CPoint point) const {
  int column = point.x / m_cellWidth;
  int row = point.y / m_cellHeight;
  // The signs are tested on the point itself, since -3 / 14 is 0 and would pass as column 0. The
  // upper limits catch pixels left over by rounding: a width of 100 gives cells of 14, and x = 99
  // falls in column 7.
  if (point.x < 0 || point.y < 0 || column >= kColumns || row >= kRows) return -1;
  return column * kRows + row;
}

void CHomeCalendar::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m_hWnd, &paint);
  RECT client;
  GetClientRect(&client);
  HBRUSH background = CreateSolidBrush(kBackground);
  FillRect(dc, &client, background);
  DeleteObject(background);
  int selected = GetCurSel();
  bool focused = ::GetFocus() == m_hWnd;
  for (int cell = 0; cell < GetCount() && cell < kCells; ++cell) {
    // DrawItem is called directly, so the structure has to carry what the control would otherwise
    // supply: state, rectangle and item data.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.itemID = UINT(cell);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (cell == selected ? ODS_SELECTED : 0) | (cell == selected && focused ? ODS_FOCUS : 0);
    item.hwndItem = m_hWnd;
    item.hDC = dc;
    item.rcItem = CellRect(cell);
    item.itemData = GetItemData(cell);
    DrawItem(&item);
  }
  EndPaint(m_hWnd, &paint);
}

void CHomeCalendar::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  RECT box = item->rcItem;
  HBRUSH background = CreateSolidBrush(kBackground);
  FillRect(dc, &box, background);
  DeleteObject(background);
  time_t time = time_t(item->itemData);
  if (time == 0) return;
  CTime day(time);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  int column = int(item->itemID) / kRows;
  const ColourSetting* style = nullptr;
  if (prefs != nullptr) {
    // Later tests win: a holiday replaces the Sunday or Saturday style, and today replaces any of
    // them. A plain weekday has no style and is drawn in black.
    if (column == 0) style = &prefs->calendarColours[kSundayStyle];
    if (column == kColumns - 1) style = &prefs->calendarColours[kSaturdayStyle];
    if ((m_masks[day.GetMonth() - 1] & (1u << (day.GetDay() - 1))) != 0) style = &prefs->calendarColours[kHolidayStyle];
    if (day.GetTime() == Today().GetTime()) style = &prefs->calendarColours[kTodayStyle];
  }
  ColourSetting copy{};
  if (style != nullptr) std::memcpy(&copy, style, sizeof copy);
  HFONT font = CalendarFont(prefs, style != nullptr ? &copy : nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, style != nullptr ? copy.colour : RGB(0, 0, 0));
  char text[8];
  std::snprintf(text, sizeof text, "%d", day.GetDay());
  DrawTextA(dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  DeleteObject(font);
  // Inverting comes after the text so that number and background change together.
  if ((item->itemState & ODS_SELECTED) != 0) InvertRect(dc, &box);
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &box);
}

// An empty cell or the -1 of CellAt does nothing. No Rebuild is needed, because the cells hold
// only days of the month already shown. The date is set before the command is sent, so that the
// receiver can read the new one.
void CHomeCalendar::Choose(int cell) {
  time_t time = cell >= 0 && cell < GetCount() ? time_t(GetItemData(cell)) : 0;
  if (time == 0) return;
  SetCurSel(cell);
  SchedApp().SetCurrentDate(CTime(time));
  Invalidate();
  if (HWND view = ::GetWindow(m_hWnd, GW_HWNDNEXT); view != 0) ::SendMessageA(view, WM_COMMAND, kInitialViewCommand, 0);
}

void CHomeCalendar::OnLButtonDown(UINT, CPoint point) {
  SetFocus();
  Choose(CellAt(point));
}

// The point is not needed: the button press that begins a double click has already gone through
// Choose, so only the stored view is left to open.
void CHomeCalendar::OnLButtonDblClk(UINT, CPoint) {
  uint16_t view = ReadPrefs(GetDataPrefsPtr(), screen_prefs::kScheduleView);
  if (CWnd* frame = SchedApp().m_pMainWnd; frame != nullptr) frame->SendMessage(WM_COMMAND, ScheduleViewCommand(view), 0);
}

void CHomeCalendar::OnKeyDown(UINT key, UINT, UINT) {
  // A row is a week, so up and down move seven days. Left and right move one day and can change
  // rows: right from a Saturday lands on the Sunday one row down.
  int step = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : key == VK_UP ? -7 : key == VK_DOWN ? 7 : 0;
  if (step == 0) return;
  CTime date = SchedApp().GetCurrentDate();
  CTime moved = DayStart(date.GetYear(), date.GetMonth(), date.GetDay() + step);
  // A day outside the shown month is not taken over.
  if (moved.GetMonth() != date.GetMonth() || moved.GetYear() != date.GetYear()) return;
  Choose(CellOfDay(moved.GetDay(), moved.GetDayOfWeek()));
}
