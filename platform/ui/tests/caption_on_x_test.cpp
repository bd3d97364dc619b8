// On a real X server the caption's buttons maximise, minimise and restore a window, and a drag
// on its caption or sizing frame moves or sizes it: on a bare server the layer does it itself,
// with a window manager (openbox) the manager does. The server, the manager and the window are
// processes of their own, driven with xdotool as a person's mouse; the X server's view of the
// window is compared with the window's own. Skipped where Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "platform/ui/non_client_area.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/wait_for.h"
#include "testsupport/x_session.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kWait = 30000;  // milliseconds: a sanitised Qt program starts slowly on a busy machine


struct Place {
  std::string state;
  RECT rect{};
  bool operator==(const Place& other) const { return state == other.state && EqualRect(&rect, &other.rect); }
};

std::ostream& operator<<(std::ostream& out, const Place& p) {
  return out << p.state << " " << p.rect.left << "," << p.rect.top << " " << p.rect.right << "," << p.rect.bottom;
}

Place PlaceOf(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  Place p;
  in >> word >> p.state >> p.rect.left >> p.rect.top >> p.rect.right >> p.rect.bottom;
  return word == "placed" ? p : Place{};
}

class CaptionOnXTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramInstalled("xdotool")) GTEST_SKIP() << "xdotool is needed";
    x_ = std::make_unique<XSession>();
    if (!x_->started()) GTEST_SKIP() << x_->why();
    display_ = x_->display();
    variables_.Set("DISPLAY", display_.c_str());
    variables_.Set("QT_QPA_PLATFORM", "xcb");
  }

  void TearDown() override {
    window_.reset();
    x_.reset();  // ends the manager and the server, which take their lock and socket files along
  }

  void StartManager() {
    if (!ProgramInstalled("openbox")) GTEST_SKIP() << "openbox is not installed";
    ASSERT_TRUE(x_->StartWindowManager()) << "openbox did not start";
  }

  // Starts the window and waits until it is shown; returns what it says of the manager.
  std::string StartWindow(int x, int y, int width, int height) {
    window_ = std::make_unique<ChildProcess>("platform_ui_helper",
                                             std::vector<std::string>{"caption_window", kTitle, std::to_string(x),
                                                                      std::to_string(y), std::to_string(width),
                                                                      std::to_string(height)});
    bool ok = false;
    std::string ready;
    for (ready = window_->ReadLine(kWait, &ok); ok && ready.rfind("ready ", 0) != 0; ready = window_->ReadLine(kWait, &ok)) {
      last_ = PlaceOf(ready);  // as it was made
    }
    EXPECT_TRUE(ok) << "the window did not start";
    id_ = CommandOutput(std::string("timeout 30 xdotool search --sync --onlyvisible --name '^") + kTitle + "$' | head -1");
    EXPECT_FALSE(id_.empty()) << "the X server shows no window";
    // A manager takes the window into a frame and places it; until it has, the server's
    // rectangle of the window may be the frame's passing one.
    bool settled = ::WaitFor([&] {
      if (x_->Managed(kTitle) || ready != "ready managed") {
        RECT x = XRect();
        if (EqualRect(&x, &last_.rect)) return true;
      }
      ReadReport(200);
      return false;
    });
    EXPECT_TRUE(settled) << "the window says " << last_ << ", the server otherwise";
    return ok ? ready.substr(6) : std::string();
  }

  // Takes the window's next report, if one comes within `timeoutMs`; false if none did.
  bool ReadReport(int timeoutMs) {
    bool ok = false;
    std::string line = window_->ReadLine(timeoutMs, &ok);
    if (ok && line.rfind("placed ", 0) == 0) last_ = PlaceOf(line);
    return ok;
  }

  // Reads the window's reports until one is `expected` (the last one may be); returns the
  // last one read.
  Place WaitFor(const Place& expected) {
    while (!(last_ == expected) && ReadReport(kWait)) {
    }
    return last_;
  }

  // The window's rectangle as the X server has it.
  RECT XRect() {
    const WindowPlace at = WindowGeometry(id_);
    return RECT{at.left, at.top, at.right, at.bottom};
  }

  void Mouse(const std::string& actions) { std::system(("xdotool " + actions).c_str()); }

  void Click(POINT at) { Mouse("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1"); }

  // Presses at `from` and, once the window follows the mouse, moves by (dx, dy) until the
  // window stands at `expected`, then lets go. The mouse is moved again while the window has not
  // got there: a window manager follows only once it has taken the mouse, which may be later
  // than the first moves on a busy machine.
  void Drag(POINT from, int dx, int dy, const Place& expected) {
    auto at = [&](int x, int y) { return "mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " "; };
    // The press goes where the server shows the window: on a busy machine the window's report
    // of a restore can come before the server has sized the window back.
    RECT x{};
    EXPECT_TRUE(::WaitFor([&] {
      x = XRect();
      return EqualRect(&x, &last_.rect) != FALSE;
    })) << "the server shows the window at " << Place{"", x} << ", the window says " << last_;
    Mouse(at(from.x, from.y) + "mousedown 1");
    bool following = false;
    for (bool ok = true; ok && !following;) {
      std::string line = window_->ReadLine(kWait, &ok);
      following = line == "following";
      if (line.rfind("placed ", 0) == 0) last_ = PlaceOf(line);
    }
    EXPECT_TRUE(following) << "the press did not begin a move or size";
    Mouse(at(from.x + dx / 2, from.y + dy / 2) + at(from.x + dx, from.y + dy));
    // The server shows where the window is: a manager tells the window of a move only once
    // the button is let go.
    bool there = ::WaitFor([&] {
      x = XRect();
      if (EqualRect(&x, &expected.rect)) return true;
      if (!ReadReport(300)) Mouse(at(from.x + dx + 1, from.y + dy) + at(from.x + dx, from.y + dy));
      return false;
    });
    EXPECT_TRUE(there) << "the window stopped at " << Place{"", x};
    Mouse("mouseup 1");
  }

  // A caption button's middle on the screen, for the window's rectangle.
  static POINT ButtonAt(const RECT& window, RECT NonClientLayout::*button, bool minimized = false) {
    DWORD style = WS_OVERLAPPEDWINDOW | (minimized ? WS_MINIMIZE : 0);
    NonClientLayout layout =
        DefaultNonClientLayout(style, 0, false, window.right - window.left, window.bottom - window.top);
    const RECT& r = layout.*button;
    return POINT{window.left + (r.left + r.right) / 2, window.top + (r.top + r.bottom) / 2};
  }

  void Screenshot(const std::string& name) {
    const char* folder = std::getenv("VRN_SNAPSHOT_DIR");
    if (folder == nullptr || !ProgramInstalled("import")) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // painted by then
    std::system(("import -display " + display_ + " -window root " + folder + "/" + name + ".png").c_str());
  }

  static constexpr const char* kTitle = "caption-test";
  std::unique_ptr<XSession> x_;
  std::string display_;
  std::string id_;
  Place last_;  // the window's last report
  ScopedVariables variables_;
  std::unique_ptr<ChildProcess> window_;
};

TEST_F(CaptionOnXTest, WithoutAWindowManagerTheLayerMaximisesMinimisesMovesAndSizesTheWindow) {
  ASSERT_EQ(StartWindow(100, 80, 400, 300), "bare");
  const Place normal{"normal", {100, 80, 500, 380}};
  ASSERT_EQ(WaitFor(normal), normal);
  RECT x = XRect();
  EXPECT_TRUE(EqualRect(&x, &normal.rect));
  Screenshot("caption_x_bare_normal");

  Click(ButtonAt(normal.rect, &NonClientLayout::maximizeButton));
  const Place maximized{"maximized", {0, 0, kScreenWidth, kScreenHeight}};
  EXPECT_EQ(WaitFor(maximized), maximized);
  x = XRect();
  EXPECT_TRUE(EqualRect(&x, &maximized.rect));
  Screenshot("caption_x_bare_maximised");
  // The same button restores.
  Click(ButtonAt(maximized.rect, &NonClientLayout::maximizeButton));
  EXPECT_EQ(WaitFor(normal), normal);

  Click(ButtonAt(normal.rect, &NonClientLayout::minimizeButton));
  int barWidth = GetSystemMetrics(SM_CXMINIMIZED), barHeight = GetSystemMetrics(SM_CYMINIMIZED);
  const Place minimized{"minimized", {0, kScreenHeight - barHeight, barWidth, kScreenHeight}};
  EXPECT_EQ(WaitFor(minimized), minimized);
  x = XRect();
  EXPECT_TRUE(EqualRect(&x, &minimized.rect));
  Screenshot("caption_x_bare_minimised");
  // The bar's restore button stands where the minimise button was.
  Click(ButtonAt(minimized.rect, &NonClientLayout::minimizeButton, true));
  EXPECT_EQ(WaitFor(normal), normal);

  // The bottom-right corner dragged out, then the caption dragged.
  const Place sized{"normal", {100, 80, 560, 420}};
  Drag(POINT{normal.rect.right - 2, normal.rect.bottom - 2}, 60, 40, sized);
  EXPECT_EQ(WaitFor(sized), sized);
  x = XRect();
  EXPECT_TRUE(EqualRect(&x, &sized.rect));
  const Place moved{"normal", {150, 110, 610, 450}};
  Drag(POINT{250, 90}, 50, 30, moved);
  EXPECT_EQ(WaitFor(moved), moved);
  x = XRect();
  EXPECT_TRUE(EqualRect(&x, &moved.rect));
  Screenshot("caption_x_bare_moved");

  Click(ButtonAt(moved.rect, &NonClientLayout::closeButton));
  EXPECT_EQ(window_->Wait(kWait), 0);
}

TEST_F(CaptionOnXTest, WithAWindowManagerTheManagerMaximisesMovesAndSizesTheWindow) {
  StartManager();
  if (IsSkipped()) return;
  ASSERT_EQ(StartWindow(100, 80, 400, 300), "managed");
  // The manager may place the window where it likes.
  Place normal{"normal", XRect()};
  ASSERT_EQ(normal.rect.right - normal.rect.left, 400);
  Screenshot("caption_x_openbox_normal");

  Click(ButtonAt(normal.rect, &NonClientLayout::maximizeButton));
  const Place maximized{"maximized", {0, 0, kScreenWidth, kScreenHeight}};
  EXPECT_EQ(WaitFor(maximized), maximized);
  Screenshot("caption_x_openbox_maximised");
  Click(ButtonAt(maximized.rect, &NonClientLayout::maximizeButton));
  EXPECT_EQ(WaitFor(normal), normal);

  Place sized{"normal", {normal.rect.left, normal.rect.top, normal.rect.right + 60, normal.rect.bottom + 40}};
  Drag(POINT{normal.rect.right - 2, normal.rect.bottom - 2}, 60, 40, sized);
  EXPECT_EQ(WaitFor(sized), sized);
  RECT moved = sized.rect;
  OffsetRect(&moved, 50, 30);
  Drag(POINT{normal.rect.left + 150, normal.rect.top + 10}, 50, 30, Place{"normal", moved});
  EXPECT_EQ(WaitFor(Place{"normal", moved}), (Place{"normal", moved}));
  RECT x = XRect();
  EXPECT_TRUE(EqualRect(&x, &moved));

  Click(ButtonAt(moved, &NonClientLayout::closeButton));
  EXPECT_EQ(window_->Wait(kWait), 0);
}

// A click on the caption, let go before the window manager takes the mouse (a quick click, a
// tap on a touchpad), moves nothing: the window stays put while the mouse goes on without its
// button.
TEST_F(CaptionOnXTest, WithAWindowManagerAClickOnTheCaptionLeavesTheWindowWhereItIs) {
  StartManager();
  if (IsSkipped()) return;
  ASSERT_EQ(StartWindow(100, 80, 400, 300), "managed");
  const RECT placed = XRect();
  const POINT caption{placed.left + 150, placed.top + 10};
  for (int click = 0; click < 3; ++click) {
    Click(caption);
    bool ok = true;
    for (std::string line; ok && line != "following";) line = window_->ReadLine(kWait, &ok);
    ASSERT_TRUE(ok) << "the click reached no move";
    // Time for a manager that was asked to move the window to take the mouse.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Mouse("mousemove --sync " + std::to_string(caption.x + 60) + " " + std::to_string(caption.y + 40) +
          " mousemove --sync " + std::to_string(caption.x + 120) + " " + std::to_string(caption.y + 80));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    RECT x = XRect();
    EXPECT_TRUE(EqualRect(&x, &placed)) << "after click " << click << " the window went to " << Place{"", x};
    if (!EqualRect(&x, &placed)) {
      Click(POINT{caption.x + 120, caption.y + 80});  // lets the stuck move go
      return;
    }
  }
  Click(ButtonAt(placed, &NonClientLayout::closeButton));
  EXPECT_EQ(window_->Wait(kWait), 0);
}

}  // namespace
