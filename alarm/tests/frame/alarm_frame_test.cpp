// The alarm program's frame started in the test's process: its notification icon and menu, the
// minimised frame without a notification area, closing that waits for open alarm displays and
// follows the end of the session, the main program's notices as foreign input, and the day's
// alarms collected at the first tick and again at the first tick of a new day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "alarm/app/alarm_app.h"
#include "alarm/app/startup_progress_dlg.h"
#include "alarm/fire/alarm_displays.h"
#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/alarm_target_dlg.h"
#include "alarm/frame/main_frame.h"
#include "alarm/tests/alarm_in_process.h"
#include "alarm/tests/alarm_test_records.h"
#include "data/core/program_kind.h"
#include "data/library_frame.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "platform/ui/controls.h"
#include "platform/ui/notify_icon.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/qt_menu_input.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

// The second of the two titles GetAlarmWndTitle fills in; the icon shows it as its tip.
std::string ClockTitle() {
  char alarm[64] = {}, clock[64] = {};
  GetAlarmWndTitle(alarm, clock);
  return clock;
}

// Each test calls Start itself, because some must first set the clock, the settings or the
// notification area. The frame pointer is borrowed from the program, so a test that makes the
// window go clears it.
class AlarmFrameTest : public ::testing::Test {
 protected:
  // Gives no clock tick: a test that needs the day's collection calls OnClockTick itself.
  void Start() {
    ASSERT_TRUE(program_.Start());
    frame_ = program_.frame();
    Pump();
  }
  static void Pump() { AlarmProgramInProcess::Pump(); }
  HWND hwnd() const { return frame_->m_hWnd; }
  // Sends a notice as the main program would. dwData tells its kind, and wParam carries extra data
  // instead of the sender's window. The size is passed apart from the data so that a test can give
  // a wrong one. The message has to be sent, not posted, since the block lives on this stack
  // frame.
  LRESULT Notify(ULONG_PTR dwData, WPARAM wParam, const void* data, DWORD size) {
    COPYDATASTRUCT block{dwData, size, const_cast<void*>(data)};
    return ::SendMessageA(hwnd(), WM_COPYDATA, wParam, reinterpret_cast<LPARAM>(&block));
  }
  LRESULT NotifyFile(const std::string& path, ULONG_PTR mask = 0xFFFF, WPARAM opening = 0) {
    // The size counts the closing zero; without it the path would be refused as unterminated.
    return Notify(mask, opening, path.c_str(), DWORD(path.size() + 1));
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const ScheduleAlarmEntry& entry : frame_->Alarms()) messages.push_back(entry.message);
    // Sorted, so that the tests do not depend on the order in which entries are collected.
    std::sort(messages.begin(), messages.end());
    return messages;
  }

  ScratchFolder scratch_;
  AlarmProgramInProcess program_;
  CMainFrame* frame_ = nullptr;
};

TEST_F(AlarmFrameTest, TheFrameHidesBehindItsIconWhoseRightClickShowsTheMenu) {
  Start();
  EXPECT_TRUE(frame_->IsIconAdded());
  EXPECT_FALSE(::IsWindowVisible(hwnd()));
  NotifyIconState icon;
  ASSERT_TRUE(GetNotifyIconState(hwnd(), kAlarmIconId, &icon));
  EXPECT_EQ(icon.callbackMessage, WM_ALARM_TRAYNOTIFY);
  EXPECT_EQ(icon.tip, ClockTitle());
  EXPECT_EQ(icon.iconSize.cx, 16);

  std::vector<ShownMenuItem> shown;
  // Set up before the click: the message below does not return until the menu is gone, so the
  // answer must be waiting. Close dismisses the menu without choosing an item.
  PickInNextPopupMenu({0}, MenuPick::Close, &shown, "alarm_tray_menu");
  ::SendMessageA(hwnd(), WM_ALARM_TRAYNOTIFY, kAlarmIconId, WM_RBUTTONDOWN);
  std::vector<std::string> texts;
  for (const ShownMenuItem& item : shown)
    if (!item.separator) texts.push_back(item.text);
  const std::vector<std::string> expected = {
      "時計の消去(&H)",        "時計の設定(&T)...",         "ｱﾗｰﾑの設定(&L)...", "ｱﾗｰﾑ情報の表示(&I)...",
      "ｱﾗｰﾑ対象ﾌｧｲﾙの設定(&K)...", "ｽﾄｯﾌﾟｳｫｯﾁ／ﾀｲﾏｰ(&S)...", "ﾃﾞｽｸﾒﾓの作成(&N)...", "ﾃﾞｽｸﾒｰﾙ(&M)",
      "ﾊﾞｰｼﾞｮﾝ情報(&A)...",   "ﾍﾙﾌﾟ(&P)",                   "閉じる(&X)"};
  EXPECT_EQ(texts, expected);
}

TEST_F(AlarmFrameTest, WithoutANotificationAreaTheMinimisedFrameStandsForTheIcon) {
  // Must come before Start, which is where the frame tries to add its icon.
  UseStandInNotificationArea(false);
  Start();
  EXPECT_FALSE(frame_->IsIconAdded());
  EXPECT_TRUE(::IsIconic(hwnd()));
  // Zero refuses to restore the window, so the minimised frame stays an icon.
  EXPECT_EQ(::SendMessageA(hwnd(), WM_QUERYOPEN, 0, 0), 0);
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu({0}, MenuPick::Close, &shown);
  ::SendMessageA(hwnd(), WM_NCRBUTTONDOWN, HTCAPTION, 0);
  ASSERT_FALSE(shown.empty());
  // The first entry is enough to show that the caption's right click opens the same menu as the
  // notification icon.
  EXPECT_EQ(shown[0].text, "時計の消去(&H)");
}

TEST_F(AlarmFrameTest, ClosingWaitsForOpenAlarmDisplays) {
  Start();
  ScriptedResponder responder;
  // Makes the program believe a display is open, with no window behind it.
  SetPendingAlarmDisplays(1);
  ::SendMessageA(hwnd(), WM_COMMAND, ID_APP_EXIT_ALARM, 0);
  Pump();
  ASSERT_TRUE(::IsWindow(hwnd()));
  // The refused close is told to the user by a single beep.
  EXPECT_EQ(responder.beeps(), std::vector<UINT>{0});
  ::SendMessageA(hwnd(), WM_ALARM_CLOSED, 0, 0);
  EXPECT_EQ(PendingAlarmDisplays(), 0);
  // A display that closes twice does not make the count negative.
  ::SendMessageA(hwnd(), WM_ALARM_CLOSED, 0, 0);
  EXPECT_EQ(PendingAlarmDisplays(), 0);
  // Kept apart, because the frame must not be asked for its window once that window is destroyed.
  HWND window = hwnd();
  ::SendMessageA(window, WM_COMMAND, ID_APP_EXIT_ALARM, 0);
  Pump();
  EXPECT_FALSE(::IsWindow(window));
  NotifyIconState icon;
  // The icon must go with the window, or it would stay behind in the notification area.
  EXPECT_FALSE(GetNotifyIconState(window, kAlarmIconId, &icon));
  frame_ = nullptr;
}

TEST_F(AlarmFrameTest, TheEndOfTheSessionEndsTheProgram) {
  Start();
  HWND window = hwnd();
  // Agrees to the end of the session; the program goes at WM_ENDSESSION, whose TRUE says that the
  // session really ends.
  EXPECT_EQ(::SendMessageA(window, WM_QUERYENDSESSION, 0, 0), TRUE);
  ::SendMessageA(window, WM_ENDSESSION, TRUE, 0);
  Pump();
  EXPECT_FALSE(::IsWindow(window));
  frame_ = nullptr;
}

TEST_F(AlarmFrameTest, TheProgressDialogShowsItsTextAndBar) {
  // Stands alone here: the program is not started, and SetStartupProgress takes no dialog but
  // finds the open one itself.
  CStartupProgressDlg progress;
  ASSERT_TRUE(progress.Create(IDD_STARTUP_PROGRESS));
  progress.ShowWindow(SW_SHOW);
  SetStartupProgress(30);
  HWND bar = ::GetDlgItem(progress.m_hWnd, IDC_STARTUP_PROGRESS);
  EXPECT_EQ(::SendMessageA(bar, PBM_GETPOS, 0, 0), 30);
  char caption[64] = {};
  ::GetWindowTextA(progress.m_hWnd, caption, sizeof caption);
  EXPECT_STREQ(caption, "dazi&zododuの起動");
  char text[128] = {};
  ::GetDlgItemTextA(progress.m_hWnd, IDC_STARTUP_TEXT, text, sizeof text);
  EXPECT_STREQ(text, "現在、起動処理中です。\nしばらくお待ちください｡");
  WindowImage image = SnapshotWindow(progress.m_hWnd, "alarm_startup_progress");
  EXPECT_FALSE(image.empty());
  progress.DestroyWindow();
  // With no dialog the progress goes nowhere.
  SetStartupProgress(50);
}

// The notices come from another process: a path must end inside its block, tables count whole
// entries only, group numbers are bounded; nothing else changes for a notice refused.
TEST_F(AlarmFrameTest, NoticesAreTakenOnlyWhole) {
  Start();
  // Two entries of 80 bytes and half of a third, 200 bytes in all. The notice is accepted, and the
  // incomplete entry is left out of the count.
  std::string categories(80 * 2 + 40, '\0');
  std::memcpy(&categories[4], "会議", 4);
  EXPECT_EQ(Notify(0x10000, 0, categories.data(), DWORD(categories.size())), TRUE);
  EXPECT_EQ(frame_->Tables().schedules.count(), 2u);
  std::string groups(90 * 2, '\0');
  int32_t huge = 0x7FFFFFFF;
  // The second 90-byte entry begins with its group number, here far too large. The byte at 76 is
  // set in both entries, so the number is the difference that leaves one group of the two.
  std::memcpy(&groups[90], &huge, 4);
  groups[76] = 1;
  groups[90 + 76] = 1;
  // wParam carries two words at once: 0x0111 in the upper half for schedules and 0x0001 in the
  // lower half for to-dos.
  EXPECT_EQ(Notify(0xFF0000, 0x01110001, groups.data(), DWORD(groups.size())), TRUE);
  EXPECT_EQ(frame_->Tables().scope.scheduleWord, 0x0111);
  EXPECT_EQ(frame_->Tables().scope.todoWord, 0x0001);
  EXPECT_EQ(frame_->Tables().scope.groups.size(), 1u);

  // Each refused notice below must leave this target as it is.
  const std::string before = frame_->CurrentTarget();
  // Six characters with no closing zero: reading on for the end of the path would leave the block.
  const char unterminated[] = {'/', 'a', '.', 'V', 'R', '4'};
  EXPECT_EQ(Notify(0xFFFF, 0, unterminated, sizeof unterminated), FALSE);
  // Properly terminated, but 305 characters long with its slash and extension, so it is refused
  // for its length.
  std::string tooLong(300, 'a');
  EXPECT_EQ(NotifyFile("/" + tooLong + ".VR4"), FALSE);
  EXPECT_EQ(Notify(0xFFFF, 0, nullptr, 0), FALSE);
  // A kind the frame does not know, with a valid block; it is refused rather than taken as a path.
  EXPECT_EQ(Notify(0x40000, 0, "x", 2), FALSE);
  EXPECT_EQ(frame_->CurrentTarget(), before);
}

TEST_F(AlarmFrameTest, TheNamedFileIsCollectedAndANewDayIsCollectedAtItsFirstTick) {
  const std::string file = SaveNewDataFile(scratch_.Path("Alarm"), [] {
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), "十日の会議");
    WriteSchedule({2026, 6, 11}, {10, 0}, {11, 0}, Moment({2026, 6, 11}, {9, 30}), "十一日の会議");
  });
  ASSERT_FALSE(file.empty());
  // Set before Start, so that the program never sees the real date.
  FixedClock evening("2026-06-10 23:59:30");
  Start();
  frame_->OnClockTick();
  EXPECT_EQ(NotifyFile(file), TRUE);
  EXPECT_EQ(frame_->CurrentTarget(), file);
  EXPECT_EQ(frame_->LastNotified(), file);
  // 09:30 is long past at 23:59:30, yet the entry is listed: collection goes by the day, not by
  // what is still to ring.
  EXPECT_EQ(Messages(), std::vector<std::string>{"十日の会議"});
  // The same file opened again (wParam 1) is no new collection; the case of a path counts.
  std::string other = file;
  // Turns the first letter of the file name from A to a. No file of that spelling has been
  // written.
  other[other.rfind('/') + 1] = 'a';
  ASSERT_NE(other, file);
  EXPECT_EQ(NotifyFile(file, 0xFFFF, 1), TRUE);
  EXPECT_EQ(Messages(), std::vector<std::string>{"十日の会議"});

  {
    // One tick on the new date is enough: no new notice is sent, and the list of the 10th is
    // replaced by that of the 11th.
    FixedClock midnight("2026-06-11 00:00:01");
    frame_->OnClockTick();
    EXPECT_EQ(Messages(), std::vector<std::string>{"十一日の会議"});
    EXPECT_TRUE(frame_->ShowsAllDayNow());
  }
  // A path that differs only in case is another file: it becomes the target, and the first
  // file's alarms stay.
  EXPECT_EQ(NotifyFile(other), TRUE);
  EXPECT_EQ(frame_->CurrentTarget(), other);
  EXPECT_EQ(Messages(), std::vector<std::string>{"十一日の会議"});
  // The main program leaves the file for a new one (mask 0): its alarms go.
  EXPECT_EQ(NotifyFile(file, 0), TRUE);
  // The mask alone makes the difference: the same path with 0xFFFF is taken as the target, with 0
  // its alarms are dropped.
  EXPECT_TRUE(frame_->Alarms().empty());
}

// A fixed start-up file that is gone is said at start, and leaves no target.
TEST_F(AlarmFrameTest, AMissingStartUpFileIsSaidAndLeavesNoTarget) {
  // The path is just made up here and no file is written to it.
  const std::string missing = scratch_.Path("gone.VR4");
  ASSERT_TRUE(ChangeAlarmSettings(
      [&](AlermPrefs* prefs) { std::snprintf(prefs->dataFile, sizeof prefs->dataFile, "%s", missing.c_str()); }));
  // In place before Start, because the message appears during the start and needs an answer there.
  ScriptedResponder responder;
  Start();
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "起動時に開くﾃﾞｰﾀﾌｧｲﾙが存在しません｡\nﾌｧｲﾙ名：" + missing);
  EXPECT_EQ(responder.asked()[0].owner, hwnd());
  // The path in the settings is not taken over as current or home target.
  EXPECT_EQ(frame_->CurrentTarget(), "");
  EXPECT_EQ(frame_->HomeTarget(), "");
}

// When the main program ends, its last file becomes the home target, spelled as it was.
TEST_F(AlarmFrameTest, TheMainProgramsLastFileBecomesTheHomeTargetWithItsCase) {
  Start();
  // No file is written here either: a notice sets the target by its path alone.
  const std::string path = scratch_.Path("MiXed Case.VR4");
  EXPECT_EQ(NotifyFile(path), TRUE);
  EXPECT_EQ(frame_->CurrentTarget(), path);
  EXPECT_EQ(frame_->HomeTarget(), "");
  // The mask 0x7FFF is the notice of the main program's end. Until it comes the home target stays
  // empty; after it the last notified path is cleared.
  EXPECT_EQ(NotifyFile(path, 0x7FFF), TRUE);
  EXPECT_EQ(frame_->HomeTarget(), path);
  EXPECT_EQ(frame_->LastNotified(), "");
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  ASSERT_NE(app, nullptr);
  // The path is split for the settings: the folder keeps its closing slash, and the name loses its
  // extension.
  EXPECT_EQ(std::string(app->dataFolder), scratch_.path() + "/");
  EXPECT_EQ(std::string(app->dataFileName), "MiXed Case");
}

TEST_F(AlarmFrameTest, TheTargetFileDialogFixesTheStartUpFile) {
  const std::string file = SaveNewDataFile(scratch_.Path("Fixed"), [] {
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), "固定の会議");
  });
  ASSERT_FALSE(file.empty());
  FixedClock clock("2026-06-10 08:00");
  Start();
  ScriptedResponder responder;
  // Starts as a dash, so that the empty text expected later proves that the dialog was really
  // read.
  std::string shown = "-";
  BOOL modalWhileOpen = FALSE;
  const std::string missing = scratch_.Path("missing.VR4");
  // The steps are laid down before the command, because the dialog runs its own message loop
  // inside the SendMessage call below and control returns here after it closes.
  ModalScript script({[&] {
                        HWND dialog = FindDialog("ｱﾗｰﾑ対象ﾌｧｲﾙの設定");
                        char text[260] = {};
                        ::GetDlgItemTextA(dialog, IDC_TARGET_PATH, text, sizeof text);
                        shown = text;
                        modalWhileOpen = frame_->IsModalOpen();
                        ::SetDlgItemTextA(dialog, IDC_TARGET_PATH, missing.c_str());
                        ClickControl(dialog, IDOK);
                      },
                      [&] {
                        // A file that is not there is refused and the dialog stays.
                        HWND dialog = FindDialog("ｱﾗｰﾑ対象ﾌｧｲﾙの設定");
                        // Finding the dialog again shows that the refused OK did not close it.
                        ASSERT_NE(dialog, 0u);
                        ::SetDlgItemTextA(dialog, IDC_TARGET_PATH, file.c_str());
                        SnapshotWindow(dialog, "alarm_target_file");
                        ClickControl(dialog, IDOK);
                      }});
  ::SendMessageA(hwnd(), WM_COMMAND, ID_ALARM_TARGET_FILE, 0);
  // Both steps have run, so the dialog was refused once and accepted once.
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(shown, "");
  EXPECT_TRUE(modalWhileOpen);
  EXPECT_FALSE(frame_->IsModalOpen());
  // One message, for the missing file; the accepted path raises none.
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "起動時に開くTessavornaliumﾌｧｲﾙが存在しません｡");
  EXPECT_EQ(responder.asked()[0].caption, "dazi&zododu");
  const auto* prefs = static_cast<const AlermPrefs*>(GetAlermPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  // The accepted file has three effects at once: it is stored as the start-up file, becomes both
  // current and home target, and its alarms are collected without a clock tick from the test.
  EXPECT_EQ(std::string(prefs->dataFile), file);
  EXPECT_EQ(frame_->CurrentTarget(), file);
  EXPECT_EQ(frame_->HomeTarget(), file);
  EXPECT_EQ(Messages(), std::vector<std::string>{"固定の会議"});
  // The main program naming another file leaves the fixed file the target's home.
  EXPECT_EQ(NotifyFile(file, 0xFFFF, 1), TRUE);
  EXPECT_EQ(Messages(), std::vector<std::string>{"固定の会議"});
}

}  // namespace
