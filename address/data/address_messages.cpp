#include "address/data/address_messages.h"

#include <cstdio>

#include "data/core/file_error.h"
#include "platform/base/last_error.h"
#include "platform/base/message_box.h"

void ShowAddressError(const char* text) { MessageBoxA(0, text, "エラー", MB_OK | MB_ICONEXCLAMATION); }

void ShowMemoryError() {
  char text[128];
  std::snprintf(text, sizeof text, "メモリを確保できませんでした。(内部ｺｰﾄﾞ=%d)", static_cast<int>(GetLastError()));
  ShowAddressError(text);
}

void ShowMemoryError(const char* tag, int number) {
  char text[160];
  std::snprintf(text, sizeof text, "メモリを確保できませんでした。(内部ｺｰﾄﾞ=%d [%s-%03d])",
                static_cast<int>(GetLastError()), tag, number);
  ShowAddressError(text);
}

void ShowStoreError(const char* format) {
  int code = GetFileError();
  if (code == 0) return;
  char text[256];
  std::snprintf(text, sizeof text, format, code);
  ShowAddressError(text);
}
