/*
 * Finds, loads and calls converter plug-ins. Each load goes through LoadConverterPlugin, which has
 * ConverterPluginPath turn the name into a path in the program folder and checks that file before
 * it is loaded. AskConverterPlugin holds a library only while it asks its question, whereas a
 * module got from LoadConverterPlugin directly belongs to the caller, who has to free it. The two
 * Run functions take an entry already looked up, so its module must stay loaded until they return.
 */
#include "exchange/filetype/converter_plugin.h"

#include <cstdio>
#include <cstring>

#include "data/store/division_table.h"
#include "exchange/filetype/format_table.h"
#include "platform/base/file_owner.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/message_box.h"
#include "platform/base/native_path.h"

namespace {

constexpr char kPluginPattern[] = "imp*.so";

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return text;
}

// Puts the division check mode back on every way out.
class DivisionCheckOn {
 public:
  DivisionCheckOn() : previous_(SetDivisionCheckMode(1)) {}
  ~DivisionCheckOn() { SetDivisionCheckMode(previous_); }
  // A copy would put the mode back a second time, so there is none.
  DivisionCheckOn(const DivisionCheckOn&) = delete;
  DivisionCheckOn& operator=(const DivisionCheckOn&) = delete;

 private:
  int previous_;
};

// A library loaded for one question and let go however the question ends.
class LoadedPlugin {
 public:
  explicit LoadedPlugin(const char* name) : module_(LoadConverterPlugin(name)) {}
  ~LoadedPlugin() {
    if (module_ != 0) FreeLibrary(module_);
  }
  // A copy would free the same module twice.
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;
  HMODULE module() const { return module_; }

 private:
  HMODULE module_;
};

}  // namespace

std::string ConverterPluginPath(const char* libraryName) {
  // Null is tested first because strpbrk must not be given it.
  if (libraryName == nullptr || libraryName[0] == '\0' || std::strpbrk(libraryName, "/\\") != nullptr) {
    return std::string();
  }
  std::string file = Lower(libraryName);
  // "IMPGRT7.DLL" is "impgrt7.dll" by now and becomes "impgrt7.so"; a bare "impgrt7" gets its
  // ending on the next line. The size test also keeps size() - 4 from wrapping around on short
  // names.
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".dll") == 0) file.replace(file.size() - 4, 4, ".so");
  if (file.find('.') == std::string::npos) file += ".so";
  return SystemPath(ProgramFolder()) + "/" + file;
}

HMODULE LoadConverterPlugin(const char* libraryName) {
  std::string path = ConverterPluginPath(libraryName);
  if (path.empty() || GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  // This has to come before the load, since loading a library already runs its initialisation
  // code.
  if (!IsFileSafeToRun(path.c_str())) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  return LoadLibraryA(path.c_str());
}

std::vector<std::string> FindConverterPluginFiles() {
  std::vector<std::string> files;
  WIN32_FIND_DATAA found;
  std::string pattern = SystemPath(ProgramFolder()) + "/" + kPluginPattern;
  HANDLE find = FindFirstFileA(pattern.c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return files;
  do {
    // Only the bare name is kept: LoadConverterPlugin refuses a name with a folder in it.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) files.push_back(found.cFileName);
  } while (FindNextFileA(find, &found));
  FindClose(find);
  return files;
}

bool AskConverterPlugin(const std::string& file, bool import, ImportFormatRow* row) {
  LoadedPlugin plugin(file.c_str());
  if (plugin.module() == 0) return false;
  auto getStr = reinterpret_cast<ExtGetStrProc>(GetProcAddress(plugin.module(), kExtGetStr));
  // The operation is only looked up, not called, so that the list offers no plug-in unable to work
  // in this direction.
  FARPROC operation = GetProcAddress(plugin.module(), import ? kExtFileImport : kExtFileExport);
  if (getStr == nullptr || operation == nullptr) return false;
  char filter[kFormatTextSize] = {};
  char label[kFormatTextSize] = {};
  if (getStr(filter, label) != 0) return false;
  // A plug-in that fills a buffer to its end gets its text cut there.
  filter[kFormatTextSize - 1] = '\0';
  label[kFormatTextSize - 1] = '\0';
  *row = ImportFormatRow{};
  // The row is written only after every test has passed; on false the caller's row is as it was.
  SetFormatText(row->libraryName, file.c_str());
  SetFormatText(row->label, label);
  SetFormatText(row->filter, filter);
  return true;
}

int RunConverterImport(ExtFileImportProc entry, HWND owner, const char* path) {
  // The guard's destructor runs after the entry has returned, so the check covers the whole call.
  DivisionCheckOn check;
  return entry(owner, path);
}

int RunConverterExport(ExtFileExportProc entry, HWND owner, const char* path) {
  DivisionCheckOn check;
  return entry(owner, path);
}

void ReportMissingPlugin(HWND owner, const char* libraryName, DWORD code) {
  char text[512];
  std::snprintf(text, sizeof text, "必要なDLL %s が見つかりませんでした。(内部ｺｰﾄﾞ=%d)", libraryName, int(code));
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(owner, text, "エラー", MB_OK | MB_ICONEXCLAMATION);
}

std::string FileDialogFilter(const char* rowFilter) {
  std::string filter(rowFilter != nullptr ? rowFilter : "");
  for (char& c : filter) {
    // "A|*.CSV||" becomes "A", "*.CSV" and an empty text, each ended by a NUL. The string's length
    // counts the inner NULs, so a copy made from c_str() alone would stop after "A".
    if (c == '|') c = '\0';
  }
  // The dialog reads up to two NULs in a row.
  filter.push_back('\0');
  filter.push_back('\0');
  return filter;
}
