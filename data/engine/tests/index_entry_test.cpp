// Key bytes compare as memcmp does, by sign, whatever their length and wherever they first
// differ, and entries with duplicates order equal keys by their positions.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/engine/index_entry.h"

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(IndexEntry, KeyBytesCompareAsMemcmpDoes) {
  for (int length = 0; length <= 21; ++length) {
    for (int at = 0; at < length; ++at) {
      for (auto [a, b] : {std::pair<BYTE, BYTE>{0x01, 0x02}, {0x7F, 0x80}, {0xFF, 0x00}, {0x10, 0x10}}) {
        std::vector<BYTE> x(length, 0x55), y(length, 0x55);
        x[at] = a;
        y[at] = b;
        // Bytes after the first difference must not change the answer.
        for (int later = at + 1; later < length; ++later) {
          x[later] = static_cast<BYTE>(later * 37);
          y[later] = static_cast<BYTE>(255 - later * 37);
        }
        EXPECT_EQ(Sign(CompareKeyBytes(x.data(), y.data(), length)), Sign(std::memcmp(x.data(), y.data(), length)))
            << "length " << length << " at " << at << " bytes " << int(a) << " " << int(b);
      }
    }
  }
}

TEST(IndexEntry, EqualKeysWithDuplicatesFollowTheirPositions) {
  BYTE low[kMaxEntryBytes], high[kMaxEntryBytes], other[kMaxEntryBytes];
  const BYTE key[] = {'d', 'a', 't', 'e'};
  ASSERT_EQ(BuildEntry(key, 4, 0x01000000, true, low), 0);
  ASSERT_EQ(BuildEntry(key, 4, 0x01000001, true, high), 0);
  ASSERT_EQ(BuildEntry(key, 3, 0x7FFFFFF0, true, other), 0);
  EXPECT_LT(CompareEntry(low, high, true, true), 0);
  EXPECT_GT(CompareEntry(high, low, true, true), 0);
  EXPECT_EQ(CompareEntry(high, low, true, false), 0) << "without the positions the keys are equal";
  EXPECT_GT(CompareEntry(low, other, true, true), 0) << "a longer key is greater whatever its position";
}

}  // namespace
