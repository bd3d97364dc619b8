// A key tree change that fails in any of its writes, whether the write moved nothing or all its
// bytes, leaves the used part of the index file as it was, byte for byte: no entry is lost and
// no link leads to a free node. The change then succeeds when tried again, and the tree stays
// sound after reopening.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/tests/index_test_support.h"
#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

// Long keys, so that a node holds few entries and splits soon.
std::string LongKey(int n) {
  char head[16];
  std::snprintf(head, sizeof head, "key%05d", n);
  std::string key(120, '.');
  key.replace(0, 8, head);
  return key;
}

// The keys in the order they are inserted: spread, so that splits happen inside the tree too.
int KeyAt(int i) { return (i * 7919) % 4096; }

struct Step {
  bool insert;
  int key;
};

class KeyTreeFaults : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(IsamIndexInit(), 0); }
  void TearDown() override { ResetFileFaults(); }

  // A fresh index file with one tree; `slot` receives it open.
  std::string Create(SHORT* slot) {
    std::string name = scratch.Path("t" + std::to_string(files++) + ".idx");
    EXPECT_EQ(IsamIndexCreate(name.c_str()), 0);
    Open(name, slot);
    EXPECT_EQ(IsamIndexCreateTree(*slot, 0), 0);
    return name;
  }
  static void Open(const std::string& name, SHORT* slot) {
    EXPECT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite | kIsamExclusive, slot), 0);
  }

  static SHORT Apply(SHORT slot, const Step& step) {
    std::string key = LongKey(step.key);
    return step.insert ? IsamIndexInsert(slot, key.data(), static_cast<int>(key.size()), step.key + 1)
                       : IsamIndexDelete(slot, key.data(), static_cast<int>(key.size()), step.key + 1);
  }

  // The entries in key order.
  static std::string Entries(SHORT slot) {
    std::string entries;
    char key[128];
    int length;
    LONG position;
    // A damaged tree may lead round in a circle: no test inserts this many.
    for (int mode = kIndexFirst, read = 0; read < 10000; mode = kIndexNext, ++read) {
      if (IsamIndexRead(slot, mode, key, 0, 0, key, &length, &position)) {
        EXPECT_EQ(IsamIndexResult(), kIdxNoEntry);
        return entries;
      }
      entries += std::string(key, 8) + "@" + std::to_string(position) + " ";
    }
    ADD_FAILURE() << "the entries do not end";
    return entries;
  }

  // The head and the nodes the head says are in use.
  static std::string UsedPart(const std::string& name) {
    std::string bytes = ReadWholeFile(name);
    return bytes.substr(0, 4096 + static_cast<size_t>(NodeCount(bytes)) * 2048);
  }

  // Index file writes of each step of `steps`, and the tree's height after it.
  struct Probe {
    std::vector<int> writes;
    std::vector<int> heights;
  };
  Probe Run(const std::vector<Step>& steps) {
    SHORT slot;
    std::string name = Create(&slot);
    Probe probe;
    for (const Step& step : steps) {
      StartCountingFileCalls();
      EXPECT_EQ(Apply(slot, step), 0);
      probe.writes.push_back(CountFileCalls(FileOperation::Write, name));
      ResetFileFaults();
      probe.heights.push_back(CheckTree(ReadWholeFile(name), 0).height);
    }
    EXPECT_EQ(IsamIndexClose(slot), 0);
    return probe;
  }

  // Runs `steps` but the last one, then fails every write of the last one in turn.
  void EveryWriteFails(const std::vector<Step>& steps, const std::string& what) {
    const Step last = steps.back();
    const std::vector<Step> setup(steps.begin(), steps.end() - 1);
    const int writes = Run(steps).writes.back();
    ASSERT_GT(writes, 1) << what;
    for (DWORD moved : {DWORD(0), DWORD(0xFFFFFFFFu)}) {
      for (int n = 1; n <= writes; ++n) {
        std::string where = what + ": write " + std::to_string(n) + " moving " + std::to_string(moved);
        SHORT slot;
        std::string name = Create(&slot);
        for (const Step& step : setup) ASSERT_EQ(Apply(slot, step), 0) << where;
        const std::string entries = Entries(slot);
        const std::string used = UsedPart(name);
        FileFaultRule rule;
        rule.operation = FileOperation::Write;
        rule.pathPart = name;
        rule.nth = n;
        rule.error = ERROR_DISK_FULL;
        rule.transferLimit = moved;
        AddFileFault(rule);
        EXPECT_EQ(Apply(slot, last), -1) << where;
        ResetFileFaults();
        EXPECT_EQ(UsedPart(name), used) << where;
        EXPECT_EQ(Entries(slot), entries) << where;
        // Tried again, the change is made, and the file says so when opened again.
        ASSERT_EQ(Apply(slot, last), 0) << where << ": " << IsamIndexResult();
        const std::string changed = Entries(slot);
        EXPECT_NE(changed, entries) << where;
        ASSERT_EQ(IsamIndexClose(slot), 0);
        std::string bytes = ReadWholeFile(name);
        EXPECT_EQ(CheckTree(bytes, 0).problem, "") << where;
        EXPECT_GE(FreeNodeCount(bytes), 0) << where;
        Open(name, &slot);
        EXPECT_EQ(Entries(slot), changed) << where;
        ASSERT_EQ(IsamIndexClose(slot), 0);
      }
    }
  }

  ScratchFolder scratch;
  int files = 0;
};

TEST_F(KeyTreeFaults, InsertsThatSplitNodes) {
  std::vector<Step> steps;
  for (int i = 0; i < 400; ++i) steps.push_back({true, KeyAt(i)});
  Probe probe = Run(steps);
  // The first split of the root leaf, a later leaf split under the root, and the split that
  // gives the tree a third level.
  int first = -1, later = -1, third = -1;
  for (size_t i = 1; i < steps.size(); ++i) {
    bool split = probe.writes[i] > 1;
    if (split && first < 0) first = static_cast<int>(i);
    else if (split && later < 0 && probe.heights[i - 1] == 2 && probe.heights[i] == 2) later = static_cast<int>(i);
    if (third < 0 && probe.heights[i] == 3) third = static_cast<int>(i);
  }
  ASSERT_GT(first, 0);
  ASSERT_GT(later, 0);
  ASSERT_GT(third, 0);
  for (auto [at, what] : {std::pair{first, "root split"}, {later, "leaf split"}, {third, "third level"}})
    EveryWriteFails(std::vector<Step>(steps.begin(), steps.begin() + at + 1), what);
}

TEST_F(KeyTreeFaults, DeletesThatMergeNodes) {
  std::vector<Step> steps;
  for (int i = 0; i < 300; ++i) steps.push_back({true, KeyAt(i)});
  size_t inserts = steps.size();
  for (int i = 0; i < 300; ++i) steps.push_back({false, KeyAt(i)});
  Probe probe = Run(steps);
  // The first delete that writes more than its leaf, and the one that writes the most: a
  // leaf merge that runs on into the nodes above.
  int first = -1, most = -1;
  for (size_t i = inserts; i < steps.size(); ++i) {
    if (first < 0 && probe.writes[i] > 1) first = static_cast<int>(i);
    if (most < 0 || probe.writes[i] > probe.writes[most]) most = static_cast<int>(i);
  }
  ASSERT_GT(first, 0);
  ASSERT_GT(probe.writes[most], 4);
  for (auto [at, what] : {std::pair{first, "first merge"}, {most, "deepest merge"}})
    EveryWriteFails(std::vector<Step>(steps.begin(), steps.begin() + at + 1), what);
}

}  // namespace
