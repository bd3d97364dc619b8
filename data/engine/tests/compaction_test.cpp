#include "data/engine/compaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/logical_file.h"
#include "data/engine/record_file_format.h"
#include "data/engine/records.h"
#include "data/engine/tests/engine_test_support.h"
#include "data/engine/tests/index_test_support.h"
#include "testsupport/scratch_folder.h"

namespace {

class Compaction : public ::testing::Test {
 protected:
  void SetUp() override {
    SHORT version;
    ASSERT_EQ(IsamInit(&version), 0);
    base = scratch.Path("c1");
  }
  void Build(bool variable) {
    ASSERT_EQ(IsamBuild(base.c_str(), 12, variable), 0);
    SHORT n;
    ASSERT_EQ(IsamDefineKey(base.c_str(), Key("id", false, {{0, 4, kPartInt32}}), &n), 0);
    ASSERT_EQ(IsamDefineKey(base.c_str(), Key("name", true, {{4, 8, kPartText}}), &n), 0);
  }
  std::string Record(int32_t id, const std::string& name, size_t length = 12) {
    std::string r(length, '\0');
    PutValue(r, 0, id);
    Put(r, 4, name.data(), std::min<size_t>(name.size(), 8));
    return r;
  }
  // Every record in the order of `key`, as read.
  std::vector<std::string> All(SHORT slot, SHORT key) {
    IsamGetFile(slot);
    EXPECT_EQ(IsamSelectKey(key), 0);
    std::vector<std::string> out;
    for (int d = kMoveFirst; IsamMove(slot, d, 0) == 0; d = kMoveNext) {
      char buffer[100];
      WORD length;
      IsamReadCurrent(slot, buffer, sizeof buffer, &length);
      out.emplace_back(buffer, length);
    }
    return out;
  }
  ScratchFolder scratch;
  std::string base;
};

TEST_F(Compaction, PacksTheLiveRecordsAndRebuildsTheIndex) {
  Build(true);
  SHORT slot;
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  std::vector<LONG> positions;
  for (int i = 0; i < 6; ++i) {
    std::string r = Record(i, "n" + std::to_string(5 - i), 12 + 10 * i);
    LONG p;
    ASSERT_EQ(IsamWrite(slot, r.data(), static_cast<WORD>(r.size()), &p), 0);
    positions.push_back(p);
  }
  for (int i : {0, 3}) {
    ASSERT_EQ(IsamGoto(slot, positions[i], 1), 0);
    ASSERT_EQ(IsamDelete(slot), 0);
  }
  std::vector<std::string> byName = All(slot, 2);
  ASSERT_EQ(IsamClose(slot), 0);

  ASSERT_EQ(IsamPurge(base.c_str()), 0) << IsamErrorCode();
  std::string rec = ReadWholeFile(base + ".rec");
  EXPECT_EQ(BigEndianAt(rec, 280, 4), 4u);  // blocks
  EXPECT_EQ(BigEndianAt(rec, 284, 4), 4u);  // live records
  EXPECT_EQ(BigEndianAt(rec, 288, 4), 0u);  // change counter
  DWORD lastUsed = BigEndianAt(rec, 272, 4);
  EXPECT_EQ(lastUsed, 1023u + 4 * 16 + 22 + 32 + 52 + 62);
  EXPECT_EQ(rec.size(), lastUsed + 17);
  EXPECT_EQ(BigEndianAt(rec, 1032, 4), 22u);  // capacity fits the record

  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  EXPECT_EQ(All(slot, 2), byName);
  std::vector<std::string> byId = All(slot, 1);
  ASSERT_EQ(byId.size(), 4u);
  EXPECT_EQ(byId[0], Record(1, "n4", 22));
  EXPECT_EQ(All(slot, 0), byId);  // record order is id order here
  // Freed space is gone: a new record goes to the end.
  std::string r = Record(9, "z");
  LONG p;
  ASSERT_EQ(IsamWrite(slot, r.data(), 12, &p), 0);
  EXPECT_EQ(DWORD(p), lastUsed + 1 + 16);
  ASSERT_EQ(IsamClose(slot), 0);
}

// A crash between allocating a block and writing its record leaves a live block of length 0
// at the end of the record file: a compaction drops it and keeps every written record.
TEST_F(Compaction, ABlockAllocatedButNeverWrittenIsDropped) {
  for (bool variable : {false, true}) {
    SCOPED_TRACE(variable ? "variable" : "fixed");
    IsamErase(base.c_str());
    Build(variable);
    SHORT slot;
    ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
    for (int i = 0; i < 3; ++i) {
      std::string r = Record(i, "n" + std::to_string(i));
      LONG p;
      ASSERT_EQ(IsamWrite(slot, r.data(), 12, &p), 0);
    }
    std::vector<std::string> written = All(slot, 1);
    ASSERT_EQ(IsamClose(slot), 0);

    std::string rec = ReadWholeFile(base + ".rec");
    DWORD lastUsed = BigEndianAt(rec, 272, 4);
    DWORD block = lastUsed + 1;
    // The block as the allocation left it: live, its own position, room for a record, no length.
    std::string head(16, '\0');
    PutBigEndian(head, 2, kLiveBlockTag, 2);
    PutBigEndian(head, 4, BigEndianAt(rec, 1024 + 4, 4) - 1024 + block, 4);
    PutBigEndian(head, 8, 12, 4);
    rec.resize(block);
    rec += head + std::string(12, '\0') + std::string(1, '\0');
    PutBigEndian(rec, 272, block + 16 + 12 - 1, 4);
    PutBigEndian(rec, 276, std::max<DWORD>(BigEndianAt(rec, 276, 4), block + 16 + 12 - 1), 4);
    PutBigEndian(rec, 280, BigEndianAt(rec, 280, 4) + 1, 4);
    ASSERT_TRUE(WriteWholeFile(base + ".rec", rec));

    ASSERT_EQ(IsamPurge(base.c_str()), 0) << IsamErrorCode();
    rec = ReadWholeFile(base + ".rec");
    EXPECT_EQ(BigEndianAt(rec, 280, 4), 3u);  // blocks
    EXPECT_EQ(BigEndianAt(rec, 284, 4), 3u);  // live records
    ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
    EXPECT_EQ(All(slot, 1), written);
    EXPECT_EQ(All(slot, 0).size(), 3u);
    ASSERT_EQ(IsamClose(slot), 0);
  }
}

TEST_F(Compaction, ARecordThatCannotBeIndexedLeavesTheFilesAsTheyWere) {
  Build(false);
  SHORT slot;
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  LONG first, second;
  std::string a = Record(1, "a"), b = Record(2, "b");
  ASSERT_EQ(IsamWrite(slot, a.data(), 12, &first), 0);
  ASSERT_EQ(IsamWrite(slot, b.data(), 12, &second), 0);
  ASSERT_EQ(IsamGoto(slot, first, 1), 0);
  ASSERT_EQ(IsamDelete(slot), 0);
  ASSERT_EQ(IsamClose(slot), 0);
  // A third record that repeats the unique id of the second, as damage could leave it.
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  std::string c = Record(3, "c");
  LONG third;
  ASSERT_EQ(IsamWrite(slot, c.data(), 12, &third), 0);
  ASSERT_EQ(IsamClose(slot), 0);
  std::string rec = ReadWholeFile(base + ".rec");
  rec[third] = 2;
  ASSERT_TRUE(WriteWholeFile(base + ".rec", rec));
  std::string idx = ReadWholeFile(base + ".idx"), vix = ReadWholeFile(base + ".vix");

  EXPECT_EQ(IsamPurge(base.c_str()), -1);
  EXPECT_EQ(IsamErrorCode(), kIdxDuplicate);
  EXPECT_EQ(ReadWholeFile(base + ".rec"), rec);
  EXPECT_EQ(ReadWholeFile(base + ".idx"), idx);
  EXPECT_EQ(ReadWholeFile(base + ".vix"), vix);
  // The records were packed while the keys went in: nothing of the new files stays.
  for (const char* extension : {".~ix", ".~re", ".~vi", ".~ok"}) EXPECT_EQ(ReadWholeFile(base + extension), "") << extension;
}

// The rebuilt index finds what writing the packed records one after another gives, in fewer
// nodes: trees built side by side, with ascending, scattered and repeated keys. Compacting it
// again changes no byte.
TEST_F(Compaction, TheRebuiltIndexFindsWhatWritingTheRecordsInTurnGives) {
  auto make = [&](const std::string& name) {
    ASSERT_EQ(IsamBuild(name.c_str(), 12, false), 0);
    SHORT n;
    ASSERT_EQ(IsamDefineKey(name.c_str(), Key("id", false, {{0, 4, kPartInt32}}), &n), 0);
    ASSERT_EQ(IsamDefineKey(name.c_str(), Key("name", true, {{4, 8, kPartText}}), &n), 0);
    ASSERT_EQ(IsamDefineKey(name.c_str(), Key("tail", true, {{8, 4, kPartRaw}}), &n), 0);
  };
  auto write = [&](const std::string& name, int from, int to) {
    SHORT slot;
    ASSERT_EQ(IsamOpen(name.c_str(), 1, &slot), 0);
    for (int i = from; i < to; ++i) {
      std::string r = Record(i, "n" + std::to_string((i * 7919) % 1009));
      PutValue(r, 8, static_cast<int32_t>(i % 17));
      LONG p;
      ASSERT_EQ(IsamWrite(slot, r.data(), 12, &p), 0) << i;
    }
    ASSERT_EQ(IsamClose(slot), 0);
  };
  std::string through = scratch.Path("through");
  make(base);
  make(through);
  write(base, 0, 6000);
  // Two opens write the reference, so that its index is not a compacted one either.
  write(through, 0, 3000);
  write(through, 3000, 6000);
  ASSERT_EQ(IsamPurge(base.c_str()), 0) << IsamErrorCode();
  std::string rebuilt = ReadWholeFile(base + ".idx");
  std::string reference = ReadWholeFile(through + ".idx");
  ASSERT_GT(NodeCount(rebuilt), 50);
  EXPECT_LT(NodeCount(rebuilt) * 10, NodeCount(reference) * 9);
  SHORT slots[2];
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slots[0]), 0);
  ASSERT_EQ(IsamOpen(through.c_str(), 1, &slots[1]), 0);
  for (SHORT key = 0; key <= 3; ++key) {
    std::vector<std::string> found = All(slots[0], key);
    EXPECT_EQ(found.size(), 6000u) << key;
    EXPECT_EQ(found, All(slots[1], key)) << key;
  }
  ASSERT_EQ(IsamClose(slots[0]), 0);
  ASSERT_EQ(IsamClose(slots[1]), 0);
  for (int tree = 1; tree <= 3; ++tree) {
    EXPECT_EQ(CheckTree(rebuilt, tree).problem, "") << tree;
    SHORT index[2];
    ASSERT_EQ(IsamIndexOpen((base + ".idx").c_str(), kIsamWrite | kIsamExclusive, &index[0]), 0);
    ASSERT_EQ(IsamIndexOpen((through + ".idx").c_str(), kIsamWrite | kIsamExclusive, &index[1]), 0);
    for (SHORT slot : index) ASSERT_EQ(IsamSetFileOption(slot, static_cast<SHORT>(tree), 1), 0);
    // Entries and their record positions alike.
    std::string walked = WalkSelectedTree(index[0]);
    EXPECT_GT(walked.size(), 6000u * 4);
    EXPECT_EQ(walked, WalkSelectedTree(index[1])) << tree;
    for (SHORT slot : index) ASSERT_EQ(IsamIndexClose(slot), 0);
  }
  // Compacting again gives the same bytes, with the caller's own work done while the trees grow.
  int calls = 0;
  std::string other = scratch.Path("other.dat");
  ASSERT_EQ(IsamPurge(base.c_str(), [&] { calls += WriteWholeFile(other, "meanwhile") ? 1 : 100; }), 0) << IsamErrorCode();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ReadWholeFile(other), "meanwhile");
  EXPECT_TRUE(ReadWholeFile(base + ".idx") == rebuilt);
}

TEST_F(Compaction, AFileWithoutRecordsIsLeftAlone) {
  Build(false);
  std::string rec = ReadWholeFile(base + ".rec");
  ASSERT_EQ(IsamPurge(base.c_str()), 0);
  EXPECT_EQ(ReadWholeFile(base + ".rec"), rec);
  EXPECT_EQ(IsamPurge(scratch.Path("none").c_str()), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamMissing);
}

TEST_F(Compaction, AFileOpenElsewhereIsNotCompacted) {
  Build(false);
  SHORT slot;
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  EXPECT_EQ(IsamPurge(base.c_str()), -1);
  EXPECT_NE(IsamErrorCode(), 0);
  ASSERT_EQ(IsamClose(slot), 0);
}

}  // namespace
