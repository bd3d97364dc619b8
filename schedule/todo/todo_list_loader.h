// The lines of the to-do list for the filters of the data-file preferences: one-time to-dos,
// repeating to-dos shown through their masters with the dates of their next occurrence, and
// the daily repeating to-dos of now. A reload only reads: it never deletes a record.
#pragma once

#include <ctime>
#include <vector>

#include "platform/afx/afx.h"
#include "schedule/todo/todo_find_keys.h"

struct ToDoListLine {
  CString text;    // the sort key, with "L" (linked to-do) or "R" (repeating to-do)
  HGLOBAL record;  // the to-do, or the master of a repeating to-do; owned by the caller
};

class CToDoListLoader {
 public:
  // The lines at `now`; the minutes at which the list must be read again (a due time still to
  // come) are marked in `minuteMarks` (kMinuteMarkWords dwords).
  std::vector<ToDoListLine> Load(const ToDoFilter& filter, time_t now, uint32_t* minuteMarks);
};

// Frees the records of lines that were not handed to a list.
void FreeToDoListLines(std::vector<ToDoListLine>* lines);
