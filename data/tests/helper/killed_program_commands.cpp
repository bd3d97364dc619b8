// Commands of the second processes of the tests that kill a program with its data file open:
// programs that start the library as the main program does, with the start-up repair.
#include <cstring>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "data/store/open_file_registry.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

namespace {

// Starts the library as the main program and opens data file `path`; false after answering
// "failed <code>".
bool StartAndOpen(const std::string& path) {
  if (!InitDBFile(0)) {
    WriteParentLine("failed start " + std::to_string(GetFileError()));
    return false;
  }
  if (OpenDBFile(kAllTypes, path.c_str(), 1, 0, 0, 100) != 1) {
    WriteParentLine("failed " + std::to_string(GetFileError()));
    TerminateDBFile();
    return false;
  }
  return true;
}

}  // namespace

// Opens data file args[0], adds a to-do of serial args[1] without saving it and answers
// "edited"; with args[2] "lock" it then holds the file's lock file, with "save" it saves once
// more in a loop; and waits to be killed.
HELPER_COMMAND(edit_data_file) {
  if (!StartAndOpen(args.at(0))) return 1;
  std::vector<char> todo(FindRecordTypeAttr(kTodoType)->fixedSize, 'x');
  RecKey key{{0, static_cast<DWORD>(std::stoul(args.at(1)))}};
  std::memcpy(todo.data(), &key, sizeof key);
  if (WriteDBRecord(kTodoType, todo.data(), static_cast<DWORD>(todo.size())) != 1) {
    WriteParentLine("failed write " + std::to_string(GetFileError()));
    return 1;
  }
  std::string then = args.size() > 2 ? args[2] : "";
  if (then == "lock" && !LockOpenFileInfo(args.at(0).c_str())) {
    WriteParentLine("failed lock");
    return 1;
  }
  WriteParentLine("edited " + std::string(Library().extension1));
  if (then == "save") {
    for (;;) SaveDBFile(kAllTypes, args.at(0).c_str(), 0, 0, 100);
  }
  ReadParentLine();
  return 0;
}

// Opens data file args[0] and answers "opened <to-dos>"; on a line closes it and answers
// "closed".
HELPER_COMMAND(count_todos) {
  if (!StartAndOpen(args.at(0))) return 1;
  WriteParentLine("opened " + std::to_string(GetDBRecCount(kTodoType, 0)));
  ReadParentLine();
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  WriteParentLine("closed");
  return 0;
}
