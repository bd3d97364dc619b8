// The paper settings sheet "印刷用紙の設定" as the print dialog opens it. Until the sheet is
// built it answers as when the sheet was cancelled: nothing stored changes.
#pragma once

#include "platform/ui/ui_types.h"

// 1 after OK in the sheet (the stored selection may have changed), else 0.
int RunPaperSettings(HWND owner);
