// The chain functions take a memo link as empty by the one rule the memo pad uses too
// (IsEmptyMemoKey): its second word is 0, whatever the first holds.
#include <gtest/gtest.h>

#include "data/store/memo_neighbours.h"

namespace {

TEST(MemoEmptyLinkTest, ALinkIsEmptyWhenItsSecondWordIs) {
  struct Case {
    RecKey key;
    bool empty;
  } cases[] = {
      {{{0, 0}}, true},            // the top memo's own key
      {{{0x01000005, 0}}, true},   // a server's key alone names no memo of this file
      {{{0, 5}}, false},
      {{{0x01000005, 7}}, false},
      {{{0, 0x01000000}}, false},  // a word with a server part only is still a word
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsEmptyMemoLink(c.key), c.empty) << c.key.word[0] << "," << c.key.word[1];
    EXPECT_EQ(IsEmptyMemoKey(c.key), c.empty);
  }
}

}  // namespace
