// The file commands of the frame: New, Open, Save and Save As, the question before a changed
// file is given up, and their progress display.
#include <cstring>
#include <string>

#include "data/core/data_extensions.h"
#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/update_times.h"
#include "main/command_ids.h"
#include "main/data_file_errors.h"
#include "main/main_wnd.h"
#include "platform/base/tick_count.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/recent_documents.h"

using namespace data_file;

namespace {

constexpr UINT kFileChangedMessage = 0x0439;  // to on-demand modules: another data file is current
constexpr char kDataFileFilter[] = "VRN2000ﾃﾞｰﾀﾌｧｲﾙ(*.VR4)\0*.VR4\0";
constexpr WPARAM kAnnounceFile = 0xFFFF;

// The file name of a path, without its folder.
std::string FileTitleOf(const std::string& path) {
  size_t separator = LastSeparator(path);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace

void CMainWnd::BeginFileProgress(const char* text) {
  m_savedClassBrush = ::SetClassLongA(m_hWnd, GCL_HBRBACKGROUND, LONG(m_grayBrush));
  const RECT& strip = m_progressStrip;
  m_progressButton.Create(text, WS_VISIBLE | WS_DISABLED | BS_OWNERDRAW, strip, this, ID_STATUS_STRIP);
  RECT bar = {180, 2, strip.right - strip.left - 10, strip.bottom - strip.top - 3};
  m_progressBar.Create(WS_VISIBLE, bar, &m_progressButton, 0);
  m_progressButton.UpdateWindow();
}

void CMainWnd::EndFileProgress() {
  if (m_progressBar.m_hWnd != 0) m_progressBar.DestroyWindow();
  if (m_progressButton.m_hWnd != 0) m_progressButton.DestroyWindow();
  RECT client;
  GetClientRect(&client);
  RECT status = {40, client.bottom - 29, 528, client.bottom - 10};
  RedrawWindow(&status, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  ::SetClassLongA(m_hWnd, GCL_HBRBACKGROUND, LONG(m_savedClassBrush));
}

void CMainWnd::TellOnDemandModules() {
  for (int i = 0; i < m_moduleCount; ++i) {
    const ModuleEntry& e = m_modules[i];
    if (e.kind == kOnDemandKind && IsModuleLoaded(e.type) && e.moduleWindow != 0) {
      ::SendMessageA(e.moduleWindow, kFileChangedMessage, 0, 0);
    }
  }
}

void CMainWnd::StoreDataFilePath(const std::string& path) {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr) return;
  size_t separator = LastSeparator(path);
  std::string folder = separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
  std::string title = path.substr(folder.size());
  std::string extension = ExtensionOf(title);
  std::string name = extension.empty() ? title : title.substr(0, title.size() - extension.size() - 1);
  char* storedFolder = app->dataFolder;
  std::memset(storedFolder, 0, sizeof app->dataFolder);
  std::strncpy(storedFolder, folder.c_str(), sizeof app->dataFolder - 1);
  char* storedName = app->dataFileName;
  std::memset(storedName, 0, sizeof app->dataFileName);
  // Room behind the name for the extension that SetDataExt keeps there.
  std::strncpy(storedName, name.c_str(), sizeof app->dataFileName - 5);
  SetExtension(extension.size() == 3 ? extension : std::string(kCurrentExtension));
  SetFileExtension(m_extension);
  SetDataExt(storedName, m_extension);
}

void CMainWnd::OnFileNew() {
  if (!SaveModified()) return;
  CWaitCursor wait;
  CloseJumpDialog();
  // The server's session belongs to the file that closes.
  LogOutAtEnd();
  NotifyAlarmProgram(0, FALSE);
  CloseDataFile();
  BeginFileProgress("新規ﾌｧｲﾙをｵｰﾌﾟﾝ中...");
  if (auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr())) app->dataFileName[0] = '\0';
  m_dataFileUsable = TRUE;
  SetExtension(kCurrentExtension);
  ResetFileExtension();
  OpenNewDataFile(m_progressBar.m_hWnd, 0, 100);
  AnnounceDataFile();
  TellOnDemandModules();
  PostCurrentViewCommand();
  m_lastAutoSave = m_lastSync = GetTickCount();
  EndFileProgress();
}

void CMainWnd::OnFileOpen() {
  if (!SaveModified()) return;
  char folder[MAX_PATH] = {};
  GetSaveFolder(folder);
  char chosen[MAX_PATH] = {};
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = m_hWnd;
  dialog.lpstrFilter = kDataFileFilter;
  dialog.lpstrFile = chosen;
  dialog.nMaxFile = sizeof chosen;
  dialog.lpstrInitialDir = folder[0] != '\0' ? folder : nullptr;
  dialog.lpstrDefExt = kCurrentExtension;
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameA(&dialog)) return;
  UpdateWindow();
  RunTimerStep();
  StoreDataFilePath(chosen);
  OpenChosenFile();
}

void CMainWnd::OpenChosenFile() {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr) return;
  LogOutAtEnd();
  SetFocus();
  CWaitCursor wait;
  CloseJumpDialog();
  NotifyAlarmProgram(0, FALSE);
  CloseDataFile();
  std::string name = app->dataFileName;
  std::string activity = name + "." + m_extension + "をｵｰﾌﾟﾝ中...";
  BeginFileProgress(activity.c_str());
  std::string path = DataFilePath();
  m_dataFileUsable = TRUE;
  SetFileExtension(m_extension);
  HWND progress = m_progressBar.m_hWnd;
  int result = OpenDataFile(kAllTypes, path.c_str(), 1, progress, 0, 100);
  bool opened = result != 0 && result != -1;
  if (result == -1) {
    // An older format that was not converted: a new file takes its place without a word.
    OpenNewDataFile(progress, 0, 100);
  } else if (result == 0) {
    int32_t error = GetFileError();
    if (error == kNoError || error == kFileNotFound || error == kMissingDataFile || error == kNotADataFile) {
      RemoveRecentFile(path.c_str());
    }
    ShowOpenError(error, name.c_str(), m_extension, m_hWnd);
    wait.Restore();
    if (m_dataFileUsable) OpenNewDataFile(progress, 0, 100);
  }
  if (!opened) {
    app->dataFileName[0] = '\0';
    SetExtension(kCurrentExtension);
  } else {
    SHAddToRecentDocs(SHARD_PATHA, path.c_str());
    NotifyAlarmProgram(kAnnounceFile, TRUE);
  }
  ResetFileExtension();
  AnnounceDataFile();
  TellOnDemandModules();
  m_sideBarFirst = 1;
  BuildSideBar();
  LayoutSideBar();
  PostCurrentViewCommand();
  m_lastAutoSave = m_lastSync = GetTickCount();
  EndFileProgress();
  // The opened file's own server, when it asks to log in to it.
  if (opened) LogInAtStart();
  AddRecentFile();
}

void CMainWnd::ShowSaveError(int32_t error, const std::string& path, const CString& general) {
  CString text;
  switch (error) {
    case kWriteProtected:
      text = "ディスクがロックされています。\n保存を行う場合は、書き込み禁止を解除するか、”名前を付けて保存...”を用いて、"
             "他のディスクに保存してください。";
      break;
    case kDriveNotReady:
      text.Format("%cドライブにアクセスできません。\n%cドライブを確認してください。", path[0], path[0]);
      break;
    case kDiskFull:
    case kDiskFullHost:
    case kDiskFullEngine:
    case kDiskFullLargeObjects:
      text = "ディスクに十分な空き容量がありません。\n不必要なファイルを削除してディスク容量を確保した後に実行してください。";
      break;
    default: text = general; break;
  }
  ErrorBox(m_hWnd, text);
}

void CMainWnd::OnFileSave() {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (!m_dataFileUsable || app == nullptr) return;
  // An older or foreign file, or one without a name, gets its name and the current format
  // through Save As.
  if (std::strcmp(m_extension, kCurrentExtension) != 0 || app->dataFileName[0] == '\0') {
    OnFileSaveAs();
    return;
  }
  m_saveFailed = FALSE;
  CWaitCursor wait;
  SendCommandToWindowModules(ID_FILE_SAVE_DATA);
  std::string name = app->dataFileName;
  std::string activity = name + "." + m_extension + "をｾｰﾌﾞ中...";
  BeginFileProgress(activity.c_str());
  SetFileExtension(m_extension);
  std::string path = DataFilePath();
  if (!SaveDBFile(kAllTypes, path.c_str(), m_progressBar.m_hWnd, 0, 100)) {
    m_saveFailed = TRUE;
    int32_t error = GetFileError();
    CString general;
    general.Format("%s.%sのデータファイルの書き込み中にエラーが発生しました。(内部ｺｰﾄﾞ=%d)", name.c_str(), m_extension,
                   int(error));
    ShowSaveError(error, path, general);
  }
  ResetFileExtension();
  m_lastAutoSave = m_lastSync = GetTickCount();
  EndFileProgress();
  AddRecentFile();
}

void CMainWnd::OnFileSaveAs() {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (!m_dataFileUsable || app == nullptr) return;
  bool otherFormat = std::strcmp(m_extension, kCurrentExtension) != 0;
  m_saveAsBusy = TRUE;
  m_saveFailed = FALSE;
  char folder[MAX_PATH] = {};
  GetSaveFolder(folder);
  char chosen[MAX_PATH] = {};
  // The current name is proposed only for a file of another format, which is saved anew.
  if (otherFormat) std::memcpy(chosen, app->dataFileName, strnlen(app->dataFileName, sizeof chosen - 1));
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = m_hWnd;
  dialog.lpstrFilter = kDataFileFilter;
  dialog.lpstrFile = chosen;
  dialog.nMaxFile = sizeof chosen;
  dialog.lpstrInitialDir = folder;
  dialog.lpstrTitle = "名前を付けて保存";
  dialog.lpstrDefExt = kCurrentExtension;
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  BOOL chosenOk = GetSaveFileNameA(&dialog);
  m_saveAsBusy = FALSE;
  if (!chosenOk) {
    // A cancel changes nothing: the file keeps its format and its changes, and a closing
    // frame stays open.
    m_saveFailed = TRUE;
    return;
  }
  UpdateWindow();
  RunTimerStep();
  CWaitCursor wait;
  SendCommandToWindowModules(ID_FILE_SAVE_DATA_AS);
  std::string path = chosen;
  std::string title = FileTitleOf(path);
  std::string activity = title + "をｾｰﾌﾞ中...";
  BeginFileProgress(activity.c_str());
  // The library writes the current format whatever the file was read from; it reads what the
  // save carries over from the file as it was opened, so it keeps that file's extension.
  SetFileExtension(m_extension);
  if (SaveDBFile(kAllTypes, path.c_str(), m_progressBar.m_hWnd, 0, 100)) {
    std::string saved = path;
    std::string extension = ExtensionOf(FileTitleOf(saved));
    if (!extension.empty()) saved.resize(saved.size() - extension.size() - 1);
    StoreDataFilePath(saved + "." + kCurrentExtension);
    SHAddToRecentDocs(SHARD_PATHA, DataFilePath().c_str());
    CString text = CString(GetAppTitle()) + " - " + app->dataFileName + "." + m_extension;
    SetWindowText(text);
    NotifyAlarmProgram(kAnnounceFile, FALSE);
  } else {
    m_saveFailed = TRUE;
    int32_t error = GetFileError();
    CString general;
    general.Format("%sのデータファイルの書き込み中にエラーが発生しました。(内部ｺｰﾄﾞ=%d)", title.c_str(), int(error));
    ShowSaveError(error, path, general);
  }
  ResetFileExtension();
  m_lastAutoSave = m_lastSync = GetTickCount();
  EndFileProgress();
  AddRecentFile();
}

BOOL CMainWnd::SaveModified() {
  SendCommandToWindowModules(ID_FILE_SAVE_DATA);
  if (!GetFileDirty(kAllTypes)) return TRUE;
  switch (MessageBoxA(m_hWnd, "保存しますか？", GetAppTitle(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
      return FALSE;
    case IDYES:
      OnFileSave();
      return !GetFileDirty(kAllTypes) && !m_saveFailed;
    default:
      return TRUE;
  }
}
