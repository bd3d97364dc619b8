// The import/export library (vrnimexp), bound by name at first use: the program runs without
// it, and what needs it is then left out or says so.
#pragma once

#include "platform/ui/ui_types.h"

// FileImportExport (owner window, type, argument): the reload flags of the modules whose data
// changed, or 0. Type 6 offers a queued message (MSG*) to the library's modeless windows:
// non-zero when one of them took it.
using FileImportExportProc = int (*)(HWND owner, int type, LPARAM argument);
inline constexpr int kImportExportPreTranslate = 6;

// The library's FileImportExport, or null when the library or the export is missing. The
// library is looked for once and stays loaded for the rest of the program.
FileImportExportProc FindFileImportExport();
