// The frame's data file at start-up, the data-library calls that make and open one, the open
// errors, and what the modules and the window title are told of a newly current file.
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
#include "main/data_file_errors.h"
#include "main/main_wnd.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "platform/base/tick_count.h"
#include "platform/ui/recent_documents.h"

using namespace data_file;

namespace {

constexpr int kStartupRetries = 300;
constexpr DWORD kRetryMs = 1000;

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

namespace data_file {

bool IsDataExtension(const std::string& extension) {
  static constexpr const char* kDataExtensions[] = {"VR4", "VR3", "VRN", "VMC", "VA4", "BK4", "BKD"};
  for (const char* known : kDataExtensions) {
    if (strcasecmp(extension.c_str(), known) == 0) return true;
  }
  return false;
}

size_t LastSeparator(const std::string& path) {
  size_t found = std::string::npos;
  for (size_t at = 0; at < path.size(); at += size_t(Cp932CharLength(path.c_str() + at))) {
    if (path[at] == '\\' || path[at] == '/') found = at;
  }
  return found;
}

std::string ExtensionOf(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t separator = LastSeparator(path);
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
  return path.substr(dot + 1);
}

void ErrorBox(HWND owner, const char* text, UINT extraStyle) {
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(owner, text, "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION | extraStyle);
}

}  // namespace data_file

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
    size_t separator = LastSeparator(commandLine);
    std::string extension = ExtensionOf(commandLine);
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
      SHAddToRecentDocs(SHARD_PATHA, path.c_str());
      NotifyAlarmProgram(0xFFFF, TRUE);
      break;
    }
    int32_t error = GetFileError();
    // Another program of the system still holds the file: try again each second.
    if (error == kNoError && PathExists(path) && attempt < kStartupRetries) {
      DWORD spent = GetTickCount() - began;
      if (spent < kRetryMs) Sleep(kRetryMs - spent);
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

