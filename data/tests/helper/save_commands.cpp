// Commands of the second process of the tests that kill a program while it saves.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/store/data_file_ops.h"
#include "data/store/data_type_state.h"
#include "data/store/open_data_type.h"
#include "data/store/record_storage.h"
#include "data/store/save_modes.h"
#include "data/store/user_id_file.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

namespace {

bool AddToDo(DWORD serial) {
  std::vector<char> record(FindRecordTypeAttr(kTodoType)->fixedSize);
  for (size_t i = 8; i < record.size(); ++i) record[i] = static_cast<char>((i * 7 + serial * 13) % 251 + 1);
  RecKey key{{0, serial}};
  std::memcpy(record.data(), &key, sizeof key);
  if (OpenDataType(kTodoType, 1) != 1) return false;
  LONG position = 0;
  bool written = WriteEngineRecord(kTodoType, kDataFileTable, GetDataTypeState(kTodoType, kDataFileTable)->engineSlot,
                                   record.data(), static_cast<DWORD>(record.size()), &position) == 1;
  return ReleaseDataType(kTodoType, 1) == 1 && written;
}

}  // namespace

// Opens the data file args[0] for window args[1] with fast save args[2] and then, round after
// round until it is killed, adds one to-do and one user (numbered on from args[3]) and saves:
// "saving <n>" before the save of round n, "saved <n>" after it, "failed <n> <code>" when a
// step fails.
HELPER_COMMAND(save_loop) {
  SHORT version;
  IsamInit(&version);
  std::strcpy(Library().dataFileExtension, ".VR4");
  Library().ownerWindow = static_cast<HWND>(std::stoul(args.at(1), nullptr, 0));
  SetFastSaveMode(std::stoi(args.at(2)));
  if (OpenDBFile(kAllTypes, args.at(0).c_str(), 1, 0, 0, 100) != 1) {
    WriteParentLine("failed 0 " + std::to_string(GetFileError()));
    return 1;
  }
  WriteParentLine("ready");
  DWORD first = static_cast<DWORD>(std::stoul(args.at(3)));
  for (DWORD round = 1; round < 100000; ++round) {
    char name[32];
    std::snprintf(name, sizeof name, "user%lu", static_cast<unsigned long>(first + round));
    DWORD id = 0;
    if (!AddToDo(first + round) || AddUserID(1, name, &id) != 1) {
      WriteParentLine("failed " + std::to_string(round) + " " + std::to_string(GetFileError()));
      return 1;
    }
    WriteParentLine("saving " + std::to_string(round));
    if (!SaveDBFile(kAllTypes, args.at(0).c_str(), 0, 0, 100)) {
      WriteParentLine("failed " + std::to_string(round) + " " + std::to_string(GetFileError()));
      return 1;
    }
    WriteParentLine("saved " + std::to_string(round));
  }
  return 0;
}
