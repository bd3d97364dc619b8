// The alarm display and the shared helpers, as aux_dll exports them.
#include "picture/aux_dll/aux_dll.h"
#include "picture/common/alarm_display.h"
#include "picture/common/format_string.h"
#include "picture/common/library_setup.h"

namespace {

// Building a std::string from a null pointer is undefined, so null becomes an empty text here.
std::string Text(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

int16_t DisplayAlerm(HWND owner, const char* aviFile, const char* wavFile, const char* title, const char* timeText,
                     const char* message, int32_t repeat, int32_t modal) {
  // The texts are copied into strings of its own before the display starts. Any value of modal
  // other than 0 counts as modal.
  AlarmDisplayArguments arguments;
  arguments.owner = owner;
  arguments.repeat = repeat;
  arguments.aviFile = Text(aviFile);
  arguments.wavFile = Text(wavFile);
  arguments.title = Text(title);
  arguments.timeText = Text(timeText);
  arguments.message = Text(message);
  DisplayAlarm(arguments, modal != 0);
  return 0;
}

int16_t ProcessMessages() {
  PumpWaitingMessages();
  return 1;
}

// The caller passes no length, so the fixed size is handed on and the buffer must really be that
// large.
void FormatString(char* buffer, int32_t days) { FormatStringIn(buffer, kFormatStringBytes, days); }

int SetParentWnd(HWND owner) {
  SetLibraryOwnerWindow(owner);
  return 0;
}
