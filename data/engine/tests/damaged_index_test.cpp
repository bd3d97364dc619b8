// Damaged index files are reported with an engine code; nothing reads outside a node or
// walks without end.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/tests/index_test_support.h"
#include "testsupport/scratch_folder.h"

namespace {

std::string KeyOf(int i) { return std::string(100, 'd') + std::to_string(1000 + i); }

void PutLittleEndian(std::string& bytes, size_t offset, unsigned value) {
  for (int i = 0; i < 4; ++i, value >>= 8) bytes[offset + i] = static_cast<char>(value & 0xFF);
}

unsigned Root(const std::string& bytes) { return BigEndianAt(bytes, 274, 4); }
// The first child of the root (the tree below has two levels).
unsigned FirstLeaf(const std::string& bytes) {
  size_t at = Root(bytes) + 12;
  return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8) |
         (static_cast<unsigned char>(bytes[at + 2]) << 16) | (static_cast<unsigned char>(bytes[at + 3]) << 24);
}

struct Damage {
  const char* what;
  std::function<void(std::string&)> apply;
  SHORT code;  // reported at open, or by the first operation that meets the damage
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class DamagedIndex : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    ASSERT_EQ(IsamIndexInit(), 0);
    name = scratch.Path("bad.idx");
    ASSERT_EQ(IsamIndexCreate(name.c_str()), 0);
    SHORT slot;
    ASSERT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite | kIsamExclusive, &slot), 0);
    ASSERT_EQ(IsamIndexCreateTree(slot, 0), 0);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(IsamIndexInsert(slot, KeyOf(i).data(), 104, i + 1), 0);
    ASSERT_EQ(IsamIndexClose(slot), 0);
    ASSERT_EQ(BigEndianAt(ReadWholeFile(name), 280, 2), 2u);
  }
  ScratchFolder scratch;
  std::string name;
};

TEST_P(DamagedIndex, IsReportedWithAnEngineCode) {
  const Damage& damage = GetParam();
  std::string bytes = ReadWholeFile(name);
  damage.apply(bytes);
  ASSERT_TRUE(WriteWholeFile(name, bytes));

  SHORT slot;
  if (IsamIndexOpen(name.c_str(), kIsamWrite | kIsamExclusive, &slot) != 0) {
    EXPECT_EQ(IsamIndexResult(), damage.code);
    return;
  }
  // Walk the whole tree, then change it: one of them must meet the damage.
  char key[128];
  int length;
  LONG position;
  SHORT status = IsamIndexRead(slot, kIndexFirst, nullptr, 0, 0, key, &length, &position);
  for (int steps = 0; status == 0 && steps < 100; ++steps)
    status = IsamIndexRead(slot, kIndexNext, nullptr, 0, 0, key, &length, &position);
  if (IsamIndexResult() == kIdxNoEntry) {
    status = IsamIndexDelete(slot, KeyOf(0).data(), 104, 1);
    if (status == 0) status = IsamIndexInsert(slot, KeyOf(99).data(), 104, 99);
    if (status == 0) status = IsamSetFileOption(slot, 1, 1);
    if (status == 0) status = IsamIndexCreateTree(slot, 0);
  }
  EXPECT_EQ(status, -1);
  EXPECT_EQ(IsamIndexResult(), damage.code);
  EXPECT_EQ(IsamIndexClose(slot), 0);
}

const Damage kDamages[] = {
    {"TruncatedInsideTheNodes", [](std::string& b) { b.resize(b.size() - 3000); }, kIdxNotIndexFile},
    {"TruncatedInsideTheHead", [](std::string& b) { b.resize(270); }, kIdxHeadReadFailed},
    {"WrongMagic", [](std::string& b) { b[257] = 0x00; }, kIdxNotIndexFile},
    {"LastUsedByteOffTheNodeGrid", [](std::string& b) { PutBigEndian(b, 266, 5000, 4); }, kIdxNotIndexFile},
    {"FreeListHeadOutsideTheFile", [](std::string& b) { PutBigEndian(b, 262, 0x40000000, 4); }, kIdxNotIndexFile},
    {"RootWithoutHeight", [](std::string& b) { PutBigEndian(b, 280, 0, 2); }, kIdxHeadReadFailed},
    {"TreeTooHigh", [](std::string& b) { PutBigEndian(b, 280, 22, 2); }, kIdxHeadReadFailed},
    {"LeafCountBeyondTheNode", [](std::string& b) { PutBigEndian(b, FirstLeaf(b) + 4, 3000, 2); }, kIdxReadFailed},
    {"LeafCountInsideAnEntry", [](std::string& b) { PutBigEndian(b, FirstLeaf(b) + 4, 200, 2); }, kIdxReadFailed},
    {"RootCountZero", [](std::string& b) { PutBigEndian(b, Root(b) + 4, 0, 2); }, kIdxReadFailed},
    {"EntryLengthTooLong", [](std::string& b) { b[FirstLeaf(b) + 12 + 4] = static_cast<char>(200); }, kIdxReadFailed},
    {"TrailingLengthDiffers", [](std::string& b) { b[FirstLeaf(b) + 12 + 109] = 7; }, kIdxReadFailed},
    {"NodeWithAnotherOffset", [](std::string& b) { PutBigEndian(b, FirstLeaf(b), FirstLeaf(b) + 2048, 4); }, kIdxReadFailed},
    {"RootAtTheWrongLevel", [](std::string& b) { PutBigEndian(b, Root(b) + 6, 0, 2); }, kIdxReadFailed},
    {"ChildOffsetOffTheGrid", [](std::string& b) { PutLittleEndian(b, Root(b) + 12, 5000); }, kIdxBadNodeOffset},
    {"ChildInsideTheHead", [](std::string& b) { PutLittleEndian(b, Root(b) + 12, 0); }, kIdxBadNodeOffset},
    {"ChildIsTheRootItself", [](std::string& b) { PutLittleEndian(b, Root(b) + 12, Root(b)); }, kIdxReadFailed},
    {"FreeListEntryInUse", [](std::string& b) { PutBigEndian(b, 262, FirstLeaf(b), 4); }, kIdxFreeListDamaged},
    // A free node whose link leads past the used part of the file, into a node that is
    // allocated but was never handed out.
    {"FreeLinkIntoTheAllocatedTail",
     [](std::string& b) {
       unsigned freeNode = BigEndianAt(b, 266, 4) + 1;
       unsigned used = freeNode + 2047;
       unsigned allocated = used + 2048;
       b.resize(allocated + 1, '\0');
       PutBigEndian(b, 266, used, 4);
       PutBigEndian(b, 270, allocated, 4);
       PutBigEndian(b, freeNode, used + 1, 4);
       PutBigEndian(b, freeNode + 4, 0, 2);
       PutBigEndian(b, freeNode + 6, 0xFFFF, 2);
       PutBigEndian(b, 262, freeNode, 4);
     },
     kIdxFreeListDamaged},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedIndex, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return info.param.what; });

}  // namespace
