#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"
#include "testsupport/scripted_responder.h"

namespace {

class MessageBoxTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

TEST_F(MessageBoxTest, TheScriptedResponderAnswersAndRecords) {
  ScriptedResponder responder;
  responder.Answer(IDNO);
  HWND owner = MakeTopLevel();
  EXPECT_EQ(MessageBoxA(owner, "保存しますか？", "住所録", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBoxA(0, "続行", nullptr, MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);  // default
  ASSERT_EQ(responder.questions().size(), 2u);
  EXPECT_EQ(responder.questions()[0].text, "保存しますか？");
  EXPECT_EQ(responder.questions()[0].caption, "住所録");
  EXPECT_EQ(responder.questions()[0].owner, owner);
  EXPECT_EQ(responder.questions()[1].caption, "エラー");
}

TEST_F(MessageBoxTest, DefaultAnswersAreTheDefaultButtons) {
  struct Case {
    UINT type;
    int answer;
  };
  for (Case k : {Case{MB_OK, IDOK}, Case{MB_YESNO, IDYES}, Case{MB_YESNO | MB_DEFBUTTON2, IDNO},
                 Case{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL}, Case{MB_RETRYCANCEL, IDRETRY},
                 Case{MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY}, Case{MB_OK | MB_DEFBUTTON3, IDOK}}) {
    EXPECT_EQ(DefaultMessageBoxAnswer(k.type), k.answer) << k.type;
  }
  // Without a display and without a responder, a box answers with its default button.
  EXPECT_EQ(MessageBoxA(0, "x", "y", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

TEST_F(MessageBoxTest, TheQtResponderShowsARealBoxAndDisablesItsOwner) {
  HWND owner = MakeTopLevel();
  std::string caption, text;
  PressNextQtMessageBoxButton(IDNO, &caption, &text);
  MessageBoxQuestion question{owner, "削除しますか？", "確認", MB_YESNO | MB_ICONQUESTION};
  bool ownerEnabledDuring = true;
  SetMessageHandler([&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_ENABLE && !wParam) ownerEnabledDuring = false;
    return std::nullopt;
  });
  EXPECT_EQ(QtMessageBox(question), IDNO);
  EXPECT_EQ(caption, "確認");
  EXPECT_EQ(text, "削除しますか？");
  EXPECT_FALSE(ownerEnabledDuring);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

}  // namespace
