// A write that fails at any point of adding, rewriting or deleting a record leaves the
// logical file as it was: every key and the record order show the records of before, and the
// file takes further adds, rewrites and deletes as if the failed operation had never run.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/engine/compaction.h"
#include "data/engine/index_file.h"
#include "data/engine/index_format.h"
#include "data/engine/isam_errors.h"
#include "data/engine/key_tree.h"
#include "data/engine/logical_file.h"
#include "data/engine/record_file.h"
#include "data/engine/record_file_format.h"
#include "data/engine/records.h"
#include "data/engine/tests/engine_test_support.h"
#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr WORD kLength = 16;

std::string Record(int32_t id, const std::string& name, size_t length = kLength) {
  std::string r(length, '\0');
  PutValue(r, 0, id);
  Put(r, 4, name.data(), std::min<size_t>(name.size(), 12));
  return r;
}

using Operation = std::function<SHORT(SHORT slot)>;
using Preparation = std::function<void(SHORT slot)>;

class WriteFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    SHORT version;
    ASSERT_EQ(IsamInit(&version), 0);
  }
  void TearDown() override { ResetFileFaults(); }

  // A logical file with three records; `slot` receives it open.
  std::string Prepare(int run, SHORT* slot) {
    std::string base = scratch.Path("w" + std::to_string(run));
    EXPECT_EQ(IsamBuild(base.c_str(), kLength, 1), 0);
    SHORT n;
    EXPECT_EQ(IsamDefineKey(base.c_str(), Key("id", false, {{0, 4, kPartInt32}}), &n), 0);
    EXPECT_EQ(IsamDefineKey(base.c_str(), Key("name", true, {{4, 12, kPartText}}), &n), 0);
    EXPECT_EQ(IsamOpen(base.c_str(), 1, slot), 0);
    for (auto [id, name] : {std::pair{1, "bee"}, {2, "ant"}, {3, "cat"}}) {
      std::string r = Record(id, name, kLength + 20 * id);
      LONG position;
      EXPECT_EQ(IsamWrite(*slot, r.data(), static_cast<WORD>(r.size()), &position), 0);
    }
    return base;
  }

  // The records in the order of each key and in record order.
  std::string State(SHORT slot) {
    std::string state;
    IsamGetFile(slot);
    for (SHORT key : {0, 1, 2}) {
      EXPECT_EQ(IsamSelectKey(key), 0);
      for (int d = kMoveFirst; IsamMove(slot, d, 0) == 0; d = kMoveNext) {
        char buffer[400];
        WORD length;
        IsamReadCurrent(slot, buffer, sizeof buffer, &length);
        state += std::string(buffer, length) + "|";
      }
      state += "#";
    }
    return state;
  }

  // Runs `operation` once to count its writes, then once for every write with that write
  // failing, and checks the file each time: as it was, and still usable, on the handle of the
  // failed operation and after opening it again.
  void EveryWriteFails(const Operation& operation, const Preparation& setup = nullptr) {
    SHORT slot;
    std::string base = Prepare(nextRun++, &slot);
    if (setup) setup(slot);
    StartCountingFileCalls();
    ASSERT_EQ(operation(slot), 0) << IsamErrorCode();
    int writes = CountFileCalls(FileOperation::Write, base);
    ResetFileFaults();
    ASSERT_EQ(IsamClose(slot), 0);
    ASSERT_GT(writes, 3);
    // What using the file gives when the operation never ran.
    Prepare(nextRun++, &slot);
    if (setup) setup(slot);
    Use(slot, "without a fault");
    const std::string used = State(slot);
    ASSERT_EQ(IsamClose(slot), 0);
    // The failing write either moved nothing or, worse, all its bytes before it failed.
    for (DWORD moved : {DWORD(0), DWORD(0xFFFFFFFFu)}) {
      for (int n = 1; n <= writes; ++n) {
        for (bool reopenFirst : {false, true}) {
          std::string where = "write " + std::to_string(n) + " moving " + std::to_string(moved) +
                              (reopenFirst ? " reopened" : "");
          std::string faulted = Prepare(nextRun++, &slot);
          if (setup) setup(slot);
          std::string before = State(slot);
          FileFaultRule rule;
          rule.operation = FileOperation::Write;
          rule.pathPart = faulted;
          rule.nth = n;
          rule.error = ERROR_DISK_FULL;
          rule.transferLimit = moved;
          AddFileFault(rule);
          EXPECT_EQ(operation(slot), -1) << where;
          ResetFileFaults();
          EXPECT_EQ(State(slot), before) << where;
          if (reopenFirst) {
            // Closed and opened again, the files say the same.
            ASSERT_EQ(IsamClose(slot), 0);
            ASSERT_EQ(IsamOpen(faulted.c_str(), 1, &slot), 0);
            EXPECT_EQ(State(slot), before) << where;
          }
          Use(slot, where);
          EXPECT_EQ(State(slot), used) << where;
          ASSERT_EQ(IsamClose(slot), 0);
          ASSERT_EQ(IsamOpen(faulted.c_str(), 1, &slot), 0);
          EXPECT_EQ(State(slot), used) << where << " after using and reopening";
          ASSERT_EQ(IsamClose(slot), 0);
          ExpectFreeBlocksListed(faulted, where);
        }
      }
    }
  }

  // Cuts the power at each write of `operation` in turn, the files' earlier contents having
  // reached the disk: with the unsynced writes dropped the record, index and free-space files
  // open as they were, list every free block, and take further work as if the operation had
  // never run. With the writes before the cut kept in order, the `kept` records are all found
  // by their key and read back whole.
  void EveryWriteCut(const Operation& operation, const Preparation& setup, const std::vector<int32_t>& kept) {
    SHORT slot;
    std::string base = Prepare(nextRun++, &slot);
    if (setup) setup(slot);
    StartCountingFileCalls();
    ASSERT_EQ(operation(slot), 0) << IsamErrorCode();
    int writes = CountFileCalls(FileOperation::Write, base);
    ResetFileFaults();
    ASSERT_EQ(IsamClose(slot), 0);
    ASSERT_GT(writes, 3);
    Prepare(nextRun++, &slot);
    if (setup) setup(slot);
    Use(slot, "without a cut");
    const std::string used = State(slot);
    ASSERT_EQ(IsamClose(slot), 0);
    for (PowerLoss loss : {PowerLoss::DropUnsynced, PowerLoss::KeepInOrder}) {
      for (int n = 1; n <= writes; ++n) {
        std::string where = "cut at write " + std::to_string(n) +
                            (loss == PowerLoss::DropUnsynced ? " dropping" : " in order");
        std::string cut = Prepare(nextRun++, &slot);
        if (setup) setup(slot);
        std::string before = State(slot);
        CutPowerAtNthWrite(cut, n, loss);
        EXPECT_EQ(operation(slot), -1) << where;
        IsamClose(slot);
        ResetFileFaults();
        ASSERT_EQ(IsamOpen(cut.c_str(), 1, &slot), 0) << where;
        if (loss == PowerLoss::DropUnsynced) {
          EXPECT_EQ(State(slot), before) << where;
          Use(slot, where);
          EXPECT_EQ(State(slot), used) << where;
          ASSERT_EQ(IsamClose(slot), 0);
          ExpectFreeBlocksListed(cut, where);
        } else {
          for (int32_t id : kept) {
            EXPECT_EQ(LockById(slot, id), 0) << where << ": record " << id;
            char buffer[400];
            WORD length = 0;
            EXPECT_EQ(IsamReadCurrent(slot, buffer, sizeof buffer, &length), 0) << where << ": record " << id;
            EXPECT_EQ(length, kLength + 20 * id) << where << ": record " << id;
          }
          ASSERT_EQ(IsamClose(slot), 0);
        }
      }
    }
  }

  // Every free block of the closed file's records, and nothing else, is listed in its
  // free-space file under its capacity.
  static void ExpectFreeBlocksListed(const std::string& base, const std::string& where) {
    std::set<std::pair<DWORD, LONG>> free, listed;
    SHORT records;
    ASSERT_EQ(RecFileOpen((base + ".rec").c_str(), 0, &records), 0) << where;
    DWORD capacity, length;
    int isFree;
    for (LONG at = kFirstRecordPosition; RecFileGetBlock(records, at, &capacity, &length, &isFree) == 0;
         at += capacity + kBlockHeaderBytes)
      if (isFree) free.insert({capacity, at});
    EXPECT_EQ(RecFileResult(), kRecBadPosition) << where;
    ASSERT_EQ(RecFileClose(records), 0);
    SHORT space;
    ASSERT_EQ(IsamIndexOpen((base + ".vix").c_str(), 0, &space), 0) << where;
    BYTE key[128];
    int keyLength;
    LONG at;
    for (int mode = kIndexFirst; IsamIndexRead(space, mode, key, 0, 0, key, &keyLength, &at) == 0; mode = kIndexNext) {
      ASSERT_EQ(keyLength, 4) << where;
      listed.insert({DWORD(key[0]) << 24 | DWORD(key[1]) << 16 | DWORD(key[2]) << 8 | key[3], at});
    }
    EXPECT_EQ(IsamIndexResult(), kIdxNoEntry) << where;
    ASSERT_EQ(IsamIndexClose(space), 0);
    EXPECT_EQ(listed, free) << where;
  }

  static SHORT Add(SHORT slot, int32_t id, const std::string& name, size_t length, LONG* position) {
    std::string r = Record(id, name, length);
    return IsamWrite(slot, r.data(), static_cast<WORD>(r.size()), position);
  }

  // Frees the block of record 3 and takes it for a shorter record, grows the file, moves the
  // record that grew it to a larger block and deletes the shorter one again: each must succeed.
  static void Use(SHORT slot, const std::string& where) {
    LONG freed, position;
    WORD length;
    int locked;
    ASSERT_EQ(LockById(slot, 3), 0) << where;
    ASSERT_EQ(IsamGetCurrent(slot, &freed, &length, &locked), 0) << where;
    ASSERT_EQ(IsamDelete(slot), 0) << where << ": " << IsamErrorCode();
    ASSERT_EQ(Add(slot, 5, "eel", kLength + 30, &position), 0) << where << ": " << IsamErrorCode();
    EXPECT_EQ(position, freed) << where;
    ASSERT_EQ(Add(slot, 6, "fox", 300, &position), 0) << where << ": " << IsamErrorCode();
    EXPECT_GT(position, freed) << where;
    ASSERT_EQ(LockById(slot, 6), 0) << where;
    std::string r = Record(6, "gnu", 350);
    ASSERT_EQ(IsamRewrite(slot, r.data(), static_cast<WORD>(r.size()), &position), 0)
        << where << ": " << IsamErrorCode();
    ASSERT_EQ(LockById(slot, 5), 0) << where;
    ASSERT_EQ(IsamDelete(slot), 0) << where << ": " << IsamErrorCode();
  }

  static SHORT LockById(SHORT slot, int32_t id) {
    IsamGetFile(slot);
    IsamSelectKey(1);
    std::string key = Record(id, "");
    return IsamFind(slot, kIndexEqual, key.data(), 1);
  }

  // Index entries a plain add or delete writes: one node for each key.
  static constexpr int kKeys = 2;

  // The bytes `operation` writes to the index file of `base` (several nodes may go in one
  // transfer, so the count of writes does not tell how many nodes changed).
  static DWORD IndexBytesWritten(const std::string& base, const std::function<void()>& operation) {
    DWORD bytes = 0;
    const std::string index = base + ".idx";
    SetFileFaultHook([&bytes, &index](const FileCall& call) {
      if (call.operation == FileOperation::Write && call.path.find(index) != std::string::npos) bytes += call.bytes;
      return FileFault{};
    });
    operation();
    SetFileFaultHook({});
    return bytes;
  }

  // Adds records 10, 11, ... with one name to a fresh file and returns, for the first `count`
  // adds that write more to the index file than one node a key (those that split a leaf), how
  // many records were added before them.
  std::vector<int> SplittingAdds(size_t count) {
    SHORT slot;
    std::string base = Prepare(900, &slot);
    std::vector<int> splits;
    for (int added = 0; added < 1000 && splits.size() < count; ++added) {
      DWORD bytes = IndexBytesWritten(base, [&] {
        LONG position;
        EXPECT_EQ(Add(slot, 10 + added, "ant", kLength, &position), 0);
      });
      EXPECT_GE(bytes, kKeys * kNodeBytes);
      if (bytes > kKeys * kNodeBytes) splits.push_back(added);
    }
    EXPECT_EQ(IsamClose(slot), 0);
    return splits;
  }

  static void AddRecords(SHORT slot, int count) {
    for (int i = 0; i < count; ++i) {
      LONG position;
      ASSERT_EQ(Add(slot, 10 + i, "ant", kLength, &position), 0) << i;
    }
  }

  static SHORT DeleteById(SHORT slot, int32_t id) {
    if (LockById(slot, id)) return -2;
    return IsamDelete(slot);
  }

  ScratchFolder scratch;
  int nextRun = 0;  // the next file of EveryWriteFails
};

TEST_F(WriteFaults, AddingARecord) {
  EveryWriteFails([](SHORT slot) {
    std::string r = Record(4, "dog", 40);
    LONG position;
    return IsamWrite(slot, r.data(), static_cast<WORD>(r.size()), &position);
  });
}

TEST_F(WriteFaults, AddingARecordIntoAFreeBlock) {
  EveryWriteFails(
      [](SHORT slot) {
        LONG position;
        return Add(slot, 4, "dog", kLength + 10, &position);
      },
      [](SHORT slot) {
        ASSERT_EQ(LockById(slot, 1), 0);
        ASSERT_EQ(IsamDelete(slot), 0);
      });
}

TEST_F(WriteFaults, APowerCutWhileAnAddTakesAFreeBlock) {
  EveryWriteCut(
      [](SHORT slot) {
        LONG position;
        return Add(slot, 4, "dog", kLength + 10, &position);
      },
      [](SHORT slot) {
        ASSERT_EQ(LockById(slot, 1), 0);
        ASSERT_EQ(IsamDelete(slot), 0);
      },
      {2, 3});
}

TEST_F(WriteFaults, APowerCutWhileADeleteJoinsAFreeBlock) {
  EveryWriteCut(
      [](SHORT slot) {
        if (LockById(slot, 2)) return SHORT(-2);
        return IsamDelete(slot);
      },
      [](SHORT slot) {
        ASSERT_EQ(LockById(slot, 1), 0);
        ASSERT_EQ(IsamDelete(slot), 0);
      },
      {3});
}

TEST_F(WriteFaults, RewritingARecordInPlace) {
  EveryWriteFails([](SHORT slot) {
    if (LockById(slot, 3)) return SHORT(-2);
    std::string r = Record(3, "cow");
    LONG position;
    return IsamRewrite(slot, r.data(), kLength, &position);
  });
}

TEST_F(WriteFaults, RewritingARecordThatMoves) {
  EveryWriteFails([](SHORT slot) {
    if (LockById(slot, 1)) return SHORT(-2);
    std::string r = Record(1, "zebra", 200);
    LONG position;
    return IsamRewrite(slot, r.data(), static_cast<WORD>(r.size()), &position);
  });
}

TEST_F(WriteFaults, DeletingARecord) {
  EveryWriteFails([](SHORT slot) {
    if (LockById(slot, 2)) return SHORT(-2);
    return IsamDelete(slot);
  });
}

TEST_F(WriteFaults, DeletingARecordNextToAFreeBlock) {
  EveryWriteFails(
      [](SHORT slot) {
        if (LockById(slot, 2)) return SHORT(-2);
        return IsamDelete(slot);
      },
      [](SHORT slot) {
        ASSERT_EQ(LockById(slot, 1), 0);
        ASSERT_EQ(IsamDelete(slot), 0);
      });
}

TEST_F(WriteFaults, CompactingLeavesTheFilesAsTheyWere) {
  auto prepare = [&](int run) {
    SHORT slot;
    std::string base = Prepare(100 + run, &slot);
    EXPECT_EQ(LockById(slot, 2), 0);
    EXPECT_EQ(IsamDelete(slot), 0);
    EXPECT_EQ(IsamClose(slot), 0);
    return base;
  };
  std::string base = prepare(0);
  StartCountingFileCalls();
  ASSERT_EQ(IsamPurge(base.c_str()), 0) << IsamErrorCode();
  int writes = CountFileCalls(FileOperation::Write, base);
  ResetFileFaults();
  ASSERT_GT(writes, 3);
  for (int n = 1; n <= writes; ++n) {
    std::string faulted = prepare(n);
    std::vector<std::string> before;
    for (const char* extension : {".par", ".rec", ".idx", ".vix"}) before.push_back(ReadWholeFile(faulted + extension));
    FailNthFileCall(FileOperation::Write, faulted, n, ERROR_DISK_FULL);
    EXPECT_EQ(IsamPurge(faulted.c_str()), -1) << "write " << n;
    ResetFileFaults();
    int i = 0;
    for (const char* extension : {".par", ".rec", ".idx", ".vix"})
      EXPECT_EQ(ReadWholeFile(faulted + extension), before[i++]) << "write " << n << " " << extension;
    EXPECT_EQ(ReadWholeFile(faulted + ".~re"), "");
    EXPECT_EQ(ReadWholeFile(faulted + ".~ix"), "");
  }
}

// The new record, free-space and index files of a compaction replace the old ones together: a
// compaction cut short between its renames (a crash, a failed rename) is finished by the next
// open or the next compaction, and no open ever meets a record file of one state with an index
// or free-space file of the other.
TEST_F(WriteFaults, ACompactionCutShortBetweenItsRenamesIsFinishedByTheNextOpen) {
  for (int step = 0; step < 6; ++step) {
    int n = step % 3 + 1;
    bool compactNext = step >= 3;
    std::string where = "rename " + std::to_string(n) + (compactNext ? ", then a compaction" : "");
    SHORT slot;
    std::string base = Prepare(200 + step, &slot);
    ASSERT_EQ(LockById(slot, 2), 0);
    ASSERT_EQ(IsamDelete(slot), 0);
    std::string before = State(slot);
    ASSERT_EQ(IsamClose(slot), 0);
    FailNthFileCall(FileOperation::Move, base, n, ERROR_ACCESS_DENIED);
    EXPECT_EQ(IsamPurge(base.c_str()), -1) << where;
    ResetFileFaults();
    if (compactNext) EXPECT_EQ(IsamPurge(base.c_str()), 0) << where << ": " << IsamErrorCode();
    ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0) << where << ": " << IsamErrorCode();
    EXPECT_EQ(State(slot), before) << where;
    ASSERT_EQ(IsamClose(slot), 0);
    ExpectFreeBlocksListed(base, where);
    for (const char* extension : {".~re", ".~vi", ".~ix", ".~ok"})
      EXPECT_EQ(GetFileAttributesA((base + extension).c_str()), INVALID_FILE_ATTRIBUTES) << where << " " << extension;
    ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
    Use(slot, where);
    ASSERT_EQ(IsamClose(slot), 0);
  }
}

TEST_F(WriteFaults, AddingARecordThatSplitsALeaf) {
  // The first split of each key's tree also gives it an upper node; the third one adds to it.
  std::vector<int> splits = SplittingAdds(3);
  ASSERT_EQ(splits.size(), 3u);
  for (int before : splits)
    EveryWriteFails(
        [before](SHORT slot) {
          LONG position;
          return Add(slot, 10 + before, "ant", kLength, &position);
        },
        [before](SHORT slot) { AddRecords(slot, before); });
}

TEST_F(WriteFaults, DeletingARecordThatMergesLeaves) {
  // Right after a split the two halves hold one entry more than a node: the next delete from
  // the first half merges it into its neighbour.
  std::vector<int> splits = SplittingAdds(1);
  ASSERT_EQ(splits.size(), 1u);
  int added = splits[0] + 1;
  SHORT slot;
  std::string base = Prepare(901, &slot);
  AddRecords(slot, added);
  SHORT deleted = -1;
  DWORD bytes = IndexBytesWritten(base, [&] { deleted = DeleteById(slot, 10); });
  ASSERT_EQ(deleted, 0);
  EXPECT_GT(bytes, kKeys * kNodeBytes);
  ASSERT_EQ(IsamClose(slot), 0);
  EveryWriteFails([](SHORT slot) { return DeleteById(slot, 10); },
                  [added](SHORT slot) { AddRecords(slot, added); });
}

}  // namespace
