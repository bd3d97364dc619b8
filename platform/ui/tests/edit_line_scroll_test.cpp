// A multiline edit scrolled by lines from code, as a dialog shows the end of a long text.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/ui.h"

namespace {

TEST(EditLineScroll, ScrollsByLinesAndStopsAtEitherEnd) {
  HWND edit = CreateWindowExA(0, "Edit", "", WS_POPUP | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER,
                              0, 0, 200, 60, 0, 0, 0, nullptr);
  ASSERT_NE(edit, HWND(0));
  std::string text;
  for (int line = 1; line <= 12; ++line) text += "line " + std::to_string(line) + "\r\n";
  text += "line 13";
  SetWindowTextA(edit, text.c_str());
  ASSERT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 13);
  EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  const struct {
    int lines;
    int firstAfter;
  } steps[] = {{3, 3}, {2, 5}, {-4, 1}, {-10, 0}};
  for (const auto& step : steps) {
    EXPECT_EQ(SendMessageA(edit, EM_LINESCROLL, 0, step.lines), TRUE);
    EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), step.firstAfter) << step.lines;
  }
  // Past the end it stops where the last line shows at the bottom, not beyond.
  SendMessageA(edit, EM_LINESCROLL, 0, 100);
  const LRESULT last = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  EXPECT_GT(last, 5);
  EXPECT_LT(last, 13);
  DestroyWindow(edit);
}

TEST(EditLineScroll, ASingleLineEditDoesNotScrollByLines) {
  HWND edit = CreateWindowExA(0, "Edit", "one line", WS_POPUP | ES_AUTOHSCROLL, 0, 0, 100, 20, 0, 0, 0, nullptr);
  ASSERT_NE(edit, HWND(0));
  EXPECT_EQ(SendMessageA(edit, EM_LINESCROLL, 0, 2), FALSE);
  EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  DestroyWindow(edit);
}

}  // namespace
