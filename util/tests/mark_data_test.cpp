/*
 * Checks that SetMarkData appends the bytes 81 9C in place, even after an existing ●, and hands
 * back its argument, null included.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/vrnutl.h"

namespace {

TEST(SetMarkDataTest, AppendsTheMarkAndReturnsTheSameText) {
  struct Case {
    const char* text;
    const char* marked;
  };
  for (const Case& c : {Case{"", "\x81\x9C"}, Case{"会議", "会議\x81\x9C"},
                        Case{"ﾃﾞｰﾀ●", "ﾃﾞｰﾀ●●"}}) {
    CString text(c.text);
    EXPECT_EQ(SetMarkData(&text), &text);
    EXPECT_EQ(std::string(text), c.marked);
  }
  EXPECT_EQ(SetMarkData(nullptr), nullptr);
}

}  // namespace
