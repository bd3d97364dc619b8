// Answers from a script file: boxes and file dialogs take the script's lines in order, what
// was asked is written beside it, and without an answer left the safe default holds.
#include "platform/ui/answer_script.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/message_box.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/file_dialog.h"
#include "testsupport/scratch_folder.h"

namespace {

class AnswerScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    script_ = scratch_.Path("answers");
    std::ofstream(script_) << "7\n" << scratch_.path() << "/chosen.VR4\n-\n3\n";
    setenv("VRN_ANSWER_SCRIPT", script_.c_str(), 1);
    previousResponder_ = GetQuestionResponder();
    previousChooser_ = SetFileDialogChooser({});
  }
  void TearDown() override {
    unsetenv("VRN_ANSWER_SCRIPT");
    SetQuestionResponder(previousResponder_);
    SetFileDialogChooser(previousChooser_);
  }
  std::string Asked() const {
    std::ifstream file(script_ + ".asked");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  static BOOL Save(char* path, DWORD size) {
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    path[0] = '\0';  // nothing proposed
    dialog.lpstrFile = path;
    dialog.nMaxFile = size;
    dialog.lpstrTitle = "名前を付けて保存";
    return GetSaveFileNameA(&dialog);
  }

  ScratchFolder scratch_;
  std::string script_;
  QuestionResponder* previousResponder_ = nullptr;
  FileDialogChooser previousChooser_;
};

TEST_F(AnswerScriptTest, QuestionsTakeTheLinesInOrderAndAreWrittenDown) {
  ASSERT_TRUE(InstallAnswerScript());
  EXPECT_EQ(MessageBoxA(0, "保存しますか？\n今すぐ", "予定", MB_YESNOCANCEL), IDNO);
  char path[260] = "";
  ASSERT_TRUE(Save(path, sizeof path));
  EXPECT_EQ(std::string(path), scratch_.path() + "/chosen.VR4");
  EXPECT_FALSE(Save(path, sizeof path)) << "\"-\" cancels";
  // 3 (Abort) is no button of a yes/no box: the default answers.
  EXPECT_EQ(MessageBoxA(0, "続けますか？", "予定", MB_YESNO | MB_DEFBUTTON2), IDNO);
  // The script is used up: boxes take their default, dialogs are cancelled.
  EXPECT_EQ(MessageBoxA(0, "終了", "予定", MB_OKCANCEL), IDOK);
  EXPECT_FALSE(Save(path, sizeof path));
  // The test may write more while the program runs.
  std::ofstream(script_, std::ios::app) << "2\n";
  EXPECT_EQ(MessageBoxA(0, "終了", "予定", MB_OKCANCEL), IDCANCEL);

  // The record is UTF-8.
  EXPECT_EQ(Asked(), Cp932ToUtf8(
            "box\t予定\t保存しますか？\\n今すぐ\n"
            "save\t名前を付けて保存\t\n"
            "save\t名前を付けて保存\t\n"
            "box\t予定\t続けますか？\n"
            "box\t予定\t終了\n"
            "save\t名前を付けて保存\t\n"
            "box\t予定\t終了\n"));
}

TEST_F(AnswerScriptTest, NothingIsInstalledWithoutTheVariable) {
  unsetenv("VRN_ANSWER_SCRIPT");
  EXPECT_FALSE(InstallAnswerScript());
  EXPECT_EQ(GetQuestionResponder(), previousResponder_);
}

}  // namespace
