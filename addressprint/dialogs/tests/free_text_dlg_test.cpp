#include "addressprint/dialogs/free_text_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addressprint/dialogs/item_kind_dlg.h"
#include "addressprint/dialogs/tests/run_dialog.h"
#include "platform/ui/window_snapshot.h"

namespace {

TEST(FreeTextDialog, ShowsTheTextAndDirectionAndOkTakesTheEdits) {
  char text[kFreeTextBytes];
  std::memset(text, 'x', sizeof text);  // the bytes after the NUL must be cleared
  std::strcpy(text, "謹賀新年\r\n元旦");
  int vertical = 1;
  CFreeTextDlg dialog(nullptr, text, &vertical);
  EXPECT_EQ(RunDialog(dialog, "ﾃｷｽﾄ設定",
                      [&](HWND window) {
                        EXPECT_EQ(ControlText(window, kFreeTextEdit), "謹賀新年\r\n元旦");
                        EXPECT_TRUE(Checked(window, kVerticalRadio));
                        EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, kFreeTextEdit));
                        SnapshotWindow(window, "free_text_dialog");
                        TypeInto(window, kFreeTextEdit, "暑中お見舞い");
                        ::CheckRadioButton(window, kVerticalRadio, kHorizontalRadio, kHorizontalRadio);
                        ClickControl(window, IDOK);
                      }),
            IDOK);
  EXPECT_STREQ(text, "暑中お見舞い");
  for (size_t i = std::strlen(text); i < sizeof text; ++i) ASSERT_EQ(text[i], '\0') << i;
  EXPECT_EQ(vertical, 0);
}

struct TextCase {
  std::string typed;
  std::string stored;
};

TEST(FreeTextDialog, StoresAtMostWhatTheItemHolds) {
  const TextCase cases[] = {
      {"", ""},  // an empty text is accepted
      {std::string(255, 'a'), std::string(255, 'a')},
      {std::string(300, 'b'), std::string(255, 'b')},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.typed.size());
    char text[kFreeTextBytes] = "前";
    int vertical = 0;
    CFreeTextDlg dialog(nullptr, text, &vertical);
    EXPECT_EQ(RunDialog(dialog, "ﾃｷｽﾄ設定",
                        [&](HWND window) {
                          TypeInto(window, kFreeTextEdit, c.typed);
                          ClickControl(window, IDOK);
                        }),
              IDOK);
    EXPECT_EQ(std::string(text), c.stored);
  }
}

TEST(FreeTextDialog, OpensOnTheLastTwoLinesOfALongText) {
  const struct {
    const char* text;
    int firstLine;
  } cases[] = {{"一行", 0}, {"一\r\n二", 0}, {"一\r\n二\r\n三", 1}, {"1\r\n2\r\n3\r\n4\r\n5", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    char text[kFreeTextBytes] = {};
    std::strcpy(text, c.text);
    int vertical = 0;
    CFreeTextDlg dialog(nullptr, text, &vertical);
    RunDialog(dialog, "ﾃｷｽﾄ設定", [&](HWND window) {
      EXPECT_EQ(::SendDlgItemMessageA(window, kFreeTextEdit, EM_GETFIRSTVISIBLELINE, 0, 0), c.firstLine);
      if (c.firstLine == 3) SnapshotWindow(window, "free_text_dialog_long_text");
      ClickControl(window, IDCANCEL);
    });
  }
}

TEST(FreeTextDialog, AnItemTextWithoutItsEndIsShownUpToTheField) {
  char text[kFreeTextBytes];
  std::memset(text, 'z', sizeof text);
  int vertical = 0;
  CFreeTextDlg dialog(nullptr, text, &vertical);
  EXPECT_EQ(RunDialog(dialog, "ﾃｷｽﾄ設定",
                      [&](HWND window) {
                        EXPECT_EQ(ControlText(window, kFreeTextEdit), std::string(kFreeTextBytes - 1, 'z'));
                        EXPECT_TRUE(Checked(window, kHorizontalRadio));
                        ClickControl(window, IDCANCEL);
                      }),
            IDCANCEL);
  EXPECT_EQ(text[kFreeTextBytes - 1], 'z');  // Cancel leaves the caller's bytes alone
}

}  // namespace
