// The record clipboard between two processes: a schedule copied by the module in one is pasted
// by the module in the other as a new record equal to it but for its key; a block of the
// wrong size from another program is refused; a paste keeps one step of undo, and a period
// that would end after 2031 is not pasted.
#include <gtest/gtest.h>

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "platform/base/global_memory.h"
#include "platform/ui/clipboard.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/child_process.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"

namespace {

std::vector<StoredEntry> AllOf(int16_t type) { return AllEntriesOf(type); }

class RecordClipboardTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    // The other process's data file, with the schedule to copy; this process then works on a
    // new file of its own.
    source_ = WriteEntry(kScheduleType, {2025, 2, 10}, "仕入先との商談", {13, 0}, {14, 30});
    ASSERT_FALSE(source_.empty());
    Save();
    ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
    ASSERT_TRUE(TerminateDBFile());
    ASSERT_TRUE(InitDBFile(0));
    ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100));
    ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1);
    module_ = std::make_unique<HostedModule>();
    module_->Start();
    module_->SetCurrentDate(2025, 2, 10);
    module_->ShowScheduleView(0);
  }
  void TearDown() override {
    module_.reset();
    NewDataFileTest::TearDown();
  }
  void PasteOnTheDayScreen() {
    SetFocus(module_->VisiblePanel());
    module_->Command(kPasteCommand);
  }

  StoredEntry source_;
  std::unique_ptr<HostedModule> module_;
};

TEST_F(RecordClipboardTest, AScheduleCopiedInOneProcessIsPastedInTheOtherAsANewRecord) {
  ChildProcess peer("schedule_module_helper", {"schedule_clipboard_peer", path_});
  ASSERT_EQ(peer.ReadLine(20000), "ready");
  peer.WriteLine("copy 2025 2 10");
  ASSERT_EQ(peer.ReadLine(20000), "copied");
  // Only the record's own format is on the clipboard, no text beside it.
  EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatA("CF_VRNSCJL4")));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(CountClipboardFormats(), 1);

  PasteOnTheDayScreen();
  std::vector<StoredEntry> pasted = AllOf(kScheduleType);
  ASSERT_EQ(pasted.size(), 1u);
  const StoredEntry& copy = pasted[0];
  ASSERT_EQ(copy.size(), source_.size());
  EXPECT_FALSE(SameKey(copy.key(), RecKey{}));
  // Equal but for the key and the update time and user the data library stamps on writing.
  const size_t stamp = offsetof(ScheduleRecord, trailer) + offsetof(EntryTrailer, updateTime);
  EXPECT_EQ(std::memcmp(copy.data() + sizeof(RecKey), source_.data() + sizeof(RecKey), stamp - sizeof(RecKey)), 0);
  const size_t after = stamp + 8;
  EXPECT_EQ(std::memcmp(copy.data() + after, source_.data() + after, copy.size() - after), 0);
  EXPECT_EQ(module_->alarmUpdates.back(), 1u);

  // The paste is one step of undo.
  module_->Command(kUndoCommand);
  EXPECT_TRUE(AllOf(kScheduleType).empty());

  // Pasted on another day, the record moves to it.
  module_->SetCurrentDate(2025, 2, 12);
  module_->ShowScheduleView(0);
  PasteOnTheDayScreen();
  pasted = AllOf(kScheduleType);
  ASSERT_EQ(pasted.size(), 1u);
  EXPECT_EQ(pasted[0].As<ScheduleRecord>()->date, (RecordDate{2025, 2, 12}));
  EXPECT_STREQ(pasted[0].subject(), "仕入先との商談");
  peer.WriteLine("quit");
  EXPECT_EQ(peer.Wait(20000), 0);
}

TEST_F(RecordClipboardTest, AForeignBlockOfTheWrongSizeIsRefused) {
  ChildProcess peer("schedule_module_helper", {"schedule_clipboard_peer", path_});
  ASSERT_EQ(peer.ReadLine(20000), "ready");
  // Shorter than a schedule, a fixed part with no end to its subject, and far too long.
  for (int size : {40, 200, 5000}) {
    peer.WriteLine("foreign " + std::to_string(size));
    ASSERT_EQ(peer.ReadLine(20000), "put");
    PasteOnTheDayScreen();
    EXPECT_TRUE(AllOf(kScheduleType).empty()) << size;
  }
  peer.WriteLine("quit");
  EXPECT_EQ(peer.Wait(20000), 0);
}

TEST_F(RecordClipboardTest, APeriodThatWouldEndAfter2031IsNotPasted) {
  StoredEntry period = WriteEntry(kPeriodScheduleType, {2025, 4, 1}, "三日間の研修");
  ASSERT_FALSE(period.empty());
  period.As<PeriodScheduleRecord>()->endDate = {2025, 4, 3};
  // Put on the clipboard as the copy command puts it.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, period.size());
  std::memcpy(GlobalLock(block), period.data(), period.size());
  GlobalUnlock(block);
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  ASSERT_NE(SetClipboardData(RegisterClipboardFormatA("CF_VRNEVNT4"), block), 0u);
  CloseClipboard();
  module_->SetCurrentDate(2031, 12, 30);
  module_->ShowScheduleView(0);
  PasteOnTheDayScreen();
  EXPECT_EQ(AllOf(kPeriodScheduleType).size(), 1u);  // only the one written above
  module_->SetCurrentDate(2031, 12, 29);
  module_->ShowScheduleView(0);
  PasteOnTheDayScreen();
  std::vector<StoredEntry> periods = AllOf(kPeriodScheduleType);
  ASSERT_EQ(periods.size(), 2u);
  EXPECT_EQ(periods[1].As<PeriodScheduleRecord>()->endDate, (RecordDate{2031, 12, 31}));
}

}  // namespace
