// Proves that notification icons are added, changed and removed as their window asks, that clicks reach the window as its callback message with the mouse message, and that a desktop without a tray refuses them and says so once.
#include "platform/ui/notify_icon.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/icons.h"
#include "platform/ui/notify_icon_tray.h"
#include "platform/ui/tests/test_window.h"

namespace {

constexpr UINT kTrayNotify = 0x8064;
constexpr UINT kIconId = 1001;

// Declared ahead because the initialisers in TrayResources call it.
std::vector<BYTE> PngOf(const QImage& image);

// Resource icon 128: a 32 x 32 clock face; 129: a plain red square.
const ModuleResources& TrayResources() {
  // The resource table is given pointers into these vectors, so they are static and built before
  // it.
  static const std::vector<BYTE> clock = [] {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        int dx = x - 16, dy = y - 16;
        // Squared distances avoid a root: up to 225 lies in the disc, and from 169 on it is the
        // blue rim. At 16,2 dy is -14, which gives 196, so that pixel is rim; the corners stay
        // transparent.
        if (dx * dx + dy * dy <= 15 * 15) image.setPixelColor(x, y, dx * dx + dy * dy >= 13 * 13 ? Qt::darkBlue : Qt::white);
      }
    }
    for (int i = 0; i < 10; ++i) image.setPixelColor(16, 16 - i, Qt::black);  // the hour hand at 12
    for (int i = 0; i < 8; ++i) image.setPixelColor(16 + i, 16, Qt::red);     // the minute hand at 3
    return PngOf(image);
  }();
  static const std::vector<BYTE> red = [] {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return PngOf(image);
  }();
  static const ModuleResources resources({
      {RT_GROUP_ICON, MAKEINTRESOURCEA(128), clock.data(), DWORD(clock.size())},
      {RT_GROUP_ICON, MAKEINTRESOURCEA(129), red.data(), DWORD(red.size())},
  });
  return resources;
}

// The buffer writes straight into the byte array, which is then copied out. The test resources
// therefore hold PNG data.
std::vector<BYTE> PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::vector<BYTE>(bytes.begin(), bytes.end());
}

// Fills in each field whatever the flags say, so a test can pass values that the call is expected
// to ignore. The structure starts zeroed and the copy stops one byte short, so the tip ends in a
// NUL even when it is cut.
NOTIFYICONDATAA IconData(HWND window, UINT flags, HICON icon, const std::string& tip) {
  NOTIFYICONDATAA data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = kIconId;
  data.uFlags = flags;
  data.uCallbackMessage = kTrayNotify;
  data.hIcon = icon;
  std::strncpy(data.szTip, tip.c_str(), sizeof data.szTip - 1);
  return data;
}

// Saves what the tray shows, enlarged, where the snapshots go.
void SaveTraySnapshot(const QImage& icon, const std::string& name) {
  const char* folder = std::getenv("VRN_SNAPSHOT_DIR");
  // With no folder named, or one that cannot be made, nothing is saved and the test goes on.
  if (folder == nullptr || folder[0] == '\0' || !MakeFolders(folder, 0755)) return;
  QImage shown(96, 96, QImage::Format_ARGB32);
  shown.fill(QColor(0xD4, 0xD0, 0xC8));  // the task bar's face
  QPainter painter(&shown);
  // A 16-pixel icon is drawn at four times its size, with a margin of 16 on each side: 16 + 64 +
  // 16 = 96.
  painter.drawImage(QRect(16, 16, 64, 64), icon);
  painter.end();
  shown.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

class NotifyIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Called for its effect, not its result: the resources must exist before a test loads icon 128
    // or 129.
    TrayResources();
    wasOn_ = UseStandInNotificationArea(true);
    window_ = MakeTopLevel();
  }
  void TearDown() override {
    NOTIFYICONDATAA data = IconData(window_, 0, 0, "");
    Shell_NotifyIconA(NIM_DELETE, &data);
    // Puts back the earlier setting, because the test without a tray does not choose one itself.
    UseStandInNotificationArea(wasOn_);
    ResetTestWindows();
  }

  // The callback messages the window got, as their lParam (the mouse messages).
  std::vector<LPARAM> Clicks() {
    // Pumped first, so that callback messages still in the queue are in the log before it is read.
    PumpMessages();
    std::vector<LPARAM> clicks;
    for (const LoggedMessage& m : Logged(kTrayNotify)) {
      // wParam carries the icon's id, by which a window with several icons tells them apart.
      EXPECT_EQ(m.wParam, WPARAM(kIconId));
      clicks.push_back(m.lParam);
    }
    return clicks;
  }

  bool wasOn_ = false;
  HWND window_ = 0;
};

TEST_F(NotifyIconTest, AnAddedIconShowsItsPictureAndTipAndOutlivesTheIconHandle) {
  HICON icon = HICON(LoadImageA(0, MAKEINTRESOURCEA(128), IMAGE_ICON, 16, 16, 0));
  ASSERT_NE(icon, 0u);
  const std::string tip = Utf8ToCp932("時計 - 12月19日(土)");
  NOTIFYICONDATAA data = IconData(window_, NIF_MESSAGE | NIF_ICON | NIF_TIP, icon, tip);
  ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &data));
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(DestroyIcon(icon));  // a loaded copy is freed, unlike a shared resource icon

  NotifyIconState state;
  ASSERT_TRUE(GetNotifyIconState(window_, kIconId, &state));
  EXPECT_EQ(state.callbackMessage, kTrayNotify);
  EXPECT_EQ(state.iconSize.cx, 16);
  EXPECT_EQ(state.iconSize.cy, 16);
  EXPECT_EQ(state.tip, tip);
  EXPECT_FALSE(state.onDesktop);
  QImage shown = NotifyIconImage(window_, kIconId);
  // The picture is halved from 32 to 16 pixels, so 8,1 covers 16,2 to 17,3 of the original. Their
  // squared distances run from 169 to 197, all within the rim, so the colour stays pure whichever
  // of them are sampled.
  EXPECT_EQ(shown.pixelColor(8, 1), QColor(Qt::darkBlue));  // the rim, kept after DestroyIcon
  SaveTraySnapshot(shown, "notify_icon_clock");

  // A second add of the same icon is refused; the first stays as it was.
  NOTIFYICONDATAA again = IconData(window_, NIF_TIP, 0, "other");
  EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &again));
  ASSERT_TRUE(GetNotifyIconState(window_, kIconId, &state));
  EXPECT_EQ(state.tip, tip);
}

TEST_F(NotifyIconTest, AChangeTouchesOnlyWhatItsFlagsName) {
  NOTIFYICONDATAA data = IconData(window_, NIF_MESSAGE | NIF_ICON | NIF_TIP,
                                  HICON(LoadImageA(0, MAKEINTRESOURCEA(128), IMAGE_ICON, 16, 16, 0)), "clock");
  ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &data));
  // From a worker thread, as the mail callbacks change the icon.
  std::thread worker([&] {
    // Only NIF_ICON is set. The other tip and the zeroed callback message are there to show up in
    // the checks below if the change copied them too.
    NOTIFYICONDATAA change = IconData(window_, NIF_ICON, LoadIconA(0, MAKEINTRESOURCEA(129)), "ignored");
    change.uCallbackMessage = 0;
    EXPECT_TRUE(Shell_NotifyIconA(NIM_MODIFY, &change));
  });
  // The change must be finished before the state is read.
  worker.join();
  NotifyIconState state;
  ASSERT_TRUE(GetNotifyIconState(window_, kIconId, &state));
  EXPECT_EQ(state.tip, "clock");
  EXPECT_EQ(state.callbackMessage, kTrayNotify);
  EXPECT_EQ(NotifyIconImage(window_, kIconId).pixelColor(8, 8), QColor(Qt::red));
  SaveTraySnapshot(NotifyIconImage(window_, kIconId), "notify_icon_mail");

  NOTIFYICONDATAA remove = IconData(window_, 0, 0, "");
  EXPECT_TRUE(Shell_NotifyIconA(NIM_DELETE, &remove));
  EXPECT_FALSE(GetNotifyIconState(window_, kIconId, &state));
  // Once the icon is gone, a second removal fails, and so does a change; neither brings it back.
  EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &remove));
  EXPECT_FALSE(Shell_NotifyIconA(NIM_MODIFY, &remove));
}

TEST_F(NotifyIconTest, ATipIsCutTo63BytesAndAnIconNeedsAWindow) {
  NOTIFYICONDATAA data = IconData(window_, NIF_TIP, 0, "");
  // Fills the field to its last byte, so code that trusted a terminator would read on past it.
  std::memset(data.szTip, 'x', sizeof data.szTip);  // no terminating NUL
  ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &data));
  NotifyIconState state;
  ASSERT_TRUE(GetNotifyIconState(window_, kIconId, &state));
  EXPECT_EQ(state.tip, std::string(63, 'x'));
  // No NIF_ICON was given, so the icon exists without a picture and its size is 0.
  EXPECT_EQ(state.iconSize.cx, 0);

  NOTIFYICONDATAA orphan = IconData(HWND(0x7FFF0001), NIF_TIP, 0, "x");
  EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &orphan));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, nullptr));
  // The data is that of an existing icon, so it is the unknown operation that is refused.
  EXPECT_FALSE(Shell_NotifyIconA(7, &data));
}

TEST_F(NotifyIconTest, ClicksComeAsTheCallbackMessageWithTheMouseMessages) {
  NOTIFYICONDATAA data = IconData(window_, NIF_MESSAGE | NIF_TIP, 0, "clock");
  ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &data));
  struct Case {
    QSystemTrayIcon::ActivationReason reason;
    std::vector<LPARAM> clicks;
  };
  // A double click starts with WM_LBUTTONDBLCLK in place of a button-down message; each reason
  // ends with its button's release.
  const Case kCases[] = {
      {QSystemTrayIcon::Trigger, {WM_LBUTTONDOWN, WM_LBUTTONUP}},
      {QSystemTrayIcon::DoubleClick, {WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
      {QSystemTrayIcon::Context, {WM_RBUTTONDOWN, WM_RBUTTONUP}},
      {QSystemTrayIcon::MiddleClick, {WM_MBUTTONDOWN, WM_MBUTTONUP}},
  };
  for (const Case& c : kCases) {
    // Clicks reads the whole log, so the previous round's messages have to go first.
    MessageLog().clear();
    EXPECT_TRUE(DeliverTrayActivation(window_, kIconId, c.reason));
    EXPECT_EQ(Clicks(), c.clicks) << int(c.reason);
  }
  // An icon is found by window and id together; the right window with another id has none.
  EXPECT_FALSE(DeliverTrayActivation(window_, kIconId + 1, QSystemTrayIcon::Trigger));

  // The window went without removing its icon: the next click drops the icon.
  DestroyWindow(window_);
  // TearDown still runs with this dead handle; its delete finds nothing, which it ignores.
  EXPECT_FALSE(DeliverTrayActivation(window_, kIconId, QSystemTrayIcon::Trigger));
  NotifyIconState state;
  EXPECT_FALSE(GetNotifyIconState(window_, kIconId, &state));
}

TEST(NotifyIconWithoutTray, AnIconIsRefusedAndTheMissingTrayIsLoggedOnce) {
  if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a tray";
  HWND window = MakeTopLevel();
  testing::internal::CaptureStderr();
  NOTIFYICONDATAA data = IconData(window, NIF_TIP, 0, "clock");
  EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &data));
  // Asked twice on purpose: both calls must fail, but the second must not log again.
  EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &data));
  std::string logged = testing::internal::GetCapturedStderr();
  const std::string line = "notification area: the desktop has none; notification icons are not shown\n";
  ASSERT_NE(logged.find(line), std::string::npos) << logged;
  // Searches again from one character past the first match, so a second copy of the line would be
  // found.
  EXPECT_EQ(logged.find(line, logged.find(line) + 1), std::string::npos) << logged;
  NotifyIconState state;
  EXPECT_FALSE(GetNotifyIconState(window, kIconId, &state));
  ResetTestWindows();
}

}  // namespace
