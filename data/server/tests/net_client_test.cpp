#include "data/server/net_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/library_state.h"
#include "data/core/window_liveness.h"
#include "data/core/window_services.h"
#include "data/server/data_message_box.h"
#include "data/server/net_state.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/modules.h"
#include "platform/base/native_path.h"
#include "platform/base/threads.h"
#include "platform/base/tick_count.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

const char kStandByText[] = "DLLﾌｧｲﾙの読み込みに失敗しました。再ｲﾝｽﾄｰﾙしてください。";

class NetClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::strcpy(savedFolder, Library().moduleFolder);
    // The library looks for the client in its own folder: here a scratch folder.
    std::strcpy(Library().moduleFolder, SystemPath(scratch.path()).c_str());
    // Kind 0 makes the protocol come from the application preferences. One test switches to 1 and
    // TearDown does not undo that, so the value is set afresh here.
    Library().programKind = 0;
    // The stand-by notice is shown once and then suppressed; without this reset a test could miss
    // a message that an earlier test had already used up.
    ForgetStandByNotice();
  }
  // Runs after tests that have already ended the client themselves and after tests that loaded
  // none, so TermNetworkClient has to accept both.
  void TearDown() override {
    TermNetworkClient();
    FreePrefs(kAppPrefs);
    std::strcpy(Library().moduleFolder, savedFolder);
    unsetenv("NETSESS_STANDIN_MASK");
  }
  // Has to run before the call that loads the client. A failed ASSERT leaves just this helper, and
  // the test body carries on.
  void PlaceStandIn() { ASSERT_TRUE(WriteWholeFile(scratch.Path("netsess.so"), ReadWholeFile(NETSESS_STANDIN))); }
  void SelectProtocol(int16_t selection) {
    // GHND zeroes the block, so every other preference, the dial-up flag included, reads as 0. The
    // block is handed to the preferences and released by FreePrefs in TearDown.
    HGLOBAL block = GlobalAlloc(GHND, sizeof(AppPrefs));
    static_cast<AppPrefs*>(GlobalLock(block))->protocol = selection;
    GlobalUnlock(block);
    AdoptPrefs(kAppPrefs, block);
    ASSERT_EQ(LockPrefs(kAppPrefs), 1);
  }
  template <class T>
  T StandInProc(const char* name) {
    // GetModuleHandleA finds a module that is already loaded and does not load one. A null result
    // therefore shows that the client is not in memory, and callers that expect it loaded call the
    // result directly.
    HMODULE module = GetModuleHandleA(scratch.Path("netsess.so").c_str());
    return module == 0 ? nullptr : reinterpret_cast<T>(GetProcAddress(module, name));
  }

  ScratchFolder scratch;
  ScriptedResponder responder;
  char savedFolder[MAX_PATH] = {};
};

TEST_F(NetClientTest, WithoutAProtocolNothingIsLoadedAndServerCallsStandBy) {
  PlaceStandIn();
  // No preferences were adopted, so there is no protocol. That counts as a successful start,
  // although the network stays disabled.
  EXPECT_EQ(InitNetworkClient(0, kDataClient), 1);
  EXPECT_FALSE(IsNetworkEnable());
  EXPECT_TRUE(IsClientNetMode());
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_EQ(StandInProc<int (*)()>("StandIn_Shutdowns"), nullptr);

  HANDLE connection = 0;
  int reply = 0;
  EXPECT_EQ(Net().Login("user", "pw", "server", 10, &reply, 0, &connection), 1);
  EXPECT_EQ(Net().SyncServer(0, nullptr, 0, &reply), 1);
  // Two server calls, one message: the first shows the notice, the second just returns 1.
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, kStandByText);
  EXPECT_EQ(responder.asked()[0].caption, "情報");
}

TEST_F(NetClientTest, AMissingClientLeavesTheProgramWithoutANetwork) {
  SelectProtocol(0);
  // A missing client file is not a failed start either: the result is 1 and the notice appears at
  // once, before any server call.
  EXPECT_EQ(InitNetworkClient(0, kDataClient), 1);
  EXPECT_FALSE(IsNetworkEnable());
  // The program folder of the tests holds the real client; only the library's own folder counts.
  EXPECT_EQ(GetModuleHandleA("netsess.so"), 0u);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, kStandByText);
  // With nothing loaded the result is 1; a loaded client's own shutdown result would be returned
  // instead.
  EXPECT_EQ(TermNetworkClient(), 1);
}

TEST_F(NetClientTest, TheClientBesideTheLibraryIsBoundByName) {
  PlaceStandIn();
  SelectProtocol(0);
  ASSERT_EQ(InitNetworkClient(0, kDataClient), 1);
  EXPECT_TRUE(IsNetworkEnable());
  EXPECT_TRUE(responder.asked().empty());

  // The task's connection is closed through the client; a task of another type closes nothing.
  StartServerAccessTask(1, 11);
  SetServerTaskConnection(77);
  // Type 12 does not match the running type 11. The task ends all the same, but connection 77 is
  // not closed, so the close counter stays at 0. The task and its connection must then be set up
  // again for the matching case.
  EndServerAccessTask(1, 12);
  EXPECT_EQ(IsServerTask(1), 0);
  EXPECT_EQ(StandInProc<int (*)()>("StandIn_Closes")(), 0);
  StartServerAccessTask(1, 11);
  SetServerTaskConnection(77);
  EndServerAccessTask(1, 11);
  EXPECT_EQ(StandInProc<int (*)()>("StandIn_Closes")(), 1);

  // A procedure the client lacks answers through the stand-by routine.
  int reply = 0;
  EXPECT_EQ(Net().Logout("u", "p", "s", &reply), 1);
  EXPECT_EQ(responder.asked().size(), 1u);

  // The shutdown's own result is handed on, and the client is freed.
  EXPECT_EQ(TermNetworkClient(), 0);
  EXPECT_FALSE(IsNetworkEnable());
  EXPECT_EQ(GetModuleHandleA(scratch.Path("netsess.so").c_str()), 0u);
}

TEST_F(NetClientTest, AFailedClientStartWarnsAndDisablesTheNetwork) {
  PlaceStandIn();
  SelectProtocol(2);
  EXPECT_EQ(InitNetworkClient(0, kDataClient), 1);
  EXPECT_FALSE(IsNetworkEnable());
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text,
            "ﾈｯﾄﾜｰｸが正しくｲﾝｽﾄｰﾙされていないため、ﾈｯﾄﾜｰｸ機能は使用できません。\n"
            "ｺﾝﾄﾛｰﾙﾊﾟﾈﾙのﾈｯﾄﾜｰｸの設定を確認してください。");
  EXPECT_EQ(responder.asked()[0].type, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

TEST_F(NetClientTest, AClientThatCannotBeLoadedFailsTheStart) {
  ASSERT_TRUE(WriteWholeFile(scratch.Path("netsess.so"), "not a library"));
  SelectProtocol(0);
  // A file that is present but cannot be loaded gives 0, unlike a missing file or a client whose
  // start fails, which both give 1.
  EXPECT_EQ(InitNetworkClient(0, kDataClient), 0);
  EXPECT_FALSE(IsNetworkEnable());
}

// The alarm program takes its protocol and dial-up flag from the alarm preferences, the
// other programs from the application preferences.
TEST_F(NetClientTest, EachProgramReadsItsOwnProtocolAndDialUpFlag) {
  EXPECT_EQ(ProtocolSelection(), kNoProtocol);
  EXPECT_EQ(GetDialUpMode(), 0);
  // The two preference sets get opposite values, 1 and 0 against 2 and 1, so reading from the
  // wrong set would show in either accessor.
  HGLOBAL app = GlobalAlloc(GHND, sizeof(AppPrefs));
  auto* appPrefs = static_cast<AppPrefs*>(GlobalLock(app));
  appPrefs->protocol = 1;
  appPrefs->dialUp = 0;
  GlobalUnlock(app);
  AdoptPrefs(kAppPrefs, app);
  ASSERT_EQ(LockPrefs(kAppPrefs), 1);
  HGLOBAL alarm = GlobalAlloc(GHND, sizeof(AlermPrefs));
  auto* alarmPrefs = static_cast<AlermPrefs*>(GlobalLock(alarm));
  alarmPrefs->protocol = 2;
  alarmPrefs->dialUp = 1;
  GlobalUnlock(alarm);
  AdoptPrefs(kAlermPrefs, alarm);
  ASSERT_EQ(LockPrefs(kAlermPrefs), 1);

  EXPECT_EQ(ProtocolSelection(), 1);
  EXPECT_EQ(GetDialUpMode(), 0);
  Library().programKind = 1;
  EXPECT_EQ(ProtocolSelection(), 2);
  EXPECT_EQ(GetDialUpMode(), 1);
  UnlockPrefs(kAlermPrefs);
  FreePrefs(kAlermPrefs);
  // The application preferences are still locked with protocol 1, yet the alarm program does not
  // fall back on them.
  EXPECT_EQ(ProtocolSelection(), kNoProtocol);
  EXPECT_EQ(GetDialUpMode(), 0);
}

TEST_F(NetClientTest, ProtocolsComeFromTheClientsMask) {
  EXPECT_FALSE(IsEnableProtocol(0));
  PlaceStandIn();
  // Index n is tested against bit 1 << n of the mask: mask 3 allows indexes 0 and 1, mask 4 allows
  // index 2. Index 3 is refused even when its bit, 8, is set.
  struct Case {
    const char* mask;
    int index;
    BOOL expected;
  } cases[] = {{"3", 0, TRUE}, {"3", 1, TRUE}, {"3", 2, FALSE}, {"4", 1, FALSE},
               {"4", 2, TRUE}, {"8", 3, FALSE}, {"3", 3, FALSE}, {"0", 0, FALSE}};
  for (const Case& c : cases) {
    setenv("NETSESS_STANDIN_MASK", c.mask, 1);
    EXPECT_EQ(IsEnableProtocol(c.index), c.expected) << c.mask << " " << c.index;
  }
  // Asking for the mask loads the client just for the question; nothing stays loaded afterwards.
  EXPECT_EQ(GetModuleHandleA(scratch.Path("netsess.so").c_str()), 0u);
}

TEST_F(NetClientTest, DiscoveryAddressesNeedAClient) {
  char* addresses = nullptr;
  int count = 0;
  // The first argument is the client's own protocol value, such as 1 or 4, not the 0 to 2 index
  // kept in the preferences.
  EXPECT_EQ(SetBroadcastAddress(1, "10.0.0.255", 1), kNetLibraryError);
  EXPECT_EQ(GetBroadcastAddress(1, &addresses, &count), kNetLibraryError);
  PlaceStandIn();
  EXPECT_EQ(SetBroadcastAddress(1, "10.0.0.255", 1), 0);
  // The client is initialised for the call when the network is not up; NetBIOS fails that.
  EXPECT_EQ(SetBroadcastAddress(4, "x", 1), kNetLibraryError);
}

TEST(DataMessageBox, SilentModeAnswersByButtonKind) {
  ScriptedResponder responder;
  ResetServerAccessState();
  EXPECT_EQ(SetMessageEnable(kMessageSilent), 1);
  // Each button kind has a fixed answer that lets the caller go on: ignore rather than abort,
  // retry rather than cancel. Kind 7 is unknown and gives 0.
  struct Case {
    UINT buttons;
    int answer;
  } cases[] = {{MB_OK, IDOK},         {MB_OKCANCEL, IDOK},   {MB_ABORTRETRYIGNORE, IDIGNORE},
               {MB_YESNOCANCEL, IDYES}, {MB_YESNO, IDYES},    {MB_RETRYCANCEL, IDRETRY},
               {7, 0}};
  for (const Case& c : cases) EXPECT_EQ(DataMessageBox(0, "t", "c", c.buttons, MB_ICONWARNING), c.answer) << c.buttons;
  EXPECT_TRUE(responder.asked().empty());

  SetMessageEnable(1);
  responder.Script({IDNO});
  // Once messages are enabled the scripted answer comes through, the box gains MB_SETFOREGROUND
  // and one beep is heard.
  EXPECT_EQ(DataMessageBox(0, "text", "caption", MB_YESNO, MB_ICONWARNING), IDNO);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].type, MB_YESNO | MB_ICONWARNING | MB_SETFOREGROUND);
  EXPECT_EQ(responder.beeps().size(), 1u);
}

TEST(ServerAccessState, TheCommunicationFlagIsTestAndSet) {
  ResetServerAccessState();
  EXPECT_TRUE(SetNetFlag());
  EXPECT_FALSE(SetNetFlag());
  EXPECT_TRUE(IsNetFlag());
  ClearNetFlag();
  EXPECT_FALSE(IsNetFlag());
  EXPECT_EQ(SetSynchronizing(1), 0);
  EXPECT_TRUE(IsSynchronizing());
  RequestCancel();
  // Taking the cancel request also clears it, so one request is seen by one taker.
  EXPECT_TRUE(TakeCancel());
  EXPECT_FALSE(TakeCancel());
  StartServerAccessTask(1, 11);
  EXPECT_EQ(IsServerTask(1), 1);
  ResetServerTask();
  EXPECT_EQ(IsServerTask(1), 0);
}

}  // namespace

namespace {

// Window services of a pretend program, recording what the library asks of them.
struct RecordedWindows {
  // WindowServices holds plain function pointers, so the recorder has no object and keeps its log
  // in statics. Each test clears the log before it starts.
  static inline HWND front = 0;
  static inline std::vector<std::string> calls;
  static HWND Foreground() {
    calls.push_back("foreground");
    return front;
  }
  static BOOL SetForeground(HWND window) {
    calls.push_back("setforeground " + std::to_string(window));
    return TRUE;
  }
  static void Redraw(HWND window) { calls.push_back("redraw " + std::to_string(window)); }
  static void Pump() { calls.push_back("pump"); }
};

const WindowServices kRecordedWindows = {RecordedWindows::Foreground, RecordedWindows::SetForeground,
                                         RecordedWindows::Redraw, RecordedWindows::Pump,
                                         nullptr};

TEST(DataMessageBox, GivesTheFrontBackAndRepaintsTheMainWindow) {
  ScriptedResponder responder;
  ResetServerAccessState();
  SetMessageEnable(1);
  // Just these two handles count as living windows; 0x4000, used further down, is a window that
  // has gone.
  SetWindowLivenessCheck([](HWND window) -> BOOL { return window == 0x2000 || window == 0x3000; });
  SetWindowServices(&kRecordedWindows);
  RecordedWindows::front = 0x2000;
  RecordedWindows::calls.clear();
  HWND savedOwner = Library().ownerWindow;
  Library().ownerWindow = 0x3000;
  responder.Script({IDOK});
  EXPECT_EQ(DataMessageBox(0x3000, "text", "caption", MB_OK, MB_ICONWARNING), IDOK);
  EXPECT_EQ(responder.asked().at(0).owner, 0x3000u);
  // Handles are logged in decimal: 0x2000 is 8192 and 0x3000 is 12288. The front window is noted
  // first, then brought back, and the main window is repainted last.
  EXPECT_EQ(RecordedWindows::calls,
            (std::vector<std::string>{"foreground", "setforeground 8192", "redraw 12288"}));
  // A front window that has gone meanwhile is left alone.
  RecordedWindows::front = 0x4000;
  RecordedWindows::calls.clear();
  // The box has no owner here, yet 12288 is repainted: the window comes from
  // Library().ownerWindow, not from the argument.
  DataMessageBox(0, "text", "caption", MB_OK, MB_ICONWARNING);
  EXPECT_EQ(RecordedWindows::calls, (std::vector<std::string>{"foreground", "redraw 12288"}));
  Library().ownerWindow = savedOwner;
  SetWindowServices(nullptr);
  SetWindowLivenessCheck(nullptr);
}

}  // namespace

namespace {

DWORD WINAPI SleepAWhile(LPVOID) {
  // Long enough for the waiting thread to pump at least once before the worker ends.
  Sleep(350);
  return 0;
}

TEST(ServerAccessState, AServerWaitForAWorkerKeepsPumpingMessages) {
  InitNetworkServerMode();
  SetWindowServices(&kRecordedWindows);
  RecordedWindows::calls.clear();
  HANDLE worker = CreateThread(nullptr, 0, SleepAWhile, nullptr, 0, nullptr);
  ASSERT_NE(worker, 0u);
  WaitNetThread(worker);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(worker, &code));
  // A running thread would report STILL_ACTIVE, so 0 shows that the wait lasted until the worker
  // finished. The handle is still open and is closed by the test.
  EXPECT_EQ(code, 0u);
  // A lower bound, because the number of pumps depends on timing.
  EXPECT_GE(std::count(RecordedWindows::calls.begin(), RecordedWindows::calls.end(), "pump"), 1);
  CloseHandle(worker);
  SetWindowServices(nullptr);
  TermNetworkServerMode();
}

}  // namespace
