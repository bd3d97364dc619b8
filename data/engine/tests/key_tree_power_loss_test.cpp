// A power cut at any write of a key tree change that splits or merges nodes. With the unsynced
// writes dropped the index file opens with its old entries; with the writes before the cut
// kept in order every key but the changed one stays findable, and the change can be made again.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/tests/index_test_support.h"
#include "platform/base/file_faults.h"
#include "testsupport/scratch_folder.h"

namespace {

std::string LongKey(int n) {
  char head[16];
  std::snprintf(head, sizeof head, "key%05d", n);
  std::string key(120, '.');
  key.replace(0, 8, head);
  return key;
}

int KeyAt(int i) { return (i * 7919) % 4096; }

struct Step {
  bool insert;
  int key;
};

class KeyTreePowerLoss : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(IsamIndexInit(), 0); }
  void TearDown() override { ResetFileFaults(); }

  std::string Create(SHORT* slot) {
    std::string name = scratch.Path("t" + std::to_string(files++) + ".idx");
    EXPECT_EQ(IsamIndexCreate(name.c_str()), 0);
    EXPECT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite | kIsamExclusive, slot), 0);
    EXPECT_EQ(IsamIndexCreateTree(*slot, 0), 0);
    return name;
  }

  static SHORT Apply(SHORT slot, const Step& step) {
    std::string key = LongKey(step.key);
    return step.insert ? IsamIndexInsert(slot, key.data(), static_cast<int>(key.size()), step.key + 1)
                       : IsamIndexDelete(slot, key.data(), static_cast<int>(key.size()), step.key + 1);
  }

  static std::string Entries(SHORT slot) {
    std::string entries;
    char key[128];
    int length;
    LONG position;
    for (int mode = kIndexFirst, read = 0; read < 10000; mode = kIndexNext, ++read) {
      if (IsamIndexRead(slot, mode, key, 0, 0, key, &length, &position)) return entries;
      entries += std::string(key, 8) + "@" + std::to_string(position) + " ";
    }
    ADD_FAILURE() << "the entries do not end";
    return entries;
  }

  static bool Finds(SHORT slot, int n) {
    std::string key = LongKey(n);
    char found[128];
    int length;
    LONG position;
    return IsamIndexRead(slot, kIndexEqual, key.data(), static_cast<int>(key.size()), 0, found,
                         &length, &position) == 0 &&
           position == n + 1;
  }

  // Index file writes of each of `steps`.
  std::vector<int> Writes(const std::vector<Step>& steps) {
    SHORT slot;
    std::string name = Create(&slot);
    std::vector<int> writes;
    for (const Step& step : steps) {
      StartCountingFileCalls();
      EXPECT_EQ(Apply(slot, step), 0);
      writes.push_back(CountFileCalls(FileOperation::Write, name));
      ResetFileFaults();
    }
    EXPECT_EQ(IsamIndexClose(slot), 0);
    return writes;
  }

  // Runs `steps` but the last one, then cuts the power at every write of the last one in turn
  // and opens the file as the next start would.
  void EveryWriteCut(const std::vector<Step>& steps, const std::string& what) {
    const Step last = steps.back();
    const int writes = Writes(steps).back();
    ASSERT_GT(writes, 1) << what;
    std::set<int> before;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
      if (steps[i].insert) before.insert(steps[i].key);
      else before.erase(steps[i].key);
    }
    for (PowerLoss loss : {PowerLoss::DropUnsynced, PowerLoss::KeepInOrder}) {
      for (int n = 1; n <= writes; ++n) {
        std::string where = what + ": cut at write " + std::to_string(n) +
                            (loss == PowerLoss::DropUnsynced ? " dropping" : " in order");
        SHORT slot;
        std::string name = Create(&slot);
        for (size_t i = 0; i + 1 < steps.size(); ++i) ASSERT_EQ(Apply(slot, steps[i]), 0) << where;
        const std::string entries = Entries(slot);
        CutPowerAtNthWrite(name, n, loss);
        Apply(slot, last);
        IsamIndexClose(slot);
        ResetFileFaults();

        ASSERT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite | kIsamExclusive, &slot), 0) << where;
        if (loss == PowerLoss::DropUnsynced) {
          EXPECT_EQ(Entries(slot), entries) << where;
          EXPECT_EQ(CheckTree(ReadWholeFile(name), 0).problem, "") << where;
        } else {
          for (int key : before) {
            if (key == last.key) continue;
            EXPECT_TRUE(Finds(slot, key)) << where << ": key " << key;
          }
          // The change can be made again (or is found made), and leaves the keys it should.
          SHORT again = Apply(slot, last);
          EXPECT_TRUE(again == 0 || IsamIndexRefused(IsamIndexResult())) << where << ": " << IsamIndexResult();
          EXPECT_EQ(Finds(slot, last.key), last.insert) << where;
          for (int key : before) {
            if (key == last.key) continue;
            EXPECT_TRUE(Finds(slot, key)) << where << ": key " << key << " after the change";
          }
        }
        ASSERT_EQ(IsamIndexClose(slot), 0);
      }
    }
  }

  ScratchFolder scratch;
  int files = 0;
};

TEST_F(KeyTreePowerLoss, InsertsThatSplitNodes) {
  std::vector<Step> steps;
  for (int i = 0; i < 400; ++i) steps.push_back({true, KeyAt(i)});
  std::vector<int> writes = Writes(steps);
  // The first split (of the root leaf), and the last one, inside a deeper tree.
  size_t first = 0, last = 0;
  for (size_t i = 1; i < steps.size(); ++i) {
    if (writes[i] > 1 && first == 0) first = i;
    if (writes[i] > 1) last = i;
  }
  ASSERT_GT(first, 0u);
  ASSERT_GT(last, first);
  EveryWriteCut(std::vector<Step>(steps.begin(), steps.begin() + first + 1), "first split");
  EveryWriteCut(std::vector<Step>(steps.begin(), steps.begin() + last + 1), "last split");
}

TEST_F(KeyTreePowerLoss, DeletesThatMergeNodes) {
  std::vector<Step> steps;
  for (int i = 0; i < 300; ++i) steps.push_back({true, KeyAt(i)});
  size_t inserts = steps.size();
  for (int i = 0; i < 300; ++i) steps.push_back({false, KeyAt(i)});
  std::vector<int> writes = Writes(steps);
  // The first delete that writes more than its leaf, and the one that writes the most.
  size_t first = 0, most = inserts;
  for (size_t i = inserts; i < steps.size(); ++i) {
    if (first == 0 && writes[i] > 1) first = i;
    if (writes[i] > writes[most]) most = i;
  }
  ASSERT_GT(first, 0u);
  ASSERT_GT(writes[most], 4);
  EveryWriteCut(std::vector<Step>(steps.begin(), steps.begin() + first + 1), "first merge");
  EveryWriteCut(std::vector<Step>(steps.begin(), steps.begin() + most + 1), "deepest merge");
}

}  // namespace
