// Addresses copied in one running main program are pasted in another, each a process of its own
// on its own data file and folders: the pasted address gets a key of the second file, keeps its
// phones of every type and its birthday, and its history, picture, joint names and birthday
// entry follow it there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "address/data/address_clipboard.h"
#include "address/entry/birthday_sync.h"
#include "address/frame/address_commands.h"
#include "address/frame/frame_layout.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "data/store/find_keys.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/native_path.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/ui.h"
#include "testsupport/address_test_support.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/main_program_run.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/stored_addresses.h"
#include "testsupport/wait_for.h"
#include "util/memo/memo_record.h"
#include "util/records/address_record.h"
#include "util/records/entry_records.h"
#include "util/records/found_records.h"
#include "util/records/joint_name_record.h"
#include "util/records/link_pairs.h"
#include "util/records/prefs_tables.h"

namespace {

// A data file that opens on the address book with the named addresses; with `companions` the
// first one has a history row, a log entry, a picture and six joint names.
std::string MakeDataFile(const std::string& folder, const char* file, const std::vector<const char*>& names,
                         bool companions) {
  std::string path = folder + "/" + NativePath(file);
  EXPECT_TRUE(InitDBFile(0));
  EXPECT_TRUE(CreateDBFile(-1, nullptr, 0, 0, 0));
  EXPECT_EQ(OpenDBFile(-1, nullptr, 1, 0, 0, 0), 1);
  for (size_t i = 0; i < names.size(); ++i) {
    AddressRecord record = Address(kPersonDivision, names[i], "ｱ");
    StoreAddress(&record);
    if (i != 0 || !companions) continue;
    // Phones of several types at home and at work, and a birthday with its entry.
    LockedBlock<const TelTypeItem> types = TelTypeTable(Prefs());
    EXPECT_GE(types.size(), 4u);
    for (size_t slot = 0; slot < 4 && slot < types.size(); ++slot) {
      std::snprintf(record.phones[slot], sizeof record.phones[slot], "03-1234-%04zu", slot);
      record.phoneTypes[slot] = int32_t(types[slot].key);
      std::snprintf(record.workPhones[slot], sizeof record.workPhones[slot], "06-9876-%04zu", slot);
      record.workPhoneTypes[slot] = int32_t(types[types.size() - 1 - slot].key);
    }
    record.birthday = {1950, 5, 3};
    EXPECT_EQ(RewriteDBRecord(kAddressType, &record, sizeof record), 1);
    EXPECT_EQ(CBirthdaySync().AddBirthdayToSchedule(record), 1);
    StoreHistory(record.key, kIssueHistoryRow, 2020);
    StoreHistory(record.key, kLogEntry, 2021);
    StorePicture(record.key, 500);
    StoreJointNames(record.key, 6);
  }
  Prefs().addressDivisionFlags = 0x1111;
  Prefs().activeFunction = kAddressFunction;
  SetFileDirty(99, 1);
  EXPECT_TRUE(SaveDBFile(99, SystemPath(path).c_str(), 0, 0, 0));
  CloseDBFile(99, 1, 0, 0, 0);
  TerminateDBFile();
  return path;
}

TEST(AddressClipboardAcrossPrograms, ACopyInOneProgramPastesInAnotherUnderNewKeys) {
  ScratchFolder scratch;
  // The records' update times, in this process and in the programs, are those of every run.
  FixedClock clock("2026-06-10 12:00");
  ScopedVariables variables;
  variables.Set("VRN_CLOCK", "2026-06-10 12:00");
  std::string from = MakeDataFile(scratch.path(), "送り元.VR4", {"山田太郎"}, true);
  std::string to = MakeDataFile(scratch.path(), "送り先.VR4", {"青木花子", "佐藤一郎", "鈴木次郎"}, false);
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  CloseClipboard();
  const UINT addressFormat = RegisterClipboardFormatA(kAddressClipFormat);

  // The first program copies its one address, the current row.
  RunMainProgram(from, "address_copy_program.png", [&](HWND frame) {
    SendMessageA(frame, WM_COMMAND, kCopyCommand, 0);
    EXPECT_TRUE(WaitFor([&] { return IsClipboardFormatAvailable(addressFormat) != FALSE; }, std::chrono::seconds(20)));
  });
  for (const char* format : {kHistoryClipFormat, kPictureClipFormat, kJointNameClipFormat, kBirthdayClipFormat})
    EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatA(format))) << format;
  AddressRecord copiedRecord{};
  ASSERT_TRUE(OpenClipboard(0));
  if (HANDLE block = GetClipboardData(addressFormat); block != 0 && GlobalSize(block) == sizeof(AddressRecord)) {
    const std::vector<AddressRecord> held = CopyOfBlock<AddressRecord>(block, 1);
    copiedRecord = held.at(0);
  }
  CloseClipboard();
  const RecKey copied = copiedRecord.key;
  ASSERT_NE(copied.word[1], 0u);
  ASSERT_EQ(copiedRecord.birthday.year, 1950);

  // The second pastes it and saves its file when it is closed.
  std::string answers = scratch.Path("answers");
  std::ofstream(answers) << "6\n";
  setenv("VRN_ANSWER_SCRIPT", answers.c_str(), 1);
  RunMainProgram(to, "address_paste_program.png", [&](HWND frame) { SendMessageA(frame, WM_COMMAND, kPasteCommand, 0); });
  unsetenv("VRN_ANSWER_SCRIPT");
  std::ifstream asked(answers + ".asked");
  std::string question((std::istreambuf_iterator<char>(asked)), std::istreambuf_iterator<char>());
  // The file of questions is UTF-8: the one question is whether to save.
  EXPECT_NE(question.find(reinterpret_cast<const char*>(u8"保存しますか")), std::string::npos) << question;
  EXPECT_EQ(std::count(question.begin(), question.end(), '\n'), 1) << question;

  ASSERT_TRUE(InitDBFile(0));
  ASSERT_EQ(OpenDBFile(99, SystemPath(to).c_str(), 1, 0, 0, 0), 1);
  std::vector<RecordBytes> addresses = FindAllRecords(kAddressType, RKEY_FND, nullptr);
  AddressRecord pastedRecord{};
  for (const RecordBytes& address : addresses)
    if (std::strcmp(reinterpret_cast<const char*>(address.data()) + offsetof(AddressRecord, name), "山田太郎") == 0 &&
        address.size() == sizeof pastedRecord)
      std::memcpy(&pastedRecord, address.data(), sizeof pastedRecord);
  const RecKey pasted = pastedRecord.key;
  EXPECT_EQ(addresses.size(), 4u);
  EXPECT_NE(pasted.word[1], 0u);
  EXPECT_FALSE(SameKey(pasted, copied));
  // Every phone with its type, home and work, and the birthday, byte for byte.
  EXPECT_EQ(std::memcmp(pastedRecord.phones, copiedRecord.phones, sizeof copiedRecord.phones), 0);
  EXPECT_EQ(std::memcmp(pastedRecord.phoneTypes, copiedRecord.phoneTypes, sizeof copiedRecord.phoneTypes), 0);
  EXPECT_EQ(std::memcmp(pastedRecord.workPhones, copiedRecord.workPhones, sizeof copiedRecord.workPhones), 0);
  EXPECT_EQ(std::memcmp(pastedRecord.workPhoneTypes, copiedRecord.workPhoneTypes, sizeof copiedRecord.workPhoneTypes), 0);
  EXPECT_NE(pastedRecord.phoneTypes[3], pastedRecord.phoneTypes[0]);
  EXPECT_EQ(std::memcmp(&pastedRecord.birthday, &copiedRecord.birthday, sizeof copiedRecord.birthday), 0);
  // The birthday entry, made in the second file for the new key: one master, its entries from
  // 1988 to 2031 and the link pair.
  std::vector<RecordBytes> masters = FindAllRecords(kRepeatType, RKEY_FND, nullptr);
  ASSERT_EQ(masters.size(), 1u);
  EXPECT_STREQ(reinterpret_cast<const char*>(masters[0].data()) + offsetof(RepeatRecord, subject), "山田太郎 誕生日");
  EXPECT_EQ(FindAllRecords(kScheduleType, RKEY_FND, nullptr).size(), 44u);
  const RecKey master = KeyOf(masters[0]);
  EXPECT_EQ(FindLinks({kAddressType, pasted, kRepeatType, RecKey{}}).size(), 1u);
  EXPECT_EQ(FindLinks({kRepeatType, master, kAddressType, pasted}).size(), 1u);
  EXPECT_TRUE(FindLinks({kAddressType, copied, kRepeatType, RecKey{}}).empty());
  for (auto [type, count] : {std::pair{kHistoryType, 2u}, std::pair{kPictureType, 1u}, std::pair{kJointNamesType, 1u}}) {
    std::vector<RecordBytes> parts = FindAllRecords(static_cast<int16_t>(type), RKEY_FND, nullptr);
    ASSERT_EQ(parts.size(), count) << type;
    for (const RecordBytes& part : parts) EXPECT_TRUE(SameKey(AddressKeyOf(part), pasted)) << type;
  }
  RecordBytes joint = FindAllRecords(kJointNamesType, RKEY_FND, nullptr)[0];
  JointNameRecord read;
  ASSERT_EQ(ReadJointNameRecord(joint.data(), joint.size(), &read), JointNameRead::kWhole);
  EXPECT_EQ(read.head.count, 6);
  EXPECT_STREQ(read.slots[5].name, "連名6");
  CloseDBFile(99, 1, 0, 0, 0);
  TerminateDBFile();
}

}  // namespace
