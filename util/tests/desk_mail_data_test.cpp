// The desk-mail block is written as the alarm program reads it (count, then type, length and
// bytes of each item, packed), and a block that cannot take an item is freed, never left
// half written.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "platform/base/global_memory.h"
#include "util/mail/desk_mail_data.h"

namespace {

using Bytes = std::vector<BYTE>;

Bytes Contents(HGLOBAL block) {
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
  Bytes copy(bytes, bytes + GlobalSize(block));
  GlobalUnlock(block);
  return copy;
}

TEST(DeskMailData, ItemsFollowTheCountTypeLengthAndBytesPacked) {
  HGLOBAL block = NewDeskMailData();
  ASSERT_NE(block, 0u);
  EXPECT_EQ(Contents(block), Bytes({0, 0}));
  DWORD used = sizeof(DeskMailDataHead);
  const BYTE schedule[] = {'a', 'b', 'c'};
  ASSERT_TRUE(AppendDeskMailItem(&block, &used, kScheduleType, schedule, sizeof schedule));
  ASSERT_TRUE(AppendDeskMailItem(&block, &used, kMemoType, nullptr, 0));
  const Bytes expected = {2, 0,                                  // two items
                          1, 0, 3, 0, 0, 0, 'a', 'b', 'c',       // a schedule of three bytes
                          21, 0, 0, 0, 0, 0};                    // an empty memo
  EXPECT_EQ(used, expected.size());
  EXPECT_EQ(Contents(block), expected);
  GlobalFree(block);
}

TEST(DeskMailData, ABlockThatCannotTakeTheItemIsFreed) {
  struct Case {
    const char* what;
    DWORD used;
    uint16_t count;
    DWORD length;
  };
  const Case cases[] = {
      {"an item over the count", 0, 0, 1},
      {"an item over the count's second byte", 1, 0, 1},
      {"an item past the block's end", 3, 0, 1},
      {"as many items as the count can say", 2, 0xFFFF, 1},
      {"a length past the 32-bit size", 2, 0, 0xFFFFFFFFu - 7},
  };
  const BYTE data[1] = {7};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HGLOBAL block = NewDeskMailData();
    ASSERT_NE(block, 0u);
    std::memcpy(GlobalLock(block), &c.count, sizeof c.count);
    GlobalUnlock(block);
    DWORD used = c.used;
    EXPECT_FALSE(AppendDeskMailItem(&block, &used, kTodoType, data, c.length));
    EXPECT_EQ(block, 0u);
    EXPECT_EQ(used, c.used);
  }
  // No block: nothing to free.
  HGLOBAL none = 0;
  DWORD used = sizeof(DeskMailDataHead);
  EXPECT_FALSE(AppendDeskMailItem(&none, &used, kTodoType, data, 1));
  EXPECT_EQ(none, 0u);
}

}  // namespace
