// The second process of the cross-process tests of logical files.
#include <string>

#include "data/engine/logical_file.h"
#include "data/engine/isam_os.h"
#include "data/engine/records.h"
#include "data/engine/tests/two_process_support.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

// session BASE: opens the logical file shared and writable, answers "open" (or the code), then
// for each line answers 0 or the engine's code: "write N" adds record N, "writes N M" adds
// records N to M - 1, "rewrite N" fills it with 'w' after its keys, "delete N" deletes it, "lock N" makes it current with its lock,
// "unlock" gives the lock back, "find N" makes it current; "quit" closes the file.
HELPER_COMMAND(session) {
  SHORT version;
  SHORT slot;
  if (IsamInit(&version) || IsamOpen(args.at(0).c_str(), kIsamWrite, &slot)) {
    WriteParentLine(std::to_string(IsamErrorCode()));
    return 1;
  }
  WriteParentLine("open");
  for (;;) {
    std::string line = ReadParentLine();
    std::string command = line.substr(0, line.find(' '));
    int n = command.size() < line.size() ? std::stoi(line.substr(command.size() + 1)) : 0;
    SHORT code = 0;
    if (command == "write") {
      code = WriteShared(slot, n);
    } else if (command == "writes") {
      int end = std::stoi(line.substr(line.rfind(' ') + 1));
      for (int id = n; id < end && !code; ++id) code = WriteShared(slot, id);
    } else if (command == "rewrite") {
      code = RewriteShared(slot, n, 'w');
    } else if (command == "delete") {
      code = DeleteShared(slot, n);
    } else if (command == "lock") {
      code = FindShared(slot, n, 1);
    } else if (command == "unlock") {
      IsamUnlockCurrent(slot);
    } else if (command == "find") {
      code = FindShared(slot, n, 0);
    } else {
      break;
    }
    WriteParentLine(std::to_string(code));
  }
  IsamClose(slot);
  return 0;
}
