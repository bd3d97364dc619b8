// The frame object on the host: the margins and their reset, the split shares, the commands that
// place, show and hide the memo window, the command states of the menus, and the other
// modules' requests.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "memo/tests/module/memo_screen_fixture.h"
#include "memo/view/memo_view_ids.h"
#include "platform/afx/cmenu.h"
#include "testsupport/scripted_responder.h"
#include "util/module_messages.h"
#include "util/records/link_records.h"

namespace {

// A left margin of 111 acts as a reset mark, not as a width. Opening rewrites all four stored
// margins, yet this first placement still starts at 24 and 45; only a later size change moves the
// window to the stored 17 and 47.
TEST_F(MemoScreenTest, AMarginOf111ResetsTheMarginsAndTheBuiltInAreaServesThisTime) {
  App().margins[0] = 111;
  Open(1200, 800);
  EXPECT_EQ(Margins(), (std::array<int32_t, 4>{17, 47, 108, 34}));
  // The right and bottom edges already agree with the reset margins: 1200 - 108 = 1092 and 800 -
  // 34 = 766.
  RECT r = ViewRect();
  EXPECT_EQ(r.left, 24);
  EXPECT_EQ(r.top, 45);
  EXPECT_EQ(r.right, 1200 - 108);
  EXPECT_EQ(r.bottom, 800 - 34);
  // The next size change takes the reset margins.
  host_->Resize(1200, 800);
  r = ViewRect();
  EXPECT_EQ(r.left, 17);
  EXPECT_EQ(r.top, 47);
}

TEST_F(MemoScreenTest, MarginsOfZeroFillTheClientArea) {
  std::memset(App().margins, 0, sizeof App().margins);
  Open(900, 600);
  RECT r = ViewRect();
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 900);
  EXPECT_EQ(r.bottom, 600);
}

TEST_F(MemoScreenTest, HalfOfAThousandGives498AndStartsBeside500) {
  const int32_t margins[4] = {50, 40, 50, 30};  // 1000 between the margins of 1100
  std::memcpy(App().margins, margins, sizeof margins);
  Data().memoSplit = 1;
  // 50 % of the 1000 between the margins is 500; the memo window on the left gets two less, 498,
  // so it ends at 548.
  Data().memoSplitPosition = 50;
  Open(1100, 700);
  RECT r = ViewRect();
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.right - r.left, 498);
  EXPECT_TRUE(View().IsCompact());

  // The placement reads these when the command arrives, so they are set first. With function 1
  // active the memo window takes the right half, from 50 + 500 = 550 to 1100 - 50 = 1050.
  Data().activeFunction = 1;
  Data().scheduleSplit = 4;
  Data().scheduleSplitPosition = 50;
  host_->Command(32951);  // a view command of the schedule
  r = ViewRect();
  EXPECT_EQ(r.left, 50 + 500);
  EXPECT_EQ(r.right, 1050);
}

TEST_F(MemoScreenTest, LeavingCommandsHideTheWindowWithoutPlacingIt) {
  Open(1000, 700);
  HWND view = host_->View();
  ASSERT_TRUE(IsWindowVisible(view));
  RECT before = ViewRect();
  Data().activeFunction = 1;  // the host has switched away
  for (UINT command : {32787u, 32788u}) {
    // Shown again in each round, since the round before hid it and the check below would otherwise
    // pass without the command doing anything.
    ShowWindow(view, SW_SHOW);
    host_->Command(command);
    EXPECT_FALSE(IsWindowVisible(view)) << command;
    RECT after = ViewRect();
    EXPECT_EQ(after.left, before.left) << command;
    EXPECT_EQ(View().m_nLastCommand, command) << "passed as the host sent it";
  }
  // A placed command for a function without the memo pad hides it too.
  ShowWindow(view, SW_SHOW);
  host_->Command(32951);
  EXPECT_FALSE(IsWindowVisible(view));
}

TEST_F(MemoScreenTest, TheMenusShowTheCommandStatesOfTheMemoPad) {
  Open(1000, 700);
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 32910, "ﾒﾓの新規入力(&A)...");
  AppendMenuA(menu, MF_STRING, 32911, "ﾀｲﾄﾙの変更(&U)...");
  // The label "x" for 32920 is a placeholder: the check at the end proves that opening the menu
  // replaces the text as well as the states.
  AppendMenuA(menu, MF_STRING, 32920, "x");
  AppendMenuA(menu, MF_STRING, 32923, "住所録");
  // The link type holds a command id, so the item with the same id gets the check mark.
  View().m_nLinkType = 32923;
  host_->Send(WM_INITMENUPOPUP, WPARAM(menu), 0);
  EXPECT_EQ(GetMenuState(menu, 32910, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_NE(GetMenuState(menu, 32911, MF_BYCOMMAND) & MF_GRAYED, 0u) << "no memo chosen";
  EXPECT_NE(GetMenuState(menu, 32923, MF_BYCOMMAND) & MF_CHECKED, 0u);
  char text[64] = {};
  GetMenuStringA(menu, 32920, text, sizeof text, MF_BYCOMMAND);
  EXPECT_EQ(std::string(text), "ﾃｷｽﾄの読み込み(&R)...");
  DestroyMenu(menu);
}

TEST_F(MemoScreenTest, ShowingAMemoByKeySwitchesTheHostToTheMemoPad) {
  // With function 1 active, the show command that Open sends leaves the window hidden, so its
  // showing later can only come from the request.
  Data().activeFunction = 1;
  Open(1000, 700);
  HWND view = host_->View();
  EXPECT_FALSE(IsWindowVisible(view));
  RecKey key{{0, 0x01000007}};
  Data().activeFunction = 4;  // what the host does when it switches
  // The module answers by sending the host the show command with the key's address as lParam; the
  // host records it and hands it back. No queue is pumped before the checks, so all this happens
  // within the call, while the key is still alive.
  EXPECT_EQ(host_->Send(WM_MODULE_SHOWRECORD, 21, LPARAM(&key)), 1);
  ASSERT_FALSE(host_->commands.empty());
  EXPECT_EQ(host_->commands.back().first, kShowMemoCommand);
  EXPECT_EQ(host_->commands.back().second, LPARAM(&key));
  EXPECT_TRUE(IsWindowVisible(view));
}

TEST_F(MemoScreenTest, ATitleWithoutAnEqualMemoIsReportedAndALinkSourceNeedsOneMemo) {
  Open(1000, 700);
  // Stands in before the search, so that the message box it raises is recorded and answered
  // instead of waiting for a user.
  ScriptedResponder answers;
  EXPECT_EQ(host_->Send(WM_MODULE_FINDBYNAME, kFindTitle, LPARAM("買い物")), 0);
  ASSERT_EQ(answers.asked().size(), 1u);
  EXPECT_EQ(answers.asked()[0].text, "一致するﾒﾓはありません。");
  EXPECT_EQ(answers.asked()[0].caption, "ﾒﾓ帳");
  EXPECT_EQ(answers.asked()[0].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));

  LinkRecord link{};
  // Filled with values other than zero, so the zeros below show that the refused request clears
  // the target and doesn't just leave the record alone.
  link.targetType = 11;
  link.targetKey = RecKey{{3, 4}};
  EXPECT_EQ(host_->Send(WM_MODULE_GETLINKSOURCE, WPARAM(&link), 0), 0);
  EXPECT_EQ(link.targetType, 0);
  EXPECT_EQ(link.targetKey.word[0], 0u);
  EXPECT_EQ(link.targetKey.word[1], 0u);

  // Links added elsewhere: the memo pad answers the refresh.
  EXPECT_EQ(host_->Send(WM_NULL, 0, 0), 1);
}

TEST_F(MemoScreenTest, TheHostsEndLetsGoOfItsWindow) {
  Open(1000, 700);
  // Kept before the end, to ask afterwards whether this window still exists.
  HWND host = host_->host();
  host_->Send(WM_DESTROY);
  EXPECT_TRUE(IsWindow(host)) << "the host's window is the host's";
  EXPECT_EQ(host_->View(), 0);
}

}  // namespace
