#include "memo/tests/records/memo_file.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "data/store/find_keys.h"
#include "util/memo/memo_chain.h"
#include "util/memo/memo_tree.h"
#include "util/records/found_records.h"

namespace {

RecKey Unpacked(uint64_t key) { return RecKey{{static_cast<DWORD>(key), static_cast<DWORD>(key >> 32)}}; }

}  // namespace

void MemoFileTest::SetUp() {
  NewDataFileTest::SetUp();
  personal_ = Unpacked(U_GetRootRecordKey(1, 0));
  company_ = Unpacked(U_GetRootRecordKey(2, 0));
  ASSERT_TRUE(HasKey(personal_));
  ASSERT_TRUE(HasKey(company_));
}

RecKey MemoFileTest::NewMemo(int32_t division, const RecKey& owner, const char* title, bool folder) {
  MemoRecord memo = MemoRecord::New();
  RecKey key{};
  EXPECT_TRUE(MakeNewRecKey(kMemoType, &key, division, nullptr, nullptr));
  memo.SetLink(0, key);
  memo.chain().division = division;
  memo.chain().kind = folder ? 1 : 0;
  memo.chain().flag = folder ? kMemoLevelFolder : kMemoLevelMemo;
  std::strcpy(memo.chain().title, title);
  std::vector<BYTE> bytes = memo.bytes();
  EXPECT_EQ(U_SetOwnerKey(bytes.data(), owner.word[0], owner.word[1]), 1) << title;
  EXPECT_EQ(WriteDBRecord(kMemoType, bytes.data(), DWORD(bytes.size())), kRecordDone) << title;
  EXPECT_NE(U_UpdateMemoChainInfo(bytes.data()), 0) << title;
  std::memcpy(&key, bytes.data(), sizeof key);
  return key;
}

DWORD MemoFileTest::Link(const RecKey& memo, size_t offset) { return MemoRecord::ReadHead(memo).Link(offset).word[1]; }

std::string MemoFileTest::Links(const RecKey& memo) {
  return LinksOf(Link(memo, offsetof(MemoChain, owner)), Link(memo, offsetof(MemoChain, previous)),
                 Link(memo, offsetof(MemoChain, next)), Link(memo, offsetof(MemoChain, firstChild)),
                 Link(memo, offsetof(MemoChain, lastChild)));
}

std::string MemoFileTest::LinksOf(DWORD owner, DWORD previous, DWORD next, DWORD first, DWORD last) {
  return "O" + std::to_string(owner) + " P" + std::to_string(previous) + " N" + std::to_string(next) + " CN" +
         std::to_string(first) + " CP" + std::to_string(last);
}

void MemoFileTest::Damage(const RecKey& memo, size_t offset, const RecKey& value) {
  MemoRecord stored = MemoRecord::Read(memo);
  ASSERT_FALSE(stored.empty());
  stored.SetLink(offset, value);
  ASSERT_EQ(stored.Rewrite(), kRecordDone);
}

void MemoFileTest::ListGroupDivision(int32_t division, uint8_t server, const char* name) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  std::vector<DivisionInf> entries(prefs->divisionCount);
  if (prefs->divisions != 0) {
    std::memcpy(entries.data(), GlobalLock(prefs->divisions), entries.size() * sizeof(DivisionInf));
    GlobalUnlock(prefs->divisions);
    GlobalFree(prefs->divisions);
  }
  DivisionInf entry{};
  entry.key = DWORD(division);
  std::strncpy(entry.name, name, sizeof entry.name - 1);
  entry.serverNumber = server;
  entries.push_back(entry);
  prefs->divisions = GlobalAlloc(GHND, entries.size() * sizeof(DivisionInf));
  std::memcpy(GlobalLock(prefs->divisions), entries.data(), entries.size() * sizeof(DivisionInf));
  GlobalUnlock(prefs->divisions);
  prefs->divisionCount = uint16_t(entries.size());
}

std::map<uint64_t, std::vector<BYTE>> MemoFileTest::AllMemos() {
  std::map<uint64_t, std::vector<BYTE>> memos;
  for (RecordBytes& record : FindAllRecords(kMemoType, RKEY_FND, nullptr)) {
    RecKey key;
    std::memcpy(&key, record.data(), sizeof key);
    memos[PackedKey(key)] = std::move(record);
  }
  return memos;
}
