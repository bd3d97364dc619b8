#include "schedule/day/day_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/calendar_days.h"
#include "platform/base/locked_block.h"
#include "platform/ui/system_metrics.h"
#include "schedule/day/day_records.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/dated_text.h"
#include "schedule/records/record_util.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/link_menu.h"
#include "schedule/view/todo_line_painter.h"
#include "schedule/view/view_prefs.h"

namespace {

constexpr COLORREF kLightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
constexpr int kMarkSize = 16;
constexpr UINT_PTR kClockTimer = 1;
constexpr char kScheduleHeadSample[] = "99:99～99:99 [あああああ]";

bool IsToday(CTime date) {
  CTime now = CTime::GetCurrentTime();
  return date.GetYear() == now.GetYear() && date.GetMonth() == now.GetMonth() && date.GetDay() == now.GetDay();
}

int Rows(int stored) { return stored == 2 ? 2 : 1; }

CString Dated(const RecordDate& date, const char* format) {
  return CDatedText(date.year, date.month, date.day, 0, 0, 0, -1, 0).FormatEraDate(format);
}

CString TimeText(const RecordTime& time) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", std::min<int>(time.hour, 99), std::min<int>(time.minute, 99));
  return text;
}

bool DivisionShown(DWORD division, HGLOBAL visible) {
  if (division == 0) return true;
  LockedBlock block(visible);
  const auto* ids = static_cast<const uint32_t*>(block.data());
  for (SIZE_T i = 0; ids != nullptr && (i + 1) * sizeof(uint32_t) <= block.size() && ids[i] != 0; ++i) {
    if (ids[i] == division) return true;
  }
  return false;
}

void DrawMark(HDC dc, int icon, int x, int y) {
  HICON mark = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(icon));
  if (mark != 0) DrawIconEx(dc, x, y, mark, kMarkSize, kMarkSize, 0, 0, DI_NORMAL);
}

bool EndsWithL(const char* text) {
  size_t length = std::strlen(text);
  return length > 0 && text[length - 1] == 'L';
}

}  // namespace

BEGIN_MESSAGE_MAP(CScheduleListPane, CDayRecordList)
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
END_MESSAGE_MAP()

CScheduleListPane::CScheduleListPane() { SetHeadSample(kScheduleHeadSample); }

LRESULT CScheduleListPane::OnRecordsChanged(WPARAM, LPARAM) {
  CWnd* panel = GetParent();
  if (IsWindowVisible() && panel != nullptr && panel->IsWindowVisible()) Reload();
  return 0;
}

void CScheduleListPane::MeasureFont() {
  CFont font;
  CreateScheduleFont(&font);
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ previous = SelectObject(dc, font.m_hObject);
  GetTextMetricsA(dc, &m_textMetric);
  SelectObject(dc, previous);
  ::ReleaseDC(m_hWnd, dc);
  m_lineHeight = std::max(int(m_textMetric.tmHeight), 14);
  SetHeadSample(kScheduleHeadSample);
}

void CScheduleListPane::AddHolidayLines() {
  CSchedApp& app = SchedApp();
  CTime date = app.GetCurrentDate();
  HGLOBAL visible = CRecordUtil().GetVisibleDivisions();
  bool named = false;
  for (int i = 0; i < app.m_holidays.GetRuleCount(); ++i) {
    const HolidayRecord* rule = app.m_holidays.GetRule(i);
    if (rule == nullptr || !DivisionShown(rule->division, visible)) continue;
    if (app.m_holidays.GetRuleDate(rule, date.GetYear()) != date.GetTime()) continue;
    std::string text = "0";
    text += rule->rule.holiday != 0 ? '1' : '0';
    text.append(rule->rule.name, strnlen(rule->rule.name, sizeof rule->rule.name));
    AddString(text.c_str());
    named = true;
  }
  if (visible != 0) GlobalFree(visible);
  // A day off that the law alone makes, in a year whose substitute days are on, has no rule
  // to name it: it gets a holiday line of its own.
  const HolidayYearRecord* year = app.m_holidays.GetYear(date.GetYear());
  if (named || year == nullptr || (year->year.flags & kYearSubstituteDays) == 0) return;
  switch (app.m_holidays.LawHolidayOn(DayNumberOf(date.GetYear(), date.GetMonth(), date.GetDay()), 0)) {
    case LawHoliday::kSubstitute:
      AddString("01振替休日");
      break;
    case LawHoliday::kCitizens:
      AddString("01国民の休日");
      break;
    case LawHoliday::kNone:
      break;
  }
}

void CScheduleListPane::AddScheduleLines(bool timed, bool untimed) {
  CRecordUtil util;
  for (HGLOBAL record : ReadDayRecords(kScheduleType, SchedApp().GetCurrentDate())) {
    CString text;
    bool keep = false;
    {
      LockedBlock block(record);
      if (const auto* schedule = block.As<ScheduleRecord>(); schedule != nullptr) {
        keep = HasTime(schedule->startTime) ? timed : untimed;
        text = util.FormatScheduleSortKey(schedule);
      }
    }
    if (!keep) {
      GlobalFree(record);
      continue;
    }
    int line = AddString(text);
    if (line >= 0) SetItemData(line, DWORD_PTR(record)); else GlobalFree(record);
  }
}

void CScheduleListPane::AddFillerLines() {
  int count = GetSystemMetrics(SM_CYFULLSCREEN) / std::max(m_lineHeight, 1);
  for (int i = 0; i < count; ++i) AddString("9");
}

void CScheduleListPane::Reload() {
  SetRedraw(FALSE);
  MeasureFont();
  ResetContent();
  AddHolidayLines();
  AddScheduleLines(true, true);
  CRecordListLoader().MarkLinkedLines(this);
  AddFillerLines();
  if (IsToday(SchedApp().GetCurrentDate())) {
    // The caret goes to the next schedule of today.
    char now[8];
    CTime present = CTime::GetCurrentTime();
    std::snprintf(now, sizeof now, "1%02d%02d", present.GetHour(), present.GetMinute());
    for (int i = 0; i < GetCount(); ++i) {
      CString text;
      GetText(i, text);
      if (std::strcmp(text, now) > 0) {
        SendMessage(LB_SETCARETINDEX, WPARAM(i));
        break;
      }
    }
  }
  SetRedraw(TRUE);
  Invalidate();
}

void CScheduleListPane::MeasureItem(LPMEASUREITEMSTRUCT item) {
  CString text;
  if (item->itemID != UINT(-1)) GetText(int(item->itemID), text);
  const DataPrefs* prefs = view_prefs::Prefs();
  int rows = !text.IsEmpty() && text.GetAt(0) == '1' && prefs != nullptr ? Rows(prefs->word510) : 1;
  item->itemHeight = UINT(rows * m_lineHeight);
}

void CScheduleListPane::DrawRules(HDC dc, const RECT& box) const {
  int left = box.left + 2 * m_textMetric.tmMaxCharWidth + 1;
  HPEN pen = CreatePen(PS_SOLID, 1, kLightGrey);
  HGDIOBJ old = SelectObject(dc, pen);
  // Each text row ends in its rule, the bottom one and a text row above it, so that the second
  // row of a two-row line stands above its rule as the first does; a one-row line's upper rule
  // would fall on the line above, whose bottom rule is already there.
  for (int y : {int(box.bottom) - 1 - m_lineHeight, int(box.bottom) - 1}) {
    if (y < box.top) continue;
    MoveToEx(dc, left, y, nullptr);
    LineTo(dc, box.right, y);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

void CScheduleListPane::DrawRecordLine(CDC* dc, RECT box, const char* text, HGLOBAL record, int rows) {
  LockedBlock block(record);
  CString head;
  CString subject;
  bool passed = false;
  uint8_t alarm = 0;
  if (const auto* schedule = text[0] == '1' ? block.As<ScheduleRecord>() : nullptr; schedule != nullptr) {
    head = RecordHeadMarks(schedule->pdaOrigin, schedule->trailer.screenState[1]);
    if (view_prefs::ItemShowsTime() && HasTime(schedule->startTime)) {
      head += TimeText(schedule->startTime);
      if (!view_prefs::StartTimeOnly() && HasTime(schedule->endTime)) head += "～" + TimeText(schedule->endTime);
      head += " ";
    }
    if (view_prefs::ItemShowsCategory()) {
      CString name = CRecordUtil().GetCategoryName(kScheduleKind, schedule->group);
      if (!name.IsEmpty()) head += "[" + name + "]";
    }
    subject = CString(schedule->subject, int(strnlen(schedule->subject, block.size() - offsetof(ScheduleRecord, subject))));
    passed = ScheduleEnd(schedule) < CTime::GetCurrentTime();
    alarm = schedule->alarmOn;
  } else if (const auto* period = text[0] == '2' ? block.As<PeriodScheduleRecord>() : nullptr; period != nullptr) {
    head = RecordHeadMarks(period->pdaOrigin, period->trailer.screenState[1]);
    const DataPrefs* prefs = view_prefs::Prefs();
    if (prefs != nullptr && prefs->homeWords[1] != 0) {
      head += Dated(period->endDate, "%y年%#m月%#d日 ");
    } else {
      head += Dated(period->startDate, "%y年%#m月%#d日～");
      const char* endFormat = period->endDate.year != period->startDate.year ? "%y年%#m月%#d日 "
                              : period->endDate.month != period->startDate.month ? "%#m月%#d日 "
                                                                                 : "%#d日 ";
      head += Dated(period->endDate, endFormat);
    }
    if (view_prefs::ItemShowsCategory()) {
      CString name = CRecordUtil().GetCategoryName(2, period->group);
      if (!name.IsEmpty()) head += "[" + name + "]";
    }
    subject = CString(period->subject, int(strnlen(period->subject, block.size() - offsetof(PeriodScheduleRecord, subject))));
    alarm = period->alarmOn;
  }
  PastStyle past = PastEntryStyle();
  CFont font;
  CreateScheduleFont(&font, passed && past.strikeOut, passed && past.italic);
  HGDIOBJ previous = SelectObject(dc->m_hDC, font.m_hObject);
  SetTextColor(dc->m_hDC, passed && past.grey ? kGrey : RGB(0, 0, 0));
  CRecordUtil::EnsureTextContrast(dc->m_hDC);
  int first = std::strchr(text, 'L') != nullptr ? 1 : 0;
  RECT row = {box.left + 2, box.top, box.right - kMarkSize * (first + (alarm != 0 ? 1 : 0)), box.top + m_lineHeight};
  if (rows == 1) {
    SetTailText(subject, view_prefs::ItemShowsSubject() ? 1 : 0);
    DrawItemColumns(dc, head, &row, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  } else {
    DrawTextA(dc->m_hDC, head, -1, &row, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    RECT second = {box.left + 2 * m_textMetric.tmMaxCharWidth, row.bottom, row.right, row.bottom + m_lineHeight};
    if (view_prefs::ItemShowsSubject()) {
      DrawTextA(dc->m_hDC, subject, -1, &second, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
  }
  SelectObject(dc->m_hDC, previous);
  int markTop = box.bottom - 14;
  if (EndsWithL(text)) DrawMark(dc->m_hDC, kLinkMarkIcon, box.right - kMarkSize, markTop);
  if (alarm != 0) DrawMark(dc->m_hDC, kAlarmMarkIcon, box.right - kMarkSize * (EndsWithL(text) ? 2 : 1), markTop);
}

void CScheduleListPane::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  RECT box = item->rcItem;
  FillRect(item->hDC, &box, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(item->hDC, TRANSPARENT);
  CString text;
  GetText(int(item->itemID), text);
  const DataPrefs* prefs = view_prefs::Prefs();
  if (!text.IsEmpty() && text.GetAt(0) == '0') {
    CFont font;
    CreateScheduleFont(&font);
    HGDIOBJ previous = SelectObject(item->hDC, font.m_hObject);
    bool holiday = text.GetLength() > 1 && text.GetAt(1) == '1';
    SetTextColor(item->hDC, holiday && prefs != nullptr ? prefs->calendarColours[1].colour : RGB(0, 0, 0));
    CRecordUtil::EnsureTextContrast(item->hDC);
    RECT row = {box.left + 2, box.top, box.right, box.bottom};
    DrawTextA(item->hDC, static_cast<const char*>(text) + 2, -1, &row, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(item->hDC, previous);
  } else if (item->itemData != 0 && !text.IsEmpty()) {
    int rows = text.GetAt(0) == '2' ? Rows(prefs != nullptr ? prefs->listSwitches[0] : 1)
                                    : Rows(prefs != nullptr ? prefs->word510 : 1);
    DrawRecordLine(dc, box, text, HGLOBAL(item->itemData), rows);
  }
  DrawRules(item->hDC, box);
  if ((item->itemState & ODS_SELECTED) != 0 && item->itemData != 0) InvertRect(item->hDC, &box);
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(item->hDC, &box);
}

int CScheduleListPane::OnItemRButtonDown(int index, int x, int y, RECT* itemRect) {
  CString text;
  GetText(index, text);
  HGLOBAL record = HGLOBAL(GetItemData(index));
  if (record == 0 || text.IsEmpty()) return 0;
  int ownerType = text.GetAt(0) == '2' ? 2 : 1;
  if (EndsWithL(text) && x > itemRect->right - kMarkSize && y > itemRect->bottom - 14) {
    BuildLinkMenu(ownerType, record, this);
  } else {
    BuildItemDetailMenu(ownerType, record, this);
  }
  return 1;
}

void CPeriodListPane::Reload() {
  SetRedraw(FALSE);
  MeasureFont();
  ResetContent();
  // While the planner shows the day's timed schedules, the list takes the rest of the day.
  if (view_prefs::ScheduleView() == 5) {
    AddHolidayLines();
    AddScheduleLines(false, true);
  }
  CRecordUtil util;
  for (HGLOBAL record : ReadDayRecords(kPeriodScheduleType, SchedApp().GetCurrentDate())) {
    CString text;
    {
      LockedBlock block(record);
      if (const auto* period = block.As<PeriodScheduleRecord>(); period != nullptr) text = util.FormatPeriodSortKey(period);
    }
    int line = text.IsEmpty() ? -1 : AddString(text);
    if (line >= 0) SetItemData(line, DWORD_PTR(record)); else GlobalFree(record);
  }
  CRecordListLoader().MarkLinkedLines(this);
  AddFillerLines();
  SetRedraw(TRUE);
  Invalidate();
}

void CPeriodListPane::MeasureItem(LPMEASUREITEMSTRUCT item) {
  CString text;
  if (item->itemID != UINT(-1)) GetText(int(item->itemID), text);
  const DataPrefs* prefs = view_prefs::Prefs();
  int rows = 1;
  if (!text.IsEmpty() && prefs != nullptr && text.GetAt(0) == '1') rows = Rows(prefs->word510);
  if (!text.IsEmpty() && prefs != nullptr && text.GetAt(0) == '2') rows = Rows(prefs->listSwitches[0]);
  item->itemHeight = UINT(rows * m_lineHeight);
}

BEGIN_MESSAGE_MAP(CToDoListPane, CDayRecordList)
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_WM_TIMER()
END_MESSAGE_MAP()

CToDoListPane::CToDoListPane() { m_menuKind = 3; }

LRESULT CToDoListPane::OnRecordsChanged(WPARAM, LPARAM) {
  CWnd* panel = GetParent();
  if (IsWindowVisible() && panel != nullptr && panel->IsWindowVisible()) Reload();
  return 0;
}

void CToDoListPane::OnTimer(UINT_PTR id) {
  if (id != kClockTimer) return;
  if (MarkedMinuteHasCome(m_minuteMarks)) Reload();
}

void CToDoListPane::Reload() {
  SetRedraw(FALSE);
  CFont font;
  CreateScheduleFont(&font);
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ previous = SelectObject(dc, font.m_hObject);
  GetTextMetricsA(dc, &m_textMetric);
  SelectObject(dc, previous);
  ::ReleaseDC(m_hWnd, dc);
  m_lineHeight = std::max(int(m_textMetric.tmHeight), 14);
  ResetContent();
  std::memset(m_minuteMarks, 0, sizeof m_minuteMarks);
  CRecordUtil util;
  for (DayToDo entry : ReadDayToDos(SchedApp().GetCurrentDate(), m_minuteMarks)) {
    if (entry.repeatMaster) {
      CRecordListLoader().AddRepeatingToDoLine(this, entry.record);
      continue;
    }
    CString text;
    int category = -1;
    int person = -1;
    {
      LockedBlock block(entry.record);
      const auto* todo = block.As<ToDoRecord>();
      text = util.FormatToDoSortKey(todo, 1);
      category = util.FindCategoryIndex(kToDoKind, todo->group, 1);
      person = util.FindOrAddPerson(todo->person);
    }
    util.AddSortedListLine(reinterpret_cast<void*>(uintptr_t(entry.record)), this, text, category, person);
  }
  CRecordListLoader().MarkLinkedLines(this);
  int count = GetSystemMetrics(SM_CYFULLSCREEN) / std::max(m_lineHeight, 1);
  for (int i = 0; i < count; ++i) AddString("9");
  SetRedraw(TRUE);
  Invalidate();
}

void CToDoListPane::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = UINT(m_lineHeight); }

void CToDoListPane::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  CString text;
  GetText(int(item->itemID), text);
  if (text == "9") {
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_WINDOW));
    return;
  }
  CToDoLinePainter().DrawLine(item, this);
}

int CToDoListPane::OnItemRButtonDown(int index, int x, int y, RECT* itemRect) {
  CString text;
  GetText(index, text);
  HGLOBAL record = HGLOBAL(GetItemData(index));
  if (record == 0 || text.IsEmpty()) return 0;
  if (text.Right(1) == "R") {
    BuildItemDetailMenu(kRepeatToDoItem, record, this);
  } else if (EndsWithL(text) && x > itemRect->right - kMarkSize && y > itemRect->bottom - 14) {
    BuildLinkMenu(kToDoKind, record, this);
  } else {
    BuildItemDetailMenu(kToDoKind, record, this);
  }
  return 1;
}
