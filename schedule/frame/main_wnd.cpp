// The frame object: its panels, their layout, screen switching and the records-changed
// broadcast. The commands on records and the private messages have files of their own.
#include "schedule/frame/main_wnd.h"

#include <algorithm>
#include <cstdint>

#include "data/settings/prefs_handles.h"
#include "platform/afx/cmdui.h"
#include "platform/afx/framework_messages.h"
#include "platform/afx/wait_cursor.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/ui.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"
#include "util/main_frame_requests.h"

namespace {

// A registered clipboard format is found by its name: programs that register the same name get the
// same id. Changing one of these names would cut off pasting to and from programs that still use
// the old one.
constexpr char kScheduleFormatName[] = "CF_VRNSCJL4";
constexpr char kPeriodFormatName[] = "CF_VRNEVNT4";
constexpr char kToDoFormatName[] = "CF_VRNTODO4";


// Margins around the screens when the application preferences have none that fit.
constexpr int kDefaultMargins[4] = {24, 45, 24, 95};
// Lies above the largest default, 95, so the defaults that LayOut writes back pass its own check
// the next time.
constexpr int kMaxMargin = 110;

// RDW_ALLCHILDREN is needed because the child windows were kept from drawing along with their
// panel, and RDW_UPDATENOW paints before the call returns instead of waiting for the message
// queue.
constexpr UINT kRedrawAll = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;

// The split kind and percentage of the active function.
void SplitOf(int function, int* kind, int* percent) {
  // Gives the stored percentage as it is, unchecked; LayOut limits it before use.
  const void* prefs = GetDataPrefsPtr();
  using namespace screen_prefs;
  switch (function) {
    // The initial screen has a split kind of its own but borrows the percentage of the schedule
    // function. LayOut places the initial panel in the centre, so neither value moves it.
    case kInitialFunction:
      *kind = ReadPrefs(prefs, kInitialSplitKind);
      *percent = ReadPrefs(prefs, kScheduleSplitPercent);
      return;
    case kScheduleFunction:
      *kind = ReadPrefs(prefs, kScheduleSplitKind);
      *percent = ReadPrefs(prefs, kScheduleSplitPercent);
      return;
    case kToDoFunction:
      *kind = ReadPrefs(prefs, kToDoSplitKind);
      *percent = ReadPrefs(prefs, kToDoSplitPercent);
      return;
    case kAddressFunction:
      *kind = ReadPrefs(prefs, kAddressSplitKind);
      *percent = ReadPrefs(prefs, kAddressSplitPercent);
      return;
    case kMemoFunction:
      *kind = ReadPrefs(prefs, kMemoSplitKind);
      *percent = ReadPrefs(prefs, kMemoSplitPercent);
      return;
    // An unknown function number counts as unsplit, so the callers get defined values whatever the
    // data file holds.
    default:
      *kind = kNoSplit;
      *percent = 50;
  }
}

}  // namespace

// In the map below, a range of a single id, as for kGroupDataCommand, passes that id to a handler
// that serves several commands. A plain ON_COMMAND handler gets no arguments; one that needs them
// reads m_lastWParam or m_lastLParam, which WindowProc stores.
IMPLEMENT_DYNAMIC(CMainWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainWnd, CFrameWnd)
  ON_WM_SIZE()
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_COMMAND(kInitialViewCommand, OnViewChange)
  ON_COMMAND_RANGE(kFirstViewCommand, kLastViewCommand, OnViewChangeRange)
  ON_COMMAND(kDayView, OnViewChange)
  ON_COMMAND(kToDoCurrentView, OnViewChange)
  ON_COMMAND(kReloadCommand, OnReload)
  ON_COMMAND(kFileNewCommand, OnFileNew)
  ON_COMMAND(kFileOpenCommand, OnFileOpen)
  ON_COMMAND_RANGE(kPreviousDay, kNextYear, OnNavigate)
  ON_COMMAND(kTodayCommand, OnToday)
  ON_COMMAND_RANGE(kMonthsBackCommand, kHalfMonthForwardCommand, OnPanelMove)
  ON_UPDATE_COMMAND_UI_RANGE(kMonthsBackCommand, kHalfMonthForwardCommand, OnUpdatePanelMove)
  ON_UPDATE_COMMAND_UI(kJumpCommand, OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kSplitPartnerEntryCommand, OnUpdateAlwaysEnabled)
  ON_WM_KEYDOWN()
  ON_COMMAND_RANGE(kShowSchedulesCommand, kShowToDosCommand, OnShowSwitch)
  ON_UPDATE_COMMAND_UI_RANGE(kShowSchedulesCommand, kShowToDosCommand, OnUpdateShowSwitch)
  ON_COMMAND_RANGE(kYearDetailCommand, kYearSummaryCommand, OnYearPlannerFormat)
  ON_UPDATE_COMMAND_UI_RANGE(kYearDetailCommand, kYearSummaryCommand, OnUpdateYearPlannerFormat)
  ON_COMMAND_RANGE(kFirstListOrderCommand, kLastListOrderCommand, OnListOrder)
  ON_UPDATE_COMMAND_UI_RANGE(kFirstListOrderCommand, kLastListOrderCommand, OnUpdateListOrder)
  ON_COMMAND_RANGE(kOneTimeToDosCommand, kAllToDosCommand, OnToDoKindFilter)
  ON_UPDATE_COMMAND_UI_RANGE(kOneTimeToDosCommand, kAllToDosCommand, OnUpdateToDoKindFilter)
  ON_COMMAND_RANGE(kToDoListCommand, kToDoTableCommand, OnToDoForm)
  ON_UPDATE_COMMAND_UI_RANGE(kToDoListCommand, kToDoTableCommand, OnUpdateToDoForm)
  ON_COMMAND(kShowHiddenToDosCommand, OnShowHiddenToDos)
  ON_UPDATE_COMMAND_UI(kShowHiddenToDosCommand, OnUpdateShowHiddenToDos)
  ON_COMMAND_RANGE(kCompanyDataCommand, kPersonalDataCommand, OnDivisionsChanged)
  ON_COMMAND_RANGE(kGroupDataCommand, kGroupDataCommand, OnDivisionsChanged)
  ON_COMMAND(kSecretCommand, OnSecretChanged)
  ON_COMMAND_RANGE(kFirstLinkCommand, kLastLinkCommand, OnSetLink)
  ON_COMMAND_RANGE(kFirstToDoLinkCommand, kLastToDoLinkCommand, OnSetLink)
  ON_UPDATE_COMMAND_UI_RANGE(kFirstLinkCommand, kLastLinkCommand, OnUpdateCopyRule)
  ON_COMMAND(kLinkJumpCommand, OnLinkJump)
  ON_COMMAND(kToDoLinkJumpCommand, OnLinkJump)
  ON_COMMAND(kLinkRemoveCommand, OnLinkRemove)
  ON_COMMAND(kToDoLinkRemoveCommand, OnLinkRemove)
  ON_UPDATE_COMMAND_UI(kLinkJumpCommand, OnUpdateLinkRule)
  ON_UPDATE_COMMAND_UI(kToDoLinkJumpCommand, OnUpdateLinkRule)
  ON_UPDATE_COMMAND_UI(kLinkRemoveCommand, OnUpdateLinkRule)
  ON_UPDATE_COMMAND_UI(kToDoLinkRemoveCommand, OnUpdateLinkRule)
  ON_COMMAND_RANGE(kScheduleDeleteCommand, kScheduleDeleteCommand, OnDeleteByPeriod)
  ON_COMMAND_RANGE(kToDoDeleteCommand, kToDoDeleteCommand, OnDeleteByPeriod)
  ON_COMMAND(kHolidaySettingsCommand, OnHolidaySettings)
  ON_COMMAND_RANGE(kCategorySettingsCommand, kCategorySettingsCommand, OnCategorySettings)
  ON_COMMAND_RANGE(kToDoCategorySettingsCommand, kToDoCategorySettingsCommand, OnCategorySettings)
  ON_COMMAND(kUndoCommand, OnEditUndo)
  ON_COMMAND(kCutCommand, OnEditCut)
  ON_COMMAND(kCopyCommand, OnEditCopy)
  ON_COMMAND(kPasteCommand, OnEditPaste)
  ON_COMMAND(kDeleteCommand, OnEditDelete)
  ON_COMMAND(kToggleMarksCommand, OnToggleMarks)
  ON_COMMAND(kToggleToDoMarksCommand, OnToggleMarks)
  ON_COMMAND(kClearMarksCommand, OnClearMarks)
  ON_COMMAND(kClearToDoMarksCommand, OnClearMarks)
  ON_COMMAND(kDeskMemoCommand, OnDeskMemoText)
  ON_COMMAND(kStampWindowCommand, OnStampWindow)
  ON_COMMAND(kRepeatListCommand, OnRepeatListWindow)
  ON_COMMAND_RANGE(ID_ENTRY_ALARM, ID_ENTRY_ALARM, OnEntryAlarm)
  ON_COMMAND_RANGE(ID_TODO_ALARM, ID_TODO_ALARM, OnEntryAlarm)
  ON_UPDATE_COMMAND_UI(ID_ENTRY_ALARM, OnUpdateOneLineRule)
  ON_UPDATE_COMMAND_UI(ID_TODO_ALARM, OnUpdateOneLineRule)
  ON_COMMAND_RANGE(ID_TABLE_PREVIOUS_MONTH, ID_TABLE_NEXT_MONTH, OnToDoTableMonth)
  ON_UPDATE_COMMAND_UI_RANGE(ID_TABLE_PREVIOUS_MONTH, ID_TABLE_NEXT_MONTH, OnUpdateToDoTableMonth)
  ON_COMMAND(kShowStampWindowCommand, OnShowStampWindow)
  ON_COMMAND(kHideStampWindowCommand, OnHideStampWindow)
  ON_COMMAND(ID_ENTRY_NEW, OnEntryNew)
  ON_COMMAND(ID_ENTRY_CHANGE, OnEntryChange)
  ON_COMMAND(ID_TODO_NEW, OnToDoNew)
  ON_COMMAND(kFindCommand, OnFind)
  ON_UPDATE_COMMAND_UI(kFindCommand, OnUpdateAlwaysEnabled)
  ON_COMMAND_RANGE(kScheduleOptionsCommand, kScheduleOptionsCommand, OnDisplayOptions)
  ON_COMMAND_RANGE(kToDoOptionsCommand, kToDoOptionsCommand, OnDisplayOptions)
  ON_UPDATE_COMMAND_UI(kScheduleOptionsCommand, OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kToDoOptionsCommand, OnUpdateAlwaysEnabled)
  ON_COMMAND(kToDoChangeCommand, OnEntryChange)
  ON_UPDATE_COMMAND_UI(kDeskMemoCommand, OnUpdateOneLineRule)
  ON_UPDATE_COMMAND_UI(kToggleToDoMarksCommand, OnUpdateDeleteRule)
  ON_COMMAND(kSaveCommand, OnAcceptedCommand)
  ON_COMMAND(kSaveAsCommand, OnAcceptedCommand)
  ON_COMMAND(kDeskMailCommand, OnAcceptedCommand)
  ON_UPDATE_COMMAND_UI(kUndoCommand, OnUpdateEditUndo)
  ON_UPDATE_COMMAND_UI(kCutCommand, OnUpdateCopyRule)
  ON_UPDATE_COMMAND_UI(kCopyCommand, OnUpdateCopyRule)
  ON_UPDATE_COMMAND_UI(kPasteCommand, OnUpdateEditPaste)
  ON_UPDATE_COMMAND_UI(kDeleteCommand, OnUpdateDeleteRule)
  ON_UPDATE_COMMAND_UI(kToggleMarksCommand, OnUpdateDeleteRule)
  ON_COMMAND(kPrintCommand, OnFilePrint)
  ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPrintAgain)
  ON_COMMAND(kPaperCommand, OnPaperSettings)
  ON_MESSAGE(WM_MODULE_SHOWRECORD, OnShowRecord)
  ON_MESSAGE(WM_MODULE_EDITLINK, OnEditLink)
  ON_MESSAGE(WM_MODULE_FINDBYNAME, OnFindByName)
  ON_MESSAGE(WM_MODULE_GETLINKSOURCE, OnGetLinkSource)
  ON_MESSAGE(WM_MODULE_GETDATEKEY, OnGetDateKey)
  ON_MESSAGE(WM_MODULE_GETHOLIDAYMASKS, OnGetHolidayMasks)
  ON_MESSAGE(WM_MODULE_GETSENDDATA, OnGetSendData)
  ON_MESSAGE(WM_MODULE_SENDRANGEDATA, OnSendRangeData)
END_MESSAGE_MAP()

CMainWnd::CMainWnd(HWND host) {
  // The frame takes over an existing window instead of creating one. This comes first because the
  // panels are created with this frame as their parent and need its handle.
  AttachToHostWindow(host);
  // Before the panels: their views ask for the frame window while they are created.
  SetViewHost(this);
  m_scheduleFormat = RegisterClipboardFormatA(kScheduleFormatName);
  m_periodFormat = RegisterClipboardFormatA(kPeriodFormatName);
  m_toDoFormat = RegisterClipboardFormatA(kToDoFormatName);
  // Stays null until the first OnViewChange chooses a panel, which is why OnKeyDown tests it
  // before use.
  m_currentPanel = nullptr;
  // The six panels are created once and live as long as the frame; switching screens hides and
  // shows them and sends them view commands.
  m_initialPanel.CreatePanel(this);
  m_dayPanel.CreatePanel(this);
  m_weekPanel.CreatePanel(this);
  m_monthPanel.CreatePanel(this);
  m_yearPanel.CreatePanel(this);
  m_toDoPanel.CreatePanel(this);
  ::SendMessageA(host, WM_MAIN_SET3DLOOK, WPARAM(m_weekPanel.m_hWnd), 0);
  ::SendMessageA(host, WM_MAIN_SET3DLOOK, WPARAM(m_monthPanel.m_hWnd), 0);
}

// Undoes the constructor in reverse: the panel windows go first, last created first, then the
// modeless windows, then the view host registration, and the host's window is let go at the end.
CMainWnd::~CMainWnd() {
  // The panels go with their objects; the host's window stays.
  for (CWnd* panel : {static_cast<CWnd*>(&m_toDoPanel), static_cast<CWnd*>(&m_yearPanel),
                      static_cast<CWnd*>(&m_monthPanel), static_cast<CWnd*>(&m_weekPanel),
                      static_cast<CWnd*>(&m_dayPanel), static_cast<CWnd*>(&m_initialPanel)}) {
    // A panel may have no window here, for instance when its parent window was destroyed earlier
    // and took the children with it.
    if (::IsWindow(panel->m_hWnd)) panel->DestroyWindow();
  }
  // The stamp window and the repeat list are not created by the constructor, so either may never
  // have had a window.
  if (::IsWindow(m_stampWindow.m_hWnd)) m_stampWindow.DestroyWindow();
  if (::IsWindow(m_repeatList.m_hWnd)) m_repeatList.DestroyWindow();
  CloseSearchResults();
  // Cleared after the windows are gone, since views may still ask for their host while they are
  // destroyed. The comparison keeps the registration of another host that has taken this one's
  // place.
  if (&GetViewHost() == this) SetViewHost(nullptr);
  // Without this the base class destructor would find a window handle still attached and destroy
  // the host's window.
  Detach();
}

// Keeps the raw parameters of the message being handled for command handlers that get no
// arguments, such as OnViewChange and OnEntryNew. A message sent to the frame while a handler runs
// replaces them, so a handler should copy what it needs before it sets the focus, sends messages
// or opens a dialog.
LRESULT CMainWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  m_lastWParam = wParam;
  m_lastLParam = lParam;
  return CFrameWnd::WindowProc(message, wParam, lParam);
}

// A message that no handler takes ends here with the answer 0, and the system's default processing
// is not run for it. Senders of private messages thus read 0 as not answered.
LRESULT CMainWnd::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }

// True for the panel window itself as well as for windows nested in it at any depth. False when
// the calling thread has no focus window or the panel has no window.
BOOL CMainWnd::FocusInside(CWnd* panel) const {
  HWND focus = ::GetFocus();
  return focus != 0 && ::IsWindow(panel->m_hWnd) && (focus == panel->m_hWnd || ::IsChild(panel->m_hWnd, focus));
}

// WM_NULL serves as the records-changed message; windows that don't know it ignore it. It goes to
// child windows at all depths, including those without a permanent CWnd object (the last argument
// is FALSE), but not to the frame itself. The messages are sent, not posted, so the child windows
// have handled the change when this returns, and callers must store or free records before calling
// it.
void CMainWnd::BroadcastRecordsChanged() {
  CWaitCursor wait;
  SendMessageToDescendants(WM_NULL, 0, 0, TRUE, FALSE);
}

// No flags means no alarm is affected, and the host is not bothered.
void CMainWnd::UpdateAlarm(WPARAM flags) {
  if (flags != 0) ::SendMessageA(m_hWnd, WM_MAIN_UPDATEALARM, flags, 0);
}

// Passes a view command first to the panel and then to its child windows, with the panel's drawing
// switched off so that the steps in between don't flicker. Switching drawing on again repaints
// nothing by itself, hence the full redraw at the end.
void CMainWnd::BroadcastToPanel(CWnd* panel, UINT command) {
  if (panel == nullptr || !::IsWindow(panel->m_hWnd)) return;
  panel->SendMessage(WM_SETREDRAW, FALSE);
  panel->SendMessage(WM_COMMAND, command, 0);
  panel->SendMessageToDescendants(WM_COMMAND, command, 0, TRUE, FALSE);
  panel->SendMessage(WM_SETREDRAW, TRUE);
  ::RedrawWindow(panel->m_hWnd, nullptr, 0, kRedrawAll);
}

void CMainWnd::OnSize(UINT, int cx, int cy) { LayOut(cx, cy); }

// Places the panels inside the margins according to the active function and its split. For a
// client area of 1000 by 700 with the default margins, the area runs from 24 to 976 and from 45 to
// 605, so w is 952 and h is 560.
void CMainWnd::LayOut(int cx, int cy) {
  RECT area = {kDefaultMargins[0], kDefaultMargins[1], cx - kDefaultMargins[2], cy - kDefaultMargins[3]};
  // Without application preferences the default margins set above stay in force and nothing is
  // stored.
  if (void* app = GetAppPrefsPtr(); app != nullptr) {
    using namespace screen_app_prefs;
    int margins[4] = {ReadPrefs(app, kMarginLeft), ReadPrefs(app, kMarginTop), ReadPrefs(app, kMarginRight),
                      ReadPrefs(app, kMarginBottom)};
    bool fit = true;
    // The margins are taken or refused together: 24, 45, 24, 111 fails on the last one, and the
    // defaults replace all four.
    for (int margin : margins) fit = fit && margin >= 0 && margin <= kMaxMargin;
    if (fit) {
      area = {margins[0], margins[1], cx - margins[2], cy - margins[3]};
    } else {
      // The defaults are written back, so the stored margins and the layout agree from now on.
      WritePrefs(app, kMarginLeft, kDefaultMargins[0]);
      WritePrefs(app, kMarginTop, kDefaultMargins[1]);
      WritePrefs(app, kMarginRight, kDefaultMargins[2]);
      WritePrefs(app, kMarginBottom, kDefaultMargins[3]);
    }
  }
  int w = area.right - area.left;
  int h = area.bottom - area.top;
  int function = ReadPrefs(GetDataPrefsPtr(), screen_prefs::kActiveFunction);
  int split = kNoSplit;
  int percent = 50;
  SplitOf(function, &split, &percent);
  // The divider sets 0 to 100; a file may hold any value.
  percent = std::clamp(percent, 0, 100);
  // The product is formed in 64 bits so that a large width cannot overflow it, and the division
  // drops the fraction: 952 at 30 percent gives 285.
  const int divider = int(int64_t(w) * percent / 100);
  // One pixel is left free on either side of the divider. With w 952, 50 percent and a left edge
  // of 24, the divider is 476: the left panel covers 24 to 499 and the right one 501 to 976.
  int leftWidth = divider - 1;
  int rightLeft = area.left + divider + 1;
  auto fill = [&](CWnd& panel) { panel.MoveWindow(area.left, area.top, w, h); };
  auto left = [&](CWnd& panel) { panel.MoveWindow(area.left, area.top, leftWidth, h); };
  // The width is measured back from the right edge, so the right panel takes up whatever the
  // division rounded off.
  auto right = [&](CWnd& panel) { panel.MoveWindow(rightLeft, area.top, area.right - rightLeft, h); };
  switch (function) {
    case kInitialFunction: {
      // A panel without its window has no height: the shorter layout.
      RECT client{};
      if (::IsWindow(m_initialPanel.m_hWnd)) m_initialPanel.GetClientRect(&client);
      // Centres a panel 400 wide: with the area from 24 to 976, x is 24 + 552 / 2 = 300.
      int x = area.left + (w - 400) / 2;
      if (client.bottom - client.top >= 180) {
        m_initialPanel.MoveWindow(x, area.top + (h - 160) / 2 - 20, 400, 160);
      } else {
        m_initialPanel.MoveWindow(x, area.top + (h - 160) / 2 - 10, 400, 150);
      }
      break;
    }
    case kScheduleFunction:
      // The day panel gives up width for a split of whatever kind, while the week, month and year
      // panels get the full area. Hidden panels are placed too, so a later switch finds them in
      // position.
      if (split == kNoSplit) fill(m_dayPanel); else left(m_dayPanel);
      fill(m_weekPanel);
      fill(m_monthPanel);
      fill(m_yearPanel);
      if (split == kToDoSplit) right(m_toDoPanel);
      break;
    // The to-do panel is the main one here and takes the left part; the day panel is its partner
    // on the right, the reverse of the schedule function.
    case kToDoFunction:
      if (split == kDaySplit) right(m_dayPanel);
      if (split == kNoSplit) fill(m_toDoPanel); else left(m_toDoPanel);
      break;
    // For these functions only the partner on the right is placed; the left part is not laid out
    // by this frame.
    case kAddressFunction:
    case kMemoFunction:
      if (split == kDaySplit) right(m_dayPanel);
      if (split == kToDoSplit) right(m_toDoPanel);
      break;
    default: break;
  }
}

// Views 0 and 5 and unknown numbers give the day panel, so the result is never null and a damaged
// preference still leads to a screen.
CWnd* CMainWnd::PanelOfScheduleView(int view) {
  switch (view) {
    case 1:
    case 6: return &m_weekPanel;
    case 2: return &m_monthPanel;
    case 3:
    case 4: return &m_yearPanel;
    default: return &m_dayPanel;
  }
}

// View 5 asks for the day planner; other values give the plain day view. The command goes out
// before the panel is shown, so its content is set when it appears.
void CMainWnd::ShowDayScreen(uint16_t scheduleView) {
  BroadcastToPanel(&m_dayPanel, scheduleView == 5 ? kDayPlannerView : kDayView);
  m_dayPanel.ShowWindow(SW_SHOW);
}

void CMainWnd::ShowToDoScreen() {
  uint16_t view = ReadPrefs(GetDataPrefsPtr(), screen_prefs::kToDoView);
  // The to-do view comes from the preferences, and an unknown one gives the first view's command,
  // so the panel always gets a valid command.
  BroadcastToPanel(&m_toDoPanel, ToDoViewCommand(view));
  m_toDoPanel.ShowWindow(SW_SHOW);
}

void CMainWnd::OnViewChangeRange(UINT) { OnViewChange(); }

// Rebuilds the screen from the stored preferences. The command id is not looked at, so the sender
// must have stored the active function and the view beforehand.
void CMainWnd::OnViewChange() {
  // Copied before SetFocus and the broadcasts below, as messages they cause on this frame go
  // through WindowProc and overwrite m_lastLParam.
  LPARAM lParam = m_lastLParam;
  ::SetFocus(m_hWnd);
  // The undo copies don't outlive a change of screen.
  SchedApp().FreeBuffers();
  for (CWnd* panel : {static_cast<CWnd*>(&m_initialPanel), static_cast<CWnd*>(&m_dayPanel),
                      static_cast<CWnd*>(&m_weekPanel), static_cast<CWnd*>(&m_monthPanel),
                      static_cast<CWnd*>(&m_yearPanel), static_cast<CWnd*>(&m_toDoPanel)}) {
    panel->ShowWindow(SW_HIDE);
  }
  RECT client;
  GetClientRect(&client);
  // A minimized window has no useful client size. The WM_SIZE that comes when it is restored runs
  // the layout then.
  if (!IsIconic()) LayOut(client.right, client.bottom);

  void* prefs = GetDataPrefsPtr();
  int function = ReadPrefs(prefs, screen_prefs::kActiveFunction);
  uint16_t view = ReadPrefs(prefs, screen_prefs::kScheduleView);
  int split = kNoSplit;
  int percent = 50;
  SplitOf(function, &split, &percent);
  switch (function) {
    case kInitialFunction:
      BroadcastToPanel(&m_initialPanel, kInitialViewCommand);
      // A sender that passes 1 as lParam gets the panel's content updated without the panel being
      // shown or given the focus.
      if (lParam != 1) {
        m_initialPanel.ShowWindow(SW_SHOW);
        m_initialPanel.View().SetFocus();
      }
      break;
    case kScheduleFunction: {
      CWnd* panel = PanelOfScheduleView(view);
      BroadcastToPanel(panel, ScheduleViewCommand(view));
      panel->ShowWindow(SW_SHOW);
      panel->SetFocus();
      if (split == kToDoSplit) ShowToDoScreen();
      break;
    }
    case kToDoFunction:
      if (split == kDaySplit) {
        // Beside another function the day panel can show just the day (0) or the planner (5), so a
        // different stored view is reset. With the week view (1) stored, 0 is written and the day
        // view is shown.
        if (view != 5) WritePrefs(prefs, screen_prefs::kScheduleView, 0);
        ShowDayScreen(view == 5 ? 5 : 0);
      }
      ShowToDoScreen();
      m_toDoPanel.SetFocus();
      break;
    case kAddressFunction:
    case kMemoFunction:
      if (split == kDaySplit) {
        if (view != 5) WritePrefs(prefs, screen_prefs::kScheduleView, 0);
        ShowDayScreen(view == 5 ? 5 : 0);
      }
      if (split == kToDoSplit) ShowToDoScreen();
      break;
    default: break;
  }
  // Read again because the split cases above may have reset it: the old value 1 would make the
  // hidden week panel the current one instead of the day panel.
  view = ReadPrefs(prefs, screen_prefs::kScheduleView);
  m_currentPanel = function == kInitialFunction ? static_cast<CWnd*>(&m_initialPanel) : PanelOfScheduleView(view);
  m_currentPanel->GetClientRect(&client);
  // Posted instead of sent, so the panel arranges its children at its present size after this
  // switch is finished.
  m_currentPanel->PostMessage(WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  SyncPrinterDefaults();
}

void CMainWnd::OnReload() {
  // The holiday tables are read before the screens are rebuilt, so the view commands that follow
  // work with the new data.
  SchedApp().m_holidays.LoadRules();
  SchedApp().m_holidays.LoadYearRecords();
  OnViewChange();
}

void CMainWnd::OnFileOpen() {
  // The modeless windows showed the data file that is closed.
  if (::IsWindow(m_stampWindow.m_hWnd)) m_stampWindow.DestroyWindow();
  if (::IsWindow(m_repeatList.m_hWnd)) m_repeatList.DestroyWindow();
  CloseSearchResults();
  // Undo copies hold records of the previous data file and must not be put back into the new one.
  SchedApp().FreeBuffers();
  // The date chosen in the old file is dropped too. No view command is sent from here; the screens
  // are rebuilt when one arrives.
  SchedApp().SetCurrentDate(Today());
  SchedApp().m_holidays.LoadRules();
  SchedApp().m_holidays.LoadYearRecords();
}

void CMainWnd::OnFileNew() {
  // The holiday table builds the year records and default rules a new data file lacks.
  OnFileOpen();
}

void CMainWnd::OnKeyDown(UINT, UINT, UINT) {
  // A key that reaches the frame itself moves the focus into the screen.
  int function = ReadPrefs(GetDataPrefsPtr(), screen_prefs::kActiveFunction);
  // With the address or memo function active the focus stays where it is, as the main screen is
  // not one of these panels.
  if (function == kInitialFunction) {
    m_initialPanel.View().SetFocus();
  } else if (function == kScheduleFunction && m_currentPanel != nullptr) {
    m_currentPanel->SetFocus();
  } else if (function == kToDoFunction) {
    m_toDoPanel.SetFocus();
  }
}

// Some of these commands, such as kJumpCommand, have no ON_COMMAND entry in the map, and the
// framework normally greys a menu item for which it finds no handler.
void CMainWnd::OnUpdateAlwaysEnabled(CCmdUI* ui) { ui->Enable(TRUE); }
