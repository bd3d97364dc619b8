// What the shared view parts need of the module's frame object and application object: the
// host's frame window, the to-do postpone flag, the undo store and the entry dialog. The
// module's spine fills it in; without it the parts work against no frame and keep no undo.
#pragma once

#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "platform/ui/ui_types.h"
#include "schedule/records/link_list.h"

class ViewHost {
 public:
  virtual ~ViewHost() = default;
  // The host program's frame window that menus are owned by and commands are sent to.
  virtual HWND GetFrameWindow() = 0;
  // Whether "翌日に延期" of the last detail menu was enabled (1) or not (0).
  virtual void SetPostponeAllowed(int allowed) = 0;
  // Keeps an unchanged copy of a to-do (record type 3) as the one step of undo.
  virtual void KeepToDoUndo(const void* record, DWORD size) = 0;
  // The same for a repeating to-do's master (record type 4).
  virtual void KeepRepeatUndo(const void* record, DWORD size) = 0;
  // Empties the undo store and keeps an unchanged copy of a schedule, period schedule or to-do
  // (record types 1 to 3) as its one step.
  virtual void KeepEntryUndo(int16_t type, const void* record, DWORD size) = 0;
  // Makes links removed with the kept record part of the same step: undo writes them back.
  virtual void KeepRemovedLinks(const std::vector<LinkRecord>& links) = 0;
  // Keeps the key of a to-do just written, which undo deletes.
  virtual void KeepNewToDo(const RecKey& key) = 0;
  // Empties the undo store.
  virtual void FreeBuffers() = 0;
  // Runs the entry dialog modally on a record of kind 1 to 4 (0 for a new entry).
  virtual void RunEntryDialog(int kind, HGLOBAL record) = 0;
  // Runs the entry dialog for a new entry of kind 1 to 3 on today, owned by `parent`, without
  // its Add button; the saved entry becomes the target of `link`. TRUE when one was saved.
  virtual BOOL RunNewLinkedEntry(int, struct LinkRecord*, class CWnd*) { return FALSE; }
};

// Makes `host` the one the parts use (null: none); it must outlive its use.
void SetViewHost(ViewHost* host);
// The host that was set, or one that does nothing and has no frame window.
ViewHost& GetViewHost();
// The host's frame window; 0 without one.
HWND ViewFrameWindow();

// The records-changed broadcast: under the wait cursor, WM_NULL with both parameters 0 to
// every descendant of the frame window, so that every shown view reloads.
void BroadcastRecordsChanged();
