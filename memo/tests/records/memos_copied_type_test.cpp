// A pasted memo's synchronisation record is looked up under the memo record type: an address's
// record with the same serial is neither taken for it nor changed.
#include <gtest/gtest.h>

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/pda_marks.h"
#include "memo/records/memos_copied.h"
#include "memo/tests/records/memo_file.h"
#include "util/record_change_set.h"

namespace {

using MemosCopiedTypeTest = MemoFileTest;

SynchroRecord SynchroOf(int16_t type, const RecKey& record, int32_t slots) {
  SynchroRecord synchro{};
  synchro.key = RecKey{{DWORD(type), record.word[1]}};
  synchro.recordType = type;
  std::memcpy(&synchro.recordKey, &record, sizeof record);
  synchro.slotCount = slots;
  for (int32_t slot = 0; slot < slots; ++slot) synchro.slots[slot] = {0, 7 + slot};
  return synchro;
}

TEST_F(MemosCopiedTypeTest, TheAddressSynchronisationOfTheSameSerialIsNotTheMemos) {
  RecKey original = NewMemo(1, RecKey{}, "元"), pasted = NewMemo(1, RecKey{}, "写し");
  SynchroRecord memo = SynchroOf(kMemoType, original, 3);
  ASSERT_EQ(WriteDBRecord(kSynchroType, &memo, sizeof memo), kRecordDone);
  // An address's synchronisation record under the pasted memo's serial.
  SynchroRecord address = SynchroOf(kAddressType, pasted, 1);
  ASSERT_EQ(WriteDBRecord(kSynchroType, &address, sizeof address), kRecordDone);
  const std::vector<char> addressBefore = ReadStoredRecord(kSynchroType, RecKey{{DWORD(kAddressType), pasted.word[1]}});
  const std::vector<char> memoBefore = ReadStoredRecord(kSynchroType, RecKey{{DWORD(kMemoType), original.word[1]}});
  ASSERT_FALSE(addressBefore.empty());
  EXPECT_EQ(MarkMemosCopied(original, pasted), kRecordFailed) << "the pasted memo has none of its own";
  EXPECT_EQ(ReadStoredRecord(kSynchroType, RecKey{{DWORD(kAddressType), pasted.word[1]}}), addressBefore);
  EXPECT_EQ(ReadStoredRecord(kSynchroType, RecKey{{DWORD(kMemoType), original.word[1]}}), memoBefore);
}

}  // namespace
