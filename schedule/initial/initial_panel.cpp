#include "schedule/initial/initial_panel.h"

#include <cstdio>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/global_memory.h"
#include "platform/ui/ui.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/todo_range_query.h"
#include "schedule/records/dated_text.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/record_util.h"

namespace {


constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kHeadingColour = RGB(0, 0, 128);

std::string ScheduleKey(const ScheduleRecord* schedule) {
  char text[40];
  int hour = HasTime(schedule->startTime) ? schedule->startTime.hour : 65535;
  int minute = HasTime(schedule->startTime) ? schedule->startTime.minute : 65535;
  std::snprintf(text, sizeof text, "1%02d%02d%09u", hour, minute, unsigned(schedule->key.word[1]));
  return text;
}

std::string PeriodKey(const PeriodScheduleRecord* period) {
  char text[40];
  std::snprintf(text, sizeof text, "2%02d%02d%02d%09u", period->startDate.year, period->startDate.month,
                period->startDate.day, unsigned(period->key.word[1]));
  return text;
}

bool IsToday(CTime date) { return date.GetTime() == Today().GetTime(); }

}  // namespace

BEGIN_MESSAGE_MAP(CHomeView, CListBox)
  ON_COMMAND(kInitialViewCommand, OnRebuildCommand)
  ON_COMMAND(kPreviousMonth, OnRebuildCommand)
  ON_COMMAND(kPreviousYear, OnRebuildCommand)
  ON_COMMAND(kNextMonth, OnRebuildCommand)
  ON_COMMAND(kNextYear, OnRebuildCommand)
  ON_COMMAND(kSecretCommand, OnRebuildCommand)
  ON_COMMAND(kTodayCommand, OnRebuildCommand)
  ON_COMMAND(kGroupDataCommand, OnRebuildCommand)
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
END_MESSAGE_MAP()

CHomeView::~CHomeView() {
  for (HGLOBAL block : m_records) GlobalFree(block);
}

void CHomeView::Clear() {
  ResetContent();
  for (HGLOBAL block : m_records) GlobalFree(block);
  m_records.clear();
}

LRESULT CHomeView::OnRecordsChanged(WPARAM, LPARAM) {
  // A hidden list reads its records when it is shown again.
  CWnd* panel = GetParent();
  if (IsWindowVisible() && panel != nullptr && panel->IsWindowVisible()) Rebuild();
  return 0;
}

void CHomeView::AddRecords(int16_t type, int16_t findType, const void* query) {
  CRecordUtil util;
  int16_t count = 0;
  for (HGLOBAL block = FindDBRecord(type, findType, query, &count, 0, 0, 0); block != 0;
       block = FindDBRecord(type, NEXT_FND, query, &count, 0, 0, 0)) {
    const void* record = GlobalLock(block);
    std::string text;
    if (record != nullptr && GlobalSize(block) >= EntryFixedSize(type)) {
      if (type == kScheduleType) text = ScheduleKey(static_cast<const ScheduleRecord*>(record));
      if (type == kPeriodScheduleType) text = PeriodKey(static_cast<const PeriodScheduleRecord*>(record));
      if (type == kTodoType) text = static_cast<const char*>(util.FormatToDoSortKey(static_cast<const ToDoRecord*>(record), 1));
    }
    GlobalUnlock(block);
    if (text.empty()) {
      GlobalFree(block);
      continue;
    }
    m_records.push_back(block);
    int line = AddString(text.c_str());
    if (line >= 0) SetItemData(line, DWORD_PTR(block));
  }
}

void CHomeView::Rebuild() {
  Clear();
  AddString("1");
  AddString("3");
  CRecordUtil util;
  RecordQuery query;
  CTime date = SchedApp().GetCurrentDate();
  util.InitRecordQuery(&query, date.GetTime(), date.GetTime());
  AddRecords(kScheduleType, DATE_FND, &query);
  AddRecords(kPeriodScheduleType, DATE_FND, &query);
  // The to-dos whose dates take in the day.
  ToDoRangeQuery todos = MakeToDoRangeQuery(query.from, query.to);
  AddRecords(kTodoType, kTodoRangeFind, &todos);
  if (query.divisions != 0) GlobalFree(query.divisions);
  Invalidate();
}

void CHomeView::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = UINT(m_lineHeight + 4); }

void CHomeView::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  RECT box = item->rcItem;
  HBRUSH background = CreateSolidBrush(kWhite);
  FillRect(dc, &box, background);
  DeleteObject(background);
  if (item->itemID == UINT(-1)) return;
  char key[256] = {};
  if (GetTextLen(int(item->itemID)) < int(sizeof key)) GetText(int(item->itemID), key);
  SetBkMode(dc, TRANSPARENT);
  RECT text = box;
  text.left += 4;
  CTime date = SchedApp().GetCurrentDate();
  char line[1200] = {};
  HGLOBAL block = HGLOBAL(GetItemData(int(item->itemID)));
  if (std::strcmp(key, "1") == 0 || std::strcmp(key, "3") == 0) {
    const char* what = key[0] == '1' ? "の予定" : "のTo-Do";
    if (IsToday(date)) {
      std::snprintf(line, sizeof line, "今日%s", what);
    } else {
      std::snprintf(line, sizeof line, "%d日%s", date.GetDay(), what);
    }
    SetTextColor(dc, kHeadingColour);
  } else if (block != 0) {
    const char* record = static_cast<const char*>(GlobalLock(block));
    SetTextColor(dc, kBlack);
    if (key[0] == '1') {
      const auto* schedule = reinterpret_cast<const ScheduleRecord*>(record);
      if (HasTime(schedule->startTime) && HasTime(schedule->endTime)) {
        std::snprintf(line, sizeof line, "%02d:%02d～%02d:%02d %s", schedule->startTime.hour, schedule->startTime.minute,
                      schedule->endTime.hour, schedule->endTime.minute, schedule->subject);
      } else if (HasTime(schedule->startTime)) {
        std::snprintf(line, sizeof line, "%02d:%02d %s", schedule->startTime.hour, schedule->startTime.minute,
                      schedule->subject);
      } else {
        std::snprintf(line, sizeof line, "%s", schedule->subject);
      }
    } else if (key[0] == '2') {
      const auto* period = reinterpret_cast<const PeriodScheduleRecord*>(record);
      std::snprintf(line, sizeof line, "%d月%d日～%d月%d日 %s", period->startDate.month, period->startDate.day,
                    period->endDate.month, period->endDate.day, period->subject);
    } else if (key[0] == '3') {
      static const char* const kPriorities[] = {"緊", "Ａ", "Ｂ", "Ｃ"};
      const auto* todo = reinterpret_cast<const ToDoRecord*>(record);
      const char* priority = todo->priority >= 0 && todo->priority <= 3 ? kPriorities[todo->priority] : "";
      std::snprintf(line, sizeof line, "[%s] %s", priority, todo->subject);
    }
    GlobalUnlock(block);
    text.left += 12;
  }
  DrawTextA(dc, line, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &box);
}

BEGIN_MESSAGE_MAP(CInitialPanel, CScreenPanel)
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_COMMAND(kInitialViewCommand, OnMonthCommand)
  ON_COMMAND(kPreviousMonth, OnMonthCommand)
  ON_COMMAND(kPreviousYear, OnMonthCommand)
  ON_COMMAND(kNextMonth, OnMonthCommand)
  ON_COMMAND(kNextYear, OnMonthCommand)
  ON_COMMAND(kTodayCommand, OnMonthCommand)
END_MESSAGE_MAP()

BOOL CInitialPanel::OnInitDialog() {
  CScreenPanel::OnInitDialog();
  m_calendar.SubclassDlgItem(IDC_HOME_CALENDAR, this);
  m_view.SubclassDlgItem(IDC_HOME_VIEW, this);
  m_initialised = TRUE;
  return TRUE;
}

void CInitialPanel::OnSize(UINT, int cx, int cy) {
  if (!m_initialised) return;
  int d = cx / 2;
  m_calendar.MoveWindow(4, 44, d - 2 - 4, cy - 4 - 44);
  m_view.MoveWindow(d + 2, 4, cx - 4 - (d + 2), cy - 8);
}

void CInitialPanel::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m_hWnd, &paint);
  RECT title = {4, 0, 200, 24};
  FillRect(dc, &title, GetSysColorBrush(COLOR_BTNFACE));
  CTime date = SchedApp().GetCurrentDate();
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  LOGFONTA face{};
  face.lfHeight = -((prefs != nullptr && prefs->scheduleFonts[0].points > 0 ? prefs->scheduleFonts[0].points : 9) * 96 / 72);
  face.lfCharSet = SHIFTJIS_CHARSET;
  if (prefs != nullptr) std::memcpy(face.lfFaceName, prefs->scheduleFonts[0].faceName, sizeof face.lfFaceName - 1);
  HFONT font = CreateFontIndirectA(&face);
  HGDIOBJ previous = SelectObject(dc, font);
  CDatedText month(date.GetYear(), date.GetMonth(), 1, 0, 0, 0, -1, 0);
  CString text = month.FormatEraDate("%y年%#m月");
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kBlack);
  DrawTextA(dc, text, -1, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The weekday initials over the calendar's columns.
  static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  for (int i = 0; i < 7; ++i) {
    RECT cell = {27 * i + 5, 24, 27 * i + 32, 44};
    COLORREF colour = kBlack;
    if (prefs != nullptr && i == 0) colour = prefs->calendarColours[2].colour;
    if (prefs != nullptr && i == 6) colour = prefs->calendarColours[3].colour;
    SetTextColor(dc, colour);
    DrawTextA(dc, kWeekdays[i], -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, previous);
  DeleteObject(font);
  EndPaint(m_hWnd, &paint);
}
