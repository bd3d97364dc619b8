// Second process of the file tests: opens one file and then obeys the test line by line.
//   files_session PATH ACCESS SHARE  ->  "open" or "error N", then per line:
//   "lock OFFSET LENGTH", "unlock OFFSET LENGTH", "read OFFSET COUNT", "aside" (stand aside),
//   "back" (take back, and check the name)  ->  "ok" or "error N"
//   "quit" (or end of input) ends the process.
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "testsupport/helper_command.h"
#include "testsupport/child_process.h"

namespace {

std::string Result(BOOL ok) { return ok ? "ok" : "error " + std::to_string(GetLastError()); }

DWORD Low(unsigned long long value) { return static_cast<DWORD>(value); }
DWORD High(unsigned long long value) { return static_cast<DWORD>(value >> 32); }

}  // namespace

HELPER_COMMAND(files_session) {
  if (args.size() != 3) return 2;
  DWORD access = static_cast<DWORD>(std::strtoul(args[1].c_str(), nullptr, 0));
  DWORD share = static_cast<DWORD>(std::strtoul(args[2].c_str(), nullptr, 0));
  HANDLE file = CreateFileA(args[0].c_str(), access, share, nullptr, OPEN_ALWAYS, 0, 0);
  if (file == INVALID_HANDLE_VALUE) {
    WriteParentLine("error " + std::to_string(GetLastError()));
    return 1;
  }
  WriteParentLine("open");
  for (;;) {
    std::istringstream line(ReadParentLine());
    std::string verb;
    unsigned long long offset = 0, count = 0;
    line >> verb >> offset >> count;
    if (verb == "lock") {
      WriteParentLine(Result(LockFile(file, Low(offset), High(offset), Low(count), High(count))));
    } else if (verb == "unlock") {
      WriteParentLine(Result(UnlockFile(file, Low(offset), High(offset), Low(count), High(count))));
    } else if (verb == "read") {
      LONG high = static_cast<LONG>(High(offset));
      SetFilePointer(file, static_cast<LONG>(Low(offset)), &high, FILE_BEGIN);
      std::string buffer(count, '\0');
      DWORD done = 0;
      WriteParentLine(
          Result(ReadFile(file, buffer.data(), static_cast<DWORD>(count), &done, nullptr)));
    } else if (verb == "aside") {
      WriteParentLine(Result(SetFileStandby(file, TRUE)));
    } else if (verb == "back") {
      BOOL back = SetFileStandby(file, FALSE);
      if (back && !IsFileStillNamed(file)) {
        SetFileStandby(file, TRUE);
        SetLastError(ERROR_FILE_NOT_FOUND);
        back = FALSE;
      }
      WriteParentLine(Result(back));
    } else {
      break;
    }
  }
  CloseHandle(file);
  return 0;
}
