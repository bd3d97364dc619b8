// The command line that hands one alarm to the alarm display program: the owner window, the
// repeat flag, the modal digit and five texts, each text as four hexadecimal digits of its
// length in bytes and then its bytes, with no separators. The line comes from another process:
// its decoder checks every field and reads no further than the line goes.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"

// The program's name and the blank before the packed texts.
inline constexpr char kAlarmDisplayProgram[] = "alrshow.exe ";
// The decoder reads at most this many characters after the owner's eight digits.
inline constexpr size_t kAlarmLineReadLimit = 999;

struct AlarmDisplayArguments {
  HWND owner = 0;
  int repeat = 0;
  std::string aviFile;
  std::string wavFile;
  std::string title;
  std::string timeText;
  std::string message;
};

// The packed texts without the program's name. A text longer than the decoder reads is cut at
// a character boundary, so that the line stays one the decoder takes whole.
std::string PackAlarmArguments(const AlarmDisplayArguments& arguments);
// The whole command line: kAlarmDisplayProgram followed by the packed texts.
std::string AlarmDisplayCommandLine(const AlarmDisplayArguments& arguments);
// Decodes the packed texts (what follows the program's name and its blank). False when a
// hexadecimal field is missing or is not hexadecimal; a text that ends early is taken as far
// as it goes.
bool DecodeAlarmCommandLine(const std::string& packed, AlarmDisplayArguments* arguments);
