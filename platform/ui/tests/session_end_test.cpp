// At the session's end every top-level window is asked and told, and one refusal keeps the
// session going.
#include "platform/ui/session_end.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"

namespace {

class SessionEndTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

// What a window heard: the WM_ENDSESSION answer (-1 for none), and whether it was asked.
struct Heard {
  bool asked = false;
  int told = -1;
};

Heard HeardBy(HWND hwnd) {
  Heard heard;
  for (const LoggedMessage& m : MessageLog()) {
    if (m.hwnd != hwnd) continue;
    if (m.message == WM_QUERYENDSESSION) {
      heard.asked = true;
      EXPECT_EQ(m.lParam, ENDSESSION_LOGOFF);
    }
    if (m.message == WM_ENDSESSION) heard.told = int(m.wParam);
  }
  return heard;
}

TEST_F(SessionEndTest, EveryWindowAgreesAndHearsThatTheSessionEnds) {
  HWND first = MakeTopLevel();
  HWND second = MakeTopLevel();
  HWND child = MakeChild(first, 1, 0, 0, 10, 10);
  MessageLog().clear();
  EXPECT_TRUE(QueryEndSession());
  EXPECT_TRUE(HeardBy(first).asked);
  EXPECT_EQ(HeardBy(first).told, TRUE);
  EXPECT_EQ(HeardBy(second).told, TRUE);
  EXPECT_FALSE(HeardBy(child).asked);  // top-level windows only
}

TEST_F(SessionEndTest, ARefusalKeepsTheSessionAndTellsThoseAlreadyAsked) {
  HWND first = MakeTopLevel();
  HWND refusing = MakeTopLevel();
  HWND last = MakeTopLevel();
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == refusing && message == WM_QUERYENDSESSION) return FALSE;
    return std::nullopt;
  });
  MessageLog().clear();
  EXPECT_FALSE(QueryEndSession());
  EXPECT_EQ(HeardBy(first).told, FALSE);
  EXPECT_EQ(HeardBy(refusing).told, FALSE);
  EXPECT_FALSE(HeardBy(last).asked);
  EXPECT_EQ(HeardBy(last).told, -1);
}

}  // namespace
