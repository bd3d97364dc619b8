// The messages of the entry dialog's saves: memory that could not be had, and a data-store
// write that failed with a code of its own.
#pragma once

#include "platform/base/types.h"

// "メモリを確保できませんでした。(内部ｺｰﾄﾞ=%d)" with the system's last error.
void ShowMemoryMessage(HWND owner);
// The format (with one %d) filled with the data store's error code, shown only when there is a
// code: without one the store has said why itself.
void ShowStoreFailure(HWND owner, const char* format);
