/*
 * Checks who answers a message box: a scripted responder that records the question, no responder
 * at all on the offscreen platform, or the Qt responder showing a real box. The answer is set up
 * before the question is asked, since asking blocks until there is one.
 */
#include "platform/ui/message_box.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"
#include "testsupport/qt_message_box.h"
#include "testsupport/scripted_responder.h"

namespace {

class MessageBoxTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

TEST_F(MessageBoxTest, TestsKeepTheScriptedResponder) {
  ScriptedResponder responder;
  responder.Script({IDNO});
  HWND owner = MakeTopLevel();
  EXPECT_EQ(MessageBoxA(owner, "保存しますか？", "住所録", MB_YESNO | MB_ICONQUESTION), IDNO);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "保存しますか？");
  EXPECT_EQ(responder.asked()[0].owner, owner);
}

TEST_F(MessageBoxTest, NoQtResponderIsInstalledWithoutADisplay) {
  InstallQtQuestionResponder();  // the offscreen platform is no display
  EXPECT_EQ(GetQuestionResponder(), nullptr);
}

TEST_F(MessageBoxTest, TheQtResponderShowsARealBoxAndDisablesItsOwner) {
  HWND owner = MakeTopLevel();
  bool ownerDisabled = false;
  // WM_ENABLE with a zero wParam tells a window that it is being disabled. The handler only notes
  // this; returning nullopt leaves the message to its usual handling.
  SetMessageHandler([&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_ENABLE && !wParam) ownerDisabled = true;
    return std::nullopt;
  });
  QtQuestionResponder responder;
  struct Case {
    UINT type;
    int press;
  };
  for (Case k : {Case{MB_YESNO | MB_ICONQUESTION, IDNO}, Case{MB_OKCANCEL, IDOK},
                 Case{MB_ABORTRETRYIGNORE | MB_ICONERROR, IDIGNORE}}) {
    std::string caption, text;
    PressNextQtMessageBoxButton(k.press, &caption, &text);
    // The request is handed straight to the local responder, so nothing needs to be installed.
    MessageBoxRequest request{owner, "削除しますか？", "確認", k.type};
    EXPECT_EQ(responder.Answer(request), k.press);
    EXPECT_EQ(caption, "確認");
    EXPECT_EQ(text, "削除しますか？");
  }
  EXPECT_TRUE(ownerDisabled);
  // The owner has to be usable again once the last box is gone.
  EXPECT_TRUE(IsWindowEnabled(owner));
}

}  // namespace
