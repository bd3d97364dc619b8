#include "address/entry/save_messages.h"

#include <cstdio>

#include "data/core/file_error.h"
#include "platform/base/last_error.h"
#include "platform/base/message_box.h"

void ShowMemoryMessage(HWND owner) {
  char text[128];
  std::snprintf(text, sizeof text, "メモリを確保できませんでした。(内部ｺｰﾄﾞ=%d)", int(GetLastError()));
  MessageBoxA(owner, text, "エラー", MB_OK | MB_ICONEXCLAMATION);
}

void ShowStoreFailure(HWND owner, const char* format) {
  const int32_t code = GetFileError();
  if (code == 0) return;
  char text[256];
  std::snprintf(text, sizeof text, format, int(code));
  MessageBoxA(owner, text, "エラー", MB_OK | MB_ICONEXCLAMATION);
}
