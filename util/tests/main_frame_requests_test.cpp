#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/afx/cwinapp.h"
#include "platform/ui/window_messages.h"
#include "testsupport/scratch_folder.h"
#include "util/main_frame_requests.h"
#include "util/tests/test_windows.h"

namespace {

struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // What a range request's lParam pointed to when it arrived.
  int32_t from = 0;
  int32_t to = 0;
  bool operator==(const Received&) const = default;
};

// What the frame's window procedure was sent, and what it answers to each private message.
struct FrameLog {
  std::vector<Received> received;
  std::map<UINT, LRESULT> answers;
};
FrameLog* frameLog = nullptr;

bool IsRequest(UINT message) { return message == WM_COMMAND || message >= WM_USER; }

LRESULT CALLBACK RecordingFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (frameLog == nullptr || !IsRequest(message)) {
    return DefWindowProcA(window, message, wParam, lParam);
  }
  Received got{window, message, wParam, lParam};
  if (message == WM_MODULE_SENDRANGEDATA && lParam != 0) {
    const auto* range = reinterpret_cast<const int32_t*>(lParam);
    got.from = range[0];
    got.to = range[1];
  }
  frameLog->received.push_back(got);
  auto answer = frameLog->answers.find(message);
  if (answer == frameLog->answers.end()) return DefWindowProcA(window, message, wParam, lParam);
  return answer->second;
}

const char* RecordingFrameClass() {
  static const char* name = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingFrameProc;
    windowClass.lpszClassName = "RecordingFrame";
    RegisterClassA(&windowClass);
    return "RecordingFrame";
  }();
  return name;
}

struct MainWindow : CWinThread {
  explicit MainWindow(HWND window) {
    main.m_hWnd = window;
    m_pMainWnd = &main;
  }
  CWnd main;
};

// Local midnight is taken in Japan's zone (POSIX rules, no zone database needed).
class InJapan {
 public:
  InJapan() {
    if (const char* old = std::getenv("TZ")) saved_ = old, hadZone_ = true;
    setenv("TZ", "JST-9", 1);
    tzset();
  }
  ~InJapan() {
    if (hadZone_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string saved_;
  bool hadZone_ = false;
};

// 1988-01-01 00:00 and 2031-12-31 00:00 in Japan.
constexpr int32_t kJapanFirstDay = 567961200;
constexpr int32_t kJapanLastDay = 1956409200;

// A frame window with a pane whose inner child is the thread's main window, as when a module
// library's screen runs inside the main program.
class MainFrameRequestsTest : public testing::Test {
 protected:
  MainFrameRequestsTest() {
    frame_ = CreateWindowExA(0, RecordingFrameClass(), "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0,
                             0, 0, nullptr);
    HWND pane = windows_.Child(frame_, 100);
    thread_ = std::make_unique<MainWindow>(windows_.Child(pane, 101));
    log_.answers = {{WM_MAIN_CHECKINSTALL, 1},     {WM_MAIN_GETACTIVEFUNCTION, 6},
                    {WM_MODULE_GETSENDDATA, 0x123}, {WM_MODULE_SENDRANGEDATA, 0x456},
                    {WM_MAIN_UPDATEALARM, 77},      {WM_COMMAND, 0}};
    frameLog = &log_;
  }
  ~MainFrameRequestsTest() override {
    frameLog = nullptr;
    DestroyWindow(frame_);
  }

  Received At(UINT message, WPARAM wParam, LPARAM lParam) {
    return Received{frame_, message, wParam, lParam};
  }
  Received Command(WPARAM id) { return At(WM_COMMAND, id, 0); }

  ScratchFolder scratch_;
  FrameLog log_;
  TestWindows windows_;
  HWND frame_ = 0;
  std::unique_ptr<MainWindow> thread_;
};

TEST_F(MainFrameRequestsTest, RequestsReachTheFrameWithTheirMessagesAndAnswers) {
  struct Case {
    const char* name;
    std::function<LRESULT()> request;
    std::vector<Received> sent;
    LRESULT result;
  };
  const std::vector<Case> cases = {
      {"check install", [] { return U_CheckInstall(3); }, {At(WM_MAIN_CHECKINSTALL, 3, 0)}, 1},
      {"check install of module 5", [] { return U_CheckInstall(5); },
       {At(WM_MAIN_CHECKINSTALL, 1, 0)}, 1},
      {"active function", [] { return U_GetActiveFunction(); },
       {At(WM_MAIN_GETACTIVEFUNCTION, 0, 0)}, 6},
      {"send data", [] { return LRESULT(U_GetSendData(2, 3, 4)); },
       {At(WM_MAIN_CHECKINSTALL, 4, 0), At(WM_MODULE_GETSENDDATA, 0x40002, 3)}, 0x123},
      {"send data of module 5, kind beyond 16 bits",
       [] { return LRESULT(U_GetSendData(0x10001, -1, 5)); },
       {At(WM_MAIN_CHECKINSTALL, 1, 0), At(WM_MODULE_GETSENDDATA, 0x50001, -1)}, 0x123},
      {"update alarm", [] { return U_UpdateAlarm(); }, {At(WM_MAIN_UPDATEALARM, 0xFFFF, 0)}, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.received.clear();
    EXPECT_EQ(c.request(), c.result);
    EXPECT_EQ(log_.received, c.sent);
  }
}

TEST_F(MainFrameRequestsTest, RedrawAndScreenTypesSendTheirCommandsOrNothing) {
  struct Case {
    unsigned type;
    std::vector<Received> redraw;
    std::vector<Received> screen;
  };
  const std::vector<Case> cases = {
      {0, {Command(40162)}, {}},
      {1, {Command(40162)}, {Command(32949)}},
      {2, {Command(40163)}, {Command(32941)}},
      {3, {Command(40164)}, {Command(32793)}},
      {4, {Command(40160)}, {Command(32794)}},
      {5, {Command(40162)}, {}},
      {6, {}, {}},
      {7, {Command(40162)}, {}},
      {8, {Command(40162)}, {}},
      {9, {}, {}},
      {0xFFFFFFFFu, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    log_.received.clear();
    U_SendRedraw(c.type);
    EXPECT_EQ(log_.received, c.redraw);
    log_.received.clear();
    U_SendDispFunc(c.type);
    EXPECT_EQ(log_.received, c.screen);
  }
}

TEST_F(MainFrameRequestsTest, RangeRequestFillsOpenEndsInTheCallersArray) {
  InJapan zone;
  struct Case {
    int32_t given[2];
    int32_t sent[2];
  };
  for (const Case& c : {Case{{0, 0}, {kJapanFirstDay, kJapanLastDay}},
                        Case{{600000000, 0}, {600000000, kJapanLastDay}},
                        Case{{0, 700000000}, {kJapanFirstDay, 700000000}},
                        Case{{-5, 5}, {-5, 5}}}) {
    SCOPED_TRACE(testing::Message() << c.given[0] << ", " << c.given[1]);
    log_.received.clear();
    int32_t range[2] = {c.given[0], c.given[1]};

    EXPECT_EQ(U_GetSendRangeData(3, range, 1), 0x456u);

    Received ranged = At(WM_MODULE_SENDRANGEDATA, 0x10003, reinterpret_cast<LPARAM>(range));
    ranged.from = c.sent[0];
    ranged.to = c.sent[1];
    EXPECT_EQ(log_.received, (std::vector<Received>{At(WM_MAIN_CHECKINSTALL, 1, 0), ranged}));
    EXPECT_EQ(range[0], c.sent[0]);
    EXPECT_EQ(range[1], c.sent[1]);
  }
}

TEST_F(MainFrameRequestsTest, UnusableModuleGetsNoDataRequest) {
  log_.answers[WM_MAIN_CHECKINSTALL] = 0;
  int32_t range[2] = {0, 0};

  EXPECT_EQ(U_GetSendData(1, 1, 3), 0u);
  EXPECT_EQ(U_GetSendRangeData(1, range, 3), 0u);

  const Received asked = At(WM_MAIN_CHECKINSTALL, 3, 0);
  EXPECT_EQ(log_.received, (std::vector<Received>{asked, asked}));
  EXPECT_EQ(range[0], 0);
  EXPECT_EQ(range[1], 0);
}

TEST_F(MainFrameRequestsTest, NullRangeSendsNothing) {
  EXPECT_EQ(U_GetSendRangeData(1, nullptr, 1), 0u);
  EXPECT_TRUE(log_.received.empty());
}

TEST_F(MainFrameRequestsTest, FrameIsFoundThroughOwnersAsWellAsParents) {
  HWND tool = windows_.TopLevel(frame_);
  thread_->main.m_hWnd = windows_.Child(tool, 200);

  EXPECT_EQ(U_GetActiveFunction(), 6);

  EXPECT_EQ(log_.received, (std::vector<Received>{At(WM_MAIN_GETACTIVEFUNCTION, 0, 0)}));
}

TEST_F(MainFrameRequestsTest, FrameThatDoesNotAnswerGivesZero) {
  log_.answers.clear();
  int32_t range[2] = {0, 0};

  EXPECT_EQ(U_CheckInstall(1), 0);
  EXPECT_EQ(U_GetActiveFunction(), 0);
  EXPECT_EQ(U_GetSendRangeData(1, range, 1), 0u);
  EXPECT_EQ(U_UpdateAlarm(), 0);

  const Received asked = At(WM_MAIN_CHECKINSTALL, 1, 0);
  EXPECT_EQ(log_.received,
            (std::vector<Received>{asked, At(WM_MAIN_GETACTIVEFUNCTION, 0, 0), asked,
                                   At(WM_MAIN_UPDATEALARM, 0xFFFF, 0)}));
}

TEST_F(MainFrameRequestsTest, WithoutAMainWindowNothingIsSent) {
  int32_t range[2] = {0, 0};
  auto requestAll = [&] {
    EXPECT_EQ(U_CheckInstall(1), 0);
    EXPECT_EQ(U_GetActiveFunction(), 0);
    EXPECT_EQ(U_GetSendData(1, 1, 1), 0u);
    EXPECT_EQ(U_GetSendRangeData(1, range, 1), 0u);
    EXPECT_EQ(U_UpdateAlarm(), 0);
    U_SendRedraw(1);
    U_SendDispFunc(1);
  };

  thread_->m_pMainWnd = nullptr;
  requestAll();
  thread_.reset();
  requestAll();
  MainWindow gone(windows_.TopLevel());
  DestroyWindow(gone.main.m_hWnd);
  requestAll();

  EXPECT_TRUE(log_.received.empty());
  EXPECT_EQ(range[0], 0);
}

}  // namespace
