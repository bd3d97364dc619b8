// The private messages the frame object answers for the host, the other modules and the
// module's own dialogs. Pointers in the parameters point into the sender's memory and are
// valid only during the call.
#include <algorithm>
#include <cstring>
#include <ctime>
#include <set>

#include "data/core/record_type_numbers.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_tree.h"
#include "schedule/frame/key_lists.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/frame/todo_range_query.h"
#include "schedule/module/sched_app.h"
#include "util/records/entry_records.h"
#include "schedule/records/link_list.h"
#include "schedule/records/record_util.h"

namespace {

// Scopes of WM_MODULE_GETSENDDATA.
constexpr LPARAM kSelectedScope = 1;
constexpr LPARAM kSearchScope = 2;
constexpr LPARAM kMarkedScope = 3;
constexpr WORD kScheduleModuleKind = 1;
constexpr WORD kToDoModuleKind = 2;
constexpr WORD kPeriodLowWord = 3;
// The view of a year screen for a schedule: the day schedule.
constexpr uint16_t kScheduleViewForShow[] = {0, 1, 2, 0, 0, 5, 6};


RecordDate LocalDate(time_t time) {
  CTime t(time);
  return {uint16_t(t.GetYear()), uint16_t(t.GetMonth()), uint16_t(t.GetDay())};
}

uint16_t MarkOf(HGLOBAL block, int16_t type) {
  size_t offset = type == kScheduleType         ? offsetof(ScheduleRecord, trailer) + 2
                  : type == kPeriodScheduleType ? offsetof(PeriodScheduleRecord, trailer) + 2
                                                : offsetof(ToDoRecord, trailer) + 2;
  uint16_t mark = 0;
  if (block == 0 || GlobalSize(block) < offset + sizeof mark) return 0;
  const char* bytes = static_cast<const char*>(GlobalLock(block));
  if (bytes != nullptr) std::memcpy(&mark, bytes + offset, sizeof mark);
  GlobalUnlock(block);
  return mark;
}

// The keys of the records of a type in the lists, selected or marked as the scope says; a
// record that fills consecutive lines counts once.
std::vector<RecKey> CollectKeys(const std::vector<CWnd*>& lists, int16_t type, LPARAM scope) {
  std::vector<RecKey> keys;
  // A record shown in several lists of a screen, or on several lines, is sent once.
  std::set<std::pair<uint32_t, uint32_t>> taken;
  for (CWnd* list : lists) {
    std::vector<int> selected = SelectedLines(list);
    int count = int(list->SendMessage(LB_GETCOUNT));
    for (int line = 0; line < count; ++line) {
      if (LineRecordType(LineText(list, line)) != type) continue;
      HGLOBAL record = LineRecord(list, line);
      if (record == 0) continue;
      bool wanted = scope == kSelectedScope
                        ? std::find(selected.begin(), selected.end(), line) != selected.end()
                        : MarkOf(record, type) != 0;
      RecKey key = KeyOfBlock(record);
      if (!wanted || !taken.insert({key.word[0], key.word[1]}).second) continue;
      keys.push_back(key);
    }
  }
  return keys;
}

}  // namespace

LRESULT CMainWnd::OnShowRecord(WPARAM type, LPARAM keyPointer) {
  if (keyPointer == 0) return 0;
  RecKey key;
  std::memcpy(&key, reinterpret_cast<const void*>(keyPointer), sizeof key);
  void* prefs = GetDataPrefsPtr();
  HGLOBAL record = (type >= 1 && type <= 3) ? ReadRecordBlock(int16_t(type), key) : 0;
  StoredEntry entry;
  if (record != 0) {
    entry = StoredEntry::FromBytes(int16_t(type), GlobalLock(record), GlobalSize(record));
    GlobalUnlock(record);
    GlobalFree(record);
    if (type != kTodoType) {
      RecordDate date = entry.firstDate();
      if (IsScheduleYear(date.year)) SchedApp().SetCurrentDate(DayStart(date.year, date.month, date.day));
    }
  }
  uint16_t view = ReadPrefs(prefs, screen_prefs::kScheduleView);
  if (type == kScheduleType) {
    ::SendMessageA(m_hWnd, WM_COMMAND, ScheduleViewCommand(view < 7 ? kScheduleViewForShow[view] : 0), 0);
  } else if (type == kPeriodScheduleType) {
    ::SendMessageA(m_hWnd, WM_COMMAND, ScheduleViewCommand(view), 0);
  } else if (type == kTodoType) {
    uint16_t todoView = ReadPrefs(prefs, screen_prefs::kToDoView);
    if (todoView != 4 && !entry.empty()) {
      const auto* todo = entry.As<ToDoRecord>();
      if (todo->finished != 0) {
        todoView = 2;
      } else {
        RecordDate due = HasDate(todo->dueTo) ? todo->dueTo : todo->dueFrom;
        int year = std::min<int>(due.year, kLastScheduleYear);
        int month = std::min<int>(due.month, 12);
        int day = std::min<int>(due.day, 31);
        int hour = HasTime(todo->endTime) ? std::min<int>(todo->endTime.hour, 23) : 23;
        int minute = HasTime(todo->endTime) ? std::min<int>(todo->endTime.minute, 59) : 59;
        CTime moment(year, month, day, hour, minute, 59);
        todoView = moment.GetTime() < CTime::GetCurrentTime().GetTime() ? 3 : 1;
      }
      // The to-do list is read anew for the view: every kind and category is shown.
      WritePrefs(prefs, screen_prefs::kToDoKindFilter, 0);
      WritePrefs(prefs, screen_prefs::kToDoCategoryFilter, -1);
      WritePrefs(prefs, screen_prefs::kToDoView, todoView);
    }
    ::SendMessageA(m_hWnd, WM_COMMAND, ToDoViewCommand(todoView), 0);
  }
  return 0;
}


LRESULT CMainWnd::OnFindByName(WPARAM what, LPARAM value) {
  void* prefs = GetDataPrefsPtr();
  if (what == kFindDate) {
    CTime date{time_t(int32_t(value))};
    if (!SchedApp().SetCurrentDate(DayStart(date.GetYear(), date.GetMonth(), date.GetDay()))) return 0;
    ::SendMessageA(m_hWnd, WM_COMMAND, ScheduleViewCommand(ReadPrefs(prefs, screen_prefs::kScheduleView)), 0);
  } else if (what == kFindToDoCategory) {
    WritePrefs(prefs, screen_prefs::kToDoCategoryFilter, int32_t(value));
    ::SendMessageA(m_hWnd, WM_COMMAND, ToDoViewCommand(ReadPrefs(prefs, screen_prefs::kToDoView)), 0);
  }
  return 0;
}

LRESULT CMainWnd::OnGetLinkSource(WPARAM linkPointer, LPARAM) {
  if (linkPointer == 0) return 0;
  auto* link = reinterpret_cast<LinkRecord*>(linkPointer);
  link->targetType = 0;
  link->targetKey = RecKey{};
  CWnd* focus = CWnd::GetFocus();
  if (!IsListBox(focus)) return 0;
  bool inScreen = false;
  for (CWnd* panel : {static_cast<CWnd*>(&m_dayPanel), static_cast<CWnd*>(&m_weekPanel),
                      static_cast<CWnd*>(&m_monthPanel), static_cast<CWnd*>(&m_toDoPanel)}) {
    inScreen = inScreen || ::IsChild(panel->m_hWnd, focus->m_hWnd);
  }
  if (!inScreen) return 0;
  std::vector<int> lines = SelectedLines(focus);
  if (lines.size() != 1) return 0;
  int16_t type = LineRecordType(LineText(focus, lines[0]));
  HGLOBAL record = LineRecord(focus, lines[0]);
  if (type < kScheduleType || type > kTodoType || record == 0) return 0;
  link->targetType = uint16_t(type);
  link->targetKey = KeyOfBlock(record);
  return 1;
}

LRESULT CMainWnd::OnGetDateKey(WPARAM, LPARAM) { return LRESULT(SchedApp().GetCurrentDate().GetTime()); }

LRESULT CMainWnd::OnGetHolidayMasks(WPARAM year, LPARAM masksPointer) {
  if (masksPointer == 0 || int(year) < kFirstHolidayYear || int(year) > kLastHolidayYear) return 0;
  DWORD masks[12] = {};
  if (HolidayYearRecord* record = SchedApp().m_holidays.GetYear(int(year)); record != nullptr) {
    std::memcpy(masks, record->year.monthMasks, sizeof masks);
  }
  SchedApp().m_holidays.MarkRuleDays(masks, int(year), 0, TRUE);
  std::memcpy(reinterpret_cast<void*>(masksPointer), masks, sizeof masks);
  return 1;
}

LRESULT CMainWnd::OnGetSendData(WPARAM kind, LPARAM scope) {
  if (scope == kSearchScope) return SearchResultsSendData(kind, scope);
  if (scope != kSelectedScope && scope != kMarkedScope) return 0;
  WORD module = HIWORD(kind);
  if (module == kScheduleModuleKind) {
    if (m_currentPanel == nullptr || !m_currentPanel->IsWindowVisible()) return 0;
    int16_t type = LOWORD(kind) == kPeriodLowWord ? int16_t(kPeriodScheduleType) : int16_t(kScheduleType);
    return LRESULT(MakeKeyList(CollectKeys(ListsInside(m_currentPanel), type, scope)));
  }
  if (module == kToDoModuleKind) {
    if (!m_toDoPanel.IsWindowVisible()) return 0;
    return LRESULT(MakeKeyList(CollectKeys(ListsInside(&m_toDoPanel), kTodoType, scope)));
  }
  return 0;
}

LRESULT CMainWnd::OnSendRangeData(WPARAM kind, LPARAM rangePointer) {
  if (rangePointer == 0) return 0;
  int32_t range[2];
  std::memcpy(range, reinterpret_cast<const void*>(rangePointer), sizeof range);
  RecordDate from = LocalDate(range[0]);
  RecordDate to = LocalDate(range[1]);
  int16_t type;
  int16_t findType;
  RecordQuery scheduleQuery{};
  ToDoRangeQuery todoQuery{};
  const void* query;
  if (HIWORD(kind) == kScheduleModuleKind) {
    type = LOWORD(kind) == kPeriodLowWord ? int16_t(kPeriodScheduleType) : int16_t(kScheduleType);
    findType = DATE_FND;
    scheduleQuery.from = from;
    scheduleQuery.to = to;
    // Secret entries the user cannot see are not handed to another module either.
    scheduleQuery.leaveOutSecret = ReadPrefs(GetDataPrefsPtr(), screen_prefs::kShowSecret) == 0 ? 1 : 0;
    query = &scheduleQuery;
  } else {
    type = kTodoType;
    findType = kTodoRangeFind;
    todoQuery = MakeToDoRangeQuery(from, to);
    query = &todoQuery;
  }
  std::vector<RecKey> keys;
  int16_t count = 0;
  for (HGLOBAL found = FindDBRecord(type, findType, query, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(type, NEXT_FND, query, &count, 0, 0, 0)) {
    keys.push_back(KeyOfBlock(found));
    GlobalFree(found);
  }
  return LRESULT(MakeKeyList(keys));
}
