#include "platform/base/message_box.h"

#include <gtest/gtest.h>

#include "testsupport/scripted_responder.h"

namespace {

TEST(MessageBox, DefaultAnswerFollowsTheDefaultButtonOfEachSet) {
  struct Case {
    UINT type;
    int expected;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_RETRYCANCEL, IDRETRY},
      {MB_OK | MB_DEFBUTTON3, IDOK},  // no third button: the first answers
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultAnswer(c.type), c.expected) << c.type;
}

TEST(MessageBox, WithoutAResponderTheDefaultButtonAnswers) {
  ASSERT_EQ(GetQuestionResponder(), nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(MessageBoxA(0, "保存しますか？", "確認", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("\xE4\xBF\x9D\xE5\xAD\x98"), std::string::npos) << printed;  // 保存 in UTF-8
  EXPECT_TRUE(MessageBeep(MB_ICONHAND));
}

TEST(MessageBox, ScriptedResponderRecordsEachBoxAndAnswersInOrder) {
  ScriptedResponder responder;
  responder.Script({IDNO, IDCANCEL});
  EXPECT_EQ(MessageBoxA(0x1234, "一つ目", "エラー", MB_YESNO | MB_ICONHAND), IDNO);
  EXPECT_EQ(MessageBoxA(0, "二つ目", "警告", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBoxA(0, "三つ目", "注意", MB_YESNO | MB_DEFBUTTON2), IDNO);
  MessageBeep(MB_ICONEXCLAMATION);
  ASSERT_EQ(responder.asked().size(), 3u);
  EXPECT_EQ(responder.asked()[0].owner, 0x1234u);
  EXPECT_EQ(responder.asked()[0].text, "一つ目");
  EXPECT_EQ(responder.asked()[0].caption, "エラー");
  EXPECT_EQ(responder.asked()[0].type, MB_YESNO | MB_ICONHAND);
  EXPECT_EQ(responder.beeps(), std::vector<UINT>{MB_ICONEXCLAMATION});
  EXPECT_EQ(responder.pending(), 0u);
}

TEST(MessageBox, ResponderIsRemovedWithItsScope) {
  {
    ScriptedResponder responder;
    EXPECT_EQ(GetQuestionResponder(), &responder);
  }
  EXPECT_EQ(GetQuestionResponder(), nullptr);
}

}  // namespace
