/*
 * Drives the modal debug log dialog from a timer and checks what it shows, what it stores and when
 * library start offers it. ShowDebugLogDialog returns only once the dialog has ended, so a script
 * is armed first with ExpectDialog; RunScript finds the open window by its caption and hands it
 * over, and the script must end the dialog. What the controls showed is copied into a Shown,
 * because they are gone when the call returns. The pending script and the dialog count are shared
 * by the whole file, so one dialog is scripted at a time.
 */
#include "data/store/debug_log_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/library_state.h"
#include "data/library_frame.h"
#include "data/settings/debug_mode.h"
#include "data/settings/prefs_store.h"
#include "data/settings/registry_roots.h"
#include "platform/base/folders.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

// Has to equal the dialog's title byte for byte: RunScript looks the window up by it, and without
// a match no script runs and the modal call does not return.
constexpr const char kCaption[] = "ﾛｸﾞﾌｧｲﾙの出力設定";
// Differs from the modes 0, 1 and 2 that the tests store, so an absent value cannot pass for a
// stored one.
constexpr int kMissing = -2;

// The store a program kind keeps its debug switch in.
std::string SwitchStore(int kind) {
  // Kind 2 uses a registry root as it is, while the others get a location made from an ini name; 0
  // takes the VRN2000.INI branch.
  if (kind == 2) return ServerRegistryRoot();
  char location[MAX_PATH];
  MakePrefsPath(kind == 1 ? "alarm.ini" : "VRN2000.INI", kPrefsInRegistry, location);
  return location;
}

// A failed ASSERT leaves only this helper, not the test that called it, so the test goes on with
// whatever the store held before.
void StoreSwitch(int kind, int mode) {
  ASSERT_EQ(RegKeyWriteInt("", "DebugLog", mode, SwitchStore(kind).c_str(), TRUE), 0);
}

int StoredSwitch(int kind) {
  return RegKeyGetInt("", "DebugLog", kMissing, SwitchStore(kind).c_str(), TRUE);
}

// What the dialog shows.
struct Shown {
  bool on = false;
  bool overwrite = false;
  bool numbered = false;
  bool overwriteEnabled = false;
  bool numberedEnabled = false;
  std::string text;
  HWND owner = 0;
};

Shown Look(HWND dialog) {
  Shown shown;
  shown.on = IsDlgButtonChecked(dialog, IDC_DEBUG_LOG_ON) == BST_CHECKED;
  shown.overwrite = IsDlgButtonChecked(dialog, IDC_DEBUG_LOG_OVERWRITE) == BST_CHECKED;
  shown.numbered = IsDlgButtonChecked(dialog, IDC_DEBUG_LOG_NUMBERED) == BST_CHECKED;
  shown.overwriteEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_DEBUG_LOG_OVERWRITE)) != 0;
  shown.numberedEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_DEBUG_LOG_NUMBERED)) != 0;
  // Longer texts are cut to fit the buffer, terminator included, and would then fail the
  // comparison with the expected text.
  char text[512];
  GetDlgItemTextA(dialog, IDC_DEBUG_LOG_TEXT, text, sizeof text);
  shown.text = text;
  shown.owner = GetWindow(dialog, GW_OWNER);
  return shown;
}

// The message is sent, not posted, so the dialog has dealt with the click when this returns and a
// Look right after it sees the result.
void Click(HWND dialog, int id) { SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0); }

// The script of the dialog that is about to open: run by a timer once the dialog is up.
std::function<void(HWND)> pendingScript;
int dialogsSeen = 0;

// Ticks that come before the dialog exists and is visible change nothing and leave the timer
// running, so the next tick tries again.
void RunScript(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = FindWindowA(nullptr, kCaption);
  if (dialog == 0 || !IsWindowVisible(dialog)) return;
  // Stopped before the script runs: a further tick during the script would find the same dialog
  // with no script left, count it again and cancel it.
  KillTimer(0, timer);
  ++dialogsSeen;
  // Taken out of the shared variable first, so each script serves one dialog. The explicit null is
  // needed because a moved-from std::function may still hold something.
  std::function<void(HWND)> script = std::move(pendingScript);
  pendingScript = nullptr;
  if (script) script(dialog);
  else Click(dialog, IDCANCEL);  // a dialog that was not expected
}

// Arranges for the next dialog to be driven by a script, which ends it.
UINT_PTR ExpectDialog(std::function<void(HWND)> script) {
  pendingScript = std::move(script);
  // With no window given the system picks the timer's id, which callers keep so that they can stop
  // the timer themselves.
  return SetTimer(0, 0, 5, RunScript);
}

// Runs the dialog for a program kind, clicking the controls in order once it is up, then
// Cancel unless the clicks ended with OK or Cancel; what it showed on opening lands in *opened.
INT_PTR RunDialog(int kind, const std::vector<int>& clicks, Shown* opened = nullptr) {
  UINT_PTR timer = ExpectDialog([&](HWND dialog) {
    if (opened != nullptr) *opened = Look(dialog);
    for (int id : clicks) Click(dialog, id);
    // {IDC_DEBUG_LOG_ON} gets a Cancel added, {IDC_DEBUG_LOG_ON, IDOK} does not, and an empty list
    // becomes a plain Cancel. The empty test comes first because back() needs an element.
    bool ended = !clicks.empty() && (clicks.back() == IDOK || clicks.back() == IDCANCEL);
    if (!ended) Click(dialog, IDCANCEL);
  });
  INT_PTR result = ShowDebugLogDialog(kind);
  // Matters when no dialog came up: a timer left running would later call a script whose
  // references to this function's locals are dead.
  KillTimer(0, timer);
  return result;
}

// Makes the thread's key state show Shift and Ctrl down (or up): a key press with them,
// retrieved as a program's loop would.
void HoldShiftAndControl(HWND window, bool held) {
  PressKey(window, 'A', "", held, held);
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

LRESULT PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakeWindow() {
  // The static runs the registration once per process; registering the same class name a second
  // time would fail.
  static bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PlainProc;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnDebugDialogOwner";
    return RegisterClassA(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  return CreateWindowExA(0, "VrnDebugDialogOwner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20,
                         20, 400, 300, 0, 0, 0, nullptr);
}

class DebugLogDialog : public testing::Test {
 protected:
  void SetUp() override {
    Library().programKind = 0;
    Library().ownerWindow = 0;
    dialogsSeen = 0;
  }
  void TearDown() override {
    // Keeps a test's window handle from becoming the owner of a dialog in a later test.
    Library().ownerWindow = 0;
    // Runs while scratch_ and responder_ still exist, since members are destroyed only after
    // TearDown.
    ReadDebugMode();
  }
  ScratchFolder scratch_;
  ScriptedResponder responder_;
};

struct OpeningCase {
  int stored;
  bool on, overwrite, numbered, enabled;
};

TEST_F(DebugLogDialog, OpensWithTheStoredModeAndAnInformationBeep) {
  // Mode 0 still shows overwrite as selected, only disabled; modes 1 and 2 enable both choices and
  // select overwrite or numbered.
  const OpeningCase cases[] = {
      {0, false, true, false, false},
      {1, true, true, false, true},
      {2, true, false, true, true},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.stored);
    StoreSwitch(0, c.stored);
    // The responder gathers beeps across all three cases, so each case compares with the count
    // taken just before its own dialog.
    size_t beeps = responder_.beeps().size();
    Shown opened;
    EXPECT_EQ(RunDialog(0, {}, &opened), IDCANCEL);
    EXPECT_EQ(opened.on, c.on);
    EXPECT_EQ(opened.overwrite, c.overwrite);
    EXPECT_EQ(opened.numbered, c.numbered);
    EXPECT_EQ(opened.overwriteEnabled, c.enabled);
    EXPECT_EQ(opened.numberedEnabled, c.enabled);
    ASSERT_EQ(responder_.beeps().size(), beeps + 1);
    EXPECT_EQ(responder_.beeps().back(), MB_ICONINFORMATION);
  }
}

TEST_F(DebugLogDialog, TickingTheSwitchEnablesTheModesAndClearingItDisablesThem) {
  StoreSwitch(0, 0);
  // Both looks are taken in one dialog, as a second one would start again from the stored mode.
  Shown ticked, cleared;
  UINT_PTR timer = ExpectDialog([&](HWND dialog) {
    Click(dialog, IDC_DEBUG_LOG_ON);
    ticked = Look(dialog);
    Click(dialog, IDC_DEBUG_LOG_ON);
    cleared = Look(dialog);
    Click(dialog, IDCANCEL);
  });
  ShowDebugLogDialog(0);
  KillTimer(0, timer);
  EXPECT_TRUE(ticked.on);
  EXPECT_TRUE(ticked.overwriteEnabled && ticked.numberedEnabled);
  EXPECT_TRUE(ticked.overwrite);
  EXPECT_FALSE(ticked.numbered);
  EXPECT_FALSE(cleared.on);
  EXPECT_FALSE(cleared.overwriteEnabled || cleared.numberedEnabled);
}

TEST_F(DebugLogDialog, TickingWithNoModeSelectedSelectsTheStoredOne) {
  const struct {
    int stored;
    bool overwrite, numbered;
  } cases[] = {{1, true, false}, {2, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    StoreSwitch(0, c.stored);
    Shown ticked;
    UINT_PTR timer = ExpectDialog([&](HWND dialog) {
      Click(dialog, IDC_DEBUG_LOG_ON);  // clear
      // Sets the state without the notification a click sends, so neither mode is selected when
      // the switch is ticked again and the dialog must fall back on the stored one.
      CheckDlgButton(dialog, IDC_DEBUG_LOG_OVERWRITE, BST_UNCHECKED);
      CheckDlgButton(dialog, IDC_DEBUG_LOG_NUMBERED, BST_UNCHECKED);
      Click(dialog, IDC_DEBUG_LOG_ON);  // tick again
      ticked = Look(dialog);
      Click(dialog, IDCANCEL);
    });
    ShowDebugLogDialog(0);
    KillTimer(0, timer);
    EXPECT_TRUE(ticked.on);
    EXPECT_TRUE(ticked.overwriteEnabled && ticked.numberedEnabled);
    EXPECT_EQ(ticked.overwrite, c.overwrite);
    EXPECT_EQ(ticked.numbered, c.numbered);
  }
}

TEST_F(DebugLogDialog, OkStoresTheChosenModeAndLeavesTheModeInUse) {
  // Clicking the switch under stored mode 2 clears it and gives 0; under 0 it ticks it with
  // overwrite already selected and gives 1, and a further click on numbered gives 2. The last case
  // presses OK with nothing changed.
  const struct {
    int stored;
    std::vector<int> clicks;
    int chosen;
  } cases[] = {
      {2, {IDC_DEBUG_LOG_ON}, 0},
      {0, {IDC_DEBUG_LOG_ON}, 1},
      {0, {IDC_DEBUG_LOG_ON, IDC_DEBUG_LOG_NUMBERED}, 2},
      {2, {IDC_DEBUG_LOG_OVERWRITE}, 1},
      {1, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    StoreSwitch(0, c.stored);
    // Brings the stored mode into use, so that the check after OK can tell the mode in use from
    // the one newly stored.
    ReadDebugMode();
    std::vector<int> clicks = c.clicks;
    clicks.push_back(IDOK);
    EXPECT_EQ(RunDialog(0, clicks), IDOK);
    EXPECT_EQ(StoredSwitch(0), c.chosen);
    EXPECT_EQ(IsDebugMode(), c.stored);  // the next start takes the new mode up
  }
}

TEST_F(DebugLogDialog, CancelStoresNothing) {
  StoreSwitch(0, 1);
  // Both the mode and the switch are changed before Cancel, so a write made by either click would
  // leave something other than 1.
  EXPECT_EQ(RunDialog(0, {IDC_DEBUG_LOG_NUMBERED, IDC_DEBUG_LOG_ON, IDCANCEL}), IDCANCEL);
  EXPECT_EQ(StoredSwitch(0), 1);
  UINT_PTR timer = ExpectDialog([](HWND dialog) {
    Click(dialog, IDC_DEBUG_LOG_ON);
    SendMessageA(dialog, WM_CLOSE, 0, 0);  // the title bar's close button
  });
  EXPECT_EQ(ShowDebugLogDialog(0), IDCANCEL);
  KillTimer(0, timer);
  EXPECT_EQ(StoredSwitch(0), 1);
}

TEST_F(DebugLogDialog, TextNamesTheProgramAndItsLogAndOkWritesItsOwnStore) {
  const struct {
    int kind;
    const char* text;
  } cases[] = {
      {0, "Tessavornalium3の動作調査用ﾛｸﾞﾌｧｲﾙの出力を設定します。\n\n\tﾛｸﾞﾌｧｲﾙ名\t：\tLog_Vrn.txt"},
      {1, "dazi&zododuの動作調査用ﾛｸﾞﾌｧｲﾙの出力を設定します。\n\n\tﾛｸﾞﾌｧｲﾙ名\t：\tLog_Alrm.txt"},
      {2, "Tessavornalium3ｻｰﾊﾞの動作調査用ﾛｸﾞﾌｧｲﾙの出力を設定します。\n\n\tﾛｸﾞﾌｧｲﾙ名\t：\tLog_Srvr.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Library().programKind = int16_t(c.kind);
    // All three stores start at 0 so that a write to the wrong one shows: for kind 1 they must end
    // as 0, 2, 0.
    for (int kind = 0; kind <= 2; ++kind) StoreSwitch(kind, 0);
    Shown opened;
    EXPECT_EQ(RunDialog(c.kind, {IDC_DEBUG_LOG_ON, IDC_DEBUG_LOG_NUMBERED, IDOK}, &opened), IDOK);
    EXPECT_EQ(opened.text, c.text);
    for (int kind = 0; kind <= 2; ++kind) EXPECT_EQ(StoredSwitch(kind), kind == c.kind ? 2 : 0);
  }
}

TEST_F(DebugLogDialog, ShowsTheInformationSymbolBesideTheText) {
  StoreSwitch(0, 1);
  WindowImage image;
  RECT icon{}, text{};
  UINT_PTR timer = ExpectDialog([&](HWND dialog) {
    image = SnapshotWindow(dialog, "debug_log_dialog");
    // The symbol is taken to be the dialog's first child, not looked up by id, so a control placed
    // ahead of it would be measured instead.
    HWND iconControl = GetWindow(dialog, GW_CHILD);
    GetWindowRect(iconControl, &icon);
    GetWindowRect(GetDlgItem(dialog, IDC_DEBUG_LOG_TEXT), &text);
    // GetWindowRect gives screen coordinates; the RECT is mapped as its two corner points into the
    // dialog's client area, where the pixels are counted.
    MapWindowPoints(0, dialog, reinterpret_cast<POINT*>(&icon), 2);
    MapWindowPoints(0, dialog, reinterpret_cast<POINT*>(&text), 2);
    Click(dialog, IDCANCEL);
  });
  ShowDebugLogDialog(0);
  KillTimer(0, timer);
  ASSERT_FALSE(image.empty());
  const COLORREF blue = RGB(0, 84, 196);
  EXPECT_GT(image.Count(icon, blue), 0);
  // None of the symbol's blue inside the text's rectangle shows that the two do not overlap.
  EXPECT_EQ(image.Count(text, blue), 0);
  EXPECT_GT(image.CountOther(text, GetSysColor(COLOR_BTNFACE)), 0);  // the text is drawn
}

TEST_F(DebugLogDialog, IsOwnedByTheLibrarysWindowWhileItLives) {
  HWND window = MakeWindow();
  ASSERT_NE(window, 0u);
  Library().ownerWindow = window;
  Shown opened;
  bool ownerDisabled = false;
  UINT_PTR timer = ExpectDialog([&](HWND dialog) {
    opened = Look(dialog);
    // Has to be read inside the script, because the owner is enabled again once the dialog has
    // ended.
    ownerDisabled = !IsWindowEnabled(window);
    Click(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowDebugLogDialog(0), IDCANCEL);
  KillTimer(0, timer);
  EXPECT_EQ(opened.owner, window);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(window));

  DestroyWindow(window);  // a handle left from a window that is gone: no owner
  EXPECT_EQ(RunDialog(0, {}, &opened), IDCANCEL);
  EXPECT_EQ(opened.owner, 0u);
}

TEST_F(DebugLogDialog, LibraryStartOffersItOnlyWhileShiftAndCtrlAreHeld) {
  HWND window = MakeWindow();
  ASSERT_NE(window, 0u);
  StoreSwitch(0, 0);
  HoldShiftAndControl(window, true);
  // Checks that the simulated keys took effect; otherwise the start below would open no dialog and
  // the failure would point at the wrong place.
  ASSERT_TRUE(DebugSwitchHeld());
  UINT_PTR timer = ExpectDialog([](HWND dialog) {
    Click(dialog, IDC_DEBUG_LOG_ON);
    Click(dialog, IDC_DEBUG_LOG_NUMBERED);
    Click(dialog, IDOK);
  });
  // The dialog opens inside this call, so the script is armed before it and the call returns only
  // after OK.
  ASSERT_TRUE(InitDBFile(0));
  KillTimer(0, timer);
  EXPECT_EQ(dialogsSeen, 1);
  EXPECT_EQ(IsDebugMode(), 2);  // the choice holds for this start already
  TerminateDBFile();
  // Mode 2 puts a number in the file name, here 00, where the dialog's text names plain
  // Log_Vrn.txt.
  EXPECT_FALSE(ReadWholeFile(DataFolder() + "/Log_Vrn00.txt").empty());

  HoldShiftAndControl(window, false);
  EXPECT_FALSE(DebugSwitchHeld());
  // With no script, a dialog that opened after all would be cancelled and counted, so the start
  // would not hang and dialogsSeen would be 2.
  timer = ExpectDialog(nullptr);
  ASSERT_TRUE(InitDBFile(0));
  TerminateDBFile();
  KillTimer(0, timer);
  EXPECT_EQ(dialogsSeen, 1);
  // Undoes the stored mode 2 before TearDown reads the mode again.
  StoreSwitch(0, 0);
  DestroyWindow(window);
}

}  // namespace
