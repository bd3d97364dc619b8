/*
 * Opens the font dialog through ChooseFontA and works it from inside by its hook, because the call
 * returns only when the dialog has closed. The fixture prepares a font of 12 points; the hook
 * passes WM_INITDIALOG on to onCreate, where a test changes or reads the combo boxes and posts
 * IDOK or IDCANCEL. Afterwards the tests compare the caller's LOGFONTA, the point size and the
 * extended error. onCreate is shared by the whole file and captures a test's locals by reference,
 * so a test whose dialog opens has to set it first.
 */
#include "platform/ui/font_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/tests/test_window.h"
#include "testsupport/dialog_controls.h"

namespace {

// What the test's hook does when the dialog is made; each test sets it.
std::function<void(HWND, CHOOSEFONTA*)> onCreate;

// Returning 0 leaves each message to the dialog's own handling. For WM_INITDIALOG, lParam is the
// caller's CHOOSEFONTA itself, not a copy, which the first test checks by its address.
UINT_PTR TestHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) onCreate(dialog, reinterpret_cast<CHOOSEFONTA*>(lParam));
  return 0;
}

// The caller's filter: every face with an at-sign goes, the selected face stays selected.
void RemoveVerticalFaces(HWND dialog) {
  LRESULT selected = SendDlgItemMessageA(dialog, kFontFaceList, CB_GETCURSEL, 0, 0);
  // The count is asked again each round since deletions shrink the list. Only a kept face advances
  // i; after a deletion the next face has moved into place i.
  for (int i = 0; i < int(SendDlgItemMessageA(dialog, kFontFaceList, CB_GETCOUNT, 0, 0));) {
    char face[LF_FACESIZE] = "";
    SendDlgItemMessageA(dialog, kFontFaceList, CB_GETLBTEXT, WPARAM(i), LPARAM(face));
    if (std::strchr(face, '@') == nullptr) {
      ++i;
      continue;
    }
    SendDlgItemMessageA(dialog, kFontFaceList, CB_DELETESTRING, WPARAM(i), 0);
    if (selected == i) selected = CB_ERR;
    else if (selected > i) --selected;
  }
  SendDlgItemMessageA(dialog, kFontFaceList, CB_SETCURSEL, WPARAM(selected), 0);
}

class FontDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    owner_ = MakeTopLevel();
    std::strcpy(logFont_.lfFaceName, "ＭＳ 明朝");
    logFont_.lfHeight = -16;  // 12 points
    logFont_.lfWeight = FW_NORMAL;
    logFont_.lfEscapement = 900;
    font_.lStructSize = sizeof font_;
    font_.hwndOwner = owner_;
    font_.lpLogFont = &logFont_;
    font_.Flags = CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_ENABLEHOOK;
    font_.lpfnHook = TestHook;
    // The hook gets this buffer back through lCustData and lets WM_CHOOSEFONT_GETLOGFONT fill it.
    font_.lCustData = LPARAM(&asked_);
  }
  void TearDown() override { ResetTestWindows(); }

  HWND owner_ = 0;
  LOGFONTA logFont_{};
  LOGFONTA asked_{};
  CHOOSEFONTA font_{};
};

TEST_F(FontDialogTest, TheCallerFiltersTheFaceListAndTheSelectedFaceStays) {
  std::vector<std::string> before, after;
  std::string selected;
  onCreate = [&](HWND dialog, CHOOSEFONTA* font) {
    EXPECT_EQ(font, &font_);
    before = ComboLines(dialog, kFontFaceList);
    RemoveVerticalFaces(dialog);
    after = ComboLines(dialog, kFontFaceList);
    selected = ChosenLine(dialog, kFontFaceList);
    // Posted rather than sent, because the hook runs while the dialog is still being set up; OK is
    // handled once its message loop runs.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  };
  ASSERT_TRUE(ChooseFontA(&font_));
  EXPECT_EQ(CommDlgExtendedError(), 0u);

  auto listed = [](const std::vector<std::string>& faces, const char* face) {
    return std::find(faces.begin(), faces.end(), face) != faces.end();
  };
  for (const char* face : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"}) {
    EXPECT_TRUE(listed(before, face)) << face;
    EXPECT_TRUE(listed(before, ("@" + std::string(face)).c_str())) << face;
    EXPECT_TRUE(listed(after, face)) << face;
  }
  EXPECT_LT(std::find(before.begin(), before.end(), "@ＭＳ 明朝"),
            std::find(before.begin(), before.end(), "ＭＳ 明朝"));  // the variant comes first
  EXPECT_EQ(after.size(), 4u);
  EXPECT_EQ(selected, "ＭＳ 明朝");
  EXPECT_STREQ(logFont_.lfFaceName, "ＭＳ 明朝");
  EXPECT_EQ(logFont_.lfHeight, -16);
  EXPECT_EQ(logFont_.lfEscapement, 900);  // what the dialog does not show stays
  // Tenths of a point: 16 pixels at 96 per inch are 16 * 72 / 96 = 12 points, so 120.
  EXPECT_EQ(font_.iPointSize, 120);
}

TEST_F(FontDialogTest, AHookReadsTheShownFontAndTheChoiceComesBack) {
  LOGFONTA shown{};
  onCreate = [&](HWND dialog, CHOOSEFONTA* font) {
    EXPECT_EQ(ChosenLine(dialog, kFontStyleList), "標準");
    EXPECT_EQ(ChosenLine(dialog, kFontSizeList), "12");
    // WPARAM(-1) searches from the top of the list. The match is by the beginning of a line, so
    // the face with an at-sign is not taken.
    SendDlgItemMessageA(dialog, kFontFaceList, CB_SELECTSTRING, WPARAM(-1), LPARAM("ＭＳ Ｐゴシック"));
    SendDlgItemMessageA(dialog, kFontStyleList, CB_SELECTSTRING, WPARAM(-1), LPARAM("太字 斜体"));
    SendDlgItemMessageA(dialog, kFontSizeList, CB_SELECTSTRING, WPARAM(-1), LPARAM("24"));
    CheckDlgButton(dialog, kFontUnderline, BST_CHECKED);
    SendMessageA(dialog, WM_CHOOSEFONT_GETLOGFONT, 0, font->lCustData);
    shown = *reinterpret_cast<LOGFONTA*>(font->lCustData);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  };
  ASSERT_TRUE(ChooseFontA(&font_));
  EXPECT_STREQ(shown.lfFaceName, "ＭＳ Ｐゴシック");
  EXPECT_STREQ(logFont_.lfFaceName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(logFont_.lfWeight, FW_BOLD);
  EXPECT_EQ(logFont_.lfItalic, 1);
  EXPECT_EQ(logFont_.lfUnderline, 1);
  EXPECT_EQ(logFont_.lfStrikeOut, 0);
  // 24 points are 24 * 96 / 72 = 32 pixels, negative as a character height.
  EXPECT_EQ(logFont_.lfHeight, -32);
  EXPECT_EQ(font_.iPointSize, 240);
  EXPECT_EQ(std::memcmp(&shown, &logFont_, sizeof shown), 0);
}

TEST_F(FontDialogTest, WithoutAFaceOkIsRefusedAndCancelLeavesTheFont) {
  // The selected face is now one the filter deletes, so the list ends with no selection.
  std::strcpy(logFont_.lfFaceName, "@ＭＳ 明朝");
  std::string selected;
  onCreate = [&](HWND dialog, CHOOSEFONTA*) {
    RemoveVerticalFaces(dialog);
    selected = ChosenLine(dialog, kFontFaceList);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    // The dialog ends at the first command it accepts. An accepted OK would make ChooseFontA
    // return TRUE, so the FALSE below shows that Cancel ended it.
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  };
  LOGFONTA before = logFont_;
  EXPECT_FALSE(ChooseFontA(&font_));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(selected, "(none)");
  EXPECT_EQ(std::memcmp(&before, &logFont_, sizeof before), 0);
}

TEST_F(FontDialogTest, BadRequestsFailWithTheirErrors) {
  // Each case starts again from the fixture's valid request, so an earlier fault does not hide the
  // one under test.
  CHOOSEFONTA font = font_;
  font.lStructSize = 8;
  EXPECT_FALSE(ChooseFontA(&font));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
  font = font_;
  font.lpLogFont = nullptr;
  EXPECT_FALSE(ChooseFontA(&font));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
  font = font_;
  font.Flags |= CF_ENABLETEMPLATE;
  font.lpTemplateName = MAKEINTRESOURCEA(4169);  // no such template
  EXPECT_FALSE(ChooseFontA(&font));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_FINDRESFAILURE);
}

}  // namespace
