#include "main/running_instance.h"

#include <cstdio>
#include <cstring>

#include "data/settings/program_names.h"
#include "platform/base/show_commands.h"
#include "platform/ui/ui.h"

namespace {

constexpr int kExclusionSlots = 7;
constexpr int kSlotSize = 64;

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

}  // namespace

bool IsRunningInstanceTitle(const char* windowTitle, const char* applicationTitle) {
  if (!StartsWith(windowTitle, applicationTitle)) return false;
  char product[kSlotSize] = {};
  GetAppName2(0, product);
  char exclusions[kExclusionSlots][kSlotSize] = {};
  std::snprintf(exclusions[0], kSlotSize, "%s ｾｯﾄｱｯﾌﾟ", product);
  std::snprintf(exclusions[1], kSlotSize, "%s ｻｰﾊﾞ", product);
  for (const char* excluded : exclusions) {
    if (*excluded == '\0') break;
    if (StartsWith(windowTitle, excluded)) return false;
  }
  return true;
}

BOOL EnumRunningInstanceProc(HWND window, LPARAM title) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  if (!IsRunningInstanceTitle(text, reinterpret_cast<const char*>(title))) return TRUE;
  SetForegroundWindow(window);
  ShowWindow(window, SW_RESTORE);
  return FALSE;
}
