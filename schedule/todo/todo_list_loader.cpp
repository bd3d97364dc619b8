/*
 * Reads the to-do records that a filter selects and turns them into sortable lines that own their
 * record blocks. One run works on shared lists: one-time to-dos become lines at once, while
 * occurrences of repeating to-dos wait in a pending list. Masters are then listed with the dates
 * of a chosen occurrence and take their own entry out of that list; what remains is listed through
 * a master read by key. Daily masters have a search of their own for the current state. Along the
 * way, due minutes still ahead are marked for the next reload.
 */
#include "schedule/todo/todo_list_loader.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_read.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "schedule/records/record_util.h"
#include "schedule/view/live_links.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/todo_line_painter.h"
#include "util/records/entry_records.h"
#include "util/records/repeat_rule.h"

namespace {

constexpr uint32_t kSerialMask = 0x00FFFFFF;
// The sort keys' category numbers as the to-do lists count them.
constexpr int kListCategoryMode = 1;

// The low 24 bits of the second key word; a to-do whose repeat key has 0 there is treated as
// one-time.
uint32_t SerialOf(const RecKey& key) { return key.word[1] & kSerialMask; }

int MinuteOfDay(time_t moment) {
  struct tm local{};
  localtime_r(&moment, &local);
  return local.tm_hour * 60 + local.tm_min;
}

// Marks the minute after a due time that is still to come today.
void MarkDueMinute(const RecordTime& end, time_t now, uint32_t* minuteMarks) {
  // A to-do due at 17:30 marks minute 17 * 60 + 30 + 1 = 1051, the first one at which it is late.
  int minute = end.hour * 60 + end.minute + 1;
  if (minute > MinuteOfDay(now)) MarkMinute(minuteMarks, minute);
}

bool Visible(const ToDoRecord* occurrence, const ToDoFilter& filter) {
  return filter.hidden || occurrence->hideWhenOverdue != 1;
}

// Walks a find: each hit's block goes to `visit`, which keeps it (true) or lets it be freed.
template <class Visit>
void EachFound(int16_t type, int16_t findType, const void* key, Visit visit) {
  int16_t count = 0;
  // The first call starts the search with the find type, the later ones continue it with NEXT_FND
  // until 0 comes back.
  for (HGLOBAL found = FindDBRecord(type, findType, key, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(type, NEXT_FND, key, &count, 0, 0, 0)) {
    if (!visit(found)) GlobalFree(found);
  }
}

class Reload {
 public:
  Reload(const ToDoFilter& filter, time_t now, uint32_t* marks) : filter_(filter), now_(now), marks_(marks) {
    today_ = ToRecordDate(LocalDateOf(now));
  }

  std::vector<ToDoListLine> Run() {
    ToDoFindKey key = MakeToDoFindKey(filter_, today_);
    if (filter_.kind != kRepeatingKind) LoadOneTime(key);
    // The finished state lists no masters. Masters come before the pending occurrences, since a
    // listed master removes its own and would otherwise appear twice.
    if (filter_.kind != kOneTimeKind && filter_.state != kFinishedToDos) {
      LoadMasters(key);
      LoadPending();
    }
    if (filter_.kind != kOneTimeKind && filter_.state == kCurrentToDos) LoadDaily(key.divisions);
    // Both keys use this one handle, so it is freed only after the last search.
    if (key.divisions != 0) GlobalFree(key.divisions);
    for (HGLOBAL occurrence : pending_) GlobalFree(occurrence);
    pending_.clear();
    return std::move(lines_);
  }

 private:
  void LoadOneTime(const ToDoFindKey& key) {
    EachFound(kTodoType, TODO_FND, &key, [&](HGLOBAL found) {
      LockedBlock block(found);
      const auto* todo = block.As<ToDoRecord>();
      if (todo == nullptr) return false;
      if (SerialOf(todo->repeatKey) != 0) {
        // LoadMasters looks occurrences up by itself, so they are held back here only for the
        // current state.
        return filter_.state == kCurrentToDos && Offer(found, todo);
      }
      if (filter_.category != -1 && todo->group != uint32_t(filter_.category)) return false;
      if (HasTime(todo->startTime)) MarkDueMinute(todo->endTime, now_, marks_);
      CString text = util_.FormatToDoSortKey(todo, kListCategoryMode);
      if (links_.Has(kTodoType, todo->key)) text += "L";
      lines_.push_back({text, found});
      return true;
    });
  }

  // Keeps an occurrence of the current state for its master: per master the one due first.
  // Whether `found` was kept.
  bool Offer(HGLOBAL found, const ToDoRecord* todo) {
    if (todo->finished != 0) return false;
    for (HGLOBAL& held : pending_) {
      bool earlier;
      {
        LockedBlock block(held);
        const auto* other = block.As<ToDoRecord>();
        if (other == nullptr || SerialOf(other->repeatKey) != SerialOf(todo->repeatKey)) continue;
        // With one held for the 12th, a find for the 10th replaces it; one for the 14th, or again
        // for the 12th, is turned down and freed by EachFound.
        earlier = CompareRecordDates(todo->dueFrom, other->dueFrom) < 0;
      }
      if (!earlier) return false;
      GlobalFree(held);
      held = found;
      return true;
    }
    pending_.push_back(found);
    return true;
  }

  void LoadMasters(const ToDoFindKey& key) {
    EachFound(kRepeatType, TODO_FND, &key, [&](HGLOBAL found) {
      LockedBlock block(found);
      auto* master = block.As<RepeatRecord>();
      if (master == nullptr) return false;
      if (master->repeatKind == kRepeatDailyToDo) {
        // Daily masters are listed here only when all to-dos are wanted; the current state gets
        // them from LoadDaily.
        if (filter_.state != kAllToDos) return false;
        lines_.push_back({util_.FormatRepeatToDoSortKey(master, kListCategoryMode) + "R", found});
        return true;
      }
      if (filter_.state == kCurrentToDos && CompareRecordDates(master->rangeStart, today_) > 0) return false;
      int occurrences = 0;
      HGLOBAL chosen = 0;
      struct {
        RecKey master;
        uint32_t zero;
      } series{master->key, 0};
      EachFound(kTodoType, REPT_FND, &series, [&](HGLOBAL occurrence) {
        ++occurrences;
        LockedBlock held(occurrence);
        const auto* todo = held.As<ToDoRecord>();
        if (todo == nullptr || !Visible(todo, filter_)) return false;
        if (chosen != 0) {
          LockedBlock best(chosen);
          // An earlier or equal start date displaces the occurrence chosen so far; that handle is
          // freed below, once its lock here has ended.
          if (CompareRecordDates(todo->dueFrom, best.As<ToDoRecord>()->dueFrom) > 0) return false;
        }
        if (chosen != 0) GlobalFree(chosen);
        chosen = occurrence;
        return true;
      });
      // A master without occurrences is left out; it is not this list's to delete.
      if (occurrences == 0 || chosen == 0) {
        if (chosen != 0) GlobalFree(chosen);
        return false;
      }
      bool listed = false;
      {
        LockedBlock best(chosen);
        const auto* next = best.As<ToDoRecord>();
        bool before2032 = next->dueFrom.year < 2032;
        bool late = ToDoDueMoment(next) < now_;
        // For the overdue state the earliest occurrence decides: if it is not late, the master is
        // left out.
        if (before2032 && (filter_.state != kOverdueToDos || late)) {
          // The dates go into this block only, before the sort key is made from it; the stored
          // master is not rewritten here.
          master->firstDate = next->dueFrom;
          master->secondDate = next->dueTo;
          listed = true;
        }
      }
      GlobalFree(chosen);
      if (!listed) return false;
      DropPendingOf(master->key);
      lines_.push_back({util_.FormatRepeatToDoSortKey(master, kListCategoryMode) + "R", found});
      return true;
    });
  }

  void DropPendingOf(const RecKey& masterKey) {
    // Offer holds at most one occurrence per master, so the search ends at the first match.
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      bool same;
      {
        LockedBlock block(*it);
        const auto* todo = block.As<ToDoRecord>();
        same = todo != nullptr && SameKey(todo->repeatKey, masterKey);
      }
      if (same) {
        GlobalFree(*it);
        pending_.erase(it);
        return;
      }
    }
  }

  void LoadPending() {
    for (HGLOBAL occurrence : pending_) {
      RecordDate from{}, to{};
      RecKey masterKey{};
      {
        LockedBlock block(occurrence);
        const auto* todo = block.As<ToDoRecord>();
        // Skipped handles stay in the pending list, which Run frees at its end.
        if (todo == nullptr || !Visible(todo, filter_)) continue;
        from = todo->dueFrom;
        to = todo->dueTo;
        masterKey = todo->repeatKey;
      }
      HGLOBAL master = ReadDBRecord(kRepeatType, &masterKey);
      if (master == 0) continue;
      CString text;
      {
        LockedBlock block(master);
        if (auto* record = block.As<RepeatRecord>()) {
          record->firstDate = from;
          record->secondDate = to;
          text = util_.FormatRepeatToDoSortKey(record, kListCategoryMode) + "R";
        }
      }
      if (text.IsEmpty()) {
        GlobalFree(master);
        continue;
      }
      lines_.push_back({text, master});
    }
  }

  void LoadDaily(HGLOBAL divisions) {
    DailyToDoFindKey key = MakeDailyToDoFindKey(filter_, divisions);
    EachFound(kRepeatType, RETD_FND, &key, [&](HGLOBAL found) {
      LockedBlock block(found);
      const auto* master = block.As<RepeatRecord>();
      if (master == nullptr || !DailyListedNow(master)) return false;
      lines_.push_back({util_.FormatRepeatToDoSortKey(master, kListCategoryMode) + "R", found});
      return true;
    });
  }

  bool DailyListedNow(const RepeatRecord* master) {
    CalendarDate first = ToCalendarDate(master->rangeStart);
    CalendarDate last = ToCalendarDate(master->rangeEnd);
    if (!HasDate(master->rangeStart)) return false;
    time_t start = LocalMidnightOf(first);
    // The last day counts up to its midnight plus 86399 seconds; without an end date the range
    // ends at now, so the end excludes nothing.
    time_t end = HasDate(master->rangeEnd) ? LocalMidnightOf(last) + 24 * 3600 - 1 : now_;
    if (start < 0 || now_ < start || now_ > end) return false;
    if (!HasTime(master->startTime)) return true;
    // A due time of 17:30 lasts to 17:30:59, which agrees with the mark set for 17:31.
    time_t deadline = LocalMidnightOf(ToCalendarDate(today_)) + master->endTime.hour * 3600 + master->endTime.minute * 60 + 59;
    MarkDueMinute(master->endTime, now_, marks_);
    return filter_.hidden || deadline >= now_;
  }

  ToDoFilter filter_;
  time_t now_;
  uint32_t* marks_;
  RecordDate today_{};
  CRecordUtil util_;
  CLiveLinks links_;
  std::vector<HGLOBAL> pending_;
  std::vector<ToDoListLine> lines_;
};

}  // namespace

std::vector<ToDoListLine> CToDoListLoader::Load(const ToDoFilter& filter, time_t now, uint32_t* minuteMarks) {
  return Reload(filter, now, minuteMarks).Run();
}

void FreeToDoListLines(std::vector<ToDoListLine>* lines) {
  // Lines whose record was set to 0 have handed it over and are passed by.
  for (ToDoListLine& line : *lines) {
    if (line.record != 0) GlobalFree(line.record);
  }
  lines->clear();
}
