// Trees built at once from their entries against the trees that inserting the same entries
// grows: the same entries in walks and searches, fewer nodes, and inserts and deletes going on
// in them as in any tree; entries that cannot go in one tree together are refused.
#include "data/engine/tree_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/engine/index_file.h"
#include "data/engine/index_format.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/tests/index_test_support.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr WORD kExclusiveWrite = kIsamWrite | kIsamExclusive;
constexpr WORD kBuilding = kExclusiveWrite | kIsamIndexDeferNodes | kIsamIndexDeferHead;

using Entries = std::vector<std::pair<std::string, LONG>>;

std::string Number(int n, int width) {
  std::string digits = std::to_string(n);
  return std::string(width - std::min<int>(width, static_cast<int>(digits.size())), '0') + digits;
}

// Four bytes, big-endian, so that byte order is number order.
std::string Word(unsigned n) {
  return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}

Entries Ascending(int count) {
  Entries out;
  for (int i = 0; i < count; ++i) out.push_back({Word(1000 + i * 3), i + 1});
  return out;
}

// Keys of 1 to 31 bytes that are prefixes of one another, hold zero bytes, or share their
// first sixteen bytes and differ after them, in scattered order.
Entries Awkward() {
  Entries out;
  const std::string stems[] = {"", std::string(1, '\0'), "ab", std::string("ab\0", 3), std::string("ab\0\1", 4),
                               std::string(16, 'q'), std::string(16, 'q') + '\0', std::string(16, 'q') + "r"};
  LONG position = 1;
  for (int i = 0; i < 400; ++i) {
    int n = (i * 7919) % 400;
    out.push_back({stems[n % 8] + Number(n, n % 14 + 1), position++});
  }
  return out;
}

// A few key values, each under many positions, the positions arriving out of order.
Entries Repeated() {
  Entries out;
  for (int i = 0; i < 3000; ++i) {
    int n = (i * 7919) % 3000;
    out.push_back({"value" + std::to_string(n % 5), n + 1});
  }
  return out;
}

Entries Long(int count) {
  Entries out;
  for (int i = 0; i < count; ++i) {
    int n = (i * 7919) % count;
    out.push_back({std::string(115, 'k') + Number(n, 13), n + 1});
  }
  return out;
}

Entries Reversed(Entries entries) {
  std::reverse(entries.begin(), entries.end());
  return entries;
}

struct Case {
  const char* name;
  bool duplicates;
  Entries entries;
};

struct Found {
  SHORT status;
  SHORT code;
  std::string key;
  LONG position;
  bool operator==(const Found&) const = default;
};

class TreeBuilder : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(IsamIndexInit(), 0); }

  std::string Create(const char* name) {
    std::string path = scratch.Path(name);
    EXPECT_EQ(IsamIndexCreate(path.c_str()), 0);
    return path;
  }
  static Found Read(SHORT slot, int mode, const std::string& key, LONG position) {
    char out[128];
    int length = 0;
    LONG at = 0;
    SHORT status = IsamIndexRead(slot, mode, key.data(), static_cast<int>(key.size()), position, out, &length, &at);
    return {status, IsamIndexResult(), status ? "" : std::string(out, length), status ? 0 : at};
  }
  static SHORT Insert(SHORT slot, const std::string& key, LONG position) {
    return IsamIndexInsert(slot, key.data(), static_cast<int>(key.size()), position);
  }
  static SHORT Delete(SHORT slot, const std::string& key, LONG position) {
    return IsamIndexDelete(slot, key.data(), static_cast<int>(key.size()), position);
  }

  ScratchFolder scratch;
};

TEST_F(TreeBuilder, FindsWhatInsertingTheEntriesOneByOneFindsInFewerNodes) {
  const Case cases[] = {
      {"empty", false, {}},
      {"one entry", true, {{"only", 7}}},
      {"one full leaf", false, Ascending(203)},
      {"one entry past a leaf", false, Ascending(204)},
      {"ascending", false, Ascending(5000)},
      {"descending", false, Reversed(Ascending(5000))},
      {"awkward keys", false, Awkward()},
      {"awkward keys with duplicates", true, Awkward()},
      {"repeated keys", true, Repeated()},
      {"long keys, four levels", false, Long(8000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string inserted = Create((std::string(c.name) + ".ins").c_str());
    std::string built = Create((std::string(c.name) + ".blt").c_str());
    SHORT a, b;
    ASSERT_EQ(IsamIndexOpen(inserted.c_str(), kExclusiveWrite, &a), 0);
    ASSERT_EQ(IsamIndexCreateTree(a, c.duplicates), 0);
    IsamTreeBuilder builder(c.duplicates);
    for (const auto& [key, position] : c.entries) {
      ASSERT_EQ(Insert(a, key, position), 0) << key;
      ASSERT_EQ(builder.Add(reinterpret_cast<const BYTE*>(key.data()), static_cast<int>(key.size()), position), 0);
    }
    ASSERT_EQ(IsamIndexOpen(built.c_str(), kBuilding, &b), 0);
    ASSERT_EQ(builder.Build(b), 0) << IsamIndexResult();
    ASSERT_EQ(IsamIndexClose(b), 0);

    std::string bytes = ReadWholeFile(built);
    TreeReport report = CheckTree(bytes, 0);
    EXPECT_EQ(report.problem, "");
    EXPECT_EQ(report.entries, static_cast<int>(c.entries.size()));
    TreeReport grown = CheckTree(ReadWholeFile(inserted), 0);
    EXPECT_LE(report.nodes, grown.nodes);
    EXPECT_LE(report.height, grown.height);
    if (c.entries.size() >= 1000) {
      EXPECT_LT(report.nodes * 10, grown.nodes * 9);
    }
    if (c.entries.size() == 8000) {
      EXPECT_EQ(report.height, 4);
    }
    // No node but the root is left much less than half full, the last of a level included.
    unsigned root = BigEndianAt(bytes, 274, 4);
    for (size_t at = 4096; at < 4096 + size_t(NodeCount(bytes)) * 2048; at += 2048)
      if (at != root) EXPECT_GE(BigEndianAt(bytes, at + 4, 2), unsigned(kUnderflowBytes - kMaxEntryBytes)) << at;

    ASSERT_EQ(IsamIndexOpen(built.c_str(), kExclusiveWrite, &b), 0);
    EXPECT_EQ(WalkSelectedTree(b), WalkSelectedTree(a));
    // Every entry, and keys just below and above each, in every way of searching.
    for (size_t i = 0; i < c.entries.size(); i += 1 + c.entries.size() / 300) {
      const auto& [key, position] = c.entries[i];
      for (const std::string& probe : {key, key.substr(0, key.size() - 1), key + '\0', key + "\xFF"}) {
        for (int mode = kIndexAtOrAfter; mode <= kIndexBeforePosition; ++mode) {
          for (LONG at : {position - 1, position, position + 1}) {
            ASSERT_EQ(Read(b, mode, probe, at), Read(a, mode, probe, at)) << i << " mode " << mode << " at " << at;
          }
        }
      }
    }
    for (int mode : {kIndexFirst, kIndexLast}) EXPECT_EQ(Read(b, mode, "", 0), Read(a, mode, "", 0)) << mode;

    // Changes go on in the built tree as in the grown one: new entries among the old, then
    // every other old entry gone.
    for (int i = 0; i < 500; ++i) {
      std::string key = Word(static_cast<unsigned>(i * 2654435761u)) + "+";
      ASSERT_EQ(Insert(b, key, i + 1), Insert(a, key, i + 1)) << i;
    }
    for (size_t i = 0; i < c.entries.size(); i += 2) {
      ASSERT_EQ(Delete(b, c.entries[i].first, c.entries[i].second), 0) << i << " " << IsamIndexResult();
      ASSERT_EQ(Delete(a, c.entries[i].first, c.entries[i].second), 0) << i;
    }
    EXPECT_EQ(WalkSelectedTree(b), WalkSelectedTree(a));
    ASSERT_EQ(IsamIndexClose(a), 0);
    ASSERT_EQ(IsamIndexClose(b), 0);
    EXPECT_EQ(CheckTree(ReadWholeFile(built), 0).problem, "");
  }
}

// Entries that inserting one by one would refuse fail the build, which leaves no tree.
TEST_F(TreeBuilder, RefusesEqualEntriesAndLeavesNoTree) {
  struct Refused {
    const char* name;
    bool duplicates;
    Entries entries;
  };
  const Refused cases[] = {
      {"one key twice", false, {{"b", 1}, {"a", 2}, {"c", 3}, {"a", 4}}},
      {"one key and position twice", true, {{"b", 1}, {"a", 2}, {"a", 3}, {"a", 2}}},
      {"one key twice in ascending order", false, {{"a", 1}, {"b", 2}, {"b", 3}}},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = Create(c.name);
    IsamTreeBuilder builder(c.duplicates);
    for (const auto& [key, position] : c.entries)
      ASSERT_EQ(builder.Add(reinterpret_cast<const BYTE*>(key.data()), static_cast<int>(key.size()), position), 0);
    SHORT slot;
    ASSERT_EQ(IsamIndexOpen(path.c_str(), kBuilding, &slot), 0);
    EXPECT_EQ(builder.Build(slot), -1);
    EXPECT_EQ(IsamIndexResult(), kIdxDuplicate);
    EXPECT_EQ(Read(slot, kIndexFirst, "", 0).code, kIdxNoTree);
    ASSERT_EQ(IsamIndexClose(slot), 0);
  }
  // One key under two positions is two entries where duplicates are allowed.
  IsamTreeBuilder builder(true);
  for (LONG position : {2, 1}) ASSERT_EQ(builder.Add(reinterpret_cast<const BYTE*>("a"), 1, position), 0);
  SHORT slot;
  ASSERT_EQ(IsamIndexOpen(Create("kept").c_str(), kBuilding, &slot), 0);
  ASSERT_EQ(builder.Build(slot), 0);
  EXPECT_EQ(WalkSelectedTree(slot), "a@1 a@2 ");
  ASSERT_EQ(IsamIndexClose(slot), 0);
}

TEST_F(TreeBuilder, RefusesWhatAnInsertRefusesAndFilesItCannotBuildIn) {
  IsamTreeBuilder unique(false);
  std::string tooLong(kMaxKeyBytes + 1, 'k');
  EXPECT_EQ(unique.Add(reinterpret_cast<const BYTE*>(tooLong.data()), kMaxKeyBytes + 1, 1), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxKeyTooLong);
  EXPECT_EQ(unique.Add(reinterpret_cast<const BYTE*>(""), 0, 1), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxKeyTooLong);
  EXPECT_EQ(unique.Add(reinterpret_cast<const BYTE*>("k"), 1, 0), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxBadPosition);
  EXPECT_EQ(unique.Count(), 0u);
  ASSERT_EQ(unique.Add(reinterpret_cast<const BYTE*>("k"), 1, 1), 0);

  SHORT slot;
  // A file that writes its nodes through would be seen half built.
  ASSERT_EQ(IsamIndexOpen(Create("through").c_str(), kExclusiveWrite, &slot), 0);
  EXPECT_EQ(unique.Build(slot), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoWriteAccess);
  ASSERT_EQ(IsamIndexClose(slot), 0);
  ASSERT_EQ(IsamIndexOpen(Create("taken").c_str(), kBuilding, &slot), 0);
  ASSERT_EQ(IsamIndexCreateTree(slot, 0), 0);
  EXPECT_EQ(unique.Build(slot), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxTreeExists);
  ASSERT_EQ(IsamIndexClose(slot), 0);
}

}  // namespace
