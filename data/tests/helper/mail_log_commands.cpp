// Commands of the second process of the mail-log tests.
#include <sstream>
#include <string>

#include "data/core/file_error.h"
#include "data/server/mail_log.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

// Works on the mail log args[0] as the parent's lines say, answering each line:
//   "open"                -> the log number, or "failed <code>"
//   "write <n> <prefix>"  -> "writing", then "written" after <n> messages "<prefix>-<i>"
//   "delete <key>"        -> "1" or "0"
//   "close"               -> the result of CloseMailLog, or "failed <code>"
//   "quit"                -> ends the process
HELPER_COMMAND(mail_log_session) {
  const std::string& path = args.at(0);
  int log = 0;
  for (;;) {
    std::istringstream line(ReadParentLine());
    std::string command;
    line >> command;
    if (command == "open") {
      log = OpenMailLog(path.c_str());
      WriteParentLine(log != 0 ? std::to_string(log) : "failed " + std::to_string(GetFileError()));
    } else if (command == "write") {
      int count = 0;
      std::string prefix;
      line >> count >> prefix;
      WriteParentLine("writing");
      bool ok = true;
      for (int i = 0; i < count && ok; ++i) {
        std::string text = prefix + "-" + std::to_string(i);
        ok = WriteMailLog(log, text.data(), static_cast<DWORD>(text.size())) != 0;
      }
      WriteParentLine(ok ? "written" : "failed " + std::to_string(GetFileError()));
    } else if (command == "delete") {
      DWORD key = 0;
      line >> key;
      WriteParentLine(DeleteMailLog(log, key) ? "1" : "0");
    } else if (command == "close") {
      int result = CloseMailLog(log);
      WriteParentLine(result != 0 ? std::to_string(result)
                                  : "failed " + std::to_string(GetFileError()));
    } else {
      return 0;
    }
  }
}
