// The synchronisation's error log: no window until its first line, the lines collected in its
// edit control, shown at the end until the user presses OK, and its rendering.
#include "data/store/sync_error_log.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

// The edit control's lines, each ended by "\n" (whatever line end the control hands out).
std::string EditText(HWND dialog) {
  char text[2048] = {};
  GetDlgItemTextA(dialog, IDC_SYNC_ERROR_LINES, text, sizeof text);
  std::string lines;
  for (const char* at = text; *at != '\0'; ++at)
    if (*at != '\r') lines += *at;
  return lines;
}

TEST(SyncErrorLog, MakesNoWindowUntilAnErrorIsLogged) {
  SyncErrorLog log;
  EXPECT_EQ(log.window(), 0u);
  log.ShowAndWait();  // nothing to show: returns at once
  EXPECT_EQ(log.lines(), 0);
}

TEST(SyncErrorLog, CollectsTheLinesAndWaitsUntilTheUserPressesOk) {
  SyncErrorLog log;
  log.Append(SyncWriteFailedLine(11, 0xFFFFFFFFu));
  log.Append(SyncReadFailedLine(21, 7, -22));
  log.Append("以上です\r\n");
  HWND dialog = log.window();
  ASSERT_NE(dialog, 0u);
  EXPECT_FALSE(IsWindowVisible(dialog)) << "hidden while the synchronisation runs";
  char caption[64] = {};
  GetWindowTextA(dialog, caption, sizeof caption);
  EXPECT_STREQ(caption, "ｴﾗｰﾛｸﾞ");
  EXPECT_EQ(EditText(dialog),
            "FileType:11 RecordKey:FFFFFFFF のﾃﾞｰﾀの書き込みに失敗しました。\n"
            "FileType:21 RecordKey:00000007 のﾚｺｰﾄﾞの読み込みに失敗しました。(ｺｰﾄﾞ:-22)\n"
            "以上です\n");
  EXPECT_EQ(log.lines(), 3);

  bool shownWhileWaiting = false;
  OnceIdle([&] {
    shownWhileWaiting = IsWindowVisible(dialog) != 0;
    WindowImage image = SnapshotWindow(dialog, "sync_error_log");
    EXPECT_FALSE(image.empty());
    // The user presses OK as a person does: a click on the button.
    HWND ok = GetDlgItem(dialog, IDOK);
    RECT box{};
    GetClientRect(ok, &box);
    ClickAsUser(ok, box.right / 2, box.bottom / 2);
  });
  log.ShowAndWait();
  EXPECT_TRUE(shownWhileWaiting);
  EXPECT_TRUE(IsWindow(dialog)) << "OK hides the log; the synchronisation ends it";
  EXPECT_FALSE(IsWindowVisible(dialog));
}

TEST(SyncErrorLog, EscapeHidesItToo) {
  SyncErrorLog log;
  log.Append(SyncWriteFailedLine(1, 1));
  HWND dialog = log.window();
  OnceIdle([&] { PressKeyAsUser(VK_ESCAPE); });
  log.ShowAndWait();
  EXPECT_FALSE(IsWindowVisible(dialog));
}

}  // namespace
