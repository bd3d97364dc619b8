/*
 * Opens alarm windows through a library that is held only while it is needed. The pending count
 * and the library handle belong together: opening the first display loads the library, and the
 * count's return to zero frees it. The owner must report each closed display through
 * AlarmDisplayClosed, or the library stays loaded and the places run out.
 */
#include "alarm/fire/alarm_displays.h"

#include "platform/base/message_box.h"
#include "platform/base/modules.h"
#include "util/program_library.h"

namespace {

constexpr char kAlarmDisplayLibrary[] = "aux_dll.dll";

int g_pendingDisplays = 0;
HMODULE g_library = 0;

struct StandIn {
  bool active = false;
  bool present = true;
  DisplayAlermProc display = nullptr;
} g_standIn;

// A marker, not a real module: it must not reach FreeLibrary or GetProcAddress, so both are
// guarded by a comparison with it.
const HMODULE kStandInModule = HMODULE(~uintptr_t(0) >> 1);

HMODULE LoadDisplayLibrary() {
  if (g_standIn.active) return g_standIn.present ? kStandInModule : 0;
  return LoadProgramLibrary(kAlarmDisplayLibrary);
}

void FreeDisplayLibrary() {
  if (g_library != 0 && g_library != kStandInModule) FreeLibrary(g_library);
  g_library = 0;
}

DisplayAlermProc FindDisplay(HMODULE library) {
  if (library == kStandInModule) return g_standIn.display;
  return reinterpret_cast<DisplayAlermProc>(GetProcAddress(library, "DisplayAlerm"));
}

}  // namespace

int PendingAlarmDisplays() { return g_pendingDisplays; }
void SetPendingAlarmDisplays(int count) {
  g_pendingDisplays = count < 0 ? 0 : count;
  if (g_pendingDisplays == 0) FreeDisplayLibrary();
}

void AlarmDisplayClosed() {
  // A close message with nothing counted is ignored, which keeps the count from going negative.
  if (g_pendingDisplays == 0) return;
  if (--g_pendingDisplays == 0) FreeDisplayLibrary();
}

bool OpenAlarmDisplay(HWND owner, const AlarmDisplayTexts& texts, void (*beforeShow)(HWND owner)) {
  if (g_pendingDisplays == 0 && g_library == 0) g_library = LoadDisplayLibrary();
  DisplayAlermProc display =
      g_library != 0 && g_pendingDisplays < kMaxAlarmDisplays ? FindDisplay(g_library) : nullptr;
  if (display == nullptr) {
    // The sound has played; a beep says that no window could be added for it.
    MessageBeep(0);
    // Drops a library loaded just now for nothing. With displays still open it must stay, since
    // their code runs from it.
    if (g_pendingDisplays == 0) FreeDisplayLibrary();
    return false;
  }
  // Counted before the call: a display that cannot start tells its owner at once, by a post.
  ++g_pendingDisplays;
  if (beforeShow != nullptr) beforeShow(owner);
  display(owner, texts.aviFile, texts.wavFile, texts.title, texts.timeText, texts.message, texts.repeat, 0);
  return true;
}

void StandInAlarmDisplayLibrary(bool present, DisplayAlermProc display, bool standIn) {
  // Frees what the previous setting loaded before switching. The count is not reset, and
  // OpenAlarmDisplay loads a library only at count zero, so set the count to zero as well.
  FreeDisplayLibrary();
  g_standIn = {standIn, present, display};
}

bool AlarmDisplayLibraryLoaded() { return g_library != 0; }
