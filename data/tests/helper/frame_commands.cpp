// Commands of the second process of the library-start tests.
#include <string>

#include "data/library_frame.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

// Starts the library for the kind in args[0], reports "started" or "refused", and holds the
// start until the parent sends a line (or kills this process).
HELPER_COMMAND(hold_library) {
  int kind = std::stoi(args.at(0));
  if (!InitDBFile(static_cast<int16_t>(kind))) {
    WriteParentLine("refused");
    return 1;
  }
  WriteParentLine("started");
  ReadParentLine();
  WriteParentLine(TerminateDBFile() ? "ended" : "end failed");
  return 0;
}
