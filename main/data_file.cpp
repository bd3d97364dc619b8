// The frame's data file: the one it opens or creates at start-up, saving it, the question
// before it is given up, and the recent-file list.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/file_error.h"
#include "data/core/data_extensions.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "main/command_ids.h"
#include "main/main_app.h"
#include "main/main_wnd.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "platform/base/tick_count.h"

namespace {

constexpr char kCurrentExtension[] = "VR4";
constexpr const char* kDataExtensions[] = {"VR4", "VR3", "VRN", "VMC", "VA4", "BK4", "BKD"};
constexpr int kStartupRetries = 300;
constexpr DWORD kRetryMs = 1000;

// File errors of the data library's open and save calls.
constexpr int32_t kNoError = 0;
constexpr int32_t kFileNotFound = 2;
constexpr int32_t kPathNotFound = 3;
constexpr int32_t kMissingDataFile = -604;
constexpr int32_t kWriteProtected = 19;
constexpr int32_t kDriveNotReady = 21;
constexpr int32_t kDiskFull = 112;
constexpr int32_t kDiskFullEngine = -315;
constexpr int32_t kDiskFullHost = 1101;
constexpr int32_t kDiskFullLargeObjects = -225;
constexpr int32_t kNotADataFile = -1;

bool IsDataExtension(const std::string& extension) {
  for (const char* known : kDataExtensions) {
    if (strcasecmp(extension.c_str(), known) == 0) return true;
  }
  return false;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The last separator of a code page 932 path; the second byte of a double-byte character such
// as 予 or 表 is the byte of "\" and is not one.
size_t LastSeparator(const std::string& path) {
  size_t found = std::string::npos;
  for (size_t at = 0; at < path.size(); at += size_t(Cp932CharLength(path.c_str() + at))) {
    if (IsSeparator(path[at])) found = at;
  }
  return found;
}

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void ErrorBox(HWND owner, const CString& text, UINT extra = 0) {
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(owner, text, "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION | extra);
}

}  // namespace

std::string CMainWnd::DataFilePath() const {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr) return {};
  return std::string(app->dataFolder) + app->dataFileName + "." +
         m_extension;
}

void CMainWnd::SetExtension(const std::string& extension) {
  std::strncpy(m_extension, extension.c_str(), sizeof m_extension - 1);
  m_extension[sizeof m_extension - 1] = '\0';
}

int CMainWnd::CreateDataFile(SHORT type, const char* name, HWND progress, int from, int to) {
  if (!m_dataFileUsable) return 0;
  int result = CreateDBFile(type, name, progress, from, to);
  if (result == 0) CheckFullDisk(name);
  return result;
}

int CMainWnd::OpenDataFile(SHORT type, const char* path, SHORT mode, HWND progress, int from, int to) {
  if (!m_dataFileUsable) return 0;
  int result = OpenDBFile(type, path, mode, progress, from, to);
  if (result == 0) CheckFullDisk(path);
  return result;
}

void CMainWnd::CheckFullDisk(const char* name) {
  int32_t error = GetFileError();
  if (error != kDiskFull && error != kDiskFullEngine) return;
  // No module is told of a file on a full disk until the next New or Open.
  m_dataFileUsable = FALSE;
  CString text;
  text.Format("ディスクの空き容量が不足している為、%sのデータファイルを開けません。\n空き容量を確保した後に再実行してください。",
              name != nullptr ? name : "新規");
  ErrorBox(0, text, MB_TASKMODAL);
}

void CMainWnd::CloseDataFile() {
  if (m_dataFileUsable) CloseDBFile(kAllTypes, 1, 0, 0, 0);
}

void CMainWnd::OpenNewDataFile(HWND progress, int from, int to) {
  if (CreateDataFile(kNewUnnamedFile, nullptr, progress, from, (from + to) / 2) == 1) {
    OpenDataFile(kNewUnnamedFile, nullptr, 1, progress, (from + to) / 2, to);
  }
}

void CMainWnd::OpenStartupFile() {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  bool windowsDriveHadSpace = CheckDiskSpace(SystemPath(ConfigFolder()).c_str());
  auto* program = dynamic_cast<CMainApp*>(AfxGetApp());
  std::string commandLine = program != nullptr ? program->m_commandLine : std::string();
  auto startNew = [&] {
    SetExtension(kCurrentExtension);
    ResetFileExtension();
    OpenNewDataFile(0, 0, 0);
    if (app != nullptr) app->dataFileName[0] = '\0';
  };
  if (app == nullptr) {
    startNew();
    return;
  }

  if (!commandLine.empty()) {
    if (commandLine.size() >= 2 && commandLine.front() == '"' && commandLine.back() == '"') {
      commandLine = commandLine.substr(1, commandLine.size() - 2);
    }
    char full[MAX_PATH] = {};
    if (GetFullPathNameA(commandLine.c_str(), sizeof full, full, nullptr) < sizeof full) commandLine = full;
    size_t dot = commandLine.find_last_of('.');
    size_t separator = LastSeparator(commandLine);
    std::string extension = dot != std::string::npos && (separator == std::string::npos || dot > separator)
                                ? commandLine.substr(dot + 1)
                                : std::string();
    if (!IsDataExtension(extension) || separator == std::string::npos) {
      RemoveRecentFile(commandLine.c_str());
      CString text;
      text.Format("%sはTessavornaliumｼﾘｰｽﾞのデータファイルではありません。\n新規のデータファイルを作成します。",
                  commandLine.c_str());
      ErrorBox(0, text, MB_TASKMODAL);
      startNew();
      return;
    }
    std::string folder = commandLine.substr(0, separator + 1);
    std::string name = commandLine.substr(separator + 1, commandLine.size() - separator - 1 - extension.size() - 1);
    std::strncpy(app->dataFolder, folder.c_str(), sizeof app->dataFolder - 1);
    char* storedName = app->dataFileName;
    std::strncpy(storedName, name.c_str(), sizeof app->dataFileName - 5);
    SetDataExt(storedName, ("." + extension).c_str());
    SetExtension(extension);
    AddRecentFile();
  }

  char* storedName = app->dataFileName;
  if (storedName[0] == '\0') {
    startNew();
    return;
  }
  if (commandLine.empty()) {
    std::string recent = app->recentFiles[0];
    char stored[5] = {};
    GetDataExt(storedName, stored);
    SetExtension(recent.size() > 3 ? recent.substr(recent.size() - 3) : std::string(stored[0] == '.' ? stored + 1 : stored));
  }
  SetFileExtension(m_extension);
  SetDataExt(storedName, m_extension);
  std::string path = DataFilePath();
  std::string name = storedName;

  for (int attempt = 0; attempt <= kStartupRetries; ++attempt) {
    DWORD began = GetTickCount();
    int result = OpenDataFile(kAllTypes, path.c_str(), 1, 0, 0, 0);
    if (result == -1) {
      startNew();
      break;
    }
    if (result != 0) {
      NotifyAlarmProgram(0xFFFF, TRUE);
      break;
    }
    int32_t error = GetFileError();
    // Another program of the system still holds the file: try again each second.
    if (error == kNoError && PathExists(path) && attempt < kStartupRetries) {
      while (GetTickCount() - began < kRetryMs) {
      }
      continue;
    }
    ShowOpenError(error, name.c_str(), m_extension, 0);
    if (error == kNoError || error == kFileNotFound || error == kMissingDataFile || error == kNotADataFile) {
      RemoveRecentFile(path.c_str());
    }
    startNew();
    break;
  }
  ResetFileExtension();
  if (windowsDriveHadSpace) CheckDiskSpace(app->dataFolder);
}

void CMainWnd::ShowOpenError(int32_t error, const char* name, const char* extension, HWND owner) {
  CString text;
  switch (error) {
    case kNoError:
    case kFileNotFound:
    case kMissingDataFile:
      text.Format("%s.%sのデータファイルは存在しません。\n新規のデータファイルを作成します。", name, extension);
      break;
    case kWriteProtected:
      text.Format(
          "ディスクがロックされている為、%s.%sのデータファイルを開けません。新規のデータファイルを開きます。\n"
          "%s.%sのデータファイルを開く際は書き込み禁止を解除するか、他のディスクへ複写後行って下さい。",
          name, extension, name, extension);
      break;
    case kDiskFull:
    case kDiskFullEngine:
      text.Format("ディスクの空き容量が不足している為、%s.%sのデータファイルを開けません。\n空き容量を確保した後に再実行してください。",
                  name, extension);
      break;
    case kNotADataFile:
      text.Format("%s.%sのデータファイルは正しい形式のデータファイルではありません。\n新規のデータファイルを作成します。", name,
                  extension);
      break;
    default:
      text.Format("%s.%sのデータファイルの読み込み中にエラーが発生しました。(内部ｺｰﾄﾞ=%d)\n新規のデータファイルを作成します。",
                  name, extension, int(error));
      break;
  }
  ErrorBox(owner, text);
}

void CMainWnd::ReportDataFile() const {
  // For the person who started the program from a terminal: where the data lives.
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  bool named = app != nullptr && app->dataFileName[0] != '\0';
  if (named) {
    std::printf("vornap4: data file %s\n", NativePath(DataFilePath().c_str()).c_str());
  } else {
    std::printf("vornap4: a new data file, not saved yet: it is written where it is first saved\n");
  }
  std::fflush(stdout);
}

void CMainWnd::AnnounceDataFile() {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  const char* name = app != nullptr ? app->dataFileName : "";
  LPARAM progress = LPARAM(m_progressBar.m_hWnd);
  CString title = CString(GetAppTitle()) + " - ";
  if (name[0] != '\0') {
    title += CString(name) + "." + m_extension;
    SendToWindowModules(WM_COMMAND, ID_FILE_OPEN_DATA, 0, progress, progress);
  } else {
    title += "新規";
    SendToWindowModules(WM_COMMAND, ID_FILE_NEW_DATA, 0, progress, 0);
  }
  SetWindowText(title);
}

void CMainWnd::OnFileSave() {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (!m_dataFileUsable || app == nullptr) return;
  if (std::strcmp(m_extension, kCurrentExtension) != 0 || app->dataFileName[0] == '\0') {
    OnFileSaveAs();
    return;
  }
  SetExtension(kCurrentExtension);
  m_saveFailed = FALSE;
  CWaitCursor wait;
  SendCommandToWindowModules(ID_FILE_SAVE_DATA);
  SetFileExtension(m_extension);
  std::string path = DataFilePath();
  if (!SaveDBFile(kAllTypes, path.c_str(), 0, 0, 100)) {
    m_saveFailed = TRUE;
    int32_t error = GetFileError();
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
      default:
        text.Format("%s.%sのデータファイルの書き込み中にエラーが発生しました。(内部ｺｰﾄﾞ=%d)",
                    app->dataFileName, m_extension, int(error));
        break;
    }
    ErrorBox(m_hWnd, text);
  }
  ResetFileExtension();
  m_lastAutoSave = m_lastSync = GetTickCount();
  AddRecentFile();
}

void CMainWnd::OnFileSaveAs() {
  // Choosing a new name is not offered yet: the file keeps its changes, as a cancelled
  // choice would leave it.
  m_saveFailed = TRUE;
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

void CMainWnd::AddRecentFile() {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr || app->dataFileName[0] == '\0') return;
  std::string path = DataFilePath();
  // Paths keep their case: on this platform two spellings are two files.
  RemoveRecentFile(path.c_str());
  for (int i = kRecentFileCount - 1; i > 0; --i) {
    std::memcpy(app->recentFiles[i], app->recentFiles[i - 1],
                sizeof app->recentFiles[0]);
  }
  char* first = app->recentFiles[0];
  std::memset(first, 0, sizeof app->recentFiles[0]);
  std::strncpy(first, path.c_str(), sizeof app->recentFiles[0] - 1);
}

void CMainWnd::RemoveRecentFile(const char* path) {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr) return;
  for (int i = 0; i < kRecentFileCount; ++i) {
    if (std::strcmp(app->recentFiles[i], path) != 0) continue;
    for (int j = i; j + 1 < kRecentFileCount; ++j) {
      std::memcpy(app->recentFiles[j], app->recentFiles[j + 1],
                  sizeof app->recentFiles[0]);
    }
    std::memset(app->recentFiles[kRecentFileCount - 1], 0,
                sizeof app->recentFiles[0]);
    return;
  }
}
