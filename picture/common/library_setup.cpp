/*
 * Finds the help file that belongs to the running program, empties the thread's message queue on
 * request, and keeps one owner window for the whole process, which message boxes use as their
 * parent.
 */
#include "picture/common/library_setup.h"

#include <algorithm>
#include <cctype>

#include "platform/base/message_box.h"
#include "platform/base/modules.h"
#include "platform/ui/ui.h"

namespace {

HWND g_owner = 0;

}  // namespace

std::string HelpFileForHost(const std::string& hostPath) {
  static constexpr struct {
    const char* program;
    const char* help;
  } kHelpFiles[] = {{"DODOZED.EXE", "DODOZED.HLP"},   {"PINTRA2.EXE", "PINTRA2.HLP"},
                    {"PINTRA4.EXE", "PINTRA4.HLP"},   {"PIXLOOK.EXE", "PIXLOOK.HLP"},
                    {"PIXLOOK4.EXE", "PIXLOOK4.HLP"}};
  size_t slash = hostPath.find_last_of("/\\");
  // Keeps the trailing slash, and is empty for a bare file name. "/opt/pixlook.exe" gives
  // "/opt/PIXLOOK.HLP".
  std::string folder = slash == std::string::npos ? std::string() : hostPath.substr(0, slash + 1);
  std::string name = hostPath.substr(folder.size());
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  // The folder keeps its case: on this system two spellings are two folders.
  for (const auto& entry : kHelpFiles)
    if (name == entry.program) return folder + entry.help;
  return folder + "RAVEDER3.HLP";
}

const std::string& LibraryHelpFile() {
  // The initialiser runs once, even with several threads calling, and later calls return the same
  // string.
  static const std::string help = [] {
    char path[1024] = {};
    GetModuleFileNameA(0, path, sizeof path);
    return HelpFileForHost(path);
  }();
  return help;
}

void PumpWaitingMessages() {
  MSG msg;
  // Does not wait: the loop ends when the queue is empty, after also handling messages posted by
  // the handlers it runs.
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

HWND LibraryOwnerWindow() { return g_owner; }
void SetLibraryOwnerWindow(HWND owner) { g_owner = owner; }

int ShowAppMessageBox(const char* text, const char* caption, UINT flags) {
  return MessageBoxA(g_owner != 0 ? g_owner : GetForegroundWindow(), text, caption, flags);
}
