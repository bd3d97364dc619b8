/*
 * Tests small helpers for two-word record keys and for comparing text without regard to case. They
 * work on values in memory and need no fixture, and the key helpers accept null pointers.
 */
#include "data/store/rec_key_helpers.h"

#include <gtest/gtest.h>

namespace {

// Packs the server number into the top byte above a 24-bit serial: Word(2, 1) is 0x02000001.
// Word(2, 0) is not zero but has no serial, so a key ending in it still counts as new.
constexpr DWORD Word(DWORD server, DWORD serial) { return (server << 24) | serial; }

TEST(RecKeyHelpers, ANewKeyHasNoSerialInItsSecondWord) {
  struct Case {
    RecKey key;
    int isNew;
  } cases[] = {
      {{{0, 0}}, 1},
      {{{Word(4, 9), Word(2, 0)}}, 1},  // whatever the first word holds
      {{{0, Word(2, 1)}}, 0},
      {{{0, 1}}, 0},
      {{{Word(0, 5), 0}}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNewRecKey(&c.key), c.isNew) << c.key.word[0] << " " << c.key.word[1];
  EXPECT_EQ(IsNewRecKey(nullptr), 0);
}

TEST(RecKeyHelpers, SameKeysAgreeInBothWords) {
  RecKey a{{1, 7}}, b{{1, 7}}, otherFirst{{2, 7}}, otherSecond{{1, 8}};
  EXPECT_EQ(IsSameRecKey(&a, &b), 1);
  EXPECT_EQ(IsSameRecKey(&a, &otherFirst), 0);
  EXPECT_EQ(IsSameRecKey(&a, &otherSecond), 0);
  EXPECT_EQ(IsSameRecKey(&a, nullptr), 0);
  // Two null pointers do not count as the same key, so a match means that two real keys were
  // compared.
  EXPECT_EQ(IsSameRecKey(nullptr, nullptr), 0);
}

TEST(RecKeyHelpers, ClearingEmptiesBothWords) {
  RecKey key{{3, 4}};
  EXPECT_EQ(ClearRecKey(&key), 1);
  EXPECT_EQ(key.word[0], 0u);
  EXPECT_EQ(key.word[1], 0u);
  EXPECT_EQ(ClearRecKey(nullptr), 0);
}

TEST(RecKeyHelpers, TextsCompareIgnoringCaseWholeOrByCount) {
  EXPECT_EQ(CompareTextNoCase("Memo", "MEMO", -1), 0);
  EXPECT_LT(CompareTextNoCase("Memo", "MEMOS", -1), 0);
  // A count of 4 stops before the final S and finds the texts equal, 5 reaches it, and -1 compares
  // them whole.
  EXPECT_EQ(CompareTextNoCase("Memo", "MEMOS", 4), 0);
  EXPECT_LT(CompareTextNoCase("Memo", "MEMOS", 5), 0);
  EXPECT_GT(CompareTextNoCase("b", "A", 1), 0);
  EXPECT_EQ(CompareTextNoCase("予定a", "予定A", -1), 0);
  // With a count of 0 nothing is compared, so different texts are equal.
  EXPECT_EQ(CompareTextNoCase("abc", "xyz", 0), 0);
}

}  // namespace
