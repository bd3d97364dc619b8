// The module table built from the function definitions, the loading of module libraries and
// the start of outside programs.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "platform/base/command_line.h"
#include "platform/base/cp932.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/handle_table.h"
#include "platform/base/native_path.h"
#include "platform/base/processes.h"
#include "platform/base/registry.h"
#include "platform/base/string_copy_warnings.h"
#include "util/program_library.h"

namespace {

constexpr char kInitialScreenCaption[] = "初期画面";
constexpr char kAppPathsKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths";

// Copies a fixed text field into a shorter one, cut at a character boundary.
template <size_t N>
void CopyText(char (&target)[N], const char* source, size_t sourceSize) {
  size_t length = strnlen(source, sourceSize);
  size_t fit = 0;
  while (fit < length) {
    size_t step = IsCp932LeadByte(BYTE(source[fit])) && fit + 1 < length ? 2 : 1;
    if (fit + step > N - 1) break;
    fit += step;
  }
  std::memcpy(target, source, fit);
  target[fit] = '\0';
}

// Whether a file name names its own folder: a drive-letter path, or a path from the root.
bool IsRooted(const char* file) { return file[0] == '/' || file[0] == '\\' || (file[0] != '\0' && file[1] == ':'); }

// The file of a definition: as given when it names its folder, else in the program's folder.
std::string FullPathOf(const char* file) {
  if (IsRooted(file)) return file;
  return SystemPath(ProgramFolder()) + "/" + file;
}

bool RegularFileExists(const std::string& systemPath) {
  struct stat status;
  return stat(NativePath(systemPath.c_str()).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// What an outside program's definition starts: the whole field when it names a file, else its
// first word with the rest as the program's arguments.
struct ProgramCommand {
  std::string program;
  std::vector<std::string> arguments;
};

ProgramCommand ProgramCommandOf(const char* file) {
  if (RegularFileExists(FullPathOf(file))) return {file, {}};
  std::vector<std::string> words = SplitCommandLine(file);
  if (words.empty()) return {file, {}};
  return {words[0], std::vector<std::string>(words.begin() + 1, words.end())};
}

// The command of a definition, from its type where the type is a standard one, else from its
// kind with a running number per kind; 0 when it gets none.
UINT CommandOf(const FunctionDefRecord& record, int* onDemand, int* cards, int* programs, int* runs) {
  switch (record.functionType) {
    case kScheduleModule: return ID_VIEW_SCHEDULE;
    case kToDoModule: return ID_VIEW_TODO;
    case kAddressModule: return ID_VIEW_ADDRESS;
    case kMemoModule: return ID_VIEW_MEMO;
    case kCommunicationModule: return ID_TOOL_COMMUNICATION;
    default: break;
  }
  switch (record.kind) {
    case kProgramKind: return ID_PROGRAM_FIRST + (*programs)++;
    case kOnDemandKind: return ID_ON_DEMAND_FIRST + (*onDemand)++;
    case kCardKind: return ID_CARD_READ_FIRST + (*cards)++;
    case kRunProcedureKind: return ID_RUN_PROC_FIRST + (*runs)++;
    default: return 0;
  }
}

}  // namespace

BOOL CMainWnd::FindAppPath(char* file, size_t size) {
  const char* name = file;
  for (const char* p = file; *p != '\0'; p += Cp932CharLength(p)) {
    if (*p == '\\' || *p == '/') name = p + 1;
  }
  std::string subKey = std::string(kAppPathsKey) + "\\" + name;
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return FALSE;
  char path[MAX_PATH] = {};
  DWORD type = 0;
  DWORD bytes = sizeof path - 1;
  LONG result = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(path), &bytes);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_SZ || !RegularFileExists(path) || std::strlen(path) >= size) return FALSE;
  std::strcpy(file, path);
  return TRUE;
}

BOOL CMainWnd::AddFunctionButton(CFuncButton* button, const char* caption, BOOL disabled, UINT command,
                                 const FunctionDefRecord* record) {
  ModuleEntry& e = m_modules[m_moduleCount];
  e.commandId = int32_t(command);
  DWORD style = WS_VISIBLE | BS_OWNERDRAW | (disabled ? WS_DISABLED : 0);
  if (!button->Create(caption, style, RECT{0, 0, 1, 1}, this, command)) return FALSE;
  m_toolTip.AddTool(button, caption);
  e.button = button;
  CopyText(e.buttonCaption, caption, std::strlen(caption));
  if (record == nullptr) {
    ++m_moduleCount;
    return TRUE;
  }
  e.kind = record->kind;
  e.type = record->functionType;
  e.definitionId = int16_t(record->id);
  e.definitionFlag = record->flags;
  e.spare = record->subKind;
  CopyText(e.menuCaption, record->menuCaption, sizeof record->menuCaption);
  CopyText(e.accelerator, record->accelerator, sizeof record->accelerator);
  CopyText(e.file, record->fileName, sizeof record->fileName);
  CopyText(e.windowTitle, record->windowTitle, sizeof record->windowTitle);
  std::memcpy(e.spareText, record->shortText, sizeof e.spareText);
  std::string fullPath = FullPathOf(e.kind == kProgramKind ? ProgramCommandOf(e.file).program.c_str() : e.file);
  // Entries that are not modules of the frame's own screens show their file's first icon.
  if (e.kind == kOnDemandKind || e.kind == kProgramKind || e.kind == kRunProcedureKind) {
    button->SetEntryIcon(::ExtractIconA(AfxGetInstanceHandle(), fullPath.c_str(), 0));
  }

  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  bool loadAtStart = prefs != nullptr && prefs->loadModulesAtStart != 0;
  if (e.kind == kWindowModuleKind && loadAtStart && e.type != kCommunicationModule) {
    e.library = LoadLibraryA(fullPath.c_str());
    if (e.library != 0) e.entryProcedure = GetProcAddress(e.library, kWindowProcExport);
    if (e.entryProcedure == nullptr) {
      if (e.library != 0) FreeLibrary(e.library);
      e.library = 0;
      e.order = kUnavailable;
    }
  }
  bool present = e.kind == kProgramKind ? RegularFileExists(fullPath) : LibraryFileExists(fullPath.c_str());
  if (!present || e.order == kUnavailable) {
    if (e.kind == kProgramKind && FindAppPath(e.file, sizeof e.file)) {
      button->EnableWindow(TRUE);
    } else {
      e.order = kUnavailable;
      button->EnableWindow(FALSE);
    }
  } else {
    button->EnableWindow(TRUE);
  }
  ++m_moduleCount;
  return TRUE;
}

void CMainWnd::CreateModuleTable() {
  std::fill(std::begin(m_modules), std::end(m_modules), ModuleEntry{});
  m_moduleCount = m_onDemandCount = m_cardCount = m_programCount = m_runProcedureCount = 0;
  AddFunctionButton(&m_functionButtons[0], kInitialScreenCaption, TRUE, ID_VIEW_INITIAL, nullptr);

  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  HGLOBAL block = prefs != nullptr ? prefs->functions : 0;
  int count = prefs != nullptr ? prefs->functionCount : 0;
  const auto* records = block != 0 ? static_cast<const FunctionDefRecord*>(GlobalLock(block)) : nullptr;
  if (records != nullptr) {
    // Only whole records inside the block are read.
    count = std::min<int>(count, int(GlobalSize(block) / sizeof(FunctionDefRecord)));
    for (int i = 0; i < count && m_moduleCount < kMaxModuleEntries; ++i) {
      FunctionDefRecord record;
      std::memcpy(&record, &records[i], sizeof record);
      UINT command = CommandOf(record, &m_onDemandCount, &m_cardCount, &m_programCount, &m_runProcedureCount);
      if (command == 0) continue;
      char caption[sizeof record.caption + 1] = {};
      std::memcpy(caption, record.caption, sizeof record.caption);
      AddFunctionButton(&m_functionButtons[m_moduleCount], caption, FALSE, command, &record);
    }
    GlobalUnlock(block);
  }

  m_modules[0].order = 1;
  int16_t next = 2;
  m_lastOrdered = 0;
  for (int i = 1; i < m_moduleCount; ++i) {
    ModuleEntry& e = m_modules[i];
    if (e.order == kUnavailable || e.file[0] == '\0' || e.kind == kCardKind) continue;
    e.order = next++;
    m_lastOrdered = i;
  }
}

int CMainWnd::LoadModule(int type, int mode) {
  int i = FindModuleEntry(type, TRUE);
  if (i < 0 || !IsModuleVisible(type)) return 0;
  if (IsModuleLoaded(type)) return 1;
  ModuleEntry& e = m_modules[i];
  if (e.kind == kProgramKind) return 1;

  const char* exportName = nullptr;
  bool windowModule = (type >= kScheduleModule && type <= kMemoModule) || type == kCommunicationModule;
  if (windowModule || e.kind == kOnDemandKind) {
    exportName = kWindowProcExport;
  } else if (e.kind == kCardKind) {
    exportName = mode == 2 ? kCardWriteExport : kCardReadExport;
  } else if (e.kind == kRunProcedureKind) {
    exportName = kRunProcExport;
  } else {
    return 1;
  }

  CWaitCursor* wait = windowModule ? new CWaitCursor : nullptr;
  // A library loads by its bare name from the program's own folder: a definition that names a
  // path is not followed elsewhere.
  const std::string file(e.file);
  HMODULE library = LoadProgramLibrary(file.c_str());
  FARPROC procedure = library != 0 ? GetProcAddress(library, exportName) : nullptr;
  if (procedure == nullptr) {
    if (library != 0) FreeLibrary(library);
    delete wait;
    CString text = CString(e.file) + "のﾛｰﾄﾞに失敗しました。";
    MessageBoxA(m_hWnd, text, GetAppTitle(), MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  e.library = library;
  e.entryProcedure = procedure;
  if (windowModule) {
    RECT client;
    GetClientRect(&client);
    SendToModule(type, m_hWnd, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
    SendToModule(type, m_hWnd, WM_COMMAND, ID_FILE_NEW_DATA, 0);
    delete wait;
    if (type == kScheduleModule) {
      if (int twin = FindModuleEntry(kToDoModule, FALSE); twin >= 0 && m_modules[twin].library == 0) {
        m_modules[twin].library = LoadProgramLibrary(file.c_str());
        m_modules[twin].entryProcedure = procedure;
      }
    }
  }
  return 1;
}

BOOL CMainWnd::RunProgram(int type) {
  int i = FindModuleEntry(type, FALSE);
  if (i < 0) return FALSE;
  ProgramCommand command = ProgramCommandOf(m_modules[i].file);
  std::string path = FullPathOf(command.program.c_str());
  // Only the file the definition names is started, directly and never through a shell, with
  // its arguments as arguments: a name that is not there is reported, not looked for elsewhere.
  if (!RegularFileExists(path)) {
    CString text;
    text.Format("%sが見つかりません。", path.c_str());
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxA(m_hWnd, text, "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  std::string commandLine = QuoteArgument(path);
  VRN_STRING_COPY_WARNINGS_OFF
  for (const std::string& argument : command.arguments) commandLine += " " + QuoteArgument(argument);
  VRN_STRING_COPY_WARNINGS_ON
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    CString text;
    text.Format("%sを起動できません。", path.c_str());
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxA(m_hWnd, text, "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return TRUE;
}
