// What the module's frame keeps of printing from one print command to the next: the job's page
// object while a job runs, which kind it prints, and the values the print dialogs handed over.
#pragma once

#include "schedule/print/schedule_print_dlg.h"
#include "schedule/print/todo_print_dlg.h"

class CPrintPage;

inline constexpr int kSchedulePrintKind = 0;
inline constexpr int kToDoPrintKind = 1;

struct PrintState {
  CPrintPage* job = nullptr;  // from the preparation to the end of a job
  int kind = kSchedulePrintKind;
  int preview = 0;
  int copies = 1;  // the copies the module draws itself
  SchedulePrintJob schedule;
  ToDoPrintJob toDo;
};
