#include "picture/common/alarm_display.h"

#include <thread>

#include "picture/common/alarm_display_window.h"
#include "platform/base/command_line.h"
#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/processes.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/ui.h"

namespace {

// A text as it will arrive in the other program: the program's arguments travel as UTF-8, so
// bytes that are no code page 932 text are put in the form they will take there, and the
// lengths in the line stay those of the texts the program reads.
std::string AsItArrives(const std::string& text) { return Utf8ToCp932(Cp932ToUtf8(text)); }

void Tell(HWND owner) {
  if (owner != 0) PostMessageA(owner, WM_ALARM_CLOSED_NOTICE, 0, 0);
}

}  // namespace

std::string AlarmDisplayProgramPath() { return ProgramFolder() + "/alrshow"; }

void DisplayAlarm(const AlarmDisplayArguments& arguments, bool modal) {
  if (modal) {
    AlarmWindowTexts texts{arguments.aviFile, arguments.wavFile, arguments.title, arguments.timeText,
                           arguments.message, arguments.repeat};
    ShowAlarmWindow(arguments.owner, texts);
    return;
  }
  StartAlarmDisplayProgram(AlarmDisplayProgramPath(), arguments);
}

void StartAlarmDisplayProgram(const std::string& program, const AlarmDisplayArguments& arguments) {
  AlarmDisplayArguments sent = arguments;
  for (std::string* text : {&sent.aviFile, &sent.wavFile, &sent.title, &sent.timeText, &sent.message})
    *text = AsItArrives(*text);
  std::string line = "alrshow " + QuoteArgument(PackAlarmArguments(sent));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    // No window will tell the owner: the display counts as closed at once.
    Tell(arguments.owner);
    return;
  }
  CloseHandle(started.hThread);
  // The program tells its owner when its window closes; a program that ends otherwise (a line
  // it refused, a crash, a kill) is told for here.
  HWND owner = arguments.owner;
  HANDLE process = started.hProcess;
  std::thread([owner, process] {
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    if (!GetExitCodeProcess(process, &code) || code != DWORD(kAlarmShownExitCode)) Tell(owner);
    CloseHandle(process);
  }).detach();
}
