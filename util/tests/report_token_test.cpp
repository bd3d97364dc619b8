// A report token gives its window until it is closed, and never again after: a report that
// comes late, even after other dialogs opened tokens, finds no window.
#include <gtest/gtest.h>

#include <thread>

#include "util/worker/report_token.h"

namespace {

TEST(ReportToken, GivesItsWindowOnlyWhileOpen) {
  const HWND first = HWND(0x1001), second = HWND(0x1002);
  void* a = OpenReportToken(first);
  void* b = OpenReportToken(second);
  ASSERT_NE(a, b);
  EXPECT_EQ(ReportTokenWindow(a), first);
  EXPECT_EQ(ReportTokenWindow(b), second);
  CloseReportToken(a);
  EXPECT_EQ(ReportTokenWindow(a), HWND(0));
  EXPECT_EQ(ReportTokenWindow(b), second);
  // A token opened later for the same window is a new one: the closed token stays closed.
  void* c = OpenReportToken(first);
  EXPECT_NE(c, a);
  EXPECT_EQ(ReportTokenWindow(a), HWND(0));
  EXPECT_EQ(ReportTokenWindow(c), first);
  CloseReportToken(b);
  CloseReportToken(c);
  // Unknown tokens, and closing one twice, are harmless.
  CloseReportToken(c);
  EXPECT_EQ(ReportTokenWindow(nullptr), HWND(0));
  EXPECT_EQ(ReportTokenWindow(c), HWND(0));
}

TEST(ReportToken, AWorkerThreadSeesTheCloseOfTheDialogsThread) {
  void* token = OpenReportToken(HWND(0x2001));
  HWND seen = HWND(1);
  std::thread([&] { seen = ReportTokenWindow(token); }).join();
  EXPECT_EQ(seen, HWND(0x2001));
  CloseReportToken(token);
  std::thread([&] { seen = ReportTokenWindow(token); }).join();
  EXPECT_EQ(seen, HWND(0));
}

}  // namespace
