// What the frame object does for the view parts as their host: the undo store they fill and
// empty, and the entry dialog they open.
#include <cstring>

#include "platform/base/global_memory.h"
#include "data/core/record_type_numbers.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/module/sched_app.h"

namespace {

// A movable copy of a record, 0 when none can be made.
HGLOBAL CopyOf(const void* record, DWORD size) {
  if (record == nullptr || size == 0) return 0;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (copy == 0) return 0;
  void* bytes = GlobalLock(copy);
  if (bytes == nullptr) {
    GlobalFree(copy);
    return 0;
  }
  std::memcpy(bytes, record, size);
  GlobalUnlock(copy);
  return copy;
}

}  // namespace

void CMainWnd::KeepToDoUndo(const void* record, DWORD size) {
  SchedApp().FreeBuffers();
  SchedApp().m_undoToDo = CopyOf(record, size);
}

void CMainWnd::KeepRepeatUndo(const void* record, DWORD size) {
  SchedApp().FreeBuffers();
  SchedApp().m_undoRepeat = CopyOf(record, size);
}

void CMainWnd::KeepEntryUndo(int16_t type, const void* record, DWORD size) {
  CSchedApp& app = SchedApp();
  app.FreeBuffers();
  HGLOBAL* slot = type == kScheduleType         ? &app.m_undoSchedule
                  : type == kPeriodScheduleType ? &app.m_undoPeriod
                  : type == kTodoType           ? &app.m_undoToDo
                                                : nullptr;
  if (slot != nullptr) *slot = CopyOf(record, size);
}

void CMainWnd::KeepRemovedLinks(const std::vector<LinkRecord>& links) {
  auto& removed = SchedApp().m_removedLinks;
  removed.insert(removed.end(), links.begin(), links.end());
}

void CMainWnd::KeepNewToDo(const RecKey& key) {
  SchedApp().FreeBuffers();
  SchedApp().m_newToDo = key;
}

void CMainWnd::FreeBuffers() { SchedApp().FreeBuffers(); }

void CMainWnd::RunEntryDialog(int kind, HGLOBAL record) {
  // Kinds and record types share their numbers (a repeating to-do opens its master, type 4).
  if (kind < kScheduleType || kind > kRepeatType) return;
  if (record == 0) {
    RunScheduleEntryDialog(kind == kRepeatType ? kTodoType : kind, 0, SchedApp().GetCurrentDate());
    return;
  }
  // The screens reload when the dialog saves: it works on a copy of the stored record.
  HGLOBAL copy = ReadRecordBlock(int16_t(kind), KeyOfBlock(record));
  if (copy == 0) return;
  RunScheduleEntryDialog(kind, copy, SchedApp().GetCurrentDate());
  GlobalFree(copy);
}
