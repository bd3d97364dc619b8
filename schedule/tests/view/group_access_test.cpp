// The group gate: personal and company records pass without asking; a record entering, staying
// in or leaving a group asks the host with both divisions, and no host or a refusal keeps it out.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/ui.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/group_access.h"
#include "schedule/view/view_messages.h"

namespace {

struct GateCase {
  uint32_t division;
  uint32_t previous;
  LRESULT answer;   // the host's
  bool withHost;
  BOOL expected;
  bool asks;
  LPARAM askedPrevious;
};

const GateCase kCases[] = {
    {1, 0, 0, true, TRUE, false, 0},    // a new personal entry
    {2, 1, 0, true, TRUE, false, 0},    // personal to company
    {2, 1, 0, false, TRUE, false, 0},   // no host needed
    {5, 0, 1, true, TRUE, true, 0},     // a new group entry, granted
    {5, 0, 0, true, FALSE, true, 0},    // refused
    {5, 5, 1, true, TRUE, true, 0},     // rewritten in its group: no previous division passed
    {5, 1, 1, true, TRUE, true, 1},     // personal into a group
    {1, 5, 0, true, FALSE, true, 5},    // out of a group: the old group's password
    {6, 5, 1, true, TRUE, true, 5},     // between groups
    {5, 0, 1, false, FALSE, false, 0},  // no host to ask: closed
};

TEST(GroupAccess, AsksTheHostForEveryGroupAndFailsClosed) {
  for (const GateCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.division << " from " << c.previous);
    auto host = std::make_unique<RecordingViewHost>(200, 100);
    host->frame.groupAnswer = c.answer;
    HWND frame = c.withHost ? host->frame.m_hWnd : HWND(0);
    EXPECT_EQ(ConfirmGroupAccess(frame, c.division, c.previous), c.expected);
    ASSERT_EQ(host->frame.Count(WM_MAIN_CONFIRMGROUP), c.asks ? 1 : 0);
    if (c.asks) {
      EXPECT_EQ(host->frame.sent.back().wParam, WPARAM(c.division));
      EXPECT_EQ(host->frame.sent.back().lParam, c.askedPrevious);
    }
  }
}

}  // namespace
