/*
 * Keeps one error code per thread, zero until one is set.
 */
#include "platform/ui/common_dialog_error.h"

namespace {
thread_local DWORD lastError = 0;
}

DWORD CommDlgExtendedError() { return lastError; }

void SetCommonDialogError(DWORD error) { lastError = error; }
