// The file-type dialog's template and controls.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT IDD_IMPORT_FILE_TYPE = 188;
inline constexpr int IDC_FILE_TYPE_LIST = 1031;
