#include "addressprint/printdlg/paper_settings.h"

int RunPaperSettings(HWND) { return 0; }
