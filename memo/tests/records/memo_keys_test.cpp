// The memo pad's rule for an empty link: a key names a memo when the serial of its word in force
// is not 0 (as the data library links memos), and keys are the same only when both words are.
#include <gtest/gtest.h>

#include "util/memo/memo_record.h"
#include "util/memo/memo_tree.h"

namespace {

TEST(MemoKeysTest, ALinkIsEmptyWhenItsWordInForceHasNoSerial) {
  struct Case {
    RecKey key;
    bool empty;
  } cases[] = {
      {{{0, 0}}, true},                 // the top memo's own key
      {{{0x01000005, 0}}, false},       // a memo the server numbered
      {{{0, 5}}, false},                // a local memo
      {{{0x01000005, 7}}, false},       // a server memo with its local key
      {{{0, 0x01000000}}, true},        // a server division's memo not numbered yet
      {{{0x01000000, 5}}, true},        // word 0 is in force and has no serial
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key.word[0] << "," << c.key.word[1]);
    EXPECT_EQ(HasKey(c.key), !c.empty);
  }
}

TEST(MemoKeysTest, KeysAreTheSameOnlyWhenBothWordsAre) {
  RecKey local{{0, 5}};
  RecKey server{{0x01000009, 5}};  // the same second word, another memo
  EXPECT_FALSE(SameKey(local, server));
  EXPECT_NE(PackedKey(local), PackedKey(server));
  EXPECT_TRUE(SameKey(server, RecKey{{0x01000009, 5}}));
}

}  // namespace
