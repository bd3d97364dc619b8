// On a real X server, with a window manager (openbox) and without, owned windows and dialogs
// stay above their owner when the owner is clicked or a manager starts later, a modal dialog
// opens in the middle of its owner however soon after the owner was shown, and an owned window
// minimises on its own to a caption bar, its owner staying on the screen. The windows
// live in a second process driven line by line; the X server tells the stacking. Skipped where
// Xvfb, openbox or xdotool is not installed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/non_client_area.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/wait_for.h"
#include "testsupport/x_session.h"

namespace {

constexpr int kWait = 30000;  // milliseconds: a sanitised Qt program starts slowly on a busy machine
constexpr int kScreenWidth = 1024, kScreenHeight = 768;
// The owned windows the peer makes.
constexpr DWORD kOwnedStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.left << "," << r.top << " " << r.right << "," << r.bottom;
}

// Where a window of `width` by `height` stands in the middle of `around`.
Rect CentredIn(const Rect& around, int width, int height) {
  int left = (around.left + around.right - width) / 2, top = (around.top + around.bottom - height) / 2;
  return Rect{left, top, left + width, top + height};
}

// Whether `upper` lies above `lower` among the stacked titles (bottom first).
bool Above(const std::vector<std::string>& stack, const std::string& upper, const std::string& lower) {
  auto u = std::find(stack.begin(), stack.end(), upper), l = std::find(stack.begin(), stack.end(), lower);
  return u != stack.end() && l != stack.end() && u > l;
}

std::string Text(const Rect& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom);
}

// The middle of a caption button of an owned window standing at `window`.
POINT ButtonOf(const Rect& window, RECT NonClientLayout::*button, bool minimized) {
  NonClientLayout layout = DefaultNonClientLayout(kOwnedStyle | (minimized ? WS_MINIMIZE : 0), 0, false,
                                                  window.right - window.left, window.bottom - window.top);
  const RECT& r = layout.*button;
  return POINT{window.left + (r.left + r.right) / 2, window.top + (r.top + r.bottom) / 2};
}

std::string Joined(const std::vector<std::string>& stack) {
  std::string text;
  for (const std::string& title : stack) text += title + " ";
  return text;
}

class OwnedWindowsOnXTest : public testing::TestWithParam<bool> {
 protected:
  virtual bool WithWindowManager() const { return GetParam(); }

  void SetUp() override {
    if (!ProgramInstalled("xdotool") || !ProgramInstalled("xprop")) GTEST_SKIP() << "xdotool and xprop are needed";
    x_ = std::make_unique<XSession>(WithWindowManager());
    if (!x_->started()) GTEST_SKIP() << x_->why();
    variables_.Set("DISPLAY", x_->display().c_str());
    variables_.Set("QT_QPA_PLATFORM", "xcb");
    peer_ = std::make_unique<ChildProcess>("platform_ui_helper", std::vector<std::string>{"owned_windows"});
    bool ok = false;
    std::string ready = peer_->ReadLine(kWait, &ok);
    ASSERT_TRUE(ok) << "the peer did not start";
    ASSERT_EQ(ready, WithWindowManager() ? "ready managed" : "ready bare");
  }

  void TearDown() override {
    if (peer_ && peer_->started()) {
      peer_->WriteLine("quit");
      peer_->Wait(kWait);
    }
    peer_.reset();
    x_.reset();
  }

  // Sends a command and reads the peer's lines until one starts with `answer`; returns the
  // rest of that line (empty when none came).
  std::string Ask(const std::string& command, const std::string& answer) {
    if (!command.empty()) peer_->WriteLine(command);
    return Await(answer);
  }

  std::string Await(const std::string& answer) {
    for (;;) {
      bool ok = false;
      std::string line = peer_->ReadLine(kWait, &ok);
      if (!ok) return {};
      if (line.rfind(answer + " ", 0) == 0) return line.substr(answer.size() + 1);
      if (line == answer) return " ";
    }
  }

  static Rect RectOf(const std::string& text) {
    Rect r;
    std::istringstream(text) >> r.left >> r.top >> r.right >> r.bottom;
    return r;
  }

  // Makes and shows a window; returns where it stands.
  Rect Window(const std::string& name, const std::string& owner, int x, int y, int width, int height) {
    return RectOf(Ask("window " + name + " " + owner + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                          std::to_string(width) + " " + std::to_string(height),
                      "shown " + name));
  }

  // Until the window manager has every window of `titles` in a frame (at once without one).
  bool AllManaged(const std::vector<std::string>& titles) {
    if (!WithWindowManager()) return true;
    return WaitFor([&] {
      return std::all_of(titles.begin(), titles.end(), [&](const std::string& t) { return x_->Managed(t); });
    });
  }

  // The window's rectangle as the X server has it (the shown window of that title).
  Rect XRectOf(const std::string& title) {
    std::string id = CommandOutput("timeout 30 xdotool search --sync --onlyvisible --name '^" + title + "$' | head -1");
    const WindowPlace at = WindowGeometry(id);
    return Rect{at.left, at.top, at.right, at.bottom};
  }

  void Click(POINT at) {
    ASSERT_EQ(x_->Run("xdotool mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1"), 0);
  }

  // Until the peer says the window is in `state` at `where`; false when it did not get there.
  bool Reaches(const std::string& name, const std::string& state, const Rect& where) {
    std::string expected = state + " " + Text(where), said;
    bool reached = WaitFor([&] { return (said = Ask("place " + name, "place " + name)) == expected; });
    if (!reached) ADD_FAILURE() << name << " is " << said << ", not " << expected;
    return reached;
  }

  void Screenshot(const std::string& name) {
    const char* folder = std::getenv("VRN_SNAPSHOT_DIR");
    if (folder == nullptr || !ProgramInstalled("import")) return;
    mkdir(folder, 0755);
    x_->Run("import -window root " + std::string(folder) + "/owned_x_" + name + ".png");
  }

  std::unique_ptr<XSession> x_;
  ScopedVariables variables_;
  std::unique_ptr<ChildProcess> peer_;
};

TEST_P(OwnedWindowsOnXTest, AnOwnedWindowStaysAboveItsOwnerWhenTheOwnerIsClicked) {
  Window("main", "-", 100, 80, 600, 400);
  // The owned window lies over the owner's lower right corner and is the active one.
  Window("image", "main", 500, 300, 300, 200);
  ASSERT_TRUE(AllManaged({"main", "image"}));
  ASSERT_TRUE(Above(x_->StackedWindows(), "image", "main")) << Joined(x_->StackedWindows());

  // A click into the owner's client area, away from the owned window, activates the owner.
  ASSERT_EQ(x_->Run("xdotool mousemove --sync 200 200 click 1"), 0);
  ASSERT_FALSE(Await("active main").empty());
  std::vector<std::string> stack = x_->StackedWindows();
  EXPECT_TRUE(Above(stack, "image", "main")) << Joined(stack);
  Screenshot(std::string(WithWindowManager() ? "openbox" : "bare") + "_clicked_owner");

  // So does asking for it.
  Ask("activate image", "activated image");
  Ask("activate main", "activated main");
  stack = x_->StackedWindows();
  EXPECT_TRUE(Above(stack, "image", "main")) << Joined(stack);
}

TEST_P(OwnedWindowsOnXTest, AWindowGivenAnotherOwnerStaysAboveTheNewOne) {
  Window("main", "-", 100, 80, 600, 400);
  Window("other", "-", 150, 120, 600, 400);
  Window("image", "main", 500, 300, 300, 200);
  // One made without an owner gets one, and is shown again after.
  Window("pad", "-", 600, 100, 200, 150);
  Ask("owner image other", "owned image");
  Ask("owner pad other", "owned pad");
  Ask("hide pad", "hiden pad");
  Ask("show pad", "shown pad");
  ASSERT_TRUE(AllManaged({"main", "other", "image", "pad"}));
  ASSERT_EQ(x_->Run("xdotool mousemove --sync 200 160 click 1"), 0);
  ASSERT_FALSE(Await("active other").empty());
  std::vector<std::string> stack = x_->StackedWindows();
  EXPECT_TRUE(Above(stack, "image", "other")) << Joined(stack);
  EXPECT_TRUE(Above(stack, "pad", "other")) << Joined(stack);
}

// The server starts bare; the manager comes during the test.
class ManagerStartingLaterTest : public OwnedWindowsOnXTest {
 protected:
  bool WithWindowManager() const override { return false; }
};

TEST_F(ManagerStartingLaterTest, ADialogShownBeforeTheWindowManagerStartsStaysAboveItsOwner) {
  Window("main", "-", 100, 80, 600, 400);
  Rect dialog = RectOf(Ask("dialog dialog main", "shown dialog"));
  ASSERT_TRUE(Above(x_->StackedWindows(), "dialog", "main"));
  ASSERT_TRUE(x_->StartWindowManager()) << "openbox did not start";
  // The manager takes both windows into its frames, and stacks them as it likes.
  ASSERT_TRUE(WaitFor([&] { return x_->Managed("main") && x_->Managed("dialog"); }));
  std::vector<std::string> stack = x_->StackedWindows();
  EXPECT_TRUE(Above(stack, "dialog", "main")) << Joined(stack);
  EXPECT_EQ(RectOf(Ask("rect dialog", "rect dialog")), dialog);
  // The manager raises a window that is clicked, the dialog's disabled owner too: the dialog
  // stays above it.
  ASSERT_EQ(x_->Run("xdotool mousemove --sync 150 120 click 1"), 0);
  ASSERT_TRUE(x_->SyncWindowManager());
  stack = x_->StackedWindows();
  EXPECT_TRUE(Above(stack, "dialog", "main")) << Joined(stack);
  Screenshot("openbox_started_late");
}

TEST_P(OwnedWindowsOnXTest, ModalDialogsOpenedOneFromAnotherOpenInTheMiddleOfTheirOwner) {
  Rect main = Window("main", "-", 100, 80, 600, 400);
  // Each page is opened from the one before as soon as that is shown, or a little later, while
  // the window manager may still be taking it into its frame; each opens where the first did.
  for (int delay : {0, 10, 40, 100}) {
    SCOPED_TRACE("opened after " + std::to_string(delay) + " ms");
    const std::string name = "page" + std::to_string(delay) + "_";
    peer_->WriteLine("chain " + name + " main 5 " + std::to_string(delay));
    Rect first = RectOf(Await("shown " + name + "1"));
    EXPECT_EQ(first, CentredIn(main, first.right - first.left, first.bottom - first.top));
    for (int page = 2; page <= 5; ++page) {
      EXPECT_EQ(RectOf(Await("shown " + name + std::to_string(page))), first) << "page " << page;
    }
    if (delay == 40) Screenshot(std::string(WithWindowManager() ? "openbox" : "bare") + "_fifth_page");
    // The last page ends, and with it the chain.
    ASSERT_FALSE(Ask("end " + name + "5", "ended " + name).empty());
  }
}

// As on Windows, the minimise box of an owned window shrinks that window alone to a caption bar
// at the bottom left of the screen, above its owner, which stays as it was; the bar's restore
// box brings it back. Window managers iconify no transient window on its own (openbox iconifies
// the owner along with it), so the layer minimises an owned window itself with one running too.
TEST_P(OwnedWindowsOnXTest, AnOwnedWindowMinimisesOnItsOwnToACaptionBar) {
  Rect main = Window("main", "-", 100, 80, 600, 400);
  Rect image = Window("image", "main", 500, 300, 300, 200);
  ASSERT_TRUE(AllManaged({"main", "image"}));
  ASSERT_TRUE(Reaches("image", "normal", image));
  Click(ButtonOf(image, &NonClientLayout::minimizeButton, false));
  if (HasFatalFailure()) return;
  const int barWidth = GetSystemMetrics(SM_CXMINIMIZED), barHeight = GetSystemMetrics(SM_CYMINIMIZED);
  const Rect bar{0, kScreenHeight - barHeight, barWidth, kScreenHeight};
  ASSERT_TRUE(Reaches("image", "minimized", bar));
  EXPECT_TRUE(WaitFor([&] { return XRectOf("image") == bar; })) << XRectOf("image");
  // The owner stays shown where it was, not minimised with it, and the bar above it.
  EXPECT_TRUE(Reaches("main", "normal", main));
  std::vector<std::string> stack = x_->StackedWindows();
  EXPECT_TRUE(Above(stack, "image", "main")) << Joined(stack);
  Screenshot(std::string(WithWindowManager() ? "openbox" : "bare") + "_owned_minimised");

  // The bar's restore box, where the minimise box was.
  Click(ButtonOf(bar, &NonClientLayout::minimizeButton, true));
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Reaches("image", "normal", image));
  EXPECT_TRUE(WaitFor([&] { return XRectOf("image") == image; })) << XRectOf("image");
  EXPECT_TRUE(Reaches("main", "normal", main));
  stack = x_->StackedWindows();
  EXPECT_TRUE(Above(stack, "image", "main")) << Joined(stack);
}

// A window manager may move a frame and tell the window later, or not at all (a notice sent
// before its last move, or lost): meanwhile the layer has the window where it no longer is.
// A click on a check box in it still reaches the box the X server shows under the mouse.
TEST_P(OwnedWindowsOnXTest, AClickReachesACheckBoxWhileTheLayerHasItsWindowElsewhere) {
  Window("main", "-", 100, 80, 600, 400);
  Rect image = Window("image", "main", 300, 200, 300, 200);
  Ask("box print image 20 20 120 20", "box print");
  ASSERT_TRUE(AllManaged({"main", "image"}));
  ASSERT_TRUE(Reaches("image", "normal", image));
  Rect off = image;
  off.left += 40, off.right += 40, off.top += 30, off.bottom += 30;
  ASSERT_EQ(RectOf(Ask("misplace image 40 30", "misplaced image")), off);
  ASSERT_EQ(XRectOf("image"), image);
  NonClientLayout layout =
      DefaultNonClientLayout(kOwnedStyle, 0, false, image.right - image.left, image.bottom - image.top);
  const POINT box{image.left + layout.client.left + 30, image.top + layout.client.top + 30};
  Click(box);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Await("checked print"), "1");
  // Again where the mouse is (a move to the same place would wait for a move that never comes).
  ASSERT_EQ(x_->Run("xdotool click 1"), 0);
  EXPECT_EQ(Await("checked print"), "0");
}

INSTANTIATE_TEST_SUITE_P(WindowManager, OwnedWindowsOnXTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Openbox" : "Bare"; });

}  // namespace

