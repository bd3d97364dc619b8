// Commands of the second process in the engine's cross-process tests.
#include <string>

#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"
#include "testsupport/helper_command.h"
#include "testsupport/child_process.h"

// hold_lock FILE OFFSET: locks one byte and answers "locked" (or the code); holds it until the
// line "release", then unlocks and answers "released".
HELPER_COMMAND(hold_lock) {
  IsamHandleInit();
  SHORT slot;
  if (IsamOpenFile(args.at(0).c_str(), kIsamWrite, &slot)) {
    WriteParentLine(std::to_string(IsamResult()));
    return 1;
  }
  DWORD offset = static_cast<DWORD>(std::stoul(args.at(1)));
  SHORT code = IsamLockRegion(slot, offset, 1);
  WriteParentLine(code ? std::to_string(code) : "locked");
  if (ReadParentLine() != "release") return 1;
  code = IsamUnlockRegion(slot, offset, 1);
  WriteParentLine(code ? std::to_string(code) : "released");
  IsamCloseHandle(slot);
  return 0;
}

// try_lock FILE OFFSET: tries to lock one byte and answers the code (0 when it got it).
HELPER_COMMAND(try_lock) {
  IsamHandleInit();
  SHORT slot;
  if (IsamOpenFile(args.at(0).c_str(), kIsamWrite, &slot)) {
    WriteParentLine(std::to_string(IsamResult()));
    return 1;
  }
  SHORT code = IsamLockRegion(slot, static_cast<DWORD>(std::stoul(args.at(1))), 1);
  WriteParentLine(std::to_string(code));
  IsamCloseHandle(slot);
  return 0;
}

// hold_exclusive FILE: opens the file exclusively, answers "open" and holds it until a line.
HELPER_COMMAND(hold_exclusive) {
  IsamHandleInit();
  SHORT slot;
  if (IsamOpenFile(args.at(0).c_str(), kIsamWrite | kIsamExclusive, &slot)) {
    WriteParentLine(std::to_string(IsamResult()));
    return 1;
  }
  WriteParentLine("open");
  ReadParentLine();
  IsamCloseHandle(slot);
  return 0;
}
