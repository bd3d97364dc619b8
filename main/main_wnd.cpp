/*
 * Sets up the main frame and routes its messages. The constructor copies the title and protocol
 * from the application preferences, finds out whether the map program can be used and picks the
 * background and trash clip. PreCreateWindow then gives the window its own class and its stored
 * position, and the message map leads commands, control messages and module requests to the
 * handlers. The preferences may be absent at each of these steps, and defaults then apply. String
 * resources are read during construction, so the resource library has to be set before a frame is
 * made.
 */
#include "main/main_wnd.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "main/area_dlg.h"
#include "main/dialogs/jump_dlg.h"
#include "main/dialogs/server_connect_dlg.h"
#include "main/command_ids.h"
#include "main/date_time_thread.h"
#include "main/module_messages.h"
#include "main/resource_ids.h"
#include "platform/base/registry.h"
#include "platform/base/native_path.h"
#include "platform/base/shell_execute.h"

#include <sys/stat.h>

// CMainApp sets this after the shell command has created the frame, so it is still null while the
// frame is being constructed and created. The destructor clears it again.
CMainWnd* g_mainFrame = nullptr;

namespace {

// The program-wide title used as the caption of the frame's messages.
char appTitle[sizeof AppPrefs::productName + 1] = "VRN2000";

// The map program's own link, which its commands open.
constexpr char kMapProgramLink[] = "mf://mapfan/map/pos";
// The smallest size, in pixels, to which the user can drag the frame, borders included.
constexpr int kMinTrackWidth = 700;
constexpr int kMinTrackHeight = 480;

}  // namespace

// Dynamic creation lets the document template make the frame from its runtime class. In the map
// below, a range entry passes the command id to its handler and a plain ON_COMMAND does not.
// Single ids such as ID_VIEW_DAY are therefore written as ranges where one handler serves several
// commands. When two entries match, the first one wins. The numeric ranges have gaps: 32823 to
// 32840 and 32842 go to OnScheduleCommand, but 32841 is in neither, so check the neighbouring ids
// before widening a range.
IMPLEMENT_DYNCREATE(CMainWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainWnd, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_GETMINMAXINFO()
  ON_WM_TIMER()
  ON_WM_CTLCOLOR()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_QUERYENDSESSION()
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
  ON_WM_INITMENUPOPUP()
  ON_WM_KEYDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_RBUTTONDOWN()
  ON_WM_SETCURSOR()

  // Screens and views.
  ON_COMMAND(ID_VIEW_INITIAL, OnViewInitial)
  ON_COMMAND(ID_VIEW_SCHEDULE, OnViewSchedule)
  ON_COMMAND(ID_VIEW_TODO, OnViewToDo)
  ON_COMMAND(ID_VIEW_ADDRESS, OnViewAddress)
  ON_COMMAND(ID_VIEW_MEMO, OnViewMemo)
  ON_COMMAND_RANGE(ID_VIEW_DAY, ID_VIEW_DAY, OnScheduleSubView)
  ON_COMMAND_RANGE(ID_VIEW_DAY_PLAN, ID_VIEW_YEAR_CALENDAR, OnScheduleSubView)
  ON_COMMAND_RANGE(ID_VIEW_TODO_CURRENT, ID_VIEW_TODO_CURRENT, OnToDoSubView)
  ON_COMMAND_RANGE(ID_VIEW_TODO_ALL, ID_VIEW_TODO_OVERDUE, OnToDoSubView)
  ON_COMMAND(ID_APP_EXIT_FRAME, OnExit)
  ON_COMMAND(ID_VIEW_FRAMELESS, OnToggleFrameless)
  ON_UPDATE_COMMAND_UI(ID_VIEW_FRAMELESS, OnUpdateToggleFrameless)
  ON_COMMAND(ID_CLOCK, OnClockButton)
  ON_COMMAND(ID_VISIT_WEB_SITE, OnVisitWebSite)
  ON_COMMAND_RANGE(ID_PAGE_PREVIOUS, ID_PAGE_NEXT, OnPageSideBar)
  ON_COMMAND(ID_FILE_NEW_DATA, OnFileNew)
  ON_COMMAND(ID_FILE_OPEN_DATA, OnFileOpen)
  ON_COMMAND(ID_FILE_SAVE_DATA, OnFileSave)
  ON_COMMAND(ID_FILE_SAVE_DATA_AS, OnFileSaveAs)
  ON_COMMAND_RANGE(ID_FILE_RECENT_FIRST, ID_FILE_RECENT_LAST, OnRecentFile)
  ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_RECENT_FIRST, ID_FILE_RECENT_LAST, OnUpdateRecentFile)
  ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_NEW_DATA, ID_FILE_SAVE_DATA_AS, OnUpdateDataFileCommand)
  ON_UPDATE_COMMAND_UI(ID_VIEW_ADDRESS, OnUpdateAddressView)
  ON_UPDATE_COMMAND_UI(ID_VIEW_MEMO, OnUpdateMemoView)
  ON_UPDATE_COMMAND_UI(37003, OnUpdateMemoView)
  ON_UPDATE_COMMAND_UI(ID_VIEW_SCHEDULE, OnUpdateScheduleView)
  ON_UPDATE_COMMAND_UI(ID_VIEW_TODO, OnUpdateScheduleView)
  ON_UPDATE_COMMAND_UI(ID_VIEW_DAY, OnUpdateScheduleView)
  ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_DAY_PLAN, ID_VIEW_TODO_OVERDUE, OnUpdateScheduleView)
  ON_UPDATE_COMMAND_UI(ID_VIEW_TODO_CURRENT, OnUpdateScheduleView)
  ON_COMMAND_RANGE(ID_VIEW_COMPANY, ID_VIEW_PERSONAL, OnDataKind)
  ON_COMMAND_RANGE(ID_VIEW_GROUP, ID_VIEW_GROUP, OnDataKind)
  ON_COMMAND_RANGE(ID_VIEW_SHOP, ID_VIEW_SHOP, OnDataKind)
  ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_COMPANY, ID_VIEW_PERSONAL, OnUpdateDataKind)
  ON_UPDATE_COMMAND_UI(ID_VIEW_GROUP, OnUpdateDataKind)
  ON_UPDATE_COMMAND_UI(ID_VIEW_SHOP, OnUpdateDataKind)
  ON_COMMAND(ID_VIEW_SECRET, OnToggleSecret)
  ON_UPDATE_COMMAND_UI(ID_VIEW_SECRET, OnUpdateSecret)
  ON_COMMAND_RANGE(ID_VIEW_SPLIT_NONE, ID_VIEW_SPLIT_MEMO, OnSplitScreen)
  ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_SPLIT_NONE, ID_VIEW_SPLIT_MEMO, OnUpdateSplitScreen)

  // The frame's own menu commands.
  ON_COMMAND(ID_FILE_IMPORT, OnImport)
  ON_COMMAND(ID_FILE_EXPORT, OnExport)
  ON_COMMAND(ID_FILE_DUPLICATE_CHECK, OnDuplicateCheck)
  ON_COMMAND(ID_FILE_READ_SETTINGS, OnReadSettingsFile)
  ON_COMMAND(ID_FILE_WRITE_SETTINGS, OnWriteSettingsFile)
  ON_COMMAND(ID_FILE_PASSWORD, OnPasswordSettings)
  ON_COMMAND(ID_FILE_PREFERENCES, OnPreferences)
  ON_COMMAND(ID_FILE_USER_INFORMATION, OnUserInformation)
  ON_COMMAND(ID_NETWORK_SETTINGS, OnNetworkSettings)
  ON_COMMAND(ID_SERVER_CONNECT, OnServerConnect)
  ON_COMMAND(ID_IMPORT_HOLIDAY_DATA, OnImportHolidayData)
  ON_COMMAND(ID_EDIT_PASTE_DESK_MEMO, OnPasteToDeskMemo)
  ON_COMMAND(ID_SEND_DESK_MAIL, OnSendDeskMail)
  ON_COMMAND(ID_TOOL_SYNC_CLEAR, OnSyncClear)
  ON_COMMAND(ID_TOOL_SYNC_DELETE, OnSyncDelete)
  ON_COMMAND(ID_TOOL_SYNC_DUP_CHECK, OnSyncDupCheck)
  ON_UPDATE_COMMAND_UI(ID_IMPORT_HOLIDAY_DATA, OnUpdateImportHolidayData)
  ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_IMPORT, ID_FILE_EXPORT, OnUpdateDataFileCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_PASSWORD, ID_FILE_PREFERENCES, OnUpdateDataFileCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_READ_SETTINGS, ID_FILE_WRITE_SETTINGS, OnUpdateDataFileCommand)
  ON_COMMAND_RANGE(ID_CARD_READ_FIRST, ID_CARD_READ_LAST, OnCardLibraryRead)
  ON_COMMAND_RANGE(ID_CARD_WRITE_FIRST, ID_CARD_WRITE_LAST, OnCardLibraryWrite)
  ON_UPDATE_COMMAND_UI_RANGE(ID_CARD_READ_FIRST, ID_CARD_READ_LAST, OnUpdateDataFileCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_CARD_WRITE_FIRST, ID_CARD_WRITE_LAST, OnUpdateDataFileCommand)
  ON_COMMAND_RANGE(ID_RUN_PROC_FIRST, ID_RUN_PROC_LAST, OnRunProcedure)
  ON_UPDATE_COMMAND_UI_RANGE(ID_RUN_PROC_FIRST, ID_RUN_PROC_LAST, OnUpdateFunctionCommand)
  ON_COMMAND(ID_FILE_CARD_READ, OnCardRead)
  ON_COMMAND(ID_FILE_CARD_WRITE, OnCardWrite)
  ON_UPDATE_COMMAND_UI(ID_FILE_CARD_READ, OnUpdateCardRead)
  ON_UPDATE_COMMAND_UI(ID_FILE_CARD_WRITE, OnUpdateCardWrite)
  ON_COMMAND_RANGE(ID_ON_DEMAND_FIRST, ID_ON_DEMAND_LAST, OnToolModule)
  ON_UPDATE_COMMAND_UI_RANGE(ID_ON_DEMAND_FIRST, ID_ON_DEMAND_LAST, OnUpdateFunctionCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_PROGRAM_FIRST, ID_PROGRAM_LAST, OnUpdateFunctionCommand)
  ON_COMMAND(ID_TOOL_PROGRAM, OnProgramType5)
  ON_UPDATE_COMMAND_UI(ID_TOOL_PROGRAM, OnUpdateProgramType5)
  ON_COMMAND(ID_TOOL_ON_DEMAND, OnToolType6)
  ON_UPDATE_COMMAND_UI(ID_TOOL_ON_DEMAND, OnUpdateToolType6)
  ON_COMMAND(ID_TOOL_COMMUNICATION, OnCommunication)
  ON_UPDATE_COMMAND_UI(ID_TOOL_COMMUNICATION, OnUpdateCommunication)
  ON_UPDATE_COMMAND_UI(ID_FILE_DUPLICATE_CHECK, OnUpdateDataFileCommand)
  ON_UPDATE_COMMAND_UI(ID_FILE_USER_INFORMATION, OnUpdateDataFileCommand)
  ON_COMMAND(ID_VIEW_JUMP, OnJump)
  ON_COMMAND(ID_TOOL_CONVERT, OnConvertUnits)
  ON_COMMAND(ID_HELP_VERSION, OnVersionInformation)
  ON_COMMAND(ID_HELP_CONTENTS_FRAME, OnHelpContents)
  ON_COMMAND(ID_HELP_SEARCH_FRAME, OnHelpSearch)
  ON_COMMAND(ID_HELP_CONTEXT_FRAME, OnContextHelp)
  ON_COMMAND(ID_TOOL_NEW_DATA, OnNewEntry)
  ON_COMMAND(ID_TOOL_UPDATE_DATA, OnEditEntry)
  ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_NEW_DATA, ID_TOOL_UPDATE_DATA, OnUpdateEntryCommand)
  ON_COMMAND_RANGE(ID_PAPER_SETUP, ID_PAPER_SETUP, OnPrintSetup)
  ON_COMMAND_RANGE(ID_TOOL_PRINT, ID_TOOL_PRINT, OnPrintSetup)
  ON_COMMAND_RANGE(AFX_ID_PREVIEW_CLOSE, AFX_ID_PREVIEW_CLOSE, OnPrintSetup)
  ON_UPDATE_COMMAND_UI(ID_PAPER_SETUP, OnUpdatePrintCommand)
  ON_UPDATE_COMMAND_UI(ID_TOOL_PRINT, OnUpdatePrintCommand)
  ON_COMMAND(ID_PRINTER_SETUP, OnPrinterSetup)
  ON_COMMAND(ID_GROUP_ENTRY, OnGroupEntry)
  ON_COMMAND(ID_GROUP_SELECT, OnGroupSelect)
  ON_COMMAND(ID_GROUP_PASSWORD, OnGroupPassword)
  ON_COMMAND(ID_START_SERVER_BLINK, OnStartServerBlink)
  ON_COMMAND(ID_STOP_SERVER_BLINK, OnStopServerBlink)
  ON_COMMAND(ID_TOOL_QUICK_MEMO, OnQuickMemo)
  ON_UPDATE_COMMAND_UI(ID_TOOL_QUICK_MEMO, OnUpdateMemoView)
  ON_COMMAND_RANGE(ID_NAVIGATE_FIRST, ID_NAVIGATE_LAST, OnNavigate)
  ON_COMMAND(ID_CLOSE_ON_DEMAND, OnToolClosed)
  ON_COMMAND(ID_CLOSE_COMMUNICATION, OnCommunicationClosed)

  // Commands the modules carry out.
  ON_COMMAND_RANGE(32814, 32820, OnFocusedModuleCommand)
  ON_COMMAND_RANGE(ID_TOOL_SEARCH, ID_TOOL_SEARCH, OnFocusedModuleCommand)
  ON_COMMAND_RANGE(32934, 32934, OnFocusedModuleCommand)
  ON_COMMAND_RANGE(ID_TOOL_REPLACE, ID_TOOL_REPLACE, OnFocusedModuleCommand)
  ON_COMMAND_RANGE(32823, 32840, OnScheduleCommand)
  ON_COMMAND_RANGE(32842, 32842, OnScheduleCommand)
  ON_COMMAND_RANGE(32844, 32850, OnScheduleCommand)
  ON_COMMAND_RANGE(32893, 32902, OnScheduleCommand)
  ON_COMMAND_RANGE(32904, 32909, OnScheduleCommand)
  ON_COMMAND_RANGE(32943, 32943, OnScheduleCommand)
  ON_COMMAND_RANGE(32965, 32965, OnScheduleCommand)
  ON_COMMAND_RANGE(32970, 32973, OnScheduleCommand)
  ON_COMMAND_RANGE(33001, 33002, OnScheduleCommand)
  ON_COMMAND_RANGE(33004, 33015, OnScheduleCommand)
  ON_COMMAND_RANGE(33020, 33022, OnScheduleCommand)
  ON_COMMAND_RANGE(32853, 32855, OnAddressCommand)
  ON_COMMAND_RANGE(32857, 32859, OnAddressCommand)
  ON_COMMAND_RANGE(32862, 32888, OnAddressCommand)
  ON_COMMAND_RANGE(32938, 32938, OnAddressCommand)
  ON_COMMAND_RANGE(32940, 32940, OnAddressCommand)
  ON_COMMAND_RANGE(32944, 32946, OnAddressCommand)
  ON_COMMAND_RANGE(32964, 32964, OnAddressCommand)
  ON_COMMAND_RANGE(32966, 32966, OnAddressCommand)
  ON_COMMAND_RANGE(33017, 33019, OnAddressCommand)
  ON_COMMAND_RANGE(33024, 33026, OnAddressCommand)
  ON_COMMAND_RANGE(33028, 33029, OnAddressCommand)
  ON_COMMAND_RANGE(ID_ADDRESS_CARD_EDIT, ID_ADDRESS_LIST_EDIT, OnAddressCommand)
  ON_COMMAND_RANGE(32910, 32932, OnMemoCommand)
  ON_COMMAND_RANGE(32967, 32967, OnMemoCommand)
  ON_COMMAND_RANGE(37003, 37003, OnMemoCommand)
  ON_COMMAND(ID_ADDRESS_CLEAR_EXTRACT, OnClearExtract)
  ON_COMMAND(ID_SCHEDULE_STAMPS, OnScheduleStamps)
  ON_COMMAND_RANGE(ID_TOOL_DIAL, ID_TOOL_DIAL, OnAddressCommunication)
  ON_COMMAND_RANGE(ID_ADDRESS_SEND_MAIL, ID_ADDRESS_SEND_MAIL, OnAddressCommunication)
  ON_COMMAND(ID_MEMO_SEND_MAIL, OnMemoSendMail)
  ON_COMMAND(ID_TOOL_MAIL, OnSendMailButton)
  ON_COMMAND_RANGE(ID_PARTNER_NEW_ENTRY, ID_PARTNER_CHANGE_ENTRY, OnPartnerEntry)
  ON_COMMAND_RANGE(ID_PROGRAM_FIRST, ID_PROGRAM_LAST, OnOutsideProgram)

  // Requests of the modules.
  ON_MESSAGE(WM_MAIN_TRASHHITTEST, OnTrashHitTest)
  ON_MESSAGE(WM_MAIN_TRASHED, OnTrashed)
  ON_MESSAGE(WM_MODULE_SHOWRECORD, OnShowRecord)
  ON_MESSAGE(WM_MODULE_EDITLINK, OnEditLink)
  ON_MESSAGE(WM_MAIN_CONFIRMGROUP, OnConfirmGroup)
  ON_MESSAGE(WM_MODULE_FINDBYNAME, OnFindByName)
  ON_MESSAGE(WM_MAIN_GETPRINTERDEFAULTS, OnGetPrinterDefaults)
  ON_MESSAGE(WM_MAIN_SET3DLOOK, OnSet3dLook)
  ON_MESSAGE(WM_MODULE_GETLINKSOURCE, OnGetLinkSource)
  ON_MESSAGE(WM_MAIN_UPDATEALARM, OnUpdateAlarm)
  ON_MESSAGE(WM_MAIN_GETSERVERID, OnGetServerId)
  ON_MESSAGE(WM_MAIN_SERVERCONNECTED, OnServerConnect)
  ON_MESSAGE(WM_HOTSYNC_QUERYFILE, OnHotSyncQueryFile)
  ON_MESSAGE(WM_HOTSYNC_RESULT, OnHotSyncResult)
  ON_MESSAGE(WM_MAIN_MAILDATA, OnMailReceived)
  ON_MESSAGE(WM_MODULE_SELECTRECORD, OnSelectRecord)
  ON_MESSAGE(WM_MODULE_GETDATEKEY, OnGetDateKey)
  ON_MESSAGE(WM_MAIN_RESERVED_40E, OnIgnoredMessage)
  ON_MESSAGE(WM_MAIN_RESERVED_5F4, OnIgnoredMessage)
  ON_MESSAGE(WM_MAIN_RESERVED_5F7, OnIgnoredMessage)
  ON_MESSAGE(WM_MODULE_SCHEDULE_411, OnScheduleRelay)
  ON_MESSAGE(WM_MODULE_RECORDCHANGED, OnRecordChanged)
  ON_MESSAGE(WM_MAIN_PAINTCLOCK, OnPaintClock)
  ON_MESSAGE(WM_MAIN_SERVERPROGRESS, OnServerProgress)
  ON_MESSAGE(WM_MAIN_CHECKINSTALL, OnCheckInstall)
  ON_MESSAGE(WM_MAIN_GETACTIVEFUNCTION, OnGetActiveFunction)
  ON_MESSAGE(WM_MODULE_GETSENDDATA, OnGetSendData)
  ON_MESSAGE(WM_MODULE_SENDRANGEDATA, OnSendRangeData)
  ON_MESSAGE(WM_MAIN_CONVERTWIDTH, OnConvertWidth)
  ON_MESSAGE(WM_MAIN_SETEDITTARGET, OnSetEditTarget)
  ON_MESSAGE(WM_MAIN_SETMODULEWINDOW, OnSetModuleWindow)
  ON_MESSAGE(WM_ADRS_GETSENDER, OnAdrsGetSender)
  ON_MESSAGE(WM_ADRS_SHOWIMAGE, OnAdrsShowImage)
  ON_MESSAGE(WM_WINDOWPOSCHANGING, OnWindowPosChanging)
  ON_MESSAGE(WM_PALETTECHANGED, OnPaletteChanged)
  ON_MESSAGE(WM_QUERYNEWPALETTE, OnQueryNewPalette)
  ON_COMMAND(ID_RELOAD_SCHEDULE, OnReloadSchedule)
  ON_COMMAND(ID_RELOAD_HOLIDAYS, OnReloadSchedule)
  ON_COMMAND(ID_RELOAD_ADDRESS, OnReloadAddress)
  ON_COMMAND(ID_RELOAD_MEMO, OnReloadMemo)
  ON_COMMAND(ID_RELOAD_MEMO_AGAIN, OnReloadMemo)
END_MESSAGE_MAP()

CMainWnd::CMainWnd() {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (app != nullptr) {
    // The whole field is copied, with or without a terminator. appTitle is one byte longer and its
    // last byte is never written, so the title ends even when the name fills the field.
    std::memcpy(appTitle, app->productName, sizeof app->productName);
    m_networkProtocol = app->protocol;
  }
  // Whether the map program is installed decides the address book's map link.
  CString key;
  // The registry key's name is itself a string resource; the program's path is the unnamed default
  // value of that key.
  key.LoadString(IDS_MAP_PROGRAM_KEY);
  char path[MAX_PATH] = {};
  HKEY opened;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened) == ERROR_SUCCESS) {
    DWORD type = 0;
    // A registry string may be stored without its terminator. Offering one byte less than the
    // buffer, 259 of 260, keeps the last zero in place.
    DWORD bytes = sizeof path - 1;
    if (RegQueryValueExA(opened, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(path), &bytes) != ERROR_SUCCESS) {
      // After a failed query, for instance a value too long for the buffer, the contents cannot be
      // relied on, so the path counts as empty.
      path[0] = '\0';
    }
    RegCloseKey(opened);
  }
  // The map program is reached through its own link scheme, which this platform's opener
  // refuses: with such a program the address book uses the web map, whose https links it opens.
  struct stat status;
  // All three must hold: a path is registered, something exists at that path, and the opener
  // accepts the link scheme. An empty path ends the test before the file system is asked.
  m_mapProgramExists = path[0] != '\0' && stat(NativePath(path).c_str(), &status) == 0 &&
                       IsOpenableLink(kMapProgramLink);
  if (!m_mapProgramExists && app != nullptr && app->mapLinkChoice == 0) {
    // Choice 0 becomes 1 in the preferences block in memory, so whoever reads that block later
    // sees the changed value. Another choice is kept, and nothing is changed when the map program
    // can be used.
    const_cast<AppPrefs*>(app)->mapLinkChoice = 1;
  }
  // Comes last but depends on nothing above; it reads the preferences again for itself.
  ChooseDesign();
}

CMainWnd::~CMainWnd() {
  // The dialog's window may already have been closed while the object remains, hence the test of
  // the handle.
  if (m_jumpDialog != nullptr && ::IsWindow(m_jumpDialog->m_hWnd)) m_jumpDialog->DestroyWindow();
  for (int i = 0; i < m_moduleCount; ++i) {
    // A library is freed here when its entry names a file. For an entry without a file name the
    // handle is just cleared, so whoever fills m_modules must set the name for a library this
    // frame has to free.
    if (m_modules[i].file[0] != '\0' && m_modules[i].library != 0) FreeLibrary(m_modules[i].library);
    m_modules[i].library = 0;
  }
  // A frame that is not the current one leaves the pointer alone.
  if (g_mainFrame == this) g_mainFrame = nullptr;
}

// Returns the shared buffer itself: "VRN2000" until a frame is constructed with preferences
// present, the product name afterwards. Callers must not free it, and it stays valid for the whole
// run.
const char* CMainWnd::GetAppTitle() { return appTitle; }

BOOL CMainWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  // The name is kept in a member because cs.lpszClass points to it after this method has returned,
  // when the window is created.
  GetAppWndCalssName(kMainProgram, 0, m_className);
  WNDCLASSA existing;
  // The first call copies the class chosen by the base, window procedure included, and registers
  // it under the program's own name with the frame's icon. A later call finds the class and skips
  // this, which is why the base has to run first to fill in cs.lpszClass.
  if (!GetClassInfoA(AfxGetInstanceHandle(), m_className, &existing)) {
    WNDCLASSA frameClass;
    if (GetClassInfoA(AfxGetInstanceHandle(), cs.lpszClass, &frameClass)) {
      frameClass.lpszClassName = m_className;
      frameClass.hIcon = AfxGetApp() != nullptr ? AfxGetApp()->LoadIcon(IDI_FRAME) : 0;
      RegisterClassA(&frameClass);
    }
  }
  cs.lpszClass = m_className;
  // Without this the framework would add the document's title to the caption.
  cs.style &= ~FWS_ADDTOTITLE;
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr) return TRUE;
  // The stored rectangle is still applied below when the frame starts maximized.
  if (app->maximized != 0) cs.style |= WS_MAXIMIZE;
  RECT stored = {app->windowRect[0], app->windowRect[1],
                 app->windowRect[2], app->windowRect[3]};
  // Catches swapped edges as well as a rectangle of zeros; the default position and size then
  // stay.
  bool empty = stored.right <= stored.left || stored.bottom <= stored.top;
  // The test looks at the top left corner alone. On a screen 1920 wide a left edge of 1919 passes,
  // while 1920 or -8 does not, and then the stored size is ignored along with the position.
  bool onScreen = stored.left >= 0 && stored.top >= 0 && stored.left < GetSystemMetrics(SM_CXSCREEN) &&
                  stored.top < GetSystemMetrics(SM_CYSCREEN);
  if (!empty && onScreen) {
    cs.x = stored.left;
    cs.y = stored.top;
    // Edges become a size here: {100, 50, 900, 650} gives 800 by 600 at 100, 50.
    cs.cx = stored.right - stored.left;
    cs.cy = stored.bottom - stored.top;
  }
  return TRUE;
}

void CMainWnd::OnGetMinMaxInfo(MINMAXINFO* info) {
  // Default handling goes first, so the minimum set afterwards stands whatever it writes.
  Default();
  info->ptMinTrackSize = {kMinTrackWidth, kMinTrackHeight};
}

// Default() passes on the message being handled with its original parameters, so the device
// context is not needed here.
BOOL CMainWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }

HBRUSH CMainWnd::OnCtlColor(CDC*, CWnd* control, UINT) {
  // The paging buttons and the trash can stand on the frame's picture.
  if (control != nullptr && (control->m_hWnd == m_toolButtons[16].m_hWnd || control->m_hWnd == m_toolButtons[17].m_hWnd ||
                             control->m_hWnd == m_animation.m_hWnd)) {
    // With the null brush the control's background is not filled and the picture behind it remains
    // visible. It is a stock object, so nobody has to delete it.
    return HBRUSH(GetStockObject(NULL_BRUSH));
  }
  return HBRUSH(Default());
}

void CMainWnd::ChooseDesign() {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  int design = app != nullptr ? app->frameType : 0;
  char list[64] = {};
  // The text is cut at 63 characters, so a longer list would lose its last ids. If the string
  // cannot be loaded, the list stays empty.
  LoadStringA(AfxGetResourceHandle(), IDS_BACKGROUNDS, list, sizeof list);
  // The ids are one per line; an index past the list takes the first.
  std::vector<UINT> ids;
  for (const char* p = list; *p != '\0';) {
    // The number ends at the line break, and a break at the very end adds no entry. Blank lines
    // must be avoided, because strtoul skips them as white space: "101\n\n102" would give 101,
    // 102, 102 and shift the designs that follow.
    ids.push_back(UINT(std::strtoul(p, nullptr, 10)));
    const char* end = std::strchr(p, '\n');
    if (end == nullptr) break;
    p = end + 1;
  }
  // With the ids 101, 102 and 103, design 1 takes 102 and design 7 takes 101. An empty list gives
  // IDB_BACKGROUND.
  m_backgroundId = ids.empty() ? IDB_BACKGROUND : design < int(ids.size()) ? ids[size_t(design)] : ids.front();
  // The clip depends on the design number and not on the list: designs 1 to 3 take the three ids
  // after IDA_TRASH, so these must stay consecutive in the resources. Design 0 and those from 4 up
  // use IDA_TRASH itself.
  m_clipId = design >= 1 && design <= 3 ? IDA_TRASH + UINT(design) : IDA_TRASH;
}
