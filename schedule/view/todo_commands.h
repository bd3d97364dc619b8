// The to-do quick commands of the detail menu: finish, reopen and postpone to the next day,
// written to the stored record with one step of undo.
#pragma once

#include <ctime>

#include "platform/base/types.h"
#include "util/records/entry_records.h"

// Changes a to-do as the command says, at `now`; false when its state does not allow the
// command (finish a finished to-do, reopen an open one, postpone a finished one).
bool ApplyToDoCommand(UINT id, ToDoRecord* todo, time_t now);

// Runs command 34000 to 34002 on the to-do of kind 3 in `record`: the stored to-do is read
// afresh, changed, kept unchanged as the undo copy and rewritten, and the screens are told.
// 0 for another command, else 1 (also when nothing applied). A repeating to-do (kind 4) is
// the master of its occurrences and is not a to-do: nothing is changed.
int RunToDoCommand(UINT id, int kind, HGLOBAL record);
