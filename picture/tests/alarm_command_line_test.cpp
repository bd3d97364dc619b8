// The alarm display program's command line: written as the alarm display library writes it,
// byte for byte, read back whole, and refused when a field of it is damaged.
#include <gtest/gtest.h>

#include "picture/common/alarm_command_line.h"

namespace {

AlarmDisplayArguments Example() {
  AlarmDisplayArguments arguments;
  arguments.owner = HWND(0x1A2B);
  arguments.repeat = 1;
  arguments.aviFile = "C:\\a.avi";
  arguments.title = "T";
  arguments.timeText = "9:00";
  return arguments;
}

void ExpectSame(const AlarmDisplayArguments& a, const AlarmDisplayArguments& b) {
  EXPECT_EQ(a.owner, b.owner);
  EXPECT_EQ(a.repeat, b.repeat);
  EXPECT_EQ(a.aviFile, b.aviFile);
  EXPECT_EQ(a.wavFile, b.wavFile);
  EXPECT_EQ(a.title, b.title);
  EXPECT_EQ(a.timeText, b.timeText);
  EXPECT_EQ(a.message, b.message);
}

TEST(AlarmCommandLine, TheExampleLineIsWrittenByteForByte) {
  EXPECT_EQ(AlarmDisplayCommandLine(Example()), "alrshow.exe 00001A2B100008C:\\a.avi00000001T00049:000000");
}

TEST(AlarmCommandLine, TextsWithBlanksQuotesAndDoubleByteCharactersComeBackUnchanged) {
  AlarmDisplayArguments arguments;
  arguments.owner = HWND(0xFEDCBA98u);
  arguments.repeat = 0;
  arguments.aviFile = "/home/user/my clips/\"bell\".avi";
  arguments.wavFile = "C:\\音\\ﾍﾞﾙ.wav";
  arguments.title = "誕生日";
  arguments.timeText = "PM 07:30";
  arguments.message = "表\\示 \"引用\" と\r\n二行目";
  const std::string line = AlarmDisplayCommandLine(arguments);
  ASSERT_EQ(line.rfind(kAlarmDisplayProgram, 0), 0u);
  EXPECT_EQ(line.substr(12, 10), "FEDCBA9800");
  AlarmDisplayArguments decoded;
  ASSERT_TRUE(DecodeAlarmCommandLine(line.substr(12), &decoded));
  ExpectSame(decoded, arguments);
}

TEST(AlarmCommandLine, ALongTextIsCutToWhatTheReaderTakesAtACharacterBoundary) {
  AlarmDisplayArguments arguments = Example();
  arguments.aviFile.clear();
  arguments.title.clear();
  arguments.timeText.clear();
  arguments.message = "a";
  for (int i = 0; i < 600; ++i) arguments.message += "あ";
  const std::string packed = PackAlarmArguments(arguments);
  const std::string length = packed.substr(10 + 4 * 4, 4);
  // 999 characters are read after the owner: 2 + 4 * 5 digits leave 977 for the texts, but the
  // writer keeps each text whole within 999 bytes and cuts at a character.
  EXPECT_EQ(length, "03E7");  // 'a' and 499 double-byte characters
  AlarmDisplayArguments decoded;
  ASSERT_TRUE(DecodeAlarmCommandLine(packed, &decoded));
  // The reader stops at its limit: the message arrives as far as the 999 characters go.
  EXPECT_EQ(decoded.message, arguments.message.substr(0, 999 - 2 - 5 * 4));
}

TEST(AlarmCommandLine, DamagedLinesAreRefused) {
  const std::string good = AlarmDisplayCommandLine(Example()).substr(12);
  struct Damage {
    const char* what;
    std::string line;
  } damages[] = {
      {"nothing", ""},
      {"a short owner", "00001A2"},
      {"an owner that is no number", "00001A2G100008C:\\a.avi00000001T00049:000000"},
      {"no repeat digit", "00001A2B"},
      {"no modal digit", "00001A2B1"},
      {"a length that is no number", "00001A2B10000xC:\\a.avi00000001T00049:000000"},
      {"a blank in a length", "00001A2B10 008C:\\a.avi00000001T00049:000000"},
      {"a text cut before the next length", good.substr(0, good.size() - 4)},
      {"no message length", good.substr(0, good.size() - 4) + "00"},
  };
  for (const Damage& damage : damages) {
    AlarmDisplayArguments decoded;
    decoded.title = "unchanged";
    EXPECT_FALSE(DecodeAlarmCommandLine(damage.line, &decoded)) << damage.what;
    EXPECT_EQ(decoded.title, "unchanged") << damage.what;
  }
}

TEST(AlarmCommandLine, ATextThatEndsEarlyIsTakenAsFarAsItGoes) {
  AlarmDisplayArguments decoded;
  ASSERT_TRUE(DecodeAlarmCommandLine("00000001" "10" "0000" "0000" "0000" "0000" "00FF" "short", &decoded));
  EXPECT_EQ(decoded.owner, HWND(1));
  EXPECT_EQ(decoded.message, "short");
}

}  // namespace
