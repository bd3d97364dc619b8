/*
 * Tests the tooltip control through its window messages: registering tools, choosing the tip from
 * the mouse position, placing it and fetching its text. The fixture makes a parent and one
 * tooltip, and tools are found again by their window and id. Most tests hand mouse messages over
 * with TTM_RELAYEVENT and then send TTM_POPUP, which skips the delay; the move has to come first,
 * because it decides which tool the tip belongs to. The last test lets the control hear the mouse
 * itself and waits for the real timer.
 */
#include "platform/ui/tooltip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr UINT_PTR kPrevious = 32828;
constexpr UINT_PTR kNext = 32832;

class TooltipTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(300, 200);
    // The size is left at zero because the control sizes itself to its text. TTS_ALWAYSTIP lets
    // tips show even when the owner window is not active.
    tip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, parent_,
                           0, 0, nullptr);
    ASSERT_NE(tip_, 0u);
    MessageLog().clear();
  }
  void TearDown() override { ResetTestWindows(); }

  // A tool is identified by hwnd and uId together. Using the same pair for adding, updating,
  // reading and deleting is what makes those messages meet the same tool.
  TOOLINFOA Info(UINT_PTR id, UINT flags = 0, HWND hwnd = 0) {
    TOOLINFOA info{};
    info.cbSize = sizeof info;
    info.uFlags = flags;
    info.hwnd = hwnd != 0 ? hwnd : parent_;
    info.uId = id;
    return info;
  }
  // A rectangle of the parent as a tool.
  void AddRectTool(UINT_PTR id, RECT r, const char* text) {
    TOOLINFOA info = Info(id);
    info.rect = r;
    info.lpszText = const_cast<char*>(text);
    ASSERT_TRUE(SendMessageA(tip_, TTM_ADDTOOLA, 0, LPARAM(&info)));
  }
  void Relay(HWND over, UINT message, int x, int y) {
    // The coordinates are client coordinates of the window in the message, the same system as the
    // rectangles of the tools.
    MSG msg{over, message, 0, MAKELPARAM(x, y), 0, {0, 0}};
    SendMessageA(tip_, TTM_RELAYEVENT, 0, LPARAM(&msg));
  }
  std::string Shown() {
    // Visibility is tested before the text is read, so text left in a hidden window does not pass
    // for a shown tip.
    if (!IsWindowVisible(tip_)) return "(hidden)";
    char text[128] = {};
    GetWindowTextA(tip_, text, sizeof text);
    return text;
  }
  std::string ToolText(UINT_PTR id) {
    // TTM_GETTOOLINFOA is told no buffer size, so a tool's text must fit into these 80 bytes with
    // its NUL.
    char buffer[80] = {};
    TOOLINFOA info = Info(id);
    info.lpszText = buffer;
    if (!SendMessageA(tip_, TTM_GETTOOLINFOA, 0, LPARAM(&info))) return "(none)";
    return buffer;
  }
  // Records the notifications the parent receives from the tooltip, with their tool ids.
  void RecordNotifications() {
    SetMessageHandler([this](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (message != WM_NOTIFY) return std::nullopt;
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      EXPECT_EQ(header->hwndFrom, tip_);
      // Code and tool id are kept in order of arrival, so a test can compare the whole sequence.
      notifications_.push_back({header->code, header->idFrom});
      return 0;
    });
  }

  std::vector<std::pair<UINT, UINT_PTR>> notifications_;

  HWND parent_ = 0, tip_ = 0;
};

TEST_F(TooltipTest, ToolsAreAddedChangedAndRemoved) {
  AddRectTool(kPrevious, RECT{0, 0, 50, 30}, "前月");
  AddRectTool(kNext, RECT{60, 0, 110, 30}, "翌月");
  EXPECT_EQ(SendMessageA(tip_, TTM_GETTOOLCOUNT, 0, 0), 2);
  EXPECT_EQ(ToolText(kNext), "翌月");
  TOOLINFOA update = Info(kNext);
  update.lpszText = const_cast<char*>("翌週");
  SendMessageA(tip_, TTM_UPDATETIPTEXTA, 0, LPARAM(&update));
  EXPECT_EQ(ToolText(kNext), "翌週");
  char small[4] = {};
  TOOLINFOA text = Info(kNext);
  text.lpszText = small;
  // The buffer holds 3 bytes and the NUL. 翌週 takes 4 bytes, and cutting at 3 would split the
  // second character, so 2 are copied.
  EXPECT_EQ(SendMessageA(tip_, TTM_GETTEXTA, sizeof small, LPARAM(&text)), 2);  // whole characters only
  EXPECT_STREQ(small, "翌");
  AddRectTool(kNext, RECT{60, 0, 110, 30}, "翌年");  // the same tool again replaces it
  EXPECT_EQ(SendMessageA(tip_, TTM_GETTOOLCOUNT, 0, 0), 2);
  TTHITTESTINFOA hit{parent_, {70, 10}, {}};
  hit.ti.cbSize = sizeof hit.ti;
  EXPECT_TRUE(SendMessageA(tip_, TTM_HITTESTA, 0, LPARAM(&hit)));
  EXPECT_EQ(hit.ti.uId, kNext);
  // x = 55 lies in the gap between the two tools, which cover 0 to 50 and 60 to 110.
  hit.pt = POINT{55, 10};
  EXPECT_FALSE(SendMessageA(tip_, TTM_HITTESTA, 0, LPARAM(&hit)));
  TOOLINFOA remove = Info(kPrevious);
  SendMessageA(tip_, TTM_DELTOOLA, 0, LPARAM(&remove));
  EXPECT_EQ(SendMessageA(tip_, TTM_GETTOOLCOUNT, 0, 0), 1);
  EXPECT_EQ(ToolText(kPrevious), "(none)");
  TOOLINFOA tooSmall = Info(99);
  // A structure size too small for the fields of a tool must be refused.
  tooSmall.cbSize = 8;
  EXPECT_FALSE(SendMessageA(tip_, TTM_ADDTOOLA, 0, LPARAM(&tooSmall)));
}

TEST_F(TooltipTest, TheTipShowsTheTextOfTheToolUnderTheMouse) {
  AddRectTool(kPrevious, RECT{0, 0, 50, 30}, "前月");
  AddRectTool(kNext, RECT{60, 0, 110, 30}, "翌月");
  RecordNotifications();
  Relay(parent_, WM_MOUSEMOVE, 10, 10);
  EXPECT_EQ(Shown(), "(hidden)");  // not before the delay
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  EXPECT_EQ(Shown(), "前月");
  // The id 0 is a placeholder; the control overwrites it with the current tool's id.
  TOOLINFOA current = Info(0);
  ASSERT_TRUE(SendMessageA(tip_, TTM_GETCURRENTTOOLA, 0, LPARAM(&current)));
  EXPECT_EQ(current.uId, kPrevious);
  Relay(parent_, WM_MOUSEMOVE, 70, 10);
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  EXPECT_EQ(Shown(), "翌月");
  TOOLINFOA update = Info(kNext);
  update.lpszText = const_cast<char*>("翌年");
  SendMessageA(tip_, TTM_UPDATETIPTEXTA, 0, LPARAM(&update));
  EXPECT_EQ(Shown(), "翌年");  // a shown tip follows its text
  Relay(parent_, WM_MOUSEMOVE, 55, 10);  // between the tools
  EXPECT_EQ(Shown(), "(hidden)");
  // A null lParam asks merely whether there is a current tool.
  EXPECT_FALSE(SendMessageA(tip_, TTM_GETCURRENTTOOLA, 0, 0));
  // Passing straight from one tool to the other sends nothing. TTN_SHOW names the tool the tip
  // opened on, and TTN_POP the one it closed on.
  std::vector<std::pair<UINT, UINT_PTR>> expected{{TTN_SHOW, kPrevious}, {TTN_POP, kNext}};
  EXPECT_EQ(notifications_, expected);
}

TEST_F(TooltipTest, ClicksPopAndAnInactiveControlShowsNothing) {
  AddRectTool(kPrevious, RECT{0, 0, 50, 30}, "保存(&S) && 終了");
  Relay(parent_, WM_MOUSEMOVE, 10, 10);
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  EXPECT_EQ(Shown(), "保存(S) & 終了");  // prefixes removed without TTS_NOPREFIX
  Relay(parent_, WM_LBUTTONDOWN, 10, 10);
  EXPECT_EQ(Shown(), "(hidden)");
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  SendMessageA(tip_, TTM_POP, 0, 0);
  EXPECT_EQ(Shown(), "(hidden)");
  SendMessageA(tip_, TTM_ACTIVATE, FALSE, 0);
  // The mouse leaves the tool and comes back, so it enters the tool afresh while the control is
  // inactive.
  Relay(parent_, WM_MOUSEMOVE, 60, 60);
  Relay(parent_, WM_MOUSEMOVE, 10, 10);
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  EXPECT_EQ(Shown(), "(hidden)");
  // No new mouse move is needed after reactivation, as the tool under the mouse is still known.
  SendMessageA(tip_, TTM_ACTIVATE, TRUE, 0);
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  EXPECT_EQ(Shown(), "保存(S) & 終了");
}

TEST_F(TooltipTest, TheTipStandsBelowTheMouseOrCentredBelowItsTool) {
  AddRectTool(kPrevious, RECT{0, 0, 50, 30}, "前月");
  TOOLINFOA centred = Info(kNext, TTF_CENTERTIP);
  centred.rect = RECT{100, 50, 200, 80};
  centred.lpszText = const_cast<char*>("翌月");
  SendMessageA(tip_, TTM_ADDTOOLA, 0, LPARAM(&centred));
  // GetWindowRect answers in screen coordinates, so the parent's client origin is added to the
  // expected values.
  POINT origin{0, 0};
  ClientToScreen(parent_, &origin);
  RECT r{};
  Relay(parent_, WM_MOUSEMOVE, 10, 12);
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  GetWindowRect(tip_, &r);
  EXPECT_EQ(r.left, origin.x + 10);
  EXPECT_GT(r.top, origin.y + 12);
  Relay(parent_, WM_MOUSEMOVE, 120, 60);
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  GetWindowRect(tip_, &r);
  // The tool's middle is (100 + 200) / 2 = 150. One pixel of tolerance covers the halving of an
  // odd width.
  EXPECT_LE(std::abs(int(r.left + r.right) / 2 - int(origin.x + 150)), 1);
  // The tool ends at y = 80 and the tip starts 2 pixels below it.
  EXPECT_EQ(r.top, origin.y + 82);
}

TEST_F(TooltipTest, ACallbackToolIsAskedForItsText) {
  TOOLINFOA info = Info(kNext);
  info.rect = RECT{0, 0, 100, 100};
  info.lpszText = LPSTR_TEXTCALLBACKA;
  info.lParam = 77;
  SendMessageA(tip_, TTM_ADDTOOLA, 0, LPARAM(&info));
  // The tip reads the text through a pointer after the handler has returned, so the array is
  // static.
  static const char kPointed[] = "ｽｹｼﾞｭｰﾙ";
  int asked = 0;
  bool keep = false;
  SetMessageHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_NOTIFY) return std::nullopt;
    auto* ask = reinterpret_cast<NMTTDISPINFOA*>(lParam);
    // Other notifications are answered before the counter, so asked counts requests for text and
    // nothing else.
    if (ask->hdr.code != TTN_NEEDTEXTA) return 0;
    EXPECT_EQ(ask->hdr.hwndFrom, tip_);
    EXPECT_EQ(ask->hdr.idFrom, kNext);
    EXPECT_EQ(ask->lParam, 77);
    // The first answer is written into the structure's own buffer, the later ones point to outside
    // text; the control must accept both ways.
    if (++asked == 1) {
      std::strcpy(ask->szText, "翌月");
    } else {
      ask->lpszText = const_cast<char*>(kPointed);
      if (keep) ask->uFlags |= TTF_DI_SETITEM;
    }
    return 0;
  });
  Relay(parent_, WM_MOUSEMOVE, 10, 10);
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  EXPECT_EQ(Shown(), "翌月");
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  EXPECT_EQ(Shown(), "ｽｹｼﾞｭｰﾙ");
  // The third popup still asks and gets TTF_DI_SETITEM with the answer, which stores the text in
  // the tool. The fourth then has no need to ask.
  keep = true;
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  SendMessageA(tip_, TTM_POPUP, 0, 0);
  EXPECT_EQ(asked, 3);  // the kept answer is the tool's text from now on
  EXPECT_EQ(ToolText(kNext), "ｽｹｼﾞｭｰﾙ");
}

TEST_F(TooltipTest, ASubclassedWindowToolHearsTheMouseItselfAndTheTipAppears) {
  HWND button = CreateWindowExA(0, "Button", "", WS_CHILD | WS_VISIBLE, 20, 20, 60, 30, parent_, HMENU(kPrevious),
                                0, nullptr);
  // With TTF_IDISHWND the id is a window handle and the whole window is the tool. TTF_SUBCLASS
  // makes the control watch that window's messages, so nothing has to be relayed.
  TOOLINFOA info = Info(UINT_PTR(button), TTF_IDISHWND | TTF_SUBCLASS);
  info.lpszText = const_cast<char*>("前月");
  SendMessageA(tip_, TTM_ADDTOOLA, 0, LPARAM(&info));
  // The low word is the time in milliseconds. One millisecond keeps the wait short while still
  // going through the timer.
  SendMessageA(tip_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(1, 0));
  EXPECT_EQ(SendMessageA(tip_, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 1);
  MoveMouseOver(button, 5, 5);
  // The initial delay passes in the message loop; the bound only ends a failing wait.
  for (int i = 0; i < 200 && !IsWindowVisible(tip_); ++i) {
    PumpMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Shown(), "前月");
  WindowImage image = SnapshotWindow(tip_, "tooltip");
  ASSERT_FALSE(image.empty());
  RECT all{0, 0, image.width, image.height};
  EXPECT_GT(image.Count(all, GetSysColor(COLOR_INFOBK)), image.width * image.height / 3);
  EXPECT_GT(image.Count(all, GetSysColor(COLOR_INFOTEXT)), 10);  // the text and border
  ClickWindow(button, 5, 5);  // the click reaches the button and hides the tip
  PumpMessages();
  EXPECT_EQ(Shown(), "(hidden)");
  // The flags can be left out, since the tool is found by its window and id.
  TOOLINFOA remove = Info(UINT_PTR(button));
  SendMessageA(tip_, TTM_DELTOOLA, 0, LPARAM(&remove));
  DestroyWindow(tip_);
  MoveMouseOver(button, 6, 6);  // the button's own procedure again
  PumpMessages();
}

}  // namespace
