// The view commands: which screen the frame shows, with its menu, its split partner, its
// toolbar and side bar, and the commands that tell the modules to show or hide theirs.
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/area_dlg.h"
#include "main/command_ids.h"
#include "main/frame_buttons.h"
#include "main/main_wnd.h"
#include "main/resource_ids.h"

namespace {

constexpr UINT kFirstScreenTimer = 10;
constexpr UINT kFirstScreenDelayMs = 1000;
// Re-read the data of the data file (schedule module: also its holidays).
constexpr UINT kReloadCommand = 32772;

// The views of the schedule screen by DataPrefs +108, and of the to-do screen by +846.
constexpr UINT kScheduleViews[] = {ID_VIEW_DAY, ID_VIEW_WEEK, ID_VIEW_MONTH, ID_VIEW_YEAR_PLAN,
                                   ID_VIEW_YEAR_CALENDAR, ID_VIEW_DAY_PLAN, ID_VIEW_WEEK_PLAN};
constexpr UINT kToDoViews[] = {ID_VIEW_TODO_CURRENT, ID_VIEW_TODO_UNFINISHED, ID_VIEW_TODO_FINISHED,
                               ID_VIEW_TODO_OVERDUE, ID_VIEW_TODO_ALL};

// The tips of the four navigation buttons of a screen.
struct NavigationTips {
  const char* tips[4];
  bool enabled;
};

NavigationTips NavigationFor(Screen screen, uint16_t scheduleView) {
  switch (screen) {
    case kScheduleScreen:
      switch (scheduleView) {
        case 0:
        case 5: return {{"前週", "翌週", "前日", "翌日"}, false};
        case 1:
        case 6: return {{"前月", "翌月", "前週", "翌週"}, false};
        case 2: return {{"前年", "翌年", "前月", "翌月"}, false};
        default: return {{"前年", "翌年", "前年", "翌年"}, false};
      }
    case kAddressScreen: return {{"前のｲﾝﾃﾞｯｸｽへ", "次のｲﾝﾃﾞｯｸｽへ", "前の行へ", "次の行へ"}, true};
    case kMemoScreen: return {{"前へ", "次へ", "前へ", "次へ"}, true};
    default: return {{"", "", "", ""}, false};
  }
}

int ModuleOfScreen(Screen screen) {
  switch (screen) {
    case kScheduleScreen:
    case kToDoScreen: return kScheduleModule;
    case kAddressScreen: return kAddressModule;
    case kMemoScreen: return kMemoModule;
    default: return kInitialScreenType;
  }
}

}  // namespace

UINT CMainWnd::ViewCommandOf(Screen screen) {
  switch (screen) {
    case kScheduleScreen: return ID_VIEW_SCHEDULE;
    case kToDoScreen: return ID_VIEW_TODO;
    case kAddressScreen: return ID_VIEW_ADDRESS;
    case kMemoScreen: return ID_VIEW_MEMO;
    default: return ID_VIEW_INITIAL;
  }
}

BOOL CMainWnd::IsScreenUsable(Screen screen) const {
  return screen == kInitialScreen || IsModuleVisible(ModuleOfScreen(screen));
}

void CMainWnd::PostCurrentViewCommand() {
  Screen screen = CurrentScreen();
  if (!IsScreenUsable(screen)) {
    screen = kInitialScreen;
    if (auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr()); data != nullptr) data->activeFunction = kInitialScreen;
  }
  PostMessage(WM_COMMAND, ViewCommandOf(screen));
}

void CMainWnd::ReloadModule(int type) {
  LPARAM progress = type == kScheduleModule ? 0 : LPARAM(m_progressBar.m_hWnd);
  SendToModule(type, m_hWnd, WM_COMMAND, kReloadCommand, progress);
}

UINT CMainWnd::SplitMenuFor(Screen screen) {
  auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (data == nullptr) return m_menuId;
  Screen partner = SplitPartnerOf(screen);
  // The partner shows the same data kinds as the screen.
  using Kinds = uint16_t DataPrefs::*;
  auto sharePartner = [&](int module, Kinds partnerKinds, Kinds ownKinds, bool reload) {
    LoadModule(module, 0);
    data->*partnerKinds = data->*ownKinds;
    if (reload) ReloadModule(module);
  };
  constexpr Kinds kScheduleKinds = &DataPrefs::scheduleDivisionFlags;
  constexpr Kinds kToDoKinds = &DataPrefs::todoDivisionFlags;
  constexpr Kinds kAddressKinds = &DataPrefs::addressDivisionFlags;
  constexpr Kinds kMemoKinds = &DataPrefs::memoDivisionFlags;
  switch (screen) {
    case kScheduleScreen:
      switch (partner) {
        case kInitialScreen: return IDM_SCHEDULE;
        case kToDoScreen: sharePartner(kScheduleModule, kToDoKinds, kScheduleKinds, true); return IDM_SCHEDULE_TODO;
        case kAddressScreen: sharePartner(kAddressModule, kAddressKinds, kScheduleKinds, true); return IDM_SCHEDULE_ADDRESS;
        case kMemoScreen: sharePartner(kMemoModule, kMemoKinds, kScheduleKinds, true); return IDM_SCHEDULE_MEMO;
        default: return m_menuId;
      }
    case kToDoScreen:
      switch (partner) {
        case kScheduleScreen: sharePartner(kScheduleModule, kScheduleKinds, kToDoKinds, false); return IDM_TODO_SCHEDULE;
        case kAddressScreen: sharePartner(kAddressModule, kAddressKinds, kToDoKinds, true); return IDM_TODO_ADDRESS;
        case kMemoScreen: sharePartner(kMemoModule, kMemoKinds, kToDoKinds, true); return IDM_TODO_MEMO;
        default: return IDM_TODO;
      }
    case kAddressScreen:
      switch (partner) {
        case kScheduleScreen: sharePartner(kScheduleModule, kScheduleKinds, kAddressKinds, false); return IDM_ADDRESS_SCHEDULE;
        case kToDoScreen: sharePartner(kScheduleModule, kToDoKinds, kAddressKinds, false); return IDM_ADDRESS_TODO;
        case kMemoScreen: sharePartner(kMemoModule, kMemoKinds, kAddressKinds, false); return IDM_ADDRESS_MEMO;
        default: return IDM_ADDRESS;
      }
    case kMemoScreen:
      switch (partner) {
        case kScheduleScreen: sharePartner(kScheduleModule, kScheduleKinds, kMemoKinds, false); return IDM_MEMO_SCHEDULE;
        case kToDoScreen: sharePartner(kScheduleModule, kToDoKinds, kMemoKinds, false); return IDM_MEMO_TODO;
        case kAddressScreen: sharePartner(kAddressModule, kAddressKinds, kMemoKinds, false); return IDM_MEMO_ADDRESS;
        default: return IDM_MEMO;
      }
    default: return IDM_INITIAL;
  }
}

void CMainWnd::SetNavigationButtons(Screen screen) {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  uint16_t view = data != nullptr ? data->scheduleView : 0;
  NavigationTips navigation = NavigationFor(screen, view);
  for (int i = 0; i < 4; ++i) {
    CFuncButton& button = m_toolButtons[18 + i];
    m_toolTip.UpdateTipText(navigation.tips[i], &button);
    button.EnableWindow(navigation.enabled);
  }
}

void CMainWnd::SendViewToModules(Screen screen) {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  UINT command = ViewCommandOf(screen);
  if (screen == kScheduleScreen && data != nullptr) {
    uint16_t view = data->scheduleView;
    command = view < std::size(kScheduleViews) ? kScheduleViews[view] : ID_VIEW_DAY;
  } else if (screen == kToDoScreen && data != nullptr) {
    uint16_t view = data->todoListSettings[1];
    command = view < std::size(kToDoViews) ? kToDoViews[view] : ID_VIEW_TODO_CURRENT;
  }
  SendCommandToWindowModules(command);
}

void CMainWnd::ShowModuleScreen(Screen screen) {
  if (!LoadModule(ModuleOfScreen(screen), 0)) {
    PostMessage(WM_COMMAND, ID_VIEW_INITIAL);
    return;
  }
  CWaitCursor wait;
  Screen previous = CurrentScreen();
  if (auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr()); data != nullptr) data->activeFunction = screen;
  UINT menu = SplitMenuFor(screen);
  if (menu != m_menuId || m_menu.m_hMenu == 0) SwitchMenu(menu);

  RECT client;
  GetClientRect(&client);
  LayoutToolbar(client.right, TRUE);
  if (previous != screen) {
    m_sideBarFirst = 1;
    BuildSideBar();
  }
  LayoutSideBar();
  if (m_areaDialog != nullptr) m_areaDialog->ShowWindow(SW_HIDE);
  SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, screen == kScheduleScreen ? ID_SCHEDULE_SHOWN : ID_SCHEDULE_HIDDEN, 0);
  SetNavigationButtons(screen);
  SendViewToModules(screen);
  EnableWindow(TRUE);
  m_initialScreen = FALSE;
  if (m_firstInitialScreen) KeepFirstScreen();
  m_firstInitialScreen = FALSE;
}

void CMainWnd::OnViewSchedule() { ShowModuleScreen(kScheduleScreen); }
void CMainWnd::OnViewToDo() { ShowModuleScreen(kToDoScreen); }
void CMainWnd::OnViewAddress() { ShowModuleScreen(kAddressScreen); }
void CMainWnd::OnViewMemo() { ShowModuleScreen(kMemoScreen); }

void CMainWnd::OnScheduleSubView(UINT id) {
  auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (data != nullptr) {
    for (uint16_t view = 0; view < std::size(kScheduleViews); ++view) {
      if (kScheduleViews[view] == id) data->scheduleView = view;
    }
    // Only the day views keep a split partner.
    if (id != ID_VIEW_DAY && id != ID_VIEW_DAY_PLAN) data->scheduleSplit = 0;
  }
  OnViewSchedule();
}

void CMainWnd::OnToDoSubView(UINT id) {
  if (auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr()); data != nullptr) {
    for (uint16_t view = 0; view < std::size(kToDoViews); ++view) {
      if (kToDoViews[view] == id) data->todoListSettings[1] = view;
    }
  }
  OnViewToDo();
}

void CMainWnd::OnViewInitial() {
  LoadModule(kScheduleModule, 0);
  if (auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr()); data != nullptr) data->activeFunction = kInitialScreen;
  SwitchMenu(IDM_INITIAL);
  RECT client;
  GetClientRect(&client);
  LayoutToolbar(client.right, TRUE);
  m_sideBarFirst = 1;
  BuildSideBar();
  LayoutSideBar();
  if (m_areaDialog != nullptr) m_areaDialog->ShowWindow(SW_SHOW);
  SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, ID_SCHEDULE_HIDDEN, 0);
  SetNavigationButtons(kInitialScreen);

  BOOL usable = m_dataFileUsable;
  // The initial screen is drawn also without a usable data file.
  m_dataFileUsable = TRUE;
  SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, ID_VIEW_INITIAL, usable ? 0 : 1);
  SendToModule(kAddressModule, m_hWnd, WM_COMMAND, ID_VIEW_INITIAL, 0);
  SendToModule(kMemoModule, m_hWnd, WM_COMMAND, ID_VIEW_INITIAL, 0);
  m_dataFileUsable = usable;

  m_initialScreen = TRUE;
  CFuncButton& next = m_toolButtons[17];
  if (m_firstInitialScreen && next.IsWindowVisible() && next.IsWindowEnabled()) {
    // The first screen after start-up waits a moment before it takes clicks.
    SetTimer(kFirstScreenTimer, kFirstScreenDelayMs);
  } else {
    EnableWindow(TRUE);
  }
  if (m_firstInitialScreen) KeepFirstScreen();
  m_firstInitialScreen = FALSE;
}

void CMainWnd::OnExit() { SendMessage(WM_CLOSE); }

void CMainWnd::OnPageSideBar(UINT id) {
  int page = std::max(1, m_sideBarVisible);
  if (id == ID_PAGE_PREVIOUS) {
    if (m_sideBarFirst <= 1) return;
    m_sideBarFirst = m_sideBarFirst - page <= 2 ? 1 : m_sideBarFirst - page;
  } else {
    if (m_sideBarFirst >= m_sideBarItems) return;
    m_sideBarFirst = std::min(m_sideBarFirst + page, m_sideBarItems);
  }
  EnableWindow(FALSE);
  BuildSideBar();
  LayoutSideBar();
  EnableWindow(TRUE);
}
