#include "main/dialogs/tests/pda_sync_fixture.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "main/module_entry.h"
#include "util/memo/memo_chain.h"
#include "util/memo/memo_record.h"

namespace {

FunctionDefRecord Link(const char* caption, const char* file, uint16_t type, const char* menu, int32_t flag, uint16_t id) {
  FunctionDefRecord link = Definition(caption, file, type, kOnDemandKind, menu, "", flag);
  link.id = id;
  return link;
}

void InstallSlots(std::initializer_list<int16_t> types) {
  RecordBytes stored = ReadRecord(kPdaInfoType, RecKey{});
  PdaInfoRecord info{};
  if (stored.size() >= sizeof info) std::memcpy(&info, stored.data(), sizeof info);
  info.slotCount = kPdaSlotCount;
  int slot = 0;
  for (int16_t type : types) info.slots[slot++] = PdaSlot{BYTE(type), BYTE('a' + type), 0};
  if (stored.empty()) {
    ASSERT_EQ(WriteDBRecord(kPdaInfoType, &info, sizeof info), kRecordDone);
  } else {
    ASSERT_EQ(RewriteDBRecord(kPdaInfoType, &info, sizeof info), kRecordDone);
  }
}

}  // namespace

void PdaSyncTest::SetUp() {
  Start({Definition("ｽｹｼﾞｭｰﾙ", "recmod.dll", 1, 1), Link("Palm", "recmod.dll", 50, "Palm接続(&P)\tCtrl+P", 1, kPalm),
         Link("ｻﾞｳﾙｽ", "zaurus.dll", 51, "ｻﾞｳﾙｽ接続(&Z)", 0, kZaurus)});
  InstallSlots({kPalm, kOwnMarks, kZaurus, kUnknownLink});
  ASSERT_EQ(SetSynchroTime(kPalm, kPalmSynchronised), 1);
}

RecordBytes PdaSyncTest::Written(int16_t type, size_t size, const std::function<void(RecordBytes&)>& fill) {
  RecordBytes record(size, 0);
  RecKey key{};
  EXPECT_TRUE(MakeNewRecKey(type, &key, 0, nullptr, nullptr));
  std::memcpy(record.data(), &key, sizeof key);
  if (fill) fill(record);
  EXPECT_EQ(WriteDBRecord(type, record.data(), DWORD(record.size())), kRecordDone) << type;
  return ReadRecord(type, FieldAt<RecKey>(record, 0));
}

RecordBytes PdaSyncTest::Memo(const char* title, const RecKey* owner) {
  RecordBytes memo(kMemoRecordSize, 0);
  RecKey key{};
  EXPECT_TRUE(MakeNewRecKey(kMemoType, &key, 1, nullptr, nullptr));
  std::memcpy(memo.data(), &key, sizeof key);
  int32_t division = 1;
  std::memcpy(memo.data() + offsetof(MemoChain, division), &division, sizeof division);
  memo[offsetof(MemoChain, flag)] = 2;  // a memo, not a heading
  std::strncpy(reinterpret_cast<char*>(memo.data()) + offsetof(MemoChain, title), title, 100);
  EXPECT_EQ(U_SetOwnerKey(memo.data(), owner != nullptr ? owner->word[0] : 0, owner != nullptr ? owner->word[1] : 0), 1);
  EXPECT_EQ(WriteDBRecord(kMemoType, memo.data(), DWORD(memo.size())), kRecordDone);
  U_UpdateMemoChainInfo(memo.data());
  return ReadRecord(kMemoType, FieldAt<RecKey>(memo, 0));
}

Slot PdaSyncTest::SlotOf(int type, const RecKey& key, int slot) {
  RecordBytes synchro = ReadRecord(kSynchroType, RecKey{{DWORD(type), key.word[1]}});
  auto record = FieldAt<SynchroRecord>(synchro, 0);
  return {record.slots[slot].state, record.slots[slot].value};
}

void PdaSyncTest::SetSlot(int type, const RecKey& key, int slot, Slot value) {
  RecordBytes synchro = ReadRecord(kSynchroType, RecKey{{DWORD(type), key.word[1]}});
  ASSERT_EQ(synchro.size(), sizeof(SynchroRecord)) << type;
  auto record = FieldAt<SynchroRecord>(synchro, 0);
  record.slots[slot].state = value.state;
  record.slots[slot].value = value.value;
  ASSERT_EQ(RewriteDBRecord(kSynchroType, &record, sizeof record), kRecordDone);
}

void PdaSyncTest::SelectRow(HWND list, int row) {
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  ::SendMessageA(list, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
}
