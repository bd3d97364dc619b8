// The text of the selected entry for a desk memo: its dates, times, category and person, then
// its subject, put on the clipboard as plain text for the host to hand on.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/record_type_numbers.h"
#include "platform/base/global_memory.h"
#include "platform/ui/clipboard.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/records/dated_text.h"
#include "schedule/records/record_util.h"
#include "util/records/stored_entry.h"

namespace {

std::string Dated(const RecordDate& date, const char* format) {
  return static_cast<const char*>(CDatedText(date.year, date.month, date.day, 0, 0, 0, -1, 0).FormatEraDate(format));
}

// The end of a span, as short as its start makes it clear.
std::string EndDate(const RecordDate& end, const RecordDate& start) {
  if (end.year == start.year && end.month == start.month) return Dated(end, "%#d日");
  if (end.year == start.year) return Dated(end, "%#m月%#d日");
  return Dated(end, "%y年%#m月%#d日");
}

std::string Category(int kind, DWORD id) {
  CRecordUtil util;
  if (util.FindCategoryIndex(kind, id, 1) < 0) return {};
  return " [" + std::string(static_cast<const char*>(util.GetCategoryName(kind, id))) + "]";
}

// The desk memo text of an entry: dates, times, category and person, CR LF, the subject.
std::string DeskMemoText(const StoredEntry& entry) {
  std::string text;
  switch (entry.type()) {
    case kScheduleType: {
      const auto* schedule = entry.As<ScheduleRecord>();
      text = Dated(schedule->date, "%y年%#m月%#d日");
      if (HasTime(schedule->startTime)) {
        char times[64];
        std::snprintf(times, sizeof times, " %02d:%02d～%02d:%02d", schedule->startTime.hour, schedule->startTime.minute,
                      schedule->endTime.hour, schedule->endTime.minute);
        text += times;
      }
      text += Category(kScheduleKind, schedule->group);
      break;
    }
    case kPeriodScheduleType: {
      const auto* period = entry.As<PeriodScheduleRecord>();
      text = Dated(period->startDate, "%y年%#m月%#d日～") + EndDate(period->endDate, period->startDate);
      text += Category(kPeriodKind, period->group);
      break;
    }
    case kTodoType: {
      const auto* todo = entry.As<ToDoRecord>();
      text = Dated(todo->dueFrom, "%y年%#m月%#d日～");
      if (HasDate(todo->dueTo)) text += EndDate(todo->dueTo, todo->dueFrom);
      text += Category(kToDoKind, todo->group);
      std::string person(todo->person, strnlen(todo->person, sizeof todo->person));
      if (!person.empty()) text += " [" + person + "]";
      break;
    }
    case kRepeatType: {
      const auto* master = entry.As<RepeatRecord>();
      text = Dated(master->firstDate, "%y年%#m月%#d日～");
      if (HasDate(master->secondDate)) text += EndDate(master->secondDate, master->firstDate);
      text += Category(kToDoKind, master->group);
      std::string person(master->person, strnlen(master->person, sizeof master->person));
      if (!person.empty()) text += " [" + person + "]";
      break;
    }
    default: return {};
  }
  return text + "\r\n" + entry.subject();
}

}  // namespace

void CMainWnd::OnDeskMemoText() {
  CWnd* list = GetSelectionList(::IsWindow(HWND(m_lastLParam)) ? HWND(m_lastLParam) : 0);
  std::vector<int> lines = SelectedLines(list);
  if (lines.size() != 1) return;
  int16_t type = LineRecordType(LineText(list, lines[0]));
  HGLOBAL record = LineRecord(list, lines[0]);
  if (type == 0 || record == 0) return;
  StoredEntry entry = StoredEntry::FromBytes(type, GlobalLock(record), GlobalSize(record));
  GlobalUnlock(record);
  std::string text = DeskMemoText(entry);
  if (text.empty() || !OpenClipboard(m_hWnd)) return;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
  if (block != 0) {
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    if (SetClipboardData(CF_TEXT, block) == 0) GlobalFree(block);
  }
  CloseClipboard();
}
