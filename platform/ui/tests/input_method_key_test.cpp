// The input method's own key (Zenkaku/Hankaku, Kanji) opens and closes the thread's input
// method before the window hears of it, held down it toggles once, and the window still gets
// the key as VK_KANJI; other keys leave the input method as it is.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/ui/input_method.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window.h"
#include "testsupport/qt_input.h"

namespace {

class InputMethodKeyTest : public testing::Test {
 protected:
  void SetUp() override {
    window_ = MakeTopLevel(200, 100);
    SetFocus(window_);
    PumpMessages();
    context_ = ImmGetContext(window_);
  }
  void TearDown() override {
    ImmSetOpenStatus(context_, TRUE);
    ImmReleaseContext(window_, context_);
    ResetTestWindows();
  }
  bool Open() const { return ImmGetOpenStatus(context_) != FALSE; }
  void Send(int qtKey, bool autoRepeat) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(WidgetOfWindow(window_), &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(WidgetOfWindow(window_), &release);
    PumpMessages();
  }

  HWND window_ = 0;
  HIMC context_ = 0;
};

TEST_F(InputMethodKeyTest, TheInputMethodsKeyOpensAndClosesIt) {
  ASSERT_NE(context_, HIMC(0));
  ImmSetOpenStatus(context_, FALSE);
  for (int qtKey : {int(Qt::Key_Zenkaku_Hankaku), int(Qt::Key_Kanji)}) {
    SCOPED_TRACE(qtKey);
    MessageLog().clear();
    Send(qtKey, false);
    EXPECT_TRUE(Open());
    std::vector<LoggedMessage> downs = Logged(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].wParam, WPARAM(VK_KANJI));
    // Held down, the key repeats without toggling again.
    Send(qtKey, true);
    EXPECT_TRUE(Open());
    Send(qtKey, false);
    EXPECT_FALSE(Open());
  }
  // Other keys leave it as it is.
  PressKey(window_, 'A', "a");
  PressKey(window_, VK_SPACE, " ");
  PumpMessages();
  EXPECT_FALSE(Open());
}

}  // namespace
