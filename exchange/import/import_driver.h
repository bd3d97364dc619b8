// ImportFiles: the import of FileImportExport (type 1). Returns the reload flags of the
// modules whose data changed (kReload…), 0 when nothing was imported.
#pragma once

#include "platform/base/types.h"

inline constexpr int kReloadSchedules = 1;
inline constexpr int kReloadToDos = 2;
inline constexpr int kReloadAddresses = 4;
inline constexpr int kReloadMemos = 8;

int ImportFiles(HWND owner);
