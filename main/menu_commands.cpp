// The menu, toolbar and accelerator commands that the frame carries out itself: import and
// export, the settings dialogs, help, the new- and edit-entry buttons, print set-up, the group
// commands, the quick memo and the side navigation buttons.

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/dialogs/convert_dlg.h"
#include "main/dialogs/jump_dlg.h"
#include "main/dialogs/network_dlg.h"
#include "main/dialogs/server_connect_dlg.h"
#include "main/dialogs/password_dlg.h"
#include "main/dialogs/prefs_dlg.h"
#include "main/dialogs/user_info_dlg.h"
#include "main/dialogs/version_info_dlg.h"
#include "main/main_app.h"
#include "main/main_wnd.h"
#include "main/module_messages.h"
#include "main/resource_ids.h"
#include "platform/base/modules.h"
#include "platform/afx/cprintdialog.h"
#include "platform/ui/animate_control.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

constexpr char kImportExportLibrary[] = "vrnimexp.dll";
constexpr char kGroupDialogLibrary[] = "vrnnetdl.dll";

// What FileImportExport does for the frame's commands.
constexpr int kImportOtherFormats = 1;
constexpr int kExportOtherFormats = 2;
constexpr int kDuplicateCheck = 3;
constexpr int kReadSettingsFile = 4;
constexpr int kWriteSettingsFile = 5;

// Context help topics by active function.
constexpr ULONG_PTR kHelpTopics[] = {9300, 9310, 9320, 9330, 9340};

using FileImportExportProc = UINT (*)(HWND owner, int type, LPARAM argument);
using GroupDialogProc = int (*)(HWND owner);

// The new-entry and edit commands of each function, by screen.
constexpr UINT kNewEntryCommands[] = {0, ID_SCHEDULE_NEW, ID_TODO_NEW, ID_ADDRESS_NEW, ID_MEMO_NEW};
constexpr UINT kEditEntryCommands[] = {0, ID_SCHEDULE_CHANGE, ID_TODO_CHANGE, ID_ADDRESS_CHANGE, ID_MEMO_CHANGE};

// The commands of the side navigation buttons 37603 to 37606 by what the screen shows.
struct NavigationCommands {
  UINT commands[4];
};
// The four commands form two pairs, and the second pair of each schedule row is the first pair of
// the next. The year row has no row after it and repeats its own pair.
constexpr NavigationCommands kDayNavigation = {{32826, 32830, 32827, 32831}};
constexpr NavigationCommands kWeekNavigation = {{32827, 32831, 32828, 32832}};
constexpr NavigationCommands kMonthNavigation = {{32828, 32832, 32829, 32833}};
constexpr NavigationCommands kYearNavigation = {{32829, 32833, 32829, 32833}};
constexpr NavigationCommands kAddressNavigation = {{40100, 40101, 32870, 32868}};
constexpr NavigationCommands kMemoNavigation = {{32912, 32913, 32914, 32915}};

// An export of a library that a command needs, loaded by name for the command and let go
// after it; the user is told which file is missing when it cannot be loaded.
class LibraryExport {
 public:
  // On failure As() gives null and the user has already been told, so callers only test the
  // pointer and leave quietly. The same message appears when the library loads but has no export
  // of that name.
  LibraryExport(HWND owner, const char* library, const char* name) : module_(LoadLibraryA(library)) {
    procedure_ = module_ != 0 ? GetProcAddress(module_, name) : nullptr;
    if (procedure_ != nullptr) return;
    CString text = CString(library) + "のﾛｰﾄﾞに失敗しました。";
    MessageBoxA(owner, text, CMainWnd::GetAppTitle(), MB_OK | MB_ICONEXCLAMATION);
  }
  // Lets go of the one reference taken by the constructor. A pointer obtained through As() may be
  // called only while this object lives, because the library's code can be unmapped here.
  ~LibraryExport() {
    if (module_ != 0) FreeLibrary(module_);
  }
  // A copy would free the same reference a second time.
  LibraryExport(const LibraryExport&) = delete;
  LibraryExport& operator=(const LibraryExport&) = delete;

  template <class Proc>
  Proc As() const {
    // The cast is unchecked: Proc must match the export's real signature and calling convention.
    return reinterpret_cast<Proc>(procedure_);
  }

 private:
  HMODULE module_;
  FARPROC procedure_;
};

}  // namespace

// Returns the library's own answer, or 0 when the export could not be obtained. Callers therefore
// cannot tell a failed load from an answer of 0, and need not, since the constructor of
// LibraryExport has shown the message.
UINT CMainWnd::RunImportExport(int type) {
  LibraryExport library(m_hWnd, kImportExportLibrary, "FileImportExport");
  auto run = library.As<FileImportExportProc>();
  return run != nullptr ? run(m_hWnd, type, 0) : 0;
}

void CMainWnd::OnImport() {
  UINT flags = RunImportExport(kImportOtherFormats);
  // The answer is passed on as the flags of the reload; 0 means there is nothing to reload.
  if (flags != 0) ReloadWithProgress("", flags);
}

void CMainWnd::OnExport() {
  // The modules' pending edits go into the data file first.
  SendCommandToWindowModules(ID_FILE_SAVE_DATA);
  RunImportExport(kExportOtherFormats);
}

void CMainWnd::OnDuplicateCheck() { RunImportExport(kDuplicateCheck); }
void CMainWnd::OnReadSettingsFile() { RunImportExport(kReadSettingsFile); }
void CMainWnd::OnWriteSettingsFile() { RunImportExport(kWriteSettingsFile); }

void CMainWnd::OnPasswordSettings() {
  CPasswordDlg dialog(this);
  dialog.DoModal();
}

void CMainWnd::OnPreferences() {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  // The frame type is copied before the dialog runs, because the dialog may change the preferences
  // it is read from. The pointer is fetched anew afterwards for the comparison.
  uint16_t design = app != nullptr ? app->frameType : 0;
  CPrefsDlg dialog(this);
  if (dialog.DoModal() != IDOK) return;
  // The address book's image windows show what the preferences say now.
  SendToModule(kAddressModule, m_hWnd, WM_ADRS_IMAGE_RECORDCHANGED, 0, 0);
  app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  // A change of design reloads pictures and repaints everything, so it is done only when the frame
  // type really differs.
  if (app != nullptr && app->frameType != design) ChangeDesign();
}

void CMainWnd::ChangeDesign() {
  // Must come first: the resource handle, the background id and the clip id are all read after it.
  ChooseDesign();
  HMODULE resources = AfxGetResourceHandle();
  // The old bitmap is released before the new one is attached, as Attach would replace the handle
  // without freeing it.
  m_background.DeleteObject();
  m_background.Attach(::LoadBitmapA(resources, MAKEINTRESOURCEA(int(m_backgroundId))));
  // ACM_OPEN with a null name closes the clip that is playing, so that it draws nothing while the
  // frame is repainted.
  m_animation.SendMessage(ACM_OPEN, 0, 0);
  // The trash can's clip stands on the frame's picture: the new picture is painted first.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  m_animation.SendMessage(ACM_OPEN, WPARAM(resources), LPARAM(MAKEINTRESOURCEA(int(m_clipId))));
  m_animation.Invalidate();
  // The modules with windows of their own draw them in the new design.
  for (int i = 0; i < m_moduleCount; ++i) {
    const ModuleEntry& e = m_modules[i];
    // Only on-demand modules that are loaded now are told; this loop loads none.
    if (e.kind != kOnDemandKind || !IsModuleLoaded(e.type)) continue;
    SendToModule(e.type, m_hWnd, WM_COMMAND, ID_ON_DEMAND_DESIGN, 0);
    SendToModule(e.type, m_hWnd, WM_PAINT, 0, 0);
  }
  // The communication module has its own design command and is handled apart. Its button is
  // repainted as well, if the button's window exists.
  if (!IsModuleLoaded(kCommunicationModule)) return;
  SendToModule(kCommunicationModule, m_hWnd, WM_COMMAND, ID_COMMUNICATION_DESIGN, 0);
  SendToModule(kCommunicationModule, m_hWnd, WM_PAINT, 0, 0);
  if (CFuncButton* button = GetModuleButton(kCommunicationModule); button != nullptr && button->m_hWnd != 0) {
    button->Invalidate();
  }
}

void CMainWnd::OnUserInformation() {
  CUserInfoDlg dialog(this);
  dialog.DoModal();
}

void CMainWnd::OnConvertUnits() {
  CConvertDlg dialog(this);
  dialog.DoModal();
}

void CMainWnd::OnNetworkSettings() {
  CNetworkDlg dialog(this);
  // The dialog has to know the connected server before DoModal opens its window.
  dialog.m_connectedServer = m_connectedServer;
  dialog.DoModal();
}

void CMainWnd::OnServerConnect() {
  // Made on first use and kept by the frame, unlike the dialogs above, which end with their
  // command. A later call shows the same object again with whatever state it holds.
  if (m_serverConnectDialog == nullptr) m_serverConnectDialog = std::make_unique<CServerConnectDlg>(this);
  m_serverConnectDialog->DoModal();
}

void CMainWnd::OnJump() {
  // One jump dialog for the frame's life; its window comes and goes.
  if (m_jumpDialog == nullptr) m_jumpDialog = std::make_unique<CJumpDlg>();
  m_jumpDialog->Open(this);
}

void CMainWnd::CloseJumpDialog() {
  // Destroys only the window. The object stays, so OnJump can open it again, and the test makes a
  // call with no open window harmless.
  if (m_jumpDialog != nullptr && ::IsWindow(m_jumpDialog->m_hWnd)) m_jumpDialog->DestroyWindow();
}

void CMainWnd::OnVersionInformation() { CVersionInfoDlg::Show(AfxGetResourceHandle()); }

void CMainWnd::ShowHelp(UINT command, ULONG_PTR data) {
  // The help file's path belongs to CMainApp, so with any other application object, or none, no
  // help is shown.
  auto* app = dynamic_cast<CMainApp*>(AfxGetApp());
  if (app == nullptr) return;
  ::WinHelp(m_hWnd, app->m_helpFilePath.c_str(), command, data);
}

void CMainWnd::OnHelpContents() { ShowHelp(HELP_CONTENTS, 0); }
void CMainWnd::OnHelpSearch() { ShowHelp(HELP_FINDER, 0); }
// The screen number picks the topic, the initial screen included: 0 gives 9300 and 4 gives 9340. A
// new screen needs a place in the table.
void CMainWnd::OnContextHelp() { ShowHelp(HELP_CONTEXT, kHelpTopics[CurrentScreen()]); }

void CMainWnd::OnNewEntry() {
  // The command is posted, not sent, so it runs from the message queue after this handler has
  // returned.
  if (Screen screen = CurrentScreen(); screen != kInitialScreen) PostMessage(WM_COMMAND, kNewEntryCommands[screen]);
}

void CMainWnd::OnEditEntry() {
  if (Screen screen = CurrentScreen(); screen != kInitialScreen) PostMessage(WM_COMMAND, kEditEntryCommands[screen]);
}

void CMainWnd::OnUpdateEntryCommand(CCmdUI* ui) { ui->Enable(CurrentScreen() != kInitialScreen); }

// Only the answer counts here; the filled structure is dropped. TakeProgramsPrinter is the variant
// that keeps it.
BOOL CMainWnd::HasDefaultPrinter() const {
  PRINTDLGA defaults{};
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->GetPrinterDeviceDefaults(&defaults);
}

// Carries the command id through unchanged, so one handler can serve several print commands.
// Without a printer the user gets a message and no module is asked.
void CMainWnd::OnPrintSetup(UINT id) {
  if (!HasDefaultPrinter()) {
    CString text;
    CString caption;
    text.LoadString(IDS_NO_PRINTER);
    caption.LoadString(IDS_NO_PRINTER_CAPTION);
    MessageBoxA(m_hWnd, text, caption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  switch (CurrentScreen()) {
    case kScheduleScreen:
    // The to-do screen prints through the schedule module, as both share its library.
    case kToDoScreen: SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, id, 0); break;
    case kAddressScreen: SendToModule(kAddressModule, m_hWnd, WM_COMMAND, id, 0); break;
    case kMemoScreen: SendToModule(kMemoModule, m_hWnd, WM_COMMAND, id, 0); break;
    default: break;
  }
}

void CMainWnd::OnUpdatePrintCommand(CCmdUI* ui) { ui->Enable(HasDefaultPrinter()); }

// Refreshes m_printDialog from the application's current printer. It is filled anew on each call,
// so a printer chosen in the meantime is picked up.
BOOL CMainWnd::TakeProgramsPrinter() {
  CWinApp* app = AfxGetApp();
  m_printDialog.lStructSize = sizeof m_printDialog;
  m_printDialog.hwndOwner = m_hWnd;
  return app != nullptr && app->GetPrinterDeviceDefaults(&m_printDialog);
}

LRESULT CMainWnd::OnGetPrinterDefaults(WPARAM, LPARAM) {
  // The caller gets a pointer to the frame's own structure, not a copy: it is valid while the
  // frame lives and its contents change with the next call. Zero means no default printer.
  return TakeProgramsPrinter() ? reinterpret_cast<LRESULT>(&m_printDialog) : 0;
}

void CMainWnd::OnPrinterSetup() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  // TRUE asks for the set-up dialog instead of the print dialog.
  CPrintDialog dialog(TRUE);
  if (app->DoPrintDialog(&dialog) != IDOK) return;
  // Runs before the address book is told, so that m_printDialog already holds the new choice. A
  // cancelled dialog leaves both untouched.
  TakeProgramsPrinter();
  SendToModule(kAddressModule, m_hWnd, WM_COMMAND, ID_PRINTER_SETUP, 0);
}

void CMainWnd::OnGroupEntry() {
  LibraryExport library(m_hWnd, kGroupDialogLibrary, "NetDlgGrpEntry");
  auto entry = library.As<GroupDialogProc>();
  // An answer of 0 ends the command without touching the modules' views.
  if (entry == nullptr || entry(m_hWnd) == 0) return;
  CWaitCursor wait;
  SendCommandToWindowModules(ID_VIEW_GROUP);
}

void CMainWnd::OnGroupSelect() {
  // A non-zero lParam: the group was chosen elsewhere already.
  const MSG* current = GetCurrentMessage();
  // With a zero lParam, as a menu command has, the selection dialog is shown, and an answer of 0
  // stops the command. The library is let go at the end of this block, before the modules switch
  // to the group view.
  if (current == nullptr || current->lParam == 0) {
    LibraryExport library(m_hWnd, kGroupDialogLibrary, "NetDlgGrpSelect");
    auto select = library.As<GroupDialogProc>();
    if (select == nullptr || select(m_hWnd) == 0) return;
  }
  CWaitCursor wait;
  SendCommandToWindowModules(ID_VIEW_GROUP);
  NotifyAlarmProgram(kAlarmGroupTable, FALSE);
}

void CMainWnd::OnGroupPassword() {
  LibraryExport library(m_hWnd, kGroupDialogLibrary, "NetDlgGrpPassword");
  if (auto unlock = library.As<GroupDialogProc>(); unlock != nullptr) unlock(m_hWnd);
}

void CMainWnd::OnQuickMemo() {
  const MSG* current = GetCurrentMessage();
  if (current != nullptr && current->lParam != 0) {
    // Asked from elsewhere: run it from the frame's own queue.
    PostMessage(WM_COMMAND, ID_TOOL_QUICK_MEMO, 0);
    return;
  }
  // The memo module may not be loaded yet. SendToModule would then do nothing and answer 0, so it
  // is loaded first.
  if (LoadModule(kMemoModule, 0)) SendToModule(kMemoModule, m_hWnd, WM_COMMAND, ID_TOOL_QUICK_MEMO, 0);
}

// The four buttons keep their ids and change their meaning with the screen. The id must lie within
// the four from ID_NAVIGATE_FIRST, as it is used as an index without a test.
void CMainWnd::OnNavigate(UINT id) {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  const NavigationCommands* navigation = nullptr;
  int module = 0;
  switch (CurrentScreen()) {
    case kScheduleScreen: {
      module = kScheduleModule;
      // Without data preferences the view counts as 0, the day view. Views that share a row differ
      // only in display, not in the commands sent; an unknown view sends nothing.
      switch (data != nullptr ? data->scheduleView : 0) {
        case 0:
        case 5: navigation = &kDayNavigation; break;
        case 1:
        case 6: navigation = &kWeekNavigation; break;
        case 2: navigation = &kMonthNavigation; break;
        case 3:
        case 4: navigation = &kYearNavigation; break;
        default: return;
      }
      break;
    }
    case kAddressScreen: module = kAddressModule; navigation = &kAddressNavigation; break;
    case kMemoScreen: module = kMemoModule; navigation = &kMemoNavigation; break;
    default: return;  // the to-do screen and the initial screen have no navigation
  }
  // In a week view, ID_NAVIGATE_FIRST + 2 gives index 2 and so sends 32828.
  SendToModule(module, m_hWnd, WM_COMMAND, navigation->commands[id - ID_NAVIGATE_FIRST], 0);
}

