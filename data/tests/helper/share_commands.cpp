// Commands of the second process of the tests that share a data file's working files.
#include <cstring>
#include <string>

#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/server/data_file_lock.h"
#include "data/store/loading_guard.h"
#include "data/store/open_file_registry.h"
#include "data/store/open_file_table.h"
#include "data/store/work_files.h"
#include "platform/base/files.h"
#include "platform/base/mutex_object.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"
#include "testsupport/scratch_folder.h"

namespace {

std::string WorkingRecordFile() {
  char rec[MAX_PATH];
  GetEngineFileNames(kScheduleType, nullptr, nullptr, rec, nullptr, FALSE, kWorkDataFile);
  return rec;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes, DWORD creation) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, creation, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return false;
  SetFilePointer(file, 0, nullptr, FILE_END);
  DWORD written = 0;
  bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return ok;
}

std::string ReadFileBytes(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return "";
  char buffer[256];
  DWORD read = 0;
  ReadFile(file, buffer, sizeof buffer, &read, nullptr);
  CloseHandle(file);
  return std::string(buffer, read);
}

// The open flow's registry and table steps: the table result, or -2 for a registry conflict.
int OpenShared(const char* path, char* prefix) {
  int locked = LockOpenFileInfo(path);
  int result = CheckOpenDuplicate(path, 1) != 0 ? -2 : CheckOpenFile(path, prefix, nullptr);
  if (result == 1 && CheckOpenDuplicate(path, 0) != 0) {
    CheckCloseFile(path);
    result = -2;
  }
  if (result == 0) ResetOpenFileInfo(Library().programKind, path);
  if (result >= 0) WriteOpenDuplicate(path, TRUE);
  if (locked) UnlockOpenFileInfo(path);
  return result;
}

// Builds the schedule type's working file under the loading guard; "built" or "joined".
std::string LoadScheduleType() {
  HANDLE guard = CheckTempLoading(kScheduleType, kDataFileKind);
  if (guard == 0) return "joined";
  WriteFileBytes(WorkingRecordFile(), "", CREATE_NEW);
  if (guard != kLoadingGuardFailed) {
    ReleaseMutex(guard);
    CloseHandle(guard);
  }
  return "built";
}

}  // namespace

// Registers an open of args[0] for window args[1] in the open-file table and makes the
// schedule working file of its prefix; answers "open <result> <prefix>", then closes on a line.
HELPER_COMMAND(open_table) {
  Library().ownerWindow = static_cast<HWND>(std::stoul(args.at(1), nullptr, 0));
  char prefix[16] = {};
  int result = CheckOpenFile(args.at(0).c_str(), prefix, nullptr);
  std::strcpy(Library().extension1, prefix);
  WriteFileBytes(WorkingRecordFile(), "records", CREATE_ALWAYS);
  WriteParentLine("open " + std::to_string(result) + " " + prefix);
  ReadParentLine();
  WriteParentLine("closed " + std::to_string(CheckCloseFile(args.at(0).c_str())));
  return 0;
}

// Opens data file args[0] as program kind args[1] with window args[2] and serves lines:
// "write <text>" and "read" under the data-file lock of the schedule type, "close".
HELPER_COMMAND(share_data_file) {
  const char* path = args.at(0).c_str();
  if (!InitDBFile(static_cast<int16_t>(std::stoi(args.at(1))))) {
    WriteParentLine("refused");
    return 1;
  }
  Library().ownerWindow = static_cast<HWND>(std::stoul(args.at(2), nullptr, 0));
  char prefix[16] = {};
  int result = OpenShared(path, prefix);
  if (result < 0) {
    WriteParentLine("open " + std::to_string(result));
    TerminateDBFile();
    return 1;
  }
  std::strcpy(Library().extension1, prefix);
  WriteParentLine("open " + std::to_string(result) + " " + prefix + " " + LoadScheduleType());
  for (;;) {
    std::string line = ReadParentLine();
    if (line.rfind("write ", 0) == 0) {
      if (!LockDBFile(kScheduleType)) {
        WriteParentLine("busy");
        continue;
      }
      WriteFileBytes(WorkingRecordFile(), line.substr(6), OPEN_EXISTING);
      UnlockDBFile(kScheduleType);
      WriteParentLine("written");
    } else if (line == "read") {
      if (!LockDBFile(kScheduleType)) {
        WriteParentLine("busy");
        continue;
      }
      std::string content = ReadFileBytes(WorkingRecordFile());
      UnlockDBFile(kScheduleType);
      WriteParentLine("read " + content);
    } else {
      int closed = CheckCloseFile(path);
      if (closed == 0) DeleteFileA(WorkingRecordFile().c_str());
      int locked = LockOpenFileInfo(path);
      WriteOpenDuplicate(path, FALSE);
      if (locked) UnlockOpenFileInfo(path);
      TerminateDBFile();
      WriteParentLine("closed " + std::to_string(closed));
      return 0;
    }
  }
}

// Takes the data-file lock args[1] of prefix args[0], answers "locked" or "refused", and
// releases it on a line.
HELPER_COMMAND(hold_data_lock) {
  std::strcpy(Library().extension1, args.at(0).c_str());
  int16_t number = static_cast<int16_t>(std::stoi(args.at(1)));
  if (!LockDBFile(number)) {
    WriteParentLine("refused");
    return 1;
  }
  WriteParentLine("locked");
  ReadParentLine();
  UnlockDBFile(number);
  WriteParentLine("released");
  return 0;
}

// Takes the loading guard of the schedule type for prefix args[0], answers "building",
// "ready" or "failed"; on a line builds the working file and releases the guard.
HELPER_COMMAND(hold_loading) {
  std::strcpy(Library().extension1, args.at(0).c_str());
  HANDLE guard = CheckTempLoading(kScheduleType, kDataFileKind);
  if (guard == 0 || guard == kLoadingGuardFailed) {
    WriteParentLine(guard == 0 ? "ready" : "failed");
    return 0;
  }
  WriteParentLine("building");
  ReadParentLine();
  WriteFileBytes(WorkingRecordFile(), "built", CREATE_NEW);
  ReleaseMutex(guard);
  CloseHandle(guard);
  WriteParentLine("built");
  return 0;
}

// Opens file args[0] for reading and writing, shared with nobody, answers "holding" or
// "failed", and closes it on a line (answering "released") unless it is killed first.
HELPER_COMMAND(hold_file_alone) {
  HANDLE file = CreateFileA(args.at(0).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, 0);
  if (file == INVALID_HANDLE_VALUE) {
    WriteParentLine("failed");
    return 1;
  }
  WriteParentLine("holding");
  ReadParentLine();
  CloseHandle(file);
  WriteParentLine("released");
  return 0;
}

// Holds the open-file table's key file (and its mutex) until a line comes or it is killed.
HELPER_COMMAND(hold_key_file) {
  HANDLE file = OpenKeyFile();
  WriteParentLine(file != 0 ? "holding" : "failed");
  ReadParentLine();
  CloseKeyFile(file);
  return 0;
}

// Takes the lock file of the data file args[0], answers "holding" or "failed", and gives it back
// on a line (answering "released") unless it is killed first.
HELPER_COMMAND(hold_lock_file) {
  if (!LockOpenFileInfo(args.at(0).c_str())) {
    WriteParentLine("failed");
    return 1;
  }
  WriteParentLine("holding");
  ReadParentLine();
  UnlockOpenFileInfo(args.at(0).c_str());
  WriteParentLine("released");
  return 0;
}

// Adds one to the number in file args[2] args[3] times, each time under the data-file lock
// args[1] of prefix args[0] taken and released again; answers "counted" or "refused".
HELPER_COMMAND(count_under_data_lock) {
  std::strcpy(Library().extension1, args.at(0).c_str());
  int16_t number = static_cast<int16_t>(std::stoi(args.at(1)));
  const std::string& counter = args.at(2);
  int turns = std::stoi(args.at(3));
  WriteParentLine("ready");
  ReadParentLine();
  for (int turn = 0; turn < turns; ++turn) {
    if (!LockDBFile(number)) {
      WriteParentLine("refused");
      return 1;
    }
    std::string text = ReadWholeFile(counter);
    WriteWholeFile(counter, std::to_string(std::stoi(text.empty() ? "0" : text) + 1));
    UnlockDBFile(number);
  }
  WriteParentLine("counted");
  return 0;
}
