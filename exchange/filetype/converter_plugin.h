// The converter plug-in contract: a plug-in is a shared library that does a whole import or
// export by itself, found in the program folder and loaded for one step at a time (listing,
// or one operation), then let go. Only a file that no one but this user or the super-user
// could have changed or put there is loaded: a plug-in runs as the user.
#pragma once

#include <string>
#include <vector>

#include "exchange/filetype/import_format_row.h"
#include "platform/base/modules.h"
#include "platform/ui/ui_types.h"

// The plug-in's exports. ExtGetStr writes its filter and label into two buffers of 260 bytes
// and returns 0 when it offers itself; the operations return 0 when they ran.
using ExtGetStrProc = int (*)(char* filter, char* label);
using ExtFileImportProc = int (*)(HWND owner, const char* path);
using ExtFileExportProc = int (*)(HWND owner, const char* path);

inline constexpr char kExtGetStr[] = "ExtGetStr";
inline constexpr char kExtFileImport[] = "ExtFileImport";
inline constexpr char kExtFileExport[] = "ExtFileExport";

// The full path (code page 932) in the program folder of the plug-in named `libraryName` ("IMPGRT7.DLL" is the
// file impgrt7.so); empty for a name that holds a folder or is empty.
std::string ConverterPluginPath(const char* libraryName);

// Loads the plug-in named `libraryName` from the program folder by its full path: 0 with the
// last error ERROR_MOD_NOT_FOUND when it is missing or does not load, ERROR_ACCESS_DENIED when
// others could have changed it (IsFileSafeToRun).
HMODULE LoadConverterPlugin(const char* libraryName);

// The file names in the program folder that may be converter plug-ins ("imp*.so", in the
// order the folder search gives them).
std::vector<std::string> FindConverterPluginFiles();

// What a plug-in offers for the list: loaded, asked with ExtGetStr and let go again. False
// when it does not load, lacks ExtGetStr or the operation's entry (import or export), or
// declines; its texts are taken only up to the buffers' ends.
bool AskConverterPlugin(const std::string& file, bool import, ImportFormatRow* row);

// Runs a plug-in's import or export with the data library's division check on, so that the
// divisions a plug-in adds under a name in use get names of their own; the check mode is put
// back afterwards. Returns the entry's result.
int RunConverterImport(ExtFileImportProc entry, HWND owner, const char* path);
int RunConverterExport(ExtFileExportProc entry, HWND owner, const char* path);

// Tells the user that the chosen plug-in no longer loads: a beep and "必要なDLL … が見つかりません
// でした。" with the library name and the system's code, caption "エラー".
void ReportMissingPlugin(HWND owner, const char* libraryName, DWORD code);

// The file-dialog form (pairs ended by NULs) of a row's filter ("desc|pattern||").
std::string FileDialogFilter(const char* rowFilter);
