// Commands of the second processes of the tests of record writes between programs that share
// a data file: the PDA marks and the pending deletions that every write looks up, and a save.
#include <cstring>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "data/store/deletion_records.h"
#include "data/store/pda_marks.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/save_modes.h"
#include "platform/base/global_memory.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

namespace {

// The state of slot 0 of the synchronisation record of schedule entry `serial`, "none" without one.
std::string StampOf(DWORD serial) {
  RecKey key{{static_cast<DWORD>(kScheduleType), serial}};
  HGLOBAL block = ReadDBRecord(kSynchroType, &key);
  if (block == 0) return "none";
  SynchroRecord synchro{};
  std::memcpy(&synchro, GlobalLock(block), std::min<SIZE_T>(sizeof synchro, GlobalSize(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return std::to_string(synchro.slots[0].state);
}

}  // namespace

// Starts the library as program kind args[1], opens data file args[0] and answers "open"; then
// serves lines: "write <serial>" writes a schedule entry and answers its slot-0 stamp ("none"
// without a synchronisation record), "slot <PDA type>" puts the type into slot 0 of the PDA
// information record ("slot set"), "pending <serial>" stores a pending deletion of schedule
// entry <serial> ("pending"), "deletions" answers the number of pending deletions, "close"
// ("closed").
HELPER_COMMAND(write_session) {
  if (!InitDBFile(static_cast<int16_t>(std::stoi(args.at(1)))) ||
      OpenDBFile(kAllTypes, args.at(0).c_str(), 1, 0, 0, 100) != 1) {
    WriteParentLine("failed " + std::to_string(GetFileError()));
    return 1;
  }
  WriteParentLine("open");
  for (;;) {
    std::string line = ReadParentLine();
    if (line.rfind("write ", 0) == 0) {
      DWORD serial = static_cast<DWORD>(std::stoul(line.substr(6)));
      std::vector<char> record(FindRecordTypeAttr(kScheduleType)->fixedSize, 'x');
      RecKey key{{0, serial}};
      std::memcpy(record.data(), &key, sizeof key);
      if (WriteDBRecord(kScheduleType, record.data(), static_cast<DWORD>(record.size())) != 1) {
        WriteParentLine("failed " + std::to_string(GetFileError()));
        continue;
      }
      WriteParentLine(StampOf(serial));
    } else if (line.rfind("slot ", 0) == 0) {
      RecKey key{{0, 0}};
      HGLOBAL block = ReadDBRecord(kPdaInfoType, &key);
      PdaInfoRecord info{};
      if (block != 0) {
        std::memcpy(&info, GlobalLock(block), std::min<SIZE_T>(sizeof info, GlobalSize(block)));
        GlobalUnlock(block);
        GlobalFree(block);
      }
      info.slots[0].pdaType = static_cast<BYTE>(std::stoi(line.substr(5)));
      bool done = block != 0 ? RewriteDBRecord(kPdaInfoType, &info, sizeof info) == 1
                             : WriteDBRecord(kPdaInfoType, &info, sizeof info) == 1;
      WriteParentLine(done ? "slot set" : "failed " + std::to_string(GetFileError()));
    } else if (line.rfind("pending ", 0) == 0) {
      DWORD serial = static_cast<DWORD>(std::stoul(line.substr(8)));
      DeleteInfo info{};
      info.key = RecKey{{0, 900000 + serial}};
      info.deletedType = kScheduleType;
      info.deletedKey = RecKey{{0, serial}};
      bool done = WriteDBRecord(kDeleteInfoType, &info, sizeof info) == 1;
      WriteParentLine(done ? "pending" : "failed " + std::to_string(GetFileError()));
    } else if (line == "save") {
      // Compacting, which needs the working files alone.
      SetFastSaveMode(0);
      bool saved = SaveDBFile(kAllTypes, args.at(0).c_str(), 0, 0, 100) != 0;
      WriteParentLine(saved ? "saved" : "failed " + std::to_string(GetFileError()));
    } else if (line == "deletions") {
      WriteParentLine(std::to_string(GetDBRecCount(kDeleteInfoType, 0)));
    } else {
      CloseDBFile(kAllTypes, 1, 0, 0, 0);
      TerminateDBFile();
      WriteParentLine("closed");
      return 0;
    }
  }
}
