// On a real X server the caption's buttons maximise, minimise and restore a window, and a drag
// on its caption or sizing frame moves or sizes it: on a bare server the layer does it itself,
// with a window manager (openbox) the manager does. The server, the manager and the window are
// processes of their own, driven with xdotool as a person's mouse; the X server's view of the
// window is compared with the window's own. Skipped where Xvfb or xdotool is not installed.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "platform/ui/non_client_area.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/scoped_variables.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kWait = 30000;  // milliseconds: a sanitised Qt program starts slowly on a busy machine

std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return text;
  char chunk[256];
  while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) text.append(chunk, n);
  pclose(pipe);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The program's path, or empty when it is not installed.
std::string Find(const std::string& program) { return Output("command -v " + program + " 2>/dev/null"); }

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
    xvfb_ = Find("Xvfb");
    if (xvfb_.empty() || Find("xdotool").empty()) GTEST_SKIP() << "Xvfb and xdotool are needed";
    // The server picks a free display and writes its number to its standard output.
    server_ = std::make_unique<ChildProcess>(
        xvfb_, std::vector<std::string>{"-displayfd", "1", "-screen", "0",
                                        std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24",
                                        "-nolisten", "tcp"});
    bool ok = false;
    std::string number = server_->ReadLine(kWait, &ok);
    ASSERT_TRUE(ok) << "Xvfb did not start";
    display_ = ":" + number;
    variables_.Set("DISPLAY", display_.c_str());
    variables_.Set("QT_QPA_PLATFORM", "xcb");
  }

  void TearDown() override {
    window_.reset();
    // Ended as asked, the server and the manager take their lock and socket files with them.
    for (std::unique_ptr<ChildProcess>* process : {&manager_, &server_}) {
      if (*process && (*process)->started()) {
        kill((*process)->pid(), SIGTERM);
        (*process)->Wait(kWait);
      }
      process->reset();
    }
  }

  void StartManager() {
    std::string openbox = Find("openbox");
    if (openbox.empty()) GTEST_SKIP() << "openbox is not installed";
    manager_ = std::make_unique<ChildProcess>(openbox, std::vector<std::string>{"--sm-disable"});
    // It runs once the root window names its check window (xprop tells; without it, a pause).
    if (Find("xprop").empty()) {
      std::this_thread::sleep_for(std::chrono::seconds(3));
      return;
    }
    for (int i = 0; i < 300; ++i) {
      if (Output("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") != std::string::npos) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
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
    id_ = Output(std::string("timeout 30 xdotool search --sync --onlyvisible --name '^") + kTitle + "$' | head -1");
    EXPECT_FALSE(id_.empty()) << "the X server shows no window";
    return ok ? ready.substr(6) : std::string();
  }

  // Reads the window's reports until one is `expected` (the last one may be); returns the
  // last one read.
  Place WaitFor(const Place& expected) {
    while (!(last_ == expected)) {
      bool ok = false;
      std::string line = window_->ReadLine(kWait, &ok);
      if (!ok) break;
      last_ = PlaceOf(line);
    }
    return last_;
  }

  // The window's rectangle as the X server has it.
  RECT XRect() {
    std::string shell = Output("xdotool getwindowgeometry --shell " + id_);
    int x = 0, y = 0, width = 0, height = 0;
    std::istringstream in(shell);
    for (std::string line; std::getline(in, line);) {
      std::sscanf(line.c_str(), "X=%d", &x);
      std::sscanf(line.c_str(), "Y=%d", &y);
      std::sscanf(line.c_str(), "WIDTH=%d", &width);
      std::sscanf(line.c_str(), "HEIGHT=%d", &height);
    }
    return RECT{x, y, x + width, y + height};
  }

  void Mouse(const std::string& actions) { std::system(("xdotool " + actions).c_str()); }

  void Click(POINT at) { Mouse("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1"); }

  // Presses at `from`, moves by (dx, dy) in two steps with the button held and lets go, with
  // pauses as a hand makes them.
  void Drag(POINT from, int dx, int dy) {
    auto at = [&](int x, int y) { return "mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " "; };
    Mouse(at(from.x, from.y) + "mousedown 1 sleep 1 " + at(from.x + dx / 2, from.y + dy / 2) + "sleep 0.3 " +
          at(from.x + dx, from.y + dy) + "sleep 0.5 mouseup 1");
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
    if (folder == nullptr || Find("import").empty()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // painted by then
    std::system(("import -display " + display_ + " -window root " + folder + "/" + name + ".png").c_str());
  }

  static constexpr const char* kTitle = "caption-test";
  std::string xvfb_;
  std::string display_;
  std::string id_;
  Place last_;  // the window's last report
  ScopedVariables variables_;
  std::unique_ptr<ChildProcess> server_, manager_, window_;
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
  Drag(POINT{normal.rect.right - 2, normal.rect.bottom - 2}, 60, 40);
  const Place sized{"normal", {100, 80, 560, 420}};
  EXPECT_EQ(WaitFor(sized), sized);
  x = XRect();
  EXPECT_TRUE(EqualRect(&x, &sized.rect));
  Drag(POINT{250, 90}, 50, 30);
  const Place moved{"normal", {150, 110, 610, 450}};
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

  Drag(POINT{normal.rect.right - 2, normal.rect.bottom - 2}, 60, 40);
  Place sized{"normal", {normal.rect.left, normal.rect.top, normal.rect.right + 60, normal.rect.bottom + 40}};
  EXPECT_EQ(WaitFor(sized), sized);
  Drag(POINT{normal.rect.left + 150, normal.rect.top + 10}, 50, 30);
  RECT moved = sized.rect;
  OffsetRect(&moved, 50, 30);
  EXPECT_EQ(WaitFor(Place{"normal", moved}), (Place{"normal", moved}));
  RECT x = XRect();
  EXPECT_TRUE(EqualRect(&x, &moved));

  Click(ButtonAt(moved, &NonClientLayout::closeButton));
  EXPECT_EQ(window_->Wait(kWait), 0);
}

}  // namespace
