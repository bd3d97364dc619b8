// The key trees against std::multimap: random inserts, deletes and positionings on a tree
// with duplicates and one without, in one index file that is closed and reopened on the way,
// with keys from 1 to 128 bytes so that nodes split and merge often.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/tests/index_test_support.h"
#include "testsupport/scratch_folder.h"

namespace {

using Model = std::multimap<std::string, LONG>;
using Entry = Model::const_iterator;

// One key tree of the index file, paired with the multimap that says what it must hold. The key
// number goes to Select and CheckTree.
struct Tree {
  SHORT key;
  bool duplicates;
  Model model;  // ordered by key, then by position among equal keys
};

// Where the engine's full comparison would stop: the first entry not less than (key, position).
Entry AtOrAfter(const Tree& t, const std::string& key, LONG position) {
  // The multimap orders by key alone, so the position is compared by walking the equal keys.
  // Without duplicates a key has at most one entry and its position plays no part.
  Entry it = t.model.lower_bound(key);
  if (t.duplicates)
    while (it != t.model.end() && it->first == key && it->second < position) ++it;
  return it;
}

Entry After(const Tree& t, const std::string& key, LONG position) {
  if (!t.duplicates) return t.model.upper_bound(key);
  Entry it = t.model.lower_bound(key);
  while (it != t.model.end() && it->first == key && it->second <= position) ++it;
  return it;
}

// An end iterator means no entry throughout. Given the end, this returns the last entry; given the
// first entry, or an empty model, it returns the end.
Entry Before(const Tree& t, Entry it) { return it == t.model.begin() ? t.model.end() : std::prev(it); }

// The entry a positioning mode must find, or end().
Entry Expected(const Tree& t, int mode, const std::string& key, LONG position) {
  // Each mode that takes a position lies five above its plain form, so subtracting 5 leaves five
  // cases. A tree without duplicates treats both forms alike.
  bool withPosition = mode >= kIndexAtOrAfterPosition && t.duplicates;
  int base = mode >= kIndexAtOrAfterPosition ? mode - 5 : mode;
  // Without a position the bounds span the whole run of equal keys. With "a" at 3 and 9, a plain
  // kIndexAfter passes both, while kIndexAfterPosition-style searching from 3 would stop at 9.
  LONG low = withPosition ? position : 1;
  LONG high = withPosition ? position : 0x7FFFFFFF;
  switch (base) {
    case kIndexAtOrAfter: return AtOrAfter(t, key, low);
    case kIndexAfter: return After(t, key, high);
    case kIndexEqual: {
      Entry it = AtOrAfter(t, key, low);
      bool hit = it != t.model.end() && it->first == key && (!withPosition || it->second == position);
      return hit ? it : t.model.end();
    }
    // The entry at or before is the one preceding the first entry after. With "a" at 3 and 9 and
    // position 5, After gives 9 and Before steps back to 3.
    case kIndexAtOrBefore: return Before(t, After(t, key, high));
    default: return Before(t, AtOrAfter(t, key, low));
  }
}

class RandomTrees : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(IsamIndexInit(), 0);
    name = scratch.Path("r.idx");
    ASSERT_EQ(IsamIndexCreate(name.c_str()), 0);
    Open();
    for (Tree& t : trees) {
      Select(t);
      ASSERT_EQ(IsamIndexCreateTree(slot, t.duplicates), 0);
    }
  }
  void TearDown() override { EXPECT_EQ(IsamIndexClose(slot), 0); }

  void Open() { ASSERT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite | kIsamExclusive, &slot), 0); }
  // The insert, delete and read calls name only the slot, so the tree they work on must be chosen
  // here first.
  void Select(const Tree& t) { ASSERT_EQ(IsamSetFileOption(slot, t.key, 0), 0); }

  std::string RandomKey() {
    // Few distinct bytes, so that keys share prefixes and short keys collide.
    static const char alphabet[] = {'\0', 'a', 'b', '\x80', '\xFF'};
    // Half the keys have 1 to 4 bytes; the others have 60 to 128, the upper end being 60 + 68.
    // Long keys fill nodes quickly.
    int length = rng() % 2 ? 1 + rng() % 4 : 60 + rng() % 69;
    std::string key;
    for (int i = 0; i < length; ++i) key += alphabet[rng() % sizeof alphabet];
    return key;
  }
  LONG RandomPosition() {
    // Three in four positions fall in 1 to 5000, so that they sometimes repeat. None is below 1 or
    // above 0x7FFFFFF0, which keeps them inside the bounds Expected uses.
    return rng() % 4 ? 1 + static_cast<LONG>(rng() % 5000) : 1 + static_cast<LONG>(rng() % 0x7FFFFFF0);
  }

  void ExpectFound(SHORT status, const std::string& key, LONG position, const Tree& t, Entry want,
                   const std::string& what) {
    if (want == t.model.end()) {
      EXPECT_EQ(status, -1) << what;
      EXPECT_EQ(IsamIndexResult(), kIdxNoEntry) << what;
      return;
    }
    ASSERT_EQ(status, 0) << what << " code " << IsamIndexResult();
    EXPECT_EQ(key, want->first) << what;
    EXPECT_EQ(position, want->second) << what;
  }

  SHORT Read(int mode, const std::string& key, LONG position, std::string* keyOut, LONG* at) {
    char out[128];
    int length = 0;
    // Keys may contain zero bytes, so the returned length, not a terminator, ends the key.
    SHORT status = IsamIndexRead(slot, mode, key.data(), static_cast<int>(key.size()), position, out, &length, at);
    *keyOut = status ? "" : std::string(out, length);
    return status;
  }

  void Insert(Tree& t) {
    std::string key = t.model.empty() || rng() % 3 ? RandomKey() : std::next(t.model.begin(), rng() % t.model.size())->first;
    LONG position = RandomPosition();
    SHORT status = IsamIndexInsert(slot, key.data(), static_cast<int>(key.size()), position);
    // With duplicates only the same key at the same position is refused; without them the key
    // alone decides. If "a" is held at 7, adding "a" at 9 must fail in the second tree type and
    // succeed in the first.
    bool present = t.duplicates ? AtOrAfter(t, key, position) != t.model.end() &&
                                      AtOrAfter(t, key, position)->first == key &&
                                      AtOrAfter(t, key, position)->second == position
                                : t.model.count(key) > 0;
    if (present) {
      EXPECT_EQ(status, -1);
      EXPECT_EQ(IsamIndexResult(), kIdxDuplicate);
      return;
    }
    ASSERT_EQ(status, 0) << "insert code " << IsamIndexResult();
    // The hint keeps equal keys in position order: 5 added between 3 and 9 goes just before 9. A
    // plain insert would put it after 9 and break the searches above.
    t.model.insert(AtOrAfter(t, key, position), {key, position});
  }

  void Delete(Tree& t) {
    // About one delete in ten uses a random key, which is often absent, to check the refusal too.
    if (t.model.empty() || rng() % 10 == 0) {
      std::string key = RandomKey();
      LONG position = RandomPosition();
      Entry it = AtOrAfter(t, key, position);
      // Without duplicates the key alone identifies the entry, so the delete must succeed even
      // with another position.
      bool present = it != t.model.end() && it->first == key && (!t.duplicates || it->second == position);
      SHORT status = IsamIndexDelete(slot, key.data(), static_cast<int>(key.size()), position);
      if (!present) {
        EXPECT_EQ(status, -1);
        EXPECT_EQ(IsamIndexResult(), kIdxNoEntry);
      } else {
        ASSERT_EQ(status, 0);
        t.model.erase(it);
      }
      return;
    }
    Entry it = std::next(t.model.begin(), rng() % t.model.size());
    ASSERT_EQ(IsamIndexDelete(slot, it->first.data(), static_cast<int>(it->first.size()), it->second), 0)
        << "delete code " << IsamIndexResult();
    t.model.erase(it);
  }

  void Probe(const Tree& t) {
    int mode = kIndexAtOrAfter + static_cast<int>(rng() % 10);
    std::string key = t.model.empty() || rng() % 2 ? RandomKey() : std::next(t.model.begin(), rng() % t.model.size())->first;
    LONG position = RandomPosition();
    std::string found;
    LONG at;
    SHORT status = Read(mode, key, position, &found, &at);
    ExpectFound(status, found, at, t, Expected(t, mode, key, position), "mode " + std::to_string(mode));
  }

  // Positions on an entry, deletes it, and steps on from the gone entry.
  void StepAcrossDeletion(Tree& t) {
    if (t.model.empty()) return;
    Entry it = std::next(t.model.begin(), rng() % t.model.size());
    std::string found;
    LONG at;
    ASSERT_EQ(Read(kIndexEqualPosition, it->first, it->second, &found, &at), 0);
    ASSERT_EQ(at, it->second);
    bool forwards = rng() % 2;
    // The neighbour is taken before the erase, which invalidates only the iterator to the erased
    // entry.
    Entry want = forwards ? std::next(it) : Before(t, it);
    ASSERT_EQ(IsamIndexDelete(slot, it->first.data(), static_cast<int>(it->first.size()), it->second), 0);
    t.model.erase(it);
    SHORT status = Read(forwards ? kIndexNext : kIndexPrevious, "", 0, &found, &at);
    ExpectFound(status, found, at, t, want, forwards ? "next after delete" : "previous after delete");
  }

  void Walk(const Tree& t) {
    std::string found;
    LONG at;
    SHORT status = Read(kIndexFirst, "", 0, &found, &at);
    // On entry to each pass, status and found hold the read for this entry. After the last one, a
    // further read must fail, as must the first read of an empty tree.
    for (Entry it = t.model.begin(); it != t.model.end(); ++it) {
      ASSERT_EQ(status, 0) << "walk stopped early";
      ASSERT_EQ(found, it->first);
      ASSERT_EQ(at, it->second);
      status = Read(kIndexNext, "", 0, &found, &at);
    }
    EXPECT_EQ(status, -1);
    status = Read(kIndexLast, "", 0, &found, &at);
    for (auto it = t.model.rbegin(); it != t.model.rend(); ++it) {
      ASSERT_EQ(status, 0) << "backward walk stopped early";
      ASSERT_EQ(found, it->first);
      ASSERT_EQ(at, it->second);
      status = Read(kIndexPrevious, "", 0, &found, &at);
    }
    EXPECT_EQ(status, -1);
  }

  void CheckFile() {
    // The file is read while the slot is still open, so changes must already have reached it.
    std::string bytes = ReadWholeFile(name);
    int nodes = 0;
    for (const Tree& t : trees) {
      TreeReport report = CheckTree(bytes, t.key);
      ASSERT_EQ(report.problem, "") << "tree " << t.key;
      EXPECT_EQ(report.entries, static_cast<int>(t.model.size()));
      nodes += report.nodes;
    }
    // No node is lost: every node is in a tree or on the free list.
    EXPECT_EQ(nodes + FreeNodeCount(bytes), NodeCount(bytes));
  }

  ScratchFolder scratch;
  std::string name;
  SHORT slot = -1;
  // A fixed seed repeats the same sequence in every run, so a failure can be reproduced.
  std::mt19937 rng{20261218};
  Tree trees[2] = {{0, false, {}}, {3, true, {}}};
};

TEST_F(RandomTrees, AgreeWithAMultimapThroughGrowthShrinkageAndReopening) {
  // Phases: mostly inserts, mostly deletes, then mixed; percentages of inserts per phase.
  const int insertShare[] = {80, 25, 55};
  int maxHeight = 0;
  for (int phase = 0; phase < 3; ++phase) {
    for (int round = 0; round < 4; ++round) {
      for (int step = 0; step < 700; ++step) {
        Tree& t = trees[rng() % 2];
        Select(t);
        int roll = static_cast<int>(rng() % 100);
        // The share applies to the 80 rolls that insert or delete: 80 gives 64 inserts and 16
        // deletes, 25 gives 20 and 60, 55 gives 44 and 36.
        if (roll < insertShare[phase] * 8 / 10) Insert(t);
        else if (roll < 80) Delete(t);
        else if (roll < 95) Probe(t);
        else StepAcrossDeletion(t);
        // A failed ASSERT in a helper returns only from that helper. Going on would compare a tree
        // and a model that may no longer match.
        if (HasFatalFailure()) return;
      }
      for (Tree& t : trees) {
        Select(t);
        Walk(t);
        // The greatest height is kept because the delete phase can shrink the trees again.
        maxHeight = std::max(maxHeight, CheckTree(ReadWholeFile(name), t.key).height);
      }
      CheckFile();
      if (HasFatalFailure()) return;
      ASSERT_EQ(IsamIndexClose(slot), 0);
      Open();
    }
  }
  // Three levels show that nodes above the leaves were split as well, not just a root over leaves.
  EXPECT_GE(maxHeight, 3);
}

}  // namespace
