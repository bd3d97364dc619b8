// ExportFiles: the export of FileImportExport (type 2). Returns 0, 4 after a converter
// plug-in's export ran, or the system's error code when the target could not be written.
#pragma once

#include "platform/base/types.h"

inline constexpr int kExportPluginRan = 4;

int ExportFiles(HWND owner);
