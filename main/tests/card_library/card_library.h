// What the tests' card and run-procedure library keeps of its calls, and how a test sets its
// answers. The test holds the library loaded, so that what it keeps outlives the frame's
// loading and letting go of it.
#pragma once

#include "platform/ui/ui_types.h"

struct CardLibraryCalls {
  int reads;
  int writes;
  int runs;
  BOOL frameEnabledInRun;  // as the last run found the frame
  int fixedReads;          // ReadCard and WriteCard, the exports of the fixed card library
  int fixedWrites;
};

// CardRead and ReadCard answer `readFlags`; DLLRunProc answers `runResult` and, when `again` is not 0,
// chooses that command of the frame once more while it runs.
using SetCardLibraryAnswersProc = void (*)(LRESULT readFlags, LRESULT runResult, UINT again);
using GetCardLibraryCallsProc = CardLibraryCalls (*)();
