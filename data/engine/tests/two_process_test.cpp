// Two processes on one logical file: each sees the other's writes at its next call, their
// record locks still exclude each other, and a long walk in key order amid inserts and deletes
// (here, through a second open, and in the other process) returns at every step the next key
// that the file holds then.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "data/engine/isam_errors.h"
#include "data/engine/logical_file.h"
#include "data/engine/isam_os.h"
#include "data/engine/records.h"
#include "data/engine/tests/two_process_support.h"
#include "platform/base/file_faults.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

class TwoProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    SHORT version;
    ASSERT_EQ(IsamInit(&version), 0);
    base = scratch.Path("shared");
    ASSERT_EQ(BuildSharedFile(base), 0);
    ASSERT_EQ(IsamOpen(base.c_str(), kIsamWrite, &slot), 0);
  }
  void TearDown() override {
    if (slot >= 0) IsamClose(slot);
  }

  // Sends a command to the other process and returns its answer.
  static std::string Ask(ChildProcess& other, const std::string& line) {
    EXPECT_TRUE(other.WriteLine(line));
    return other.ReadLine();
  }

  // The record numbers in key order, read through `from`.
  static std::vector<int> InKeyOrder(SHORT from) {
    std::vector<int> ids;
    IsamGetFile(from);
    IsamSelectKey(1);
    for (int d = kMoveFirst; IsamMove(from, d, 0) == 0; d = kMoveNext) {
      char record[kSharedRecordBytes];
      WORD length;
      EXPECT_EQ(IsamReadCurrent(from, record, sizeof record, &length), 0);
      int32_t id;
      std::memcpy(&id, record, 4);
      ids.push_back(id);
    }
    EXPECT_EQ(IsamErrorCode(), kRecNoRecord);
    return ids;
  }

  ScratchFolder scratch;
  std::string base;
  SHORT slot = -1;
};

TEST_F(TwoProcesses, EachSeesTheOthersWritesAtItsNextCall) {
  for (int id = 0; id < 10; ++id) ASSERT_EQ(WriteShared(slot, id), 0);
  ChildProcess other("engine_helper", {"session", base});
  ASSERT_EQ(other.ReadLine(), "open");

  EXPECT_EQ(FindShared(slot, 100, 0), kRecNoRecord);
  EXPECT_EQ(Ask(other, "write 100"), "0");
  EXPECT_EQ(FindShared(slot, 100, 0), 0);
  EXPECT_EQ(Ask(other, "find 200"), std::to_string(kRecNoRecord));
  EXPECT_EQ(WriteShared(slot, 200), 0);
  EXPECT_EQ(Ask(other, "find 200"), "0");
  EXPECT_EQ(Ask(other, "delete 5"), "0");
  EXPECT_EQ(FindShared(slot, 5, 0), kRecNoRecord);
  EXPECT_EQ(DeleteShared(slot, 6), 0);
  EXPECT_EQ(Ask(other, "find 6"), std::to_string(kRecNoRecord));

  // Enough records to give both key trees new roots in the other process: this one follows
  // them into the grown trees and their new nodes.
  EXPECT_EQ(Ask(other, "writes 1000 4000"), "0");
  std::vector<int> expected = {0, 1, 2, 3, 4, 7, 8, 9, 100, 200};
  for (int id = 1000; id < 4000; ++id) expected.push_back(id);
  EXPECT_EQ(InKeyOrder(slot), expected);
  for (int id : {1000, 2345, 3999}) EXPECT_EQ(FindShared(slot, id, 0), 0) << id;
  DWORD blocks, records;
  ASSERT_EQ(IsamGetRecordCount(slot, &blocks, &records), 0);
  EXPECT_EQ(records, expected.size());
  // And the other way round.
  EXPECT_EQ(DeleteShared(slot, 2345), 0);
  EXPECT_EQ(WriteShared(slot, 5000), 0);
  EXPECT_EQ(Ask(other, "find 2345"), std::to_string(kRecNoRecord));
  EXPECT_EQ(Ask(other, "find 5000"), "0");
  EXPECT_EQ(Ask(other, "quit"), "");
  EXPECT_EQ(other.Wait(), 0);
}

// The leaves a record's keys change lie side by side in a new file and go to it in one
// transfer; the other process, whose nodes were cached before it, still sees the record by its
// next call, and the other way round.
TEST_F(TwoProcesses, TheNodesOfOneRecordGoInOneTransferAndTheOtherSeesThemAtItsNextCall) {
  for (int id = 0; id < 6; ++id) ASSERT_EQ(WriteShared(slot, id), 0);
  ChildProcess other("engine_helper", {"session", base});
  ASSERT_EQ(other.ReadLine(), "open");
  EXPECT_EQ(Ask(other, "find 3"), "0");
  EXPECT_EQ(Ask(other, "find 13"), std::to_string(kRecNoRecord));
  StartCountingFileCalls();
  ASSERT_EQ(WriteShared(slot, 13), 0);
  EXPECT_EQ(CountFileCalls(FileOperation::Write, base + ".idx"), 1);
  ResetFileFaults();
  EXPECT_EQ(Ask(other, "find 13"), "0");
  EXPECT_EQ(FindShared(slot, 20, 0), kRecNoRecord);
  EXPECT_EQ(Ask(other, "write 20"), "0");
  EXPECT_EQ(FindShared(slot, 20, 0), 0);
  EXPECT_EQ(InKeyOrder(slot), (std::vector<int>{0, 1, 2, 3, 4, 5, 13, 20}));
  EXPECT_EQ(Ask(other, "quit"), "");
  EXPECT_EQ(other.Wait(), 0);
}

TEST_F(TwoProcesses, AReadAfterAMoveGivesWhatTheFileHoldsThen) {
  for (int id = 0; id < 10; ++id) ASSERT_EQ(WriteShared(slot, id), 0);
  ChildProcess other("engine_helper", {"session", base});
  ASSERT_EQ(other.ReadLine(), "open");
  auto current = [&] {
    char record[kSharedRecordBytes];
    WORD length = 0;
    EXPECT_EQ(IsamReadCurrent(slot, record, sizeof record, &length), 0);
    return std::string(record, length);
  };
  // Rewritten by the other process between the move and the read.
  ASSERT_EQ(FindShared(slot, 4, 0), 0);
  EXPECT_EQ(current(), SharedRecord(4));
  ASSERT_EQ(Ask(other, "rewrite 4"), "0");
  EXPECT_EQ(current(), SharedRecord(4, 'w'));
  // In key order and in record order alike.
  IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(1), 0);
  ASSERT_EQ(IsamMove(slot, kMoveFirst, 0), 0);
  ASSERT_EQ(IsamMove(slot, kMoveNext, 0), 0);
  EXPECT_EQ(current(), SharedRecord(1));
  ASSERT_EQ(Ask(other, "rewrite 1"), "0");
  EXPECT_EQ(current(), SharedRecord(1, 'w'));
  // And by this process through another open of the file, in record order too.
  SHORT second;
  ASSERT_EQ(IsamOpen(base.c_str(), kIsamWrite, &second), 0);
  IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(0), 0);
  ASSERT_EQ(IsamMove(slot, kMoveFirst, 0), 0);
  ASSERT_EQ(IsamMove(slot, kMoveNext, 0), 0);
  EXPECT_EQ(current(), SharedRecord(1, 'w'));
  ASSERT_EQ(RewriteShared(second, 1, 's'), 0);
  EXPECT_EQ(current(), SharedRecord(1, 's'));
  ASSERT_EQ(Ask(other, "rewrite 1"), "0");
  EXPECT_EQ(current(), SharedRecord(1, 'w'));
  EXPECT_EQ(IsamClose(second), 0);
  EXPECT_EQ(Ask(other, "quit"), "");
}

TEST_F(TwoProcesses, RecordLocksStillExcludeEachOther) {
  for (int id = 0; id < 10; ++id) ASSERT_EQ(WriteShared(slot, id), 0);
  ChildProcess other("engine_helper", {"session", base});
  ASSERT_EQ(other.ReadLine(), "open");
  ASSERT_EQ(Ask(other, "lock 3"), "0");
  EXPECT_EQ(FindShared(slot, 3, 1), kRecLocked);
  EXPECT_EQ(DeleteShared(slot, 3), kRecLocked);
  // Reading the record needs no lock.
  EXPECT_EQ(FindShared(slot, 3, 0), 0);
  char record[kSharedRecordBytes];
  WORD length;
  EXPECT_EQ(IsamReadCurrent(slot, record, sizeof record, &length), 0);
  EXPECT_EQ(std::string(record, length), SharedRecord(3));

  EXPECT_EQ(Ask(other, "unlock"), "0");
  EXPECT_EQ(DeleteShared(slot, 3), 0);

  ASSERT_EQ(FindShared(slot, 4, 1), 0);
  EXPECT_EQ(Ask(other, "delete 4"), std::to_string(kRecLocked));
  ASSERT_EQ(IsamUnlockCurrent(slot), 0);
  EXPECT_EQ(Ask(other, "delete 4"), "0");
  EXPECT_EQ(InKeyOrder(slot), (std::vector<int>{0, 1, 2, 5, 6, 7, 8, 9}));

  // A find or move that fails leaves no current record and gives its lock back.
  ASSERT_EQ(FindShared(slot, 8, 1), 0);
  EXPECT_EQ(FindShared(slot, 99, 1), kRecNoRecord);
  EXPECT_EQ(Ask(other, "lock 8"), "0");
  EXPECT_EQ(Ask(other, "unlock"), "0");
  ASSERT_EQ(FindShared(slot, 8, 1), 0);
  IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(1), 0);
  ASSERT_EQ(IsamMove(slot, kMoveLast, 0), 0);
  ASSERT_EQ(FindShared(slot, 9, 1), 0);
  EXPECT_EQ(IsamMove(slot, kMoveNext, 0), -1);
  EXPECT_EQ(IsamErrorCode(), kRecNoRecord);
  EXPECT_EQ(Ask(other, "lock 9"), "0");
  // Refused by the other process's lock, a find leaves no current record either, and what
  // was locked here is free.
  ASSERT_EQ(FindShared(slot, 8, 1), 0);
  EXPECT_EQ(FindShared(slot, 9, 1), kRecLocked);
  EXPECT_EQ(Ask(other, "unlock"), "0");
  EXPECT_EQ(Ask(other, "lock 8"), "0");
  EXPECT_EQ(Ask(other, "unlock"), "0");

  // A lock ends with the process that held it.
  ASSERT_EQ(Ask(other, "lock 7"), "0");
  EXPECT_EQ(FindShared(slot, 7, 1), kRecLocked);
  other.Kill();
  EXPECT_EQ(DeleteShared(slot, 7), 0);
}

struct WalkCase {
  const char* name;
  int direction;  // kMoveNext or kMovePrevious
};

void PrintTo(const WalkCase& walk, std::ostream* out) { *out << walk.name; }

class TwoProcessWalk : public TwoProcesses, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(TwoProcessWalk, EveryStepGivesTheNextKeyTheFileHoldsThen) {
  const bool forward = GetParam().direction == kMoveNext;
  std::set<int> held;
  for (int id = 0; id < 6000; id += 2) {
    ASSERT_EQ(WriteShared(slot, id), 0);
    held.insert(id);
  }
  SHORT changer;
  ASSERT_EQ(IsamOpen(base.c_str(), kIsamWrite, &changer), 0);
  ChildProcess other("engine_helper", {"session", base});
  ASSERT_EQ(other.ReadLine(), "open");
  std::mt19937 random(7);
  auto someKey = [&] { return static_cast<int>(random() % 6200); };

  IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(1), 0);
  int steps = 0;
  int at = forward ? -1 : 1 << 30;
  for (int d = forward ? kMoveFirst : kMoveLast;; d = GetParam().direction, ++steps) {
    // Every fifth step takes the record for update and deletes it once it is current.
    bool deleteCurrent = steps % 5 == 4;
    std::optional<int> next;
    if (forward && held.upper_bound(at) != held.end()) next = *held.upper_bound(at);
    if (!forward && held.lower_bound(at) != held.begin()) next = *std::prev(held.lower_bound(at));
    bool ends = !next;
    SHORT result = IsamMove(slot, d, deleteCurrent ? 1 : 0);
    if (ends) {
      EXPECT_EQ(result, -1);
      EXPECT_EQ(IsamErrorCode(), kRecNoRecord);
      break;
    }
    ASSERT_EQ(result, 0) << "step " << steps << " code " << IsamErrorCode();
    char record[kSharedRecordBytes];
    WORD length;
    ASSERT_EQ(IsamReadCurrent(slot, record, sizeof record, &length), 0);
    int32_t id;
    std::memcpy(&id, record, 4);
    ASSERT_EQ(id, *next) << "step " << steps;
    at = id;
    if (deleteCurrent) {
      ASSERT_EQ(IsamDelete(slot), 0);
      held.erase(id);
    }
    int key = someKey();
    switch (steps % 6) {
      case 0:  // here, through the walking open
        if (!held.count(key)) {
          ASSERT_EQ(WriteShared(slot, key), 0);
          held.insert(key);
        }
        break;
      case 1:  // here, through another open of the file
        if (held.count(key)) {
          ASSERT_EQ(DeleteShared(changer, key), 0);
          held.erase(key);
        } else {
          ASSERT_EQ(WriteShared(changer, key), 0);
          held.insert(key);
        }
        break;
      case 4:
      case 5:  // nothing: the walk goes on undisturbed
        break;
      default: {  // in the other process
        bool present = held.count(key) != 0;
        ASSERT_EQ(Ask(other, (present ? "delete " : "write ") + std::to_string(key)), "0");
        if (present) held.erase(key);
        else held.insert(key);
        break;
      }
    }
    // Keys just ahead of the walk change too.
    int ahead = forward ? at + 1 + steps % 3 : at - 1 - steps % 3;
    if (steps % 6 == 2 && ahead >= 0 && !held.count(ahead)) {
      ASSERT_EQ(Ask(other, "write " + std::to_string(ahead)), "0");
      held.insert(ahead);
    }
    IsamGetFile(slot);
  }
  EXPECT_GT(steps, 2000);
  IsamClose(changer);
  std::vector<int> all(held.begin(), held.end());
  EXPECT_EQ(InKeyOrder(slot), all);
  EXPECT_EQ(Ask(other, "quit"), "");
}

INSTANTIATE_TEST_SUITE_P(Directions, TwoProcessWalk,
                         ::testing::Values(WalkCase{"Forward", kMoveNext}, WalkCase{"Backward", kMovePrevious}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
