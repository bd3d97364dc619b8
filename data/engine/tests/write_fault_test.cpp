// A write that fails at any point of adding, rewriting or deleting a record leaves the
// logical file as it was: every key and the record order show the records of before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/engine/compaction.h"
#include "data/engine/key_tree.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"
#include "data/engine/tests/engine_test_support.h"
#include "platform/base/file_faults.h"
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
        char buffer[200];
        WORD length;
        IsamReadCurrent(slot, buffer, sizeof buffer, &length);
        state += std::string(buffer, length) + "|";
      }
      state += "#";
    }
    return state;
  }

  // Runs `operation` once to count its writes, then once for every write with that write
  // failing, and checks the file each time.
  void EveryWriteFails(const Operation& operation) {
    SHORT slot;
    std::string base = Prepare(0, &slot);
    StartCountingFileCalls();
    ASSERT_EQ(operation(slot), 0) << IsamErrorCode();
    int writes = CountFileCalls(FileOperation::Write, base);
    ResetFileFaults();
    ASSERT_EQ(IsamClose(slot), 0);
    ASSERT_GT(writes, 3);
    // The failing write either moved nothing or, worse, all its bytes before it failed.
    int run = 0;
    for (DWORD moved : {DWORD(0), DWORD(0xFFFFFFFFu)}) {
      for (int n = 1; n <= writes; ++n) {
        std::string faulted = Prepare(++run, &slot);
        std::string before = State(slot);
        FileFaultRule rule;
        rule.operation = FileOperation::Write;
        rule.pathPart = faulted;
        rule.nth = n;
        rule.error = ERROR_DISK_FULL;
        rule.transferLimit = moved;
        AddFileFault(rule);
        EXPECT_EQ(operation(slot), -1) << "write " << n << " moving " << moved;
        ResetFileFaults();
        EXPECT_EQ(State(slot), before) << "write " << n << " moving " << moved;
        ASSERT_EQ(IsamClose(slot), 0);
        // Closed and opened again, the files say the same.
        ASSERT_EQ(IsamOpen(faulted.c_str(), 1, &slot), 0);
        EXPECT_EQ(State(slot), before) << "write " << n << " moving " << moved << " after reopening";
        ASSERT_EQ(IsamClose(slot), 0);
      }
    }
  }

  static SHORT LockById(SHORT slot, int32_t id) {
    IsamGetFile(slot);
    IsamSelectKey(1);
    std::string key = Record(id, "");
    return IsamFind(slot, kIndexEqual, key.data(), 1);
  }

  ScratchFolder scratch;
};

TEST_F(WriteFaults, AddingARecord) {
  EveryWriteFails([](SHORT slot) {
    std::string r = Record(4, "dog", 40);
    LONG position;
    return IsamWrite(slot, r.data(), static_cast<WORD>(r.size()), &position);
  });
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

}  // namespace
