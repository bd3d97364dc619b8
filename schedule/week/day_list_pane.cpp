#include "schedule/week/day_list_pane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"
#include "util/records/entry_records.h"
#include "schedule/records/record_util.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/link_menu.h"
#include "schedule/view/todo_line_painter.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"
#include "schedule/view/view_fonts.h"
#include "schedule/week/day_marks.h"

namespace {

constexpr COLORREF kPastGrey = RGB(0x80, 0x80, 0x80);
constexpr int kWeekScreen = 1;
constexpr int kMonthScreen = 2;
constexpr int kWeekPlanner = 6;

bool EndsWith(const CString& text, char c) {
  int length = text.GetLength();
  return length > 0 && text[length - 1] == c;
}

// Whether a schedule's day and end time (none: the day's end) have gone by.
bool IsPast(const ScheduleRecord* schedule) {
  int hour = HasTime(schedule->endTime) ? std::min<int>(schedule->endTime.hour, 23) : 23;
  int minute = HasTime(schedule->endTime) ? std::min<int>(schedule->endTime.minute, 59) : 59;
  CTime end(schedule->date.year, schedule->date.month, schedule->date.day, hour, minute, 59);
  return CTime::GetCurrentTime() > end;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDayListPane, CRecordListPane)
  ON_MESSAGE(WM_CELL_GETDATE, OnCellGetDate)
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_TIMER()
END_MESSAGE_MAP()

void CDayListPane::OnTimer(UINT_PTR) {
  if (m_date.GetTime() != Today().GetTime()) return;
  CTime now = CTime::GetCurrentTime();
  int minute = now.GetHour() * 60 + now.GetMinute();
  for (int m = 0; m <= minute; ++m) {
    if ((m_minuteMarks[m / 32] & (1u << (m % 32))) != 0) {
      Reload();
      return;
    }
  }
}

void CDayListPane::OnSize(UINT type, int cx, int cy) {
  CRecordListPane::OnSize(type, cx, cy);
  // The scroll bar shows only while the pane has the focus: the cells stay readable.
  ShowScrollBar(SB_VERT, ::GetFocus() == m_hWnd);
}

void CDayListPane::ShowSunkenEdge(bool shown) {
  if (m_hWnd == 0 || ((GetExStyle() & WS_EX_CLIENTEDGE) != 0) == shown) return;
  DWORD style = GetExStyle();
  ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, LONG(shown ? style | WS_EX_CLIENTEDGE : style & ~DWORD(WS_EX_CLIENTEDGE)));
  ::SetWindowPos(m_hWnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

LRESULT CDayListPane::OnCellGetDate(WPARAM, LPARAM lParam) {
  if (lParam != 0) *reinterpret_cast<time_t*>(lParam) = m_date.GetTime();
  return 1;
}

namespace {

// Days counted by the calendar alone: no clock time, so nothing is converted per record.
int CalendarDayOf(CTime date) { return DayNumberOf(date.GetYear(), date.GetMonth(), date.GetDay()); }

}  // namespace

DaySchedules::DaySchedules(CTime first, int days) : m_firstDay(CalendarDayOf(first)), m_days(size_t(std::max(days, 0))) {
  if (days <= 0) return;
  CRecordUtil util;
  RecordQuery query{};
  util.InitRecordQuery(&query, first.GetTime(), AddDays(first, days - 1).GetTime());
  int16_t count = 0;
  for (HGLOBAL block = FindDBRecord(kScheduleType, DATE_FND, &query, &count, 0, 0, 0); block != 0;
       block = FindDBRecord(kScheduleType, NEXT_FND, &query, &count, 0, 0, 0)) {
    int index = -1;
    if (const auto* schedule = static_cast<const ScheduleRecord*>(GlobalLock(block));
        schedule != nullptr && GlobalSize(block) >= sizeof(ScheduleRecord)) {
      index = DayNumberOf(schedule->date.year, schedule->date.month, schedule->date.day) - m_firstDay;
    }
    GlobalUnlock(block);
    if (index >= 0 && index < days) m_days[size_t(index)].push_back(block);
    else GlobalFree(block);
  }
  if (query.divisions != 0) GlobalFree(query.divisions);
}

DaySchedules::~DaySchedules() {
  for (std::vector<HGLOBAL>& day : m_days) {
    for (HGLOBAL block : day) GlobalFree(block);
  }
}

std::vector<HGLOBAL> DaySchedules::Take(CTime date) {
  const int index = CalendarDayOf(date) - m_firstDay;
  if (index < 0 || index >= int(m_days.size())) return {};
  return std::exchange(m_days[size_t(index)], {});
}

void CDayListPane::Reload(DaySchedules* schedules, CLiveLinks* links) {
  HDC dc = ::GetDC(m_hWnd);
  HFONT font = CreateViewFont(ViewFont::kList);
  m_lineHeight = ViewFontHeight(dc, font);
  HGDIOBJ previous = SelectObject(dc, font);
  GetTextMetricsA(dc, &m_textMetric);
  SelectObject(dc, previous);
  DeleteObject(font);
  ::ReleaseDC(m_hWnd, dc);
  SetItemHeight(0, UINT(m_lineHeight));
  SetRedraw(FALSE);
  ResetContent();
  std::memset(m_minuteMarks, 0, sizeof m_minuteMarks);

  const void* prefs = GetDataPrefsPtr();
  int screen = ReadPrefs(prefs, screen_prefs::kScheduleView);
  bool weekly = screen == kWeekScreen || screen == kWeekPlanner;
  ScreenPrefsField<int32_t> schedulesShown = weekly ? screen_prefs::kWeekShowSchedules : screen_prefs::kMonthShowSchedules;
  ScreenPrefsField<int32_t> todosShown{schedulesShown.offset + 8};
  CRecordUtil util;
  RecordQuery query;
  util.InitRecordQuery(&query, m_date.GetTime(), m_date.GetTime());
  if ((weekly || screen == kMonthScreen) && ReadPrefs(prefs, schedulesShown) != 0) {
    if (schedules != nullptr) {
      AddSchedules(schedules->Take(m_date), screen);
    } else {
      DaySchedules own(m_date, 1);
      AddSchedules(own.Take(m_date), screen);
    }
  }
  if ((weekly || screen == kMonthScreen) && ReadPrefs(prefs, todosShown) != 0) {
    ToDoDayQuery todos{query.from, query.divisions, query.leaveOutSecret};
    AddToDos(&todos);
    CRecordListLoader loader;
    loader.LoadRepeatingToDos(this, m_date, query.divisions, int(query.leaveOutSecret), m_minuteMarks);
  }
  CRecordListLoader().MarkLinkedLines(this, links);
  if (query.divisions != 0) GlobalFree(query.divisions);
  ShowScrollBar(SB_VERT, FALSE);
  SetRedraw(TRUE);
  Invalidate();
}

void CDayListPane::AddSchedules(std::vector<HGLOBAL> blocks, int screen) {
  CRecordUtil util;
  for (HGLOBAL block : blocks) {
    const auto* schedule = static_cast<const ScheduleRecord*>(GlobalLock(block));
    bool usable = schedule != nullptr && GlobalSize(block) >= sizeof(ScheduleRecord);
    // The week planner's period pane lists the untimed schedules only.
    if (usable && screen == kWeekPlanner && HasTime(schedule->startTime)) usable = false;
    CString text = usable ? util.FormatScheduleSortKey(schedule) : CString();
    GlobalUnlock(block);
    if (!usable) {
      GlobalFree(block);
      continue;
    }
    int line = AddString(text);
    if (line >= 0) SetItemData(line, DWORD_PTR(block));
    else GlobalFree(block);
  }
}

void CDayListPane::AddToDos(const void* query) {
  CRecordUtil util;
  bool today = m_date.GetTime() == Today().GetTime();
  CTime now = CTime::GetCurrentTime();
  int presentMinute = now.GetHour() * 60 + now.GetMinute();
  int16_t count = 0;
  for (HGLOBAL block = FindDBRecord(kTodoType, DATE_FND, query, &count, 0, 0, 0); block != 0;
       block = FindDBRecord(kTodoType, NEXT_FND, query, &count, 0, 0, 0)) {
    const auto* todo = static_cast<const ToDoRecord*>(GlobalLock(block));
    bool usable = todo != nullptr && GlobalSize(block) >= sizeof(ToDoRecord);
    if (usable && today && HasTime(todo->startTime)) {
      // A timed to-do of today is listed from its start; the pane reloads at its start and end.
      int start = todo->startTime.hour * 60 + todo->startTime.minute;
      int end = HasTime(todo->endTime) ? todo->endTime.hour * 60 + todo->endTime.minute + 1 : start;
      if (start > presentMinute) MarkMinute(m_minuteMarks, start);
      if (end > presentMinute) MarkMinute(m_minuteMarks, end);
      usable = start <= presentMinute;
    }
    if (!usable) {
      GlobalUnlock(block);
      GlobalFree(block);
      continue;
    }
    CString text = util.FormatToDoSortKey(todo, 1);
    int category = util.FindCategoryIndex(3, todo->group, 1) + 1;
    int person = util.FindOrAddPerson(todo->person) + 1;
    GlobalUnlock(block);
    util.AddSortedListLine(reinterpret_cast<void*>(uintptr_t(block)), this, text, category, person);
  }
}

void CDayListPane::MeasureItem(LPMEASUREITEMSTRUCT item) {
  int lines = view_prefs::Prefs() != nullptr ? view_prefs::Prefs()->word510 : 1;
  CString text;
  if (int(item->itemID) < GetCount()) GetText(int(item->itemID), text);
  bool schedule = text.GetLength() > 0 && text[0] == '1';
  item->itemHeight = UINT(m_lineHeight * (schedule && lines == 2 ? 2 : 1));
}

void CDayListPane::DrawItem(LPDRAWITEMSTRUCT item) {
  if (int(item->itemID) < 0 || int(item->itemID) >= GetCount()) return;
  // A line that the pane's bottom cuts is left blank: the day shows whole lines only, and no
  // sliver of one stands above the day's number.
  RECT client;
  GetClientRect(&client);
  if (item->rcItem.bottom > client.bottom) {
    HBRUSH background = CreateSolidBrush(GetBkColor(item->hDC));
    FillRect(item->hDC, &item->rcItem, background);
    DeleteObject(background);
    return;
  }
  CString text;
  GetText(int(item->itemID), text);
  if (text.GetLength() > 0 && text[0] == '1' && item->itemData != 0) {
    DrawScheduleLine(item);
    return;
  }
  CToDoLinePainter().DrawLine(item, this);
}

void CDayListPane::DrawScheduleLine(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  RECT box = item->rcItem;
  int saved = SaveDC(dc);
  SetBkMode(dc, TRANSPARENT);
  HBRUSH background = CreateSolidBrush(GetBkColor(dc));
  FillRect(dc, &box, background);
  DeleteObject(background);
  HGLOBAL block = HGLOBAL(item->itemData);
  const auto* schedule = static_cast<const ScheduleRecord*>(GlobalLock(block));
  if (schedule == nullptr) {
    RestoreDC(dc, saved);
    return;
  }
  CRecordUtil util;
  const DataPrefs* prefs = view_prefs::Prefs();
  std::string lead;
  if (view_prefs::ItemShowsTime() && HasTime(schedule->startTime)) {
    char time[24];
    std::snprintf(time, sizeof time, "%02d:%02d", schedule->startTime.hour, schedule->startTime.minute);
    lead += time;
    if (!view_prefs::StartTimeOnly() && HasTime(schedule->endTime)) {
      std::snprintf(time, sizeof time, "～%02d:%02d", schedule->endTime.hour, schedule->endTime.minute);
      lead += time;
    }
    lead += " ";
  }
  COLORREF colour = RGB(0, 0, 0);
  util.GetCategoryColor(1, schedule->group, &colour);
  if (view_prefs::ItemShowsCategory()) {
    CString name = util.GetCategoryName(1, schedule->group);
    if (!name.IsEmpty()) lead += std::string("[") + static_cast<const char*>(name) + "]";
  }
  if (schedule->division >= 3) util.GetGroupColor(schedule->division, &colour);
  std::string subject;
  if (view_prefs::ItemShowsSubject()) {
    size_t room = std::min<size_t>(256, GlobalSize(block) - offsetof(ScheduleRecord, subject));
    subject.assign(schedule->subject, strnlen(schedule->subject, room));
    if (size_t cut = subject.find("\r\n"); cut != std::string::npos) subject.resize(cut);
  }
  bool past = IsPast(schedule);
  GlobalUnlock(block);
  bool grey = past && prefs != nullptr && prefs->longs234[0] != 0;
  BOOL strike = past && prefs != nullptr && prefs->longs234[1] != 0;
  BOOL italic = past && prefs != nullptr && prefs->longs234[2] != 0;
  HFONT font = CreateViewFont(ViewFont::kList);
  if (strike || italic) {
    DeleteObject(font);
    ColourSetting style{{0, uint8_t(italic), 0, uint8_t(strike)}, 0};
    font = CreateViewFont(ViewFont::kList, &style);
  }
  SelectObject(dc, font);
  if (grey) colour = kPastGrey;
  if ((item->itemState & ODS_SELECTED) != 0) colour = RGB(0, 0, 0);
  SetTextColor(dc, colour);
  CRecordUtil::EnsureTextContrast(dc);
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
  int lines = prefs != nullptr ? prefs->word510 : 1;
  if (lines == 2) {
    RECT first = {box.left, box.top, box.right, box.top + m_lineHeight};
    RECT second = {box.left + m_textMetric.tmMaxCharWidth + 1, box.top + m_lineHeight, box.right, box.bottom};
    DrawTextA(dc, lead.c_str(), -1, &first, format);
    DrawTextA(dc, subject.c_str(), -1, &second, format);
  } else {
    std::string whole = lead + subject;
    DrawTextA(dc, whole.c_str(), -1, &box, format);
  }
  RestoreDC(dc, saved);
  DeleteObject(font);
  if ((item->itemState & ODS_SELECTED) != 0) InvertRect(dc, &box);
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &box);
}

int CDayListPane::OnItemRButtonDown(int index, int x, int y, RECT* itemRect) {
  CString text;
  GetText(index, text);
  HGLOBAL record = HGLOBAL(GetItemData(index));
  bool onLinkIcon = EndsWith(text, 'L') && x > itemRect->right - 16 && y > itemRect->bottom - 14;
  if (text.GetLength() > 0 && text[0] == '1') {
    if (onLinkIcon) BuildLinkMenu(1, record, this);
    else BuildItemDetailMenu(1, record, this);
    return 1;
  }
  if (EndsWith(text, 'R')) BuildItemDetailMenu(4, record, this);
  else if (onLinkIcon) BuildLinkMenu(3, record, this);
  else BuildItemDetailMenu(3, record, this);
  return 1;
}
