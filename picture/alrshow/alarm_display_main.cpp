// alrshow: the alarm display program. The alarm display library starts it with one alarm's
// texts packed into its one argument; it shows that alarm's window and ends when the window
// has closed, which has then told its owner. A line it cannot read is said and ends it.
#include <string>

#include "picture/common/alarm_command_line.h"
#include "picture/common/alarm_display.h"
#include "picture/common/alarm_display_window.h"
#include "platform/base/message_box.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/message_queue.h"

namespace {

constexpr char kStartedOnlyByTheSystem[] = "このﾌﾟﾛｸﾞﾗﾑは、dazi&zododuから起動されます。";
constexpr char kApplicationTitle[] = "ｱﾗｰﾑ";

// The argument text as written after the program's name: the arguments joined by blanks.
std::string ArgumentText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += Utf8ToCp932(argv[i]);
  }
  return text;
}

}  // namespace

int AlarmDisplayMain(int argc, char** argv) {
  AlarmDisplayArguments arguments;
  if (!DecodeAlarmCommandLine(ArgumentText(argc, argv), &arguments)) {
    MessageBoxA(0, kStartedOnlyByTheSystem, kApplicationTitle, MB_OK);
    return kAlarmLineRefusedExitCode;
  }
  AlarmWindowTexts texts{arguments.aviFile, arguments.wavFile, arguments.title, arguments.timeText,
                         arguments.message, arguments.repeat};
  ShowAlarmWindow(arguments.owner, texts);
  return kAlarmShownExitCode;
}

int main(int argc, char** argv) {
  EnsureApplication();
  int code = AlarmDisplayMain(argc, argv);
  EndApplication();
  return code;
}
