// Every command of the frame's own menus reaches its handler and has its effect: what the
// modules are sent, what the frame posts itself, what the user is told, and the data-file
// preferences it changes; through WM_COMMAND and through the menus as a person opens them.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/settings/data_file_password.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "main/command_ids.h"
#include "main/dialogs/dialog_ids.h"
#include "main/module_messages.h"
#include "main/resource_ids.h"
#include "main/tests/module_recorder.h"
#include "platform/afx/afx.h"
#include "platform/base/files.h"
#include "platform/ui/html_help.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_registry.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/frame_fixture.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_input.h"
#include "testsupport/qt_menu_input.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr uint16_t kMemoDefinitionId = 31;
constexpr char kImportTypes[] = "ｲﾝﾎﾟｰﾄﾌｧｲﾙの選択";
constexpr char kExportTypes[] = "ｴｸｽﾎﾟｰﾄﾌｧｲﾙの選択";

// The commands the frame may post itself in these tests.
const std::vector<UINT> kPostable = {ID_SCHEDULE_NEW, ID_SCHEDULE_CHANGE, ID_TODO_NEW,     ID_TODO_CHANGE,
                                     ID_ADDRESS_NEW,  ID_ADDRESS_CHANGE,  ID_MEMO_NEW,     ID_MEMO_CHANGE,
                                     ID_TOOL_QUICK_MEMO, ID_VIEW_INITIAL};

class MenuCommandsTest : public FrameTest {
 protected:
  void SetUp() override {
    FunctionDefRecord memo = Definition("ﾒﾓ帳", "recmod_memo.dll", 4, 2);
    memo.id = kMemoDefinitionId;
    Start({Definition("ｽｹｼﾞｭｰﾙ", "recmod.dll", 1, 1), Definition("To-Do", "recmod.dll", 2, 1),
           Definition("住所録", "recmod_address.dll", 3, 1), memo});
    ASSERT_EQ(frame()->LoadModule(4, 0), 1);
    data_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    ASSERT_NE(data_, nullptr);
  }

  // Shows a screen (its view command) and forgets what that sent.
  void Show(UINT viewCommand, uint16_t scheduleView = 0) {
    data_->scheduleView = scheduleView;
    frame()->SendMessage(WM_COMMAND, viewCommand);
    Pump();
    ClearAll();
  }
  void ClearAll() const {
    ClearRecorded();
    address_.Clear();
    memo_.Clear();
  }
  std::vector<UINT> ScheduleCommands() const {
    std::vector<UINT> ids;
    for (const RecordedCall& c : Recorded()) {
      if (c.message == WM_COMMAND) ids.push_back(LOWORD(c.wParam));
    }
    return ids;
  }

  DataPrefs* data_ = nullptr;
  ModuleRecorder address_{"recmod_address.dll"};
  ModuleRecorder memo_{"recmod_memo.dll"};
};

TEST_F(MenuCommandsTest, EachCommandHasItsEffect) {
  struct Case {
    const char* name;
    UINT screen;  // view command shown first
    uint16_t scheduleView;
    UINT command;
    LPARAM lParam;
    const char* told;  // the message the user gets, or null
    std::vector<UINT> schedule, address, memo, posted;
    const char* dialog = nullptr;  // the caption of a dialog that opens, which is cancelled
  };
  const Case cases[] = {
      {"import", ID_VIEW_ADDRESS, 0, ID_FILE_IMPORT, 0, nullptr, {}, {}, {}, {}, kImportTypes},
      {"export commits first", ID_VIEW_ADDRESS, 0, ID_FILE_EXPORT, 0, nullptr,
       {ID_FILE_SAVE_DATA}, {ID_FILE_SAVE_DATA}, {ID_FILE_SAVE_DATA}, {}, kExportTypes},
      {"duplicate check", ID_VIEW_ADDRESS, 0, ID_FILE_DUPLICATE_CHECK, 0, nullptr, {}, {}, {}, {}},
      {"read settings", ID_VIEW_ADDRESS, 0, ID_FILE_READ_SETTINGS, 0, nullptr, {}, {}, {}, {}},
      {"write settings", ID_VIEW_ADDRESS, 0, ID_FILE_WRITE_SETTINGS, 0, nullptr, {}, {}, {}, {}},
      {"group chosen elsewhere", ID_VIEW_ADDRESS, 0, ID_GROUP_SELECT, 1, nullptr,
       {ID_VIEW_GROUP}, {ID_VIEW_GROUP}, {ID_VIEW_GROUP}, {}},
      {"new entry, address", ID_VIEW_ADDRESS, 0, ID_TOOL_NEW_DATA, 0, nullptr, {}, {}, {}, {ID_ADDRESS_NEW}},
      {"edit entry, address", ID_VIEW_ADDRESS, 0, ID_TOOL_UPDATE_DATA, 0, nullptr, {}, {}, {}, {ID_ADDRESS_CHANGE}},
      {"new entry, schedule", ID_VIEW_SCHEDULE, 0, ID_TOOL_NEW_DATA, 0, nullptr, {}, {}, {}, {ID_SCHEDULE_NEW}},
      {"edit entry, to-do", ID_VIEW_TODO, 0, ID_TOOL_UPDATE_DATA, 0, nullptr, {}, {}, {}, {ID_TODO_CHANGE}},
      {"edit entry, memo", ID_VIEW_MEMO, 0, ID_TOOL_UPDATE_DATA, 0, nullptr, {}, {}, {}, {ID_MEMO_CHANGE}},
      {"new entry, initial screen", ID_VIEW_INITIAL, 0, ID_TOOL_NEW_DATA, 0, nullptr, {}, {}, {}, {}},
      {"print, address", ID_VIEW_ADDRESS, 0, ID_TOOL_PRINT, 0, nullptr, {}, {ID_TOOL_PRINT}, {}, {}},
      {"paper, schedule", ID_VIEW_SCHEDULE, 0, ID_PAPER_SETUP, 0, nullptr, {ID_PAPER_SETUP}, {}, {}, {}},
      {"print, to-do", ID_VIEW_TODO, 0, ID_TOOL_PRINT, 0, nullptr, {ID_TOOL_PRINT}, {}, {}, {}},
      {"preview closed, memo", ID_VIEW_MEMO, 0, AFX_ID_PREVIEW_CLOSE, 0, nullptr, {}, {}, {AFX_ID_PREVIEW_CLOSE}, {}},
      {"print, initial screen", ID_VIEW_INITIAL, 0, ID_TOOL_PRINT, 0, nullptr, {}, {}, {}, {}},
      {"quick memo", ID_VIEW_ADDRESS, 0, ID_TOOL_QUICK_MEMO, 0, nullptr, {}, {}, {ID_TOOL_QUICK_MEMO}, {}},
      {"quick memo from elsewhere", ID_VIEW_ADDRESS, 0, ID_TOOL_QUICK_MEMO, 5, nullptr, {}, {}, {}, {ID_TOOL_QUICK_MEMO}},
      {"navigation, address", ID_VIEW_ADDRESS, 0, 37603, 0, nullptr, {}, {40100}, {}, {}},
      {"navigation, memo", ID_VIEW_MEMO, 0, 37606, 0, nullptr, {}, {}, {32915}, {}},
      {"navigation, day", ID_VIEW_SCHEDULE, 5, 37605, 0, nullptr, {32827}, {}, {}, {}},
      {"navigation, week", ID_VIEW_SCHEDULE, 1, 37604, 0, nullptr, {32831}, {}, {}, {}},
      {"navigation, month", ID_VIEW_SCHEDULE, 2, 37605, 0, nullptr, {32829}, {}, {}, {}},
      {"navigation, year", ID_VIEW_SCHEDULE, 4, 37606, 0, nullptr, {32833}, {}, {}, {}},
      {"navigation, to-do", ID_VIEW_TODO, 0, 37603, 0, nullptr, {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.screen, c.scheduleView);
    ScriptedResponder responder;
    bool dialogShown = false;
    std::optional<ModalScript> script;
    if (c.dialog != nullptr) {
      script.emplace(std::vector<std::function<void()>>{[&] {
        HWND dialog = FindDialog(c.dialog);
        dialogShown = dialog != 0;
        ClickControl(dialog, IDCANCEL);
      }});
    }
    frame()->SendMessage(WM_COMMAND, c.command, c.lParam);
    std::vector<UINT> posted = Pump(kPostable);
    EXPECT_EQ(dialogShown, c.dialog != nullptr);
    if (c.told == nullptr) {
      EXPECT_TRUE(responder.asked().empty());
    } else {
      ASSERT_EQ(responder.asked().size(), 1u);
      EXPECT_EQ(responder.asked()[0].text, c.told);
    }
    EXPECT_EQ(ScheduleCommands(), c.schedule);
    EXPECT_EQ(address_.Commands(), c.address);
    EXPECT_EQ(memo_.Commands(), c.memo);
    EXPECT_EQ(posted, c.posted);
  }
}

TEST_F(MenuCommandsTest, TheGroupDialogsRunFromTheFrameAndOnlyOkRefreshesTheModules) {
  struct Case {
    const char* name;
    UINT command;
    const char* caption;
    int button;
    std::vector<UINT> refreshed;
  };
  const Case cases[] = {
      {"select, cancelled", ID_GROUP_SELECT, "ｸﾞﾙｰﾌﾟの選択", IDCANCEL, {}},
      {"select, OK", ID_GROUP_SELECT, "ｸﾞﾙｰﾌﾟの選択", IDOK, {ID_VIEW_GROUP}},
      {"password release", ID_GROUP_PASSWORD, "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの解除", IDOK, {}},
      {"registration, cancelled", ID_GROUP_ENTRY, "ｸﾞﾙｰﾌﾟの登録", IDCANCEL, {}},
      {"registration, OK", ID_GROUP_ENTRY, "ｸﾞﾙｰﾌﾟの登録", IDOK, {ID_VIEW_GROUP}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(ID_VIEW_ADDRESS);
    ScriptedResponder responder;
    HWND owner = 0;
    ModalScript script({[&] {
      HWND dialog = FindDialog(c.caption);
      owner = ::GetWindow(dialog, GW_OWNER);
      ClickControl(dialog, c.button);
    }});
    frame()->SendMessage(WM_COMMAND, c.command, 0);
    Pump(kPostable);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(owner, frame()->m_hWnd);
    EXPECT_TRUE(responder.asked().empty());
    EXPECT_EQ(address_.Commands(), c.refreshed);
    EXPECT_EQ(memo_.Commands(), c.refreshed);
  }
}

TEST_F(MenuCommandsTest, AnOnDemandModuleAsksToBeClosed) {
  EXPECT_TRUE(frame()->IsModuleLoaded(4));
  frame()->SendMessage(WM_COMMAND, ID_CLOSE_ON_DEMAND, kMemoDefinitionId + 1);
  EXPECT_TRUE(frame()->IsModuleLoaded(4));
  frame()->SendMessage(WM_COMMAND, ID_CLOSE_ON_DEMAND, kMemoDefinitionId);
  EXPECT_FALSE(frame()->IsModuleLoaded(4));
  std::vector<RecordedCall> calls = memo_.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().message, UINT(WM_DESTROY));
}

// A stand-in for the alarm program's window: the data of each WM_COPYDATA block it gets.
std::vector<ULONG_PTR> alarmBlocks;

LRESULT CALLBACK StandInAlarmProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    alarmBlocks.push_back(reinterpret_cast<const COPYDATASTRUCT*>(lParam)->dwData);
    return 1;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND StandInAlarmWindow() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = StandInAlarmProc;
  windowClass.lpszClassName = "StandInAlarm";
  RegisterClassA(&windowClass);
  char alarmTitle[64] = {};
  char clockTitle[64] = {};
  GetAlarmWndTitle(alarmTitle, clockTitle);
  return CreateWindowExA(0, "StandInAlarm", alarmTitle, WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
}

TEST_F(MenuCommandsTest, DataKindsSwitchInTheFunctionAndItsSplitPartner) {
  HWND alarm = StandInAlarmWindow();
  ASSERT_NE(alarm, 0u);
  struct Case {
    const char* name;
    UINT screen;
    uint16_t DataPrefs::*partnerField;
    uint16_t partner;
    UINT command;
    uint16_t bit;
    bool schedule, toDo, address, memo;  // whose flags flip
  };
  const Case cases[] = {
      {"company, address with the memo pad", ID_VIEW_ADDRESS, &DataPrefs::addressSplit, 4, ID_VIEW_COMPANY, 0x0010,
       false, false, true, true},
      {"personal, schedule alone", ID_VIEW_SCHEDULE, &DataPrefs::scheduleSplit, 0, ID_VIEW_PERSONAL, 0x0001,
       true, false, false, false},
      {"group, to-do with the schedule", ID_VIEW_TODO, &DataPrefs::todoSplit, 1, ID_VIEW_GROUP, 0x0100,
       true, true, false, false},
      {"shop, memo alone", ID_VIEW_MEMO, &DataPrefs::memoSplit, 0, ID_VIEW_SHOP, 0x1000, false, false, false, true},
  };
  uint16_t DataPrefs::* const kinds[] = {&DataPrefs::scheduleDivisionFlags, &DataPrefs::todoDivisionFlags, &DataPrefs::addressDivisionFlags,
                                        &DataPrefs::memoDivisionFlags};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data_->*c.partnerField = c.partner;
    Show(c.screen);
    alarmBlocks.clear();
    uint16_t before[4];
    for (int i = 0; i < 4; ++i) before[i] = data_->*kinds[i];
    frame()->SendMessage(WM_COMMAND, c.command);
    const bool flips[] = {c.schedule, c.toDo, c.address, c.memo};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(data_->*kinds[i], flips[i] ? before[i] ^ c.bit : before[i]) << i;
    }
    // Each function whose flags changed is told by its module.
    size_t toSchedule = size_t(c.schedule) + size_t(c.toDo);
    std::vector<UINT> commands = ScheduleCommands();
    EXPECT_EQ(size_t(std::count(commands.begin(), commands.end(), c.command)), toSchedule);
    EXPECT_EQ(address_.Commands(), c.address ? std::vector<UINT>{c.command} : std::vector<UINT>{});
    EXPECT_EQ(memo_.Commands(), c.memo ? std::vector<UINT>{c.command} : std::vector<UINT>{});
    // The alarm program gets the group table with the schedule's and to-dos' kinds once for
    // each of the two that changed.
    EXPECT_EQ(size_t(std::count(alarmBlocks.begin(), alarmBlocks.end(), ULONG_PTR(0xFF0000))), toSchedule);
    data_->*c.partnerField = 0;
  }
  DestroyWindow(alarm);
  // Without a function shown the switches are off.
  Show(ID_VIEW_INITIAL);
  uint16_t schedule = data_->scheduleDivisionFlags;
  frame()->SendMessage(WM_COMMAND, ID_VIEW_COMPANY);
  EXPECT_EQ(data_->scheduleDivisionFlags, schedule);
}

TEST_F(MenuCommandsTest, SecretRecordsAreHiddenAtOnceAndNeverShownWithoutUnlocking) {
  Show(ID_VIEW_ADDRESS);
  data_->showSecret = 1;
  ScriptedResponder responder;
  frame()->SendMessage(WM_COMMAND, ID_VIEW_SECRET);
  EXPECT_EQ(data_->showSecret, 0);
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_EQ(ScheduleCommands(), std::vector<UINT>{ID_VIEW_SECRET});
  EXPECT_EQ(address_.Commands(), std::vector<UINT>{ID_VIEW_SECRET});
  EXPECT_EQ(memo_.Commands(), std::vector<UINT>{ID_VIEW_SECRET});

  // Showing them needs the data file's password: a wrong one and a cancel leave them hidden.
  SetDataFilePassword(static_cast<DataPrefs*>(data_), "kagi");
  struct Case {
    const char* entered;
    int shown;
  };
  for (Case c : {Case{"kagu", 0}, Case{"kagi", 1}}) {
    ClearAll();
    size_t asked = responder.asked().size();
    ModalScript script({
        [&] { TypeInto(FindDialog("ｼｰｸﾚｯﾄ解除"), IDC_UNLOCK_PASSWORD, c.entered); },
        [&] {
          HWND unlock = FindDialog("ｼｰｸﾚｯﾄ解除");
          if (c.shown) SnapshotWindow(unlock, "frame_secret_unlock");
          ClickControl(unlock, IDOK);
          if (responder.asked().size() > asked) ClickControl(unlock, IDCANCEL);
        },
    });
    frame()->SendMessage(WM_COMMAND, ID_VIEW_SECRET);
    EXPECT_TRUE(script.Done()) << c.entered;
    EXPECT_EQ(data_->showSecret, c.shown) << c.entered;
    EXPECT_EQ(address_.Commands(), c.shown ? std::vector<UINT>{ID_VIEW_SECRET} : std::vector<UINT>{}) << c.entered;
  }
}

// The calls less the palette question the frame passes on each time a closed dialog hands the
// activation back to it.
std::vector<RecordedCall> WithoutPaletteQueries(std::vector<RecordedCall> calls) {
  std::erase_if(calls, [](const RecordedCall& call) { return call.message == WM_QUERYNEWPALETTE; });
  return calls;
}

TEST_F(MenuCommandsTest, TheDialogsOfTheFileAndToolsMenusRun) {
  Show(ID_VIEW_ADDRESS);
  struct Case {
    UINT command;
    const char* caption;
    int close;  // the button that closes it
  };
  for (Case c : {Case{ID_FILE_USER_INFORMATION, "利用者の情報", IDCANCEL}, Case{ID_TOOL_CONVERT, "度量衡・日付の変換", IDOK},
                 Case{ID_HELP_VERSION, "ﾊﾞｰｼﾞｮﾝ情報", IDOK}}) {
    ModalScript script({[&] { ClickControl(FindDialog(c.caption), c.close); }});
    frame()->SendMessage(WM_COMMAND, c.command);
    EXPECT_TRUE(script.Done()) << c.caption;
  }
  ModalScript password({[] { ClickControl(FindDialog("ﾊﾟｽﾜｰﾄﾞの設定"), IDCANCEL); }});
  frame()->SendMessage(WM_COMMAND, ID_FILE_PASSWORD);
  EXPECT_TRUE(password.Done());

  // Cancelled preferences tell nobody.
  ModalScript cancelled({[] { ClickControl(FindDialog("環境設定"), IDCANCEL); }});
  frame()->SendMessage(WM_COMMAND, ID_FILE_PREFERENCES);
  EXPECT_TRUE(cancelled.Done());
  EXPECT_TRUE(WithoutPaletteQueries(address_.Calls()).empty());

  // Another design: the frame and the memo pad's own window take it.
  SnapshotWindow(hwnd(), "frame_design_before");
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  uint16_t design = app->frameType;
  ModalScript accepted({
      [] {
        HWND sheet = FindDialog("環境設定");
        HWND tabs = ::GetDlgItem(sheet, IDC_PREFS_TABS);
        int last = int(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0)) - 1;
        ::SendMessageA(tabs, TCM_SETCURSEL, WPARAM(last), 0);
        NMHDR header{tabs, UINT_PTR(IDC_PREFS_TABS), TCN_SELCHANGE};
        ::SendMessageA(sheet, WM_NOTIFY, WPARAM(IDC_PREFS_TABS), LPARAM(&header));
      },
      [design] {
        HWND sheet = FindDialog("環境設定");
        HWND designs = 0;
        for (HWND child = ::GetWindow(sheet, GW_CHILD); child != 0 && designs == 0; child = ::GetWindow(child, GW_HWNDNEXT)) {
          designs = ::GetDlgItem(child, IDC_DESIGN);
        }
        ASSERT_NE(designs, 0u);
        ::SendMessageA(designs, CB_SETCURSEL, design == 1 ? 2 : 1, 0);
        ClickControl(sheet, IDOK);
      },
  });
  frame()->SendMessage(WM_COMMAND, ID_FILE_PREFERENCES);
  Pump();
  EXPECT_TRUE(accepted.Done());
  EXPECT_NE(uint16_t(app->frameType), design);
  std::vector<RecordedCall> calls = WithoutPaletteQueries(address_.Calls());
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].message, UINT(WM_ADRS_IMAGE_RECORDCHANGED));
  std::vector<UINT> memo;
  for (const RecordedCall& call : WithoutPaletteQueries(memo_.Calls())) memo.push_back(call.message == WM_COMMAND ? LOWORD(call.wParam) : call.message);
  EXPECT_EQ(memo, (std::vector<UINT>{ID_ON_DEMAND_DESIGN, WM_PAINT}));
  WindowImage after = SnapshotWindow(hwnd(), "frame_design_after");
  ASSERT_GT(after.width, 0);
}

TEST_F(MenuCommandsTest, SplittingGivesThePartnerTheFunctionsDataKindsAndReadsItAgain) {
  // The memo pad split with the to-do list: the to-dos show the memo pad's kinds.
  Show(ID_VIEW_MEMO);
  data_->memoDivisionFlags = 0x1011;
  data_->todoDivisionFlags = 0x0001;
  frame()->SendMessage(WM_COMMAND, ID_VIEW_SPLIT_TODO);
  Pump();
  EXPECT_EQ(data_->memoSplit, 2);
  EXPECT_EQ(data_->todoDivisionFlags, 0x1011);
  EXPECT_EQ(frame()->MenuResourceId(), IDM_MEMO_TODO);
  std::vector<UINT> schedule = ScheduleCommands();
  ASSERT_FALSE(schedule.empty());
  EXPECT_EQ(schedule.back(), 32772u);  // re-read last

  // The address book under the day planner of the schedule, read again with progress.
  Show(ID_VIEW_SCHEDULE, 0);
  data_->scheduleDivisionFlags = 0x0110;
  frame()->SendMessage(WM_COMMAND, ID_VIEW_SPLIT_ADDRESS);
  Pump();
  EXPECT_EQ(data_->scheduleSplit, 3);
  EXPECT_EQ(data_->addressDivisionFlags, 0x0110);
  std::vector<RecordedCall> calls = address_.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().wParam, 32772u);
  EXPECT_NE(calls.back().lParam, 0);

  // The schedule's day planner under the address book sets the view.
  Show(ID_VIEW_ADDRESS);
  frame()->SendMessage(WM_COMMAND, ID_VIEW_SPLIT_DAY_PLAN);
  Pump();
  EXPECT_EQ(data_->scheduleView, 5);
  EXPECT_EQ(data_->addressSplit, 1);
  EXPECT_EQ(frame()->MenuResourceId(), IDM_ADDRESS_SCHEDULE);

  // None: the function shows alone again.
  frame()->SendMessage(WM_COMMAND, ID_VIEW_SPLIT_NONE);
  Pump();
  EXPECT_EQ(data_->addressSplit, 0);
  EXPECT_EQ(frame()->MenuResourceId(), IDM_ADDRESS);
}

// The index of the item with the id in a pop-up, or -1.
int PositionOf(HMENU menu, UINT id) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if (GetMenuItemID(menu, i) == id) return i;
  }
  return -1;
}

// The top-level position of a pop-up whose text begins with `text`.
int TopLevelPosition(HMENU bar, const char* text) {
  for (int i = 0; i < GetMenuItemCount(bar); ++i) {
    char item[64] = {};
    GetMenuStringA(bar, UINT(i), item, sizeof item, MF_BYPOSITION);
    if (std::string(item).rfind(text, 0) == 0) return i;
  }
  return -1;
}

class MenuAsUserTest : public MenuCommandsTest {
 protected:
  // Opens the menu of the menu bar whose title begins with `title` as a person does and picks
  // the item at `path` inside it; returns what the last menu showed.
  std::vector<ShownMenuItem> Pick(const char* title, const std::vector<int>& path) {
    HMENU bar = ::GetMenu(hwnd());
    int top = TopLevelPosition(bar, title);
    EXPECT_GE(top, 0) << title;
    std::vector<ShownMenuItem> shown;
    PickInNextPopupMenu(path, MenuPick::Enter, &shown);
    EXPECT_TRUE(OpenMenuBarItem(hwnd(), top));
    Pump();
    return shown;
  }
  int PositionIn(const char* title, UINT id) {
    HMENU bar = ::GetMenu(hwnd());
    return PositionOf(GetSubMenu(bar, TopLevelPosition(bar, title)), id);
  }
};

TEST_F(MenuAsUserTest, MenuItemsShowTheirStateAndRunTheirCommands) {
  Show(ID_VIEW_ADDRESS);
  data_->addressDivisionFlags = 0x0011;
  // View: company data is checked while the address book shows it; choosing it switches it off.
  std::vector<ShownMenuItem> shown = Pick("表示", {PositionIn("表示", ID_VIEW_COMPANY)});
  int company = PositionIn("表示", ID_VIEW_COMPANY);
  ASSERT_GE(company, 0);
  ASSERT_LT(size_t(company), shown.size());
  EXPECT_TRUE(shown[size_t(company)].checked);
  EXPECT_TRUE(shown[size_t(company)].enabled);
  EXPECT_EQ(data_->addressDivisionFlags, 0x0001);
  EXPECT_EQ(address_.Commands(), std::vector<UINT>{ID_VIEW_COMPANY});

  // Tools: the quick memo goes to the memo pad.
  ClearAll();
  Pick("ﾂｰﾙ", {PositionIn("ﾂｰﾙ", ID_TOOL_QUICK_MEMO)});
  EXPECT_EQ(memo_.Commands(), std::vector<UINT>{ID_TOOL_QUICK_MEMO});

  // View: the jump dialog opens beside the frame and stays open.
  Pick("表示", {PositionIn("表示", ID_VIEW_JUMP)});
  HWND jump = FindDialog("ｼﾞｬﾝﾌﾟ");
  ASSERT_NE(jump, 0u);
  EXPECT_TRUE(::IsWindowVisible(jump));
  SnapshotWindow(jump, "frame_menu_jump");
  frame()->SendMessage(WM_COMMAND, ID_VIEW_JUMP);
  EXPECT_EQ(FindDialog("ｼﾞｬﾝﾌﾟ"), jump);
  ClickControl(jump, IDCANCEL);
  Pump();
  EXPECT_EQ(FindDialog("ｼﾞｬﾝﾌﾟ"), 0u);
}

TEST_F(MenuAsUserTest, TheSplitMenuOffersWhatTheScreenCanShowBelowIt) {
  struct Case {
    const char* name;
    UINT screen;
    uint16_t view;
    uint16_t DataPrefs::*partnerField;
    uint16_t partner;
    bool enabled[6];
    bool checked[6];
  };
  const Case cases[] = {
      {"schedule day view alone", ID_VIEW_SCHEDULE, 0, &DataPrefs::scheduleSplit, 0,
       {true, false, false, true, true, true}, {true, false, false, false, false, false}},
      {"schedule week view", ID_VIEW_SCHEDULE, 1, &DataPrefs::scheduleSplit, 0,
       {false, false, false, false, false, false}, {true, false, false, false, false, false}},
      {"schedule month view", ID_VIEW_SCHEDULE, 2, &DataPrefs::scheduleSplit, 0,
       {false, false, false, false, false, false}, {true, false, false, false, false, false}},
      {"schedule year calendar", ID_VIEW_SCHEDULE, 4, &DataPrefs::scheduleSplit, 0,
       {false, false, false, false, false, false}, {true, false, false, false, false, false}},
      {"to-do with the memo pad", ID_VIEW_TODO, 0, &DataPrefs::todoSplit, 4,
       {true, true, true, false, true, true}, {false, false, false, false, false, true}},
      {"address with the day planner", ID_VIEW_ADDRESS, 5, &DataPrefs::addressSplit, 1,
       {true, true, true, true, false, true}, {false, false, true, false, false, false}},
      {"memo with the address book", ID_VIEW_MEMO, 0, &DataPrefs::memoSplit, 3,
       {true, true, true, true, true, false}, {false, false, false, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data_->*c.partnerField = c.partner;
    Show(c.screen, c.view);
    int split = -1;
    HMENU view = GetSubMenu(::GetMenu(hwnd()), TopLevelPosition(::GetMenu(hwnd()), "表示"));
    for (int i = 0; i < GetMenuItemCount(view); ++i) {
      HMENU sub = GetSubMenu(view, i);
      if (sub != 0 && GetMenuItemID(sub, 0) == ID_VIEW_SPLIT_NONE) split = i;
    }
    ASSERT_GE(split, 0);
    // Open the split pop-up and close it without a choice.
    std::vector<ShownMenuItem> shown;
    PickInNextPopupMenu({split, -1}, MenuPick::Close, &shown);
    OpenMenuBarItem(hwnd(), TopLevelPosition(::GetMenu(hwnd()), "表示"));
    Pump();
    ASSERT_EQ(shown.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(shown[size_t(i)].enabled, c.enabled[i]) << i;
      EXPECT_EQ(shown[size_t(i)].checked, c.checked[i]) << i;
    }
    data_->*c.partnerField = 0;
  }
}

// Answers the print set-up dialog once it is shown, as a person does.
void AnswerPrintSetup(UINT answer, int tries = 200) {
  OnceIdle([answer, tries] {
    HWND setup = FindWindowA(nullptr, "プリンタの設定");
    if (setup != 0) PostMessageA(setup, WM_COMMAND, answer, 0);
    else if (tries > 0) AnswerPrintSetup(answer, tries - 1);
  });
}

TEST_F(MenuCommandsTest, ThePrinterSetUpTellsTheAddressBookWhenAccepted) {
  Show(ID_VIEW_ADDRESS);
  AnswerPrintSetup(IDCANCEL);
  frame()->SendMessage(WM_COMMAND, ID_PRINTER_SETUP);
  EXPECT_TRUE(address_.Commands().empty());
  AnswerPrintSetup(IDOK);
  frame()->SendMessage(WM_COMMAND, ID_PRINTER_SETUP);
  EXPECT_EQ(address_.Commands(), std::vector<UINT>{ID_PRINTER_SETUP});
  // The modules ask the frame for the program's printer.
  auto* printer = reinterpret_cast<PRINTDLGA*>(frame()->SendMessage(WM_MAIN_GETPRINTERDEFAULTS));
  ASSERT_NE(printer, nullptr);
  PRINTDLGA defaults{};
  ASSERT_TRUE(AfxGetApp()->GetPrinterDeviceDefaults(&defaults));
  EXPECT_EQ(printer->hDevNames, defaults.hDevNames);
  EXPECT_EQ(printer->hDevMode, defaults.hDevMode);
}

// Records what the help calls asked for.
class RecordingHelpViewer : public HelpViewer {
 public:
  HWND Show(HWND, LPCSTR file, UINT command, DWORD_PTR data) override {
    calls.push_back({file, command, data});
    return 0;
  }
  struct Call {
    std::string file;
    UINT command;
    DWORD_PTR data;
  };
  std::vector<Call> calls;
};

TEST_F(MenuCommandsTest, HelpOpensTheContentsTheSearchAndTheTopicOfTheFunction) {
  app_->m_helpFilePath = scratch_.Path("vornap.chm");
  ASSERT_TRUE(WriteWholeFile(app_->m_helpFilePath, "help"));
  RecordingHelpViewer viewer;
  HelpViewer* previous = SetHelpViewer(&viewer);
  struct Case {
    UINT screen;
    UINT command;
    UINT helpCommand;
    DWORD_PTR topic;
  };
  const Case cases[] = {
      {ID_VIEW_INITIAL, ID_HELP_CONTENTS_FRAME, HH_DISPLAY_TOPIC, 0},
      {ID_VIEW_INITIAL, ID_HELP_SEARCH_FRAME, HH_DISPLAY_SEARCH, 0},
      {ID_VIEW_INITIAL, ID_HELP_CONTEXT_FRAME, HH_HELP_CONTEXT, 9300},
      {ID_VIEW_SCHEDULE, ID_HELP_CONTEXT_FRAME, HH_HELP_CONTEXT, 9310},
      {ID_VIEW_TODO, ID_HELP_CONTEXT_FRAME, HH_HELP_CONTEXT, 9320},
      {ID_VIEW_ADDRESS, ID_HELP_CONTEXT_FRAME, HH_HELP_CONTEXT, 9330},
      {ID_VIEW_MEMO, ID_HELP_CONTEXT_FRAME, HH_HELP_CONTEXT, 9340},
  };
  for (const Case& c : cases) {
    Show(c.screen);
    viewer.calls.clear();
    frame()->SendMessage(WM_COMMAND, c.command);
    ASSERT_FALSE(viewer.calls.empty()) << c.command;
    EXPECT_EQ(viewer.calls[0].file, app_->m_helpFilePath);
    EXPECT_EQ(viewer.calls[0].command, c.helpCommand) << c.command;
    if (c.helpCommand == HH_HELP_CONTEXT) {
      EXPECT_EQ(viewer.calls[0].data, c.topic) << c.screen;
    }
  }
  SetHelpViewer(previous);
}

}  // namespace
