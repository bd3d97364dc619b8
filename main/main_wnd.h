// CMainWnd: the main program's frame window. It shows no screen of its own: a toolbar of
// owner-drawn buttons along the top, a side bar of function buttons on the right, a clock, a
// status strip along the bottom and a drawn background surround the module area, in which the
// loaded window module shows its screen. The frame hosts the modules (its module table), routes
// commands, keys and private messages to them, and fits its menu bar to what is installed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "main/func_button.h"
#include "main/module_entry.h"
#include "platform/afx/afx.h"

struct FunctionDefRecord;
struct CPrintPreviewState;
class CAreaDlg;
class CJumpDlg;
class CServerConnectDlg;
class CDupCheckDlg;
class CDateTimeThread;
class CSplashDlg;

// A server report that a worker thread hands to the frame's thread (WM_APP + 2).
inline constexpr UINT WM_MAIN_SERVERPROGRESS = 0x8002;

// What NotifyAlarmProgram sends for a change of the data kinds shown: the group table.
inline constexpr WPARAM kAlarmGroupTable = 0xFF;

// The screens of the frame, as the data-file preferences keep the current one.
enum Screen : uint16_t {
  kInitialScreen = 0,
  kScheduleScreen = 1,
  kToDoScreen = 2,
  kAddressScreen = 3,
  kMemoScreen = 4,
};

// One item of the side bar: a function button, or a view of the current function.
struct SideBarItem {
  UINT command;
  std::string caption;  // code page 932
  std::string tip;
};

class CMainWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMainWnd)

 public:
  CMainWnd();
  ~CMainWnd() override;

  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // While the print preview is on, the frame's layout, painting and timers rest
  // (frame_preview.cpp).
  void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) override;
  BOOL IsPreviewMode() const { return m_previewMode; }

  // Modules read the data file again (kReloadSchedule ... kReloadMemo of `flags`, in that
  // order) while the status strip shows the caption and their progress (frame_requests.cpp).
  void ReloadWithProgress(const char* caption, UINT flags);

  // The module table (module_host.cpp, module_loading.cpp).
  int FindModuleEntry(int type, BOOL skipUnavailable) const;
  BOOL IsModuleVisible(int type) const;
  BOOL IsModuleLoaded(int type) const;
  BOOL IsModuleKind(int type, int kind) const;
  // Loads the module of a type: 1 when it is loaded (or needs no loading), 0 when it cannot
  // be. Mode 2 binds CardWrite of a card library.
  int LoadModule(int type, int mode);
  void UnloadModule(int type);
  // 0 when the module is not loaded.
  LRESULT SendToModule(int type, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void CloseOnDemandModule(int type);
  HMODULE GetModuleInstance(int type) const;
  FARPROC GetModuleProc(int type) const;
  CFuncButton* GetModuleButton(int type) const;
  void SetModuleWindow(int type, HWND window);
  void* GetModuleUserData(int type) const;
  void SetModuleUserData(int type, void* data);
  int GetEntryType(int index) const;
  int FindModuleByKey(int id, int kind) const;
  BOOL HasModuleFlag(int id, BOOL skipUnavailable) const;
  int FindModuleByCommand(UINT command) const;
  int GetCardFlag(UINT command) const;
  BOOL GetModuleMenuText(int type, CString& text, BOOL skipUnavailable) const;
  BOOL GetCommandMenuText(UINT command, CString& text) const;
  // Starts the program of an entry of kind 0; FALSE (after telling the user) when its file is
  // not there or cannot be started.
  BOOL RunProgram(int type);
  // Replaces a program name by the full path registered for it under "App Paths" when that
  // file exists.
  static BOOL FindAppPath(char* file, size_t size);
  BOOL AddFunctionButton(CFuncButton* button, const char* caption, BOOL disabled, UINT command,
                         const FunctionDefRecord* record);
  int ModuleCount() const { return m_moduleCount; }
  const ModuleEntry& Module(int index) const { return m_modules[index]; }

  // Layout (frame_layout.cpp).
  void LayoutToolbar(int width, BOOL repaint);
  void BuildSideBar();
  void LayoutSideBar();
  // The items BuildSideBar would show from the first one, and how many there are in all.
  std::vector<SideBarItem> SideBarItems() const;
  int SideBarVisibleSlots() const { return m_sideBarVisible; }
  int SideBarFilledSlots() const { return m_sideBarFilled; }
  int SideBarFirstItem() const { return m_sideBarFirst; }
  int SideBarItemCount() const { return m_sideBarItems; }

  // Menus (menu_build.cpp).
  int BuildMenu(UINT resourceId, CMenu* menu);
  void SwitchMenu(UINT resourceId);
  UINT MenuResourceId() const { return m_menuId; }

  // The screen shown now, and whether a data file is open and usable.
  Screen CurrentScreen() const;
  BOOL IsDataFileUsable() const { return m_dataFileUsable; }
  BOOL IsFrameless() const { return m_frameless; }
  // Whether the clock shows its colon now: the clock thread blinks it.
  BOOL ClockColonShown() const { return m_clockColon; }
  // The clock's thread while it runs (null when it could not be started).
  CDateTimeThread* ClockThread() const { return m_clockThread; }
  // The program-wide title, the caption of the frame's messages.
  static const char* GetAppTitle();

  // The user's answer to the session's end: FALSE keeps it running.
  BOOL OnQueryEndSession();
  // The alarm program learns the tables and the data file (alarm_link.cpp): the result of the
  // last block sent, 0 when there is no alarm window or no named data file.
  LRESULT NotifyAlarmProgram(WPARAM flags, BOOL opening);

  // The group server (server_progress.cpp): the progress callback the data library reports
  // through, the automatic log-in at start and the log-out at the end.
  static void ServerProgressCallback(int code, void* dialog);
  void LogInAtStart();
  void LogOutAtEnd();
  // The connected server's name; empty while not connected.
  const std::string& ConnectedServer() const { return m_connectedServer; }

  // Data files (data_file.cpp, file_commands.cpp, recent_files.cpp).
  BOOL SaveModified();
  void OnFileNew();
  void OnFileOpen();
  void OnFileSave();
  void OnFileSaveAs();
  // Opens recent file 1 to 4 (commands 32981 to 32984).
  void OnRecentFile(UINT id);
  // Whether a save failed or Save As was cancelled since the last save began.
  BOOL SaveFailed() const { return m_saveFailed; }
  // The tick of the last auto-save; tests move it back so that the interval has passed.
  void SetLastAutoSave(DWORD tick) { m_lastAutoSave = tick; }
  // The extension of the current data file ("VR4" for the current format).
  const char* DataFileExtension() const { return m_extension; }
  // The path of the current data file (code page 932), from the application preferences.
  std::string DataFilePath() const;
  // The command forwarded to the address book while that call runs (0 otherwise).
  UINT ForwardedAddressCommand() const { return m_forwardedAddressCommand; }

 protected:
  int OnCreate(LPCREATESTRUCTA create);
  void OnSize(UINT kind, int cx, int cy);
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* dc);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnTimer(UINT_PTR id);
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
  void OnClose();
  void OnDestroy();
  void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
  void OnInitMenuPopup(HMENU menu, UINT index, BOOL systemMenu);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);

  // View commands (view_commands.cpp).
  void OnViewInitial();
  void OnViewSchedule();
  void OnViewToDo();
  void OnViewAddress();
  void OnViewMemo();
  void OnScheduleSubView(UINT id);
  void OnToDoSubView(UINT id);
  void OnExit();
  void OnToggleFrameless();
  void OnUpdateToggleFrameless(CCmdUI* ui);
  void OnClockButton();
  void OnVisitWebSite();
  void OnPageSideBar(UINT id);
  void OnUpdateDataFileCommand(CCmdUI* ui);
  void OnUpdateAddressView(CCmdUI* ui);
  void OnUpdateMemoView(CCmdUI* ui);
  void OnUpdateScheduleView(CCmdUI* ui);

  // Forwarding (command_forwarding.cpp).
  void OnFocusedModuleCommand(UINT id);
  void OnScheduleCommand(UINT id);
  void OnAddressCommand(UINT id);
  void OnMemoCommand(UINT id);
  void OnClearExtract();
  void OnScheduleStamps();
  void OnAddressCommunication(UINT id);
  void OnMemoSendMail();
  void OnSendMailButton();
  void OnPartnerEntry(UINT id);
  void OnUpdateRecentFile(CCmdUI* ui);

  // Private messages of the modules (private_messages.cpp).
  LRESULT OnTrashHitTest(WPARAM wParam, LPARAM lParam);
  LRESULT OnTrashed(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
  LRESULT OnEditLink(WPARAM wParam, LPARAM lParam);
  LRESULT OnConfirmGroup(WPARAM wParam, LPARAM lParam);
  LRESULT OnFindByName(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetPrinterDefaults(WPARAM wParam, LPARAM lParam);
  LRESULT OnSet3dLook(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetLinkSource(WPARAM wParam, LPARAM lParam);
  LRESULT OnUpdateAlarm(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetServerId(WPARAM wParam, LPARAM lParam);
  LRESULT OnSelectRecord(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetDateKey(WPARAM wParam, LPARAM lParam);
  LRESULT OnIgnoredMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnScheduleRelay(WPARAM wParam, LPARAM lParam);
  LRESULT OnRecordChanged(WPARAM wParam, LPARAM lParam);
  // The clock thread's repaint of the clock button (frame_paint.cpp).
  LRESULT OnPaintClock(WPARAM colon, LPARAM);
  // A server report of a worker thread, handled on the frame's thread.
  LRESULT OnServerProgress(WPARAM code, LPARAM dialog);

  // What the modules ask of the frame (frame_requests.cpp).
  LRESULT OnCheckInstall(WPARAM module, LPARAM lParam);
  LRESULT OnGetActiveFunction(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetSendData(WPARAM wParam, LPARAM lParam);
  LRESULT OnSendRangeData(WPARAM wParam, LPARAM lParam);
  LRESULT OnConvertWidth(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetEditTarget(WPARAM state, LPARAM edit);
  LRESULT OnSetModuleWindow(WPARAM wParam, LPARAM window);
  LRESULT OnAdrsGetSender(WPARAM wParam, LPARAM lParam);
  LRESULT OnAdrsShowImage(WPARAM wParam, LPARAM lParam);
  LRESULT OnWindowPosChanging(WPARAM wParam, LPARAM position);
  LRESULT OnPaletteChanged(WPARAM changer, LPARAM lParam);
  LRESULT OnQueryNewPalette(WPARAM wParam, LPARAM lParam);
  void OnReloadSchedule();
  void OnReloadAddress();
  void OnReloadMemo();

  // The frame's own menu commands (menu_commands.cpp).
  void OnImport();
  void OnExport();
  void OnDuplicateCheck();
  void OnReadSettingsFile();
  void OnWriteSettingsFile();
  void OnPasswordSettings();
  void OnPreferences();
  void OnUserInformation();
  void OnNetworkSettings();
  void OnServerConnect();
  // A group server's holidays taken in (holiday_import.cpp).
  void OnImportHolidayData();
  // Desk memos and desk mail through the alarm program.
  void OnPasteToDeskMemo();
  void OnSendDeskMail();
  void OnUpdateImportHolidayData(CCmdUI* ui);
  void OnJump();
  void OnConvertUnits();
  void OnVersionInformation();
  void OnHelpContents();
  void OnHelpSearch();
  void OnContextHelp();
  void OnNewEntry();
  void OnEditEntry();
  void OnUpdateEntryCommand(CCmdUI* ui);
  void OnPrintSetup(UINT id);
  void OnUpdatePrintCommand(CCmdUI* ui);
  void OnPrinterSetup();
  void OnGroupEntry();
  void OnGroupSelect();
  void OnGroupPassword();
  void OnQuickMemo();
  void OnNavigate(UINT id);

  // The View menu's switches (display_switches.cpp).
  void OnDataKind(UINT id);
  void OnUpdateDataKind(CCmdUI* ui);
  void OnToggleSecret();
  void OnUpdateSecret(CCmdUI* ui);
  void OnSplitScreen(UINT id);
  void OnUpdateSplitScreen(CCmdUI* ui);

  DECLARE_MESSAGE_MAP()

 private:
  friend class CItemPainter;

  // The data file at start-up and its bookkeeping (data_file.cpp).
  void OpenStartupFile();
  void AnnounceDataFile();
  // Prints the data file's path (or that it is new) on the standard output.
  void ReportDataFile() const;
  void SetExtension(const std::string& extension);
  int CreateDataFile(SHORT type, const char* name, HWND progress, int from, int to);
  int OpenDataFile(SHORT type, const char* path, SHORT mode, HWND progress, int from, int to);
  // A data file that could not be made or opened for lack of disk space leaves no module usable.
  void CheckFullDisk(const char* name);
  void CloseDataFile();
  void OpenNewDataFile(HWND progress, int from, int to);
  void ShowOpenError(int32_t error, const char* name, const char* extension, HWND owner);
  void AddRecentFile();
  void RemoveRecentFile(const char* path);
  // Open for the Open command and the recent files, once the chosen file's folder, name and
  // extension are stored.
  void OpenChosenFile();
  // Stores a chosen path as the current data file's folder, name and extension.
  void StoreDataFilePath(const std::string& path);
  // The windows of the loaded on-demand modules learn that another data file is current.
  void TellOnDemandModules();
  // The messages of a failed save; `general` is the text when no particular cause is known.
  void ShowSaveError(int32_t error, const std::string& path, const CString& general);
  // The progress display of the file commands: an activity text and a bar in the status strip.
  void BeginFileProgress(const char* text);
  void EndFileProgress();
  // Closes the modeless jump dialog when it is open: it shows the file that is given up.
  void CloseJumpDialog();
  // The clock timer's step, run once after a file dialog has kept the frame from its timer.
  void RunTimerStep();

  // Creation (frame_create.cpp).
  void CreateFrameControls();
  void CreateModuleTable();
  void ShowStartupProgress();
  void EndStartupProgress();
  void RunFirstView();
  // Keeps a picture of the first screen shown where VRN_SNAPSHOT_DIR names a folder.
  void KeepFirstScreen();
  // Leaves the file VRN_FIRST_PAINT_FILE names after the first painting, for the benchmark.
  void MarkFirstPaint();
  // The background bitmap and animation clip of the design in the preferences.
  void ChooseDesign();
  // Stores the placement's normal rectangle into the application preferences.
  void StoreWindowRectangle();

  // The start-up picture or effect while the frame is made, and the exit effect
  // (startup_effect.cpp): the library stays loaded and the deadline is in ticks.
  void StartStartupEffect(HMODULE* library, DWORD* deadline);
  // Lets the effect's animation run between steps of the creation (effect sets 2 and 3).
  void AdvanceStartupEffect() const;
  void EndStartupEffect(HMODULE library, DWORD deadline);
  void PlayExitEffect();

  // The module of the window with the focus, else of the screen (0: none).
  int FocusedModuleType() const;
  // The view command of a screen, and whether its module can be used.
  static UINT ViewCommandOf(Screen screen);
  BOOL IsScreenUsable(Screen screen) const;
  // The view command of the current screen, falling back to the initial screen.
  void PostCurrentViewCommand();
  // What a view command of a module screen does after its module is loaded.
  void ShowModuleScreen(Screen screen);
  UINT SplitMenuFor(Screen screen);
  void SetNavigationButtons(Screen screen);
  void SendViewToModules(Screen screen);
  Screen SplitPartnerOf(Screen screen) const;
  // Sends a message to each loaded module among the schedule, address book and memo pad.
  void SendToWindowModules(UINT message, WPARAM wParam, LPARAM scheduleParam, LPARAM addressParam,
                           LPARAM memoParam);
  void SendCommandToWindowModules(UINT command);
  // The module's data read again from the data file.
  void ReloadModule(int type);
  // Whether the module shows on the screen, as its own screen or as the split partner.
  BOOL IsModuleOnScreen(Screen function) const;
  // Opens a document link with the desktop's opener, or says why it is not opened.
  void OpenDocumentLink(const char* path);

  // Menus (menu_build.cpp).
  void PruneViewMenu(CMenu* view);
  void FillToolsMenu(CMenu* tools);
  void PruneLinkMenus(int type, CMenu* function);
  void PruneLinkTargets(CMenu* link);
  void RemoveCommunicationItems(int type, CMenu* function);

  // Accelerators of the function definitions (pre_translate.cpp).
  BOOL TranslateFunctionAccelerator(const MSG* msg);
  BOOL OfferToModules(MSG* msg);

  void ShowServerIndicator(BOOL shown);
  void ReportServerError(int code);
  // After a log-in (server_connect.cpp): the records made for the server while logged out are
  // offered for registration on it; and the server indicator's blinking during transfers.
  LRESULT OnServerConnect(WPARAM wParam, LPARAM lParam);
  // The PDA link program's questions (hotsync.cpp): -1 when the data file in the block is in
  // use (or the block cannot be read), else 0; and its outcome (2 failed) told to the user.
  LRESULT OnHotSyncQueryFile(WPARAM block, LPARAM);
  LRESULT OnHotSyncResult(WPARAM outcome, LPARAM);
  // The synchronisation information of the PDA links cleared, deleted and checked for
  // duplicates (sync_commands.cpp).
  void OnSyncClear();
  void OnSyncDelete();
  void OnSyncDupCheck();
  // Data received by desk mail (mail_intake.cpp), taken in only when the alarm program of this
  // user's session asks and every item of the mail is sound.
  LRESULT OnMailReceived(WPARAM mailKey, LPARAM);
  // The card and run-procedure libraries of the function definitions (card_libraries.cpp).
  void OnCardLibraryRead(UINT id);
  void OnCardLibraryWrite(UINT id);
  void OnRunProcedure(UINT id);
  // The schedule, address and memo modules store what is being edited.
  void CommitPendingEdits();
  // The fixed card library's commands (fixed_card_library.cpp).
  void OnCardRead();
  void OnCardWrite();
  void OnUpdateCardRead(CCmdUI* ui);
  void OnUpdateCardWrite(CCmdUI* ui);
  // On-demand window modules and the communication module (tool_modules.cpp): an open one is
  // sent `showAgainCommand`, a closed one is loaded and sent WM_CREATE.
  void OpenOnDemandModule(int type, UINT showAgainCommand);
  void CloseCommunicationModule();
  // Whether an entry is usable and its function button enabled.
  BOOL IsFunctionButtonEnabled(int type) const;
  void OnToolModule(UINT id);
  void OnToolType6();
  void OnCommunication();
  void OnToolClosed();
  void OnCommunicationClosed();
  // Enabled as the function button of the command's entry.
  void OnUpdateFunctionCommand(CCmdUI* ui);
  void OnUpdateToolType6(CCmdUI* ui);
  void OnUpdateCommunication(CCmdUI* ui);
  // Outside programs (outside_programs.cpp): a running copy found by the entry's window title
  // (anywhere in a window's text, or at its start) is brought to the front, else it is started.
  void StartOrShowProgram(int type, bool titleAnywhere);
  void OnOutsideProgram(UINT id);
  void OnProgramType5();
  void OnUpdateProgramType5(CCmdUI* ui);
  void OnStartServerBlink();
  void OnStopServerBlink();

  // Frameless mode (frameless.cpp).
  void SetFramelessMode(BOOL on);
  // Clips the frame to its rounded frameless shape at its present size.
  void SetFramelessRegion();
  // The split divider of the current screen (split_divider.cpp).
  BOOL SplitDividerRect(RECT* divider) const;
  RECT ModuleAreaRect() const;
  BOOL IsInModuleArea(POINT point) const;

  // FileImportExport of the import/export library: the reload flags it gives, 0 without it.
  UINT RunImportExport(int type);
  void ShowHelp(UINT command, ULONG_PTR data);
  BOOL HasDefaultPrinter() const;
  // The program's printer into the frame's print-dialog record; FALSE without a printer.
  BOOL TakeProgramsPrinter();
  // The secret unlock dialog's answer: IDCANCEL leaves secret records hidden.
  int RunSecretUnlock();
  // The frame's background and trash can, and the windows of the modules, in the design the
  // preferences name now.
  void ChangeDesign();
  // The view command of the function, so that its screen is built again.
  void ShowFunctionAgain(Screen active);

  // The area of the trash can (the animation control), in client coordinates.
  RECT TrashRect() const;
  BOOL CheckDiskSpace(const char* folder) const;

  ModuleEntry m_modules[kMaxModuleEntries] = {};
  int m_moduleCount = 0;
  int m_onDemandCount = 0;
  int m_cardCount = 0;
  int m_programCount = 0;
  int m_runProcedureCount = 0;
  int m_lastOrdered = 0;

  CFuncButton m_functionButtons[kMaxModuleEntries];
  CFuncButton m_sideButtons[24];
  // The toolbar and navigation buttons, in the order of their table.
  CFuncButton m_toolButtons[22];
  CButton m_clockButton;
  CWnd m_animation;
  CStatic m_connectionIcon;
  CAreaDlg* m_areaDialog = nullptr;
  CSplashDlg* m_splash = nullptr;  // while the frame is made without a start-up effect
  CToolTipCtrl m_toolTip;
  CButton m_progressButton;
  CProgressCtrl m_progressBar;

  int m_sideBarVisible = 24;
  int m_sideBarFilled = 24;
  int m_sideBarItems = 0;
  int m_sideBarFirst = 1;

  CMenu m_menu;
  UINT m_menuId = 0;

  CBitmap m_background;
  HBRUSH m_grayBrush = 0;
  // The frame class's cursor while the frame redraws during long work, and the class brush
  // that a progress display puts back when it ends.
  HCURSOR m_busyCursor = 0;
  DWORD m_savedClassBrush = 0;
  UINT m_backgroundId = 0;
  UINT m_clipId = 0;

  BOOL m_blink = FALSE;
  CDateTimeThread* m_clockThread = nullptr;
  BOOL m_clockColon = TRUE;
  DWORD m_lastAutoSave = 0;
  DWORD m_lastSync = 0;
  BOOL m_dataFileUsable = TRUE;
  BOOL m_saveFailed = FALSE;
  // Set while the Save As dialog is up; auto-save waits for it.
  BOOL m_saveAsBusy = FALSE;
  BOOL m_initialScreen = FALSE;
  BOOL m_firstInitialScreen = TRUE;
  BOOL m_created = FALSE;
  BOOL m_controlsMade = FALSE;  // creation got past the animation control
  BOOL m_frameless = FALSE;
  BOOL m_mapProgramExists = FALSE;
  DWORD m_framedStyle = 0;
  RECT m_framedRect = {};
  RECT m_lastWindowRect = {};
  RECT m_margins = {17, 47, 108, 34};
  RECT m_progressStrip = {};
  char m_extension[4] = "VR4";
  char m_className[64] = {};
  int16_t m_networkProtocol = 0;
  UINT m_forwardedAddressCommand = 0;
  std::string m_connectedServer;
  std::string m_loginServer;  // the server of the log-in that runs
  BOOL m_loginRunning = FALSE;
  // The edit menu of the focused module offers pasting to a desk memo.
  BOOL m_deskMemoPasteOffered = FALSE;
  BOOL m_dividerDragging = FALSE;
  BOOL m_previewMode = FALSE;
  std::unique_ptr<CJumpDlg> m_jumpDialog;
  // Kept for the frame's life, as the server's reports may still arrive for it.
  std::unique_ptr<CServerConnectDlg> m_serverConnectDialog;
  // The open duplicate-check results, which empty this when they go.
  CDupCheckDlg* m_dupCheckDlg = nullptr;
  // The program's printer as the modules ask for it (WM_MAIN_GETPRINTERDEFAULTS).
  PRINTDLGA m_printDialog = {};
  RECT m_dividerFocus = {};
};

// The frame once it exists, for code that runs outside it.
extern CMainWnd* g_mainFrame;
