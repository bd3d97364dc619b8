#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/base/native_path.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/input_method.h"
#include "platform/ui/tests/qt_dialog_answers.h"
#include "platform/ui/tests/test_window.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

const char kDataFilter[] = "VRN2000ﾃﾞｰﾀﾌｧｲﾙ(*.VR4)\0*.VR4\0全てのﾌｧｲﾙ(*.*)\0*.*\0";

// Answers file dialogs with one path while it lives, and keeps the last question.
class ScriptedFileChooser {
 public:
  ScriptedFileChooser(std::string path, int filterIndex, bool accept = true) {
    previous_ = SetFileDialogChooser([=, this](const FileDialogRequest& request, FileDialogChoice* choice) {
      asked = request;
      ownerEnabled = request.owner != 0 && IsWindowEnabled(request.owner);
      choice->path = path;
      choice->filterIndex = filterIndex;
      return accept;
    });
  }
  ~ScriptedFileChooser() { SetFileDialogChooser(previous_); }

  FileDialogRequest asked;
  bool ownerEnabled = true;

 private:
  FileDialogChooser previous_;
};

class FileDialogTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
  OPENFILENAMEA Dialog(const char* filter) {
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = file_;
    dialog.nMaxFile = sizeof file_;
    dialog.lpstrFileTitle = title_;
    dialog.nMaxFileTitle = sizeof title_;
    dialog.lpstrInitialDir = folder_.c_str();
    return dialog;
  }
  // The native path of a file of the scratch folder named in code page 932.
  std::string Native(const char* name) { return scratch_.Path(Cp932ToUtf8(name)); }

  ScratchFolder scratch_;
  std::string folder_ = SystemPath(scratch_.path());
  char file_[260] = "";
  char title_[64] = "";
};

TEST_F(FileDialogTest, AnOpenDialogAsksWithTheFiltersAndReturnsTheChosenPath) {
  ASSERT_TRUE(WriteWholeFile(Native("予定.VR4"), "data"));
  ScriptedFileChooser chooser(Native("予定.VR4"), 1);
  OPENFILENAMEA dialog = Dialog(kDataFilter);
  dialog.lpstrTitle = "ﾃﾞｰﾀﾌｧｲﾙを開く";
  dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  HWND owner = MakeTopLevel();
  dialog.hwndOwner = owner;
  ASSERT_TRUE(GetOpenFileNameA(&dialog));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_FALSE(chooser.ownerEnabled);  // the owner is disabled while the dialog runs
  EXPECT_TRUE(IsWindowEnabled(owner));

  EXPECT_FALSE(chooser.asked.save);
  EXPECT_EQ(chooser.asked.title, "ﾃﾞｰﾀﾌｧｲﾙを開く");
  EXPECT_EQ(chooser.asked.folder, scratch_.path());
  ASSERT_EQ(chooser.asked.filters.size(), 2u);
  EXPECT_EQ(chooser.asked.filters[0].name, "VRN2000ﾃﾞｰﾀﾌｧｲﾙ(*.VR4)");
  EXPECT_EQ(chooser.asked.filters[0].patterns, std::vector<std::string>{"*.VR4"});
  EXPECT_EQ(chooser.asked.filters[1].name, "全てのﾌｧｲﾙ(*.*)");

  std::string expected = folder_ + "/予定.VR4";
  EXPECT_EQ(std::string(dialog.lpstrFile), expected);
  EXPECT_EQ(std::string(dialog.lpstrFile + dialog.nFileOffset), "予定.VR4");
  EXPECT_EQ(std::string(dialog.lpstrFile + dialog.nFileExtension), "VR4");
  EXPECT_EQ(std::string(dialog.lpstrFileTitle), "予定.VR4");
  EXPECT_EQ(dialog.nFilterIndex, 2u);
}

TEST_F(FileDialogTest, ASaveDialogAddsTheDefaultExtensionToANameWithoutOne) {
  struct Case {
    const char* chosen;
    const char* result;
  };
  const Case cases[] = {{"新しい", "新しい.VR4"}, {"古い.vr4", "古い.vr4"}, {"写.真.bmp", "写.真.bmp"}};
  for (const Case& c : cases) {
    ScriptedFileChooser chooser(Native(c.chosen), 0);
    std::strcpy(file_, "提案");
    OPENFILENAMEA dialog = Dialog(kDataFilter);
    dialog.lpstrDefExt = "VR4";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    ASSERT_TRUE(GetSaveFileNameA(&dialog)) << c.chosen;
    EXPECT_TRUE(chooser.asked.save);
    EXPECT_EQ(chooser.asked.fileName, Cp932ToUtf8("提案"));
    EXPECT_EQ(std::string(dialog.lpstrFileTitle), c.result);
    EXPECT_EQ(std::string(dialog.lpstrFile), folder_ + "/" + c.result);
  }
}

TEST_F(FileDialogTest, CancelAndFailuresLeaveFalseWithTheirErrors) {
  struct Case {
    std::string chosen;
    bool accept;
    DWORD flags;
    DWORD nMaxFile;
    DWORD error;
    const char* told;  // what the user is told of a name that cannot be used
  };
  const Case cases[] = {
      {Native("a.VR4"), false, 0, 260, 0, nullptr},  // cancelled
      {Native("ない.VR4"), true, OFN_FILEMUSTEXIST, 260, FNERR_INVALIDFILENAME, "ない.VR4\nファイルが見つかりません。"},
      {scratch_.Path("no/such/a.VR4"), true, OFN_PATHMUSTEXIST, 260, FNERR_INVALIDFILENAME,
       "a.VR4\nフォルダが見つかりません。"},
      {scratch_.Path("\xED\x95\x9C.VR4"), true, 0, 260, FNERR_INVALIDFILENAME,  // Hangul
       "?.VR4\nファイル名に使用できない文字が含まれています。"},
      {Native("a.VR4"), true, 0, 8, FNERR_BUFFERTOOSMALL, nullptr},
  };
  for (const Case& c : cases) {
    ScriptedFileChooser chooser(c.chosen, 0, c.accept);
    ScriptedResponder responder;
    OPENFILENAMEA dialog = Dialog(kDataFilter);
    dialog.lpstrTitle = "名前を付けて保存";
    dialog.Flags = c.flags;
    dialog.nMaxFile = c.nMaxFile;
    EXPECT_FALSE(GetSaveFileNameA(&dialog)) << c.chosen;
    EXPECT_EQ(CommDlgExtendedError(), c.error) << c.chosen;
    if (c.told == nullptr) {
      EXPECT_TRUE(responder.asked().empty()) << c.chosen;
    } else {
      ASSERT_EQ(responder.asked().size(), 1u) << c.chosen;
      EXPECT_EQ(responder.asked()[0].text, c.told);
      EXPECT_EQ(responder.asked()[0].caption, "名前を付けて保存");
    }
    if (c.error == FNERR_BUFFERTOOSMALL) {
      WORD needed;
      std::memcpy(&needed, file_, sizeof needed);
      EXPECT_EQ(needed, folder_.size() + std::strlen("/a.VR4") + 1);
    }
  }
  OPENFILENAMEA dialog = Dialog(kDataFilter);
  dialog.lStructSize = 12;
  EXPECT_FALSE(GetOpenFileNameA(&dialog));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
}

TEST_F(FileDialogTest, TheQtDialogShowsTheFiltersAndGivesTheChosenFile) {
  ASSERT_TRUE(WriteWholeFile(Native("住所.VR4"), "data"));
  QtDialogSeen seen;
  AnswerNextQtFileDialog(Native("住所.VR4"), &seen);
  OPENFILENAMEA dialog = Dialog(kDataFilter);
  dialog.lpstrTitle = "ﾃﾞｰﾀﾌｧｲﾙを開く";
  dialog.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
  dialog.hwndOwner = MakeTopLevel();
  ASSERT_TRUE(GetOpenFileNameA(&dialog));
  ASSERT_TRUE(seen.done);
  EXPECT_TRUE(seen.enabled);  // not disabled with its owner
  EXPECT_FALSE(seen.save);
  EXPECT_EQ(seen.title, "ﾃﾞｰﾀﾌｧｲﾙを開く");
  EXPECT_EQ(seen.folder, scratch_.path());
  ASSERT_EQ(seen.filters.size(), 2u);
  EXPECT_EQ(seen.filters[0], "VRN2000ﾃﾞｰﾀﾌｧｲﾙ(*.VR4) (*.VR4)");
  EXPECT_EQ(std::string(dialog.lpstrFile), folder_ + "/住所.VR4");

  QtDialogSeen cancelled;
  AnswerNextQtFileDialog("", &cancelled);
  EXPECT_FALSE(GetSaveFileNameA(&dialog));
  EXPECT_TRUE(cancelled.save);
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(FileDialogTest, AJapaneseNameTypedInTheQtDialogIsSavedInAJapaneseFolder) {
  // Typed while the owner's input method is closed: the dialog's own name box still takes it.
  ASSERT_TRUE(std::filesystem::create_directory(Native("予定")));
  HWND owner = MakeTopLevel();
  HIMC context = ImmGetContext(owner);
  ImmSetOpenStatus(context, FALSE);
  std::string folder = folder_ + "/予定";
  OPENFILENAMEA dialog = Dialog(kDataFilter);
  dialog.hwndOwner = owner;
  dialog.lpstrInitialDir = folder.c_str();
  dialog.lpstrDefExt = "VR4";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  QtDialogSeen seen;
  TypeNameInNextQtFileDialog(Cp932ToUtf8("予定表"), &seen);
  bool chosen = GetSaveFileNameA(&dialog);
  ImmSetOpenStatus(context, TRUE);
  ImmReleaseContext(owner, context);
  ASSERT_TRUE(seen.done);
  EXPECT_EQ(seen.folder, Native("予定"));
  EXPECT_TRUE(seen.nameTakesInputMethod);
  ASSERT_TRUE(chosen) << CommDlgExtendedError();
  EXPECT_EQ(std::string(dialog.lpstrFile), folder + "/予定表.VR4");
  EXPECT_EQ(std::string(dialog.lpstrFileTitle), "予定表.VR4");
  EXPECT_EQ(dialog.nFileOffset, folder.size() + 1);
}

TEST(FileFilterTest, FiltersArePairsOfNameAndPatterns) {
  std::vector<FileFilter> filters =
      ParseFileFilter("画像\0*.bmp; *.jpg;*.wmf\0ﾃｷｽﾄﾌｧｲﾙ(*.txt)\0*.TXT\0\0");
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0].name, "画像");
  EXPECT_EQ(filters[0].patterns, (std::vector<std::string>{"*.bmp", "*.jpg", "*.wmf"}));
  EXPECT_EQ(filters[1].patterns, std::vector<std::string>{"*.TXT"});

  filters = ParseFileFilter("名前だけ\0");  // a name whose patterns are missing ends the list
  ASSERT_EQ(filters.size(), 1u);
  EXPECT_TRUE(filters[0].patterns.empty());
  EXPECT_TRUE(ParseFileFilter(nullptr).empty());
}

TEST(ColorDialogTest, TheChosenColourAndTheCustomColoursGoBackToTheCaller) {
  COLORREF custom[kCustomColorCount] = {};
  custom[0] = RGB(1, 2, 3);
  ColorDialogRequest asked;
  bool accept = true;
  ColorDialogChooser previous = SetColorDialogChooser([&](ColorDialogRequest& request, COLORREF* chosen) {
    asked = request;
    request.custom[5] = RGB(10, 20, 30);  // the user made a custom colour
    *chosen = RGB(200, 100, 50);
    return accept;
  });

  CHOOSECOLORA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.rgbResult = RGB(0, 128, 255);
  dialog.lpCustColors = custom;
  dialog.Flags = CC_FULLOPEN | CC_RGBINIT;
  ASSERT_TRUE(ChooseColorA(&dialog));
  EXPECT_EQ(asked.initial, RGB(0, 128, 255));
  EXPECT_EQ(asked.custom[0], RGB(1, 2, 3));
  EXPECT_EQ(asked.flags, CC_FULLOPEN | CC_RGBINIT);
  EXPECT_EQ(dialog.rgbResult, RGB(200, 100, 50));
  EXPECT_EQ(custom[5], RGB(10, 20, 30));

  accept = false;
  dialog.Flags = CC_FULLOPEN;  // without CC_RGBINIT the dialog starts from black
  dialog.rgbResult = RGB(9, 9, 9);
  EXPECT_FALSE(ChooseColorA(&dialog));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(asked.initial, RGB(0, 0, 0));
  EXPECT_EQ(dialog.rgbResult, RGB(9, 9, 9));

  dialog.lpCustColors = nullptr;
  EXPECT_FALSE(ChooseColorA(&dialog));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
  SetColorDialogChooser(previous);
}

TEST(ColorDialogTest, TheQtDialogTakesAndGivesBackTheCustomColours) {
  COLORREF custom[kCustomColorCount] = {};
  custom[0] = RGB(1, 2, 3);
  CHOOSECOLORA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpCustColors = custom;
  dialog.Flags = CC_FULLOPEN;
  AnswerNextQtColorDialog(RGB(12, 34, 56), true, 2, RGB(7, 8, 9));
  ASSERT_TRUE(ChooseColorA(&dialog));
  EXPECT_EQ(dialog.rgbResult, RGB(12, 34, 56));
  EXPECT_EQ(custom[0], RGB(1, 2, 3));
  EXPECT_EQ(custom[2], RGB(7, 8, 9));

  AnswerNextQtColorDialog(0, false, 3, RGB(4, 5, 6));
  EXPECT_FALSE(ChooseColorA(&dialog));
  EXPECT_EQ(dialog.rgbResult, RGB(12, 34, 56));
  EXPECT_EQ(custom[3], RGB(4, 5, 6));  // made before Cancel, kept as in the system's dialog
}

}  // namespace
