/*
 * Applies a quick command to a to-do and stores the result. RunToDoCommand works on a fresh copy
 * read by key, not on the record it is given; ApplyToDoCommand alters that copy in memory, and the
 * rewrite, the undo copy and the notifications follow only if it accepted the command.
 */
#include "schedule/view/todo_commands.h"

#include "data/store/pda_marks.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "schedule/view/group_access.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"
#include "util/main_frame_requests.h"

namespace {

// The change that the data library's synchronisation records mark for the PDA links.
constexpr int16_t kSynchroChangedRecord = 4;
// What WM_MAIN_UPDATEALARM says changed.
constexpr WPARAM kToDosChanged = 4;

}  // namespace

bool ApplyToDoCommand(UINT id, ToDoRecord* todo, time_t now) {
  const RecordDate today = ToRecordDate(LocalDateOf(now));
  switch (id) {
    case ID_TODO_FINISH:
      if (todo->finished != 0) return false;
      todo->finished = 1;
      // A finished to-do takes one of two states, depending on its own hide setting.
      todo->state = todo->hideWhenFinished != 0 ? kToDoFinishedHidden : kToDoFinished;
      todo->stateDate = today;
      break;
    case ID_TODO_REOPEN: {
      if (todo->finished == 0) return false;
      todo->finished = 0;
      todo->state = kToDoOpen;
      todo->stateDate = todo->dueFrom;
      // Without an end date the start day counts as due. Due on 10 May and reopened on 12 May with
      // hideWhenOverdue 1, the to-do gets the hidden state dated 10 May.
      const RecordDate due = HasDate(todo->dueTo) ? todo->dueTo : todo->dueFrom;
      if (CompareRecordDates(due, today) < 0 && todo->hideWhenOverdue == 1) {
        todo->state = kToDoOpenHiddenWhenOverdue;
        todo->stateDate = due;
      }
      break;
    }
    case ID_TODO_POSTPONE: {
      if (todo->finished != 0) return false;
      const RecordDate tomorrow = ToRecordDate(LocalDateOf(now + 86400));
      todo->dueFrom = tomorrow;
      // The end never precedes the new start: postponed on the 9th, an end on the 5th becomes the
      // 10th, while one on the 20th stays.
      if (HasDate(todo->dueTo) && CompareRecordDates(todo->dueTo, tomorrow) < 0) todo->dueTo = tomorrow;
      todo->state = kToDoOpen;
      todo->stateDate = tomorrow;
      break;
    }
    default:
      return false;
  }
  // Reached only by an accepted command; refusals return earlier with the record untouched.
  todo->repeatKey = RecKey{};
  return true;
}

int RunToDoCommand(UINT id, int kind, HGLOBAL record) {
  if (id < ID_TODO_FINISH || id > ID_TODO_POSTPONE) return 0;
  if (kind != kToDoItem) return 1;
  RecKey key{};
  {
    LockedBlock block(record);
    const auto* todo = block.As<ToDoRecord>();
    if (todo == nullptr) return 1;
    key = todo->key;
  }
  HGLOBAL fresh = ReadDBRecord(kTodoType, &key);
  if (fresh == 0) return 1;
  bool changed = false;
  {
    LockedBlock block(fresh);
    ToDoRecord* todo = block.As<ToDoRecord>();
    // The order matters: access is confirmed before the command may alter the copy.
    if (todo != nullptr && ConfirmGroupAccess(ViewFrameWindow(), todo->division) && ApplyToDoCommand(id, todo, ClockSeconds())) {
      changed = true;
      // The copy in `fresh` is already changed, so the undo state is read again from the store,
      // which must happen before the rewrite below.
      if (HGLOBAL unchanged = ReadDBRecord(kTodoType, &key)) {
        {
          LockedBlock kept(unchanged);
          GetViewHost().KeepToDoUndo(kept.data(), DWORD(kept.size()));
        }
        GlobalFree(unchanged);
      }
      SetSynchroInf(todo, kTodoType, 0, kSynchroChangedRecord, 0);
      todo->pdaOrigin = 0;
      RewriteDBRecord(kTodoType, todo, DWORD(block.size()));
    }
  }
  GlobalFree(fresh);
  if (!changed) return 1;
  BroadcastRecordsChanged();
  SendMessageA(ViewFrameWindow(), WM_MAIN_UPDATEALARM, kToDosChanged, 0);
  return 1;
}
