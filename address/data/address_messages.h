// The address book's error messages: no owner window, caption "エラー", exclamation icon.
#pragma once

#include <cstdint>

// Shows a text as an error.
void ShowAddressError(const char* text);
// "メモリを確保できませんでした。(内部ｺｰﾄﾞ=%d)" with the system's last error.
void ShowMemoryError();
// The same with the tag of the place and a number, "[ADRS-ADD-N-ALLOC-%03d]".
void ShowMemoryError(const char* tag, int number);
// A data-store failure: the text with the data library's file error, shown only when that
// error is not 0 (otherwise the library has shown its own message).
void ShowStoreError(const char* format);
