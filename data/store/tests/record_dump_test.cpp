/*
 * Tests the one-line text form of records used for tracing. Each test fills a zeroed buffer at the
 * offsets the formatter reads for that type, then compares the line with the expected text. The
 * later tests cover records whose content is withheld and cuts that must not split a multi-byte
 * character.
 */
#include "data/store/record_dump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Copies the bytes because many field offsets, such as 10 and 74, are not aligned for their type.
template <class T>
void Put(char* record, size_t offset, T value) {
  std::memcpy(record + offset, &value, sizeof value);
}

// The returned string ends at the terminator, so it holds just what the formatter wrote.
std::string Dump(int type, const void* record, const char* prefix) {
  char line[2048];
  FormatRecordDump(type, record, prefix, line, sizeof line);
  return line;
}

TEST(RecordDump, ScheduleLineShowsItsFieldsAndText) {
  char record[200] = {};
  // Keys appear as eight hex digits, so 0x12 becomes 00000012, while the time is decimal. The
  // schedule date is zero-padded, 2001/02/03, unlike the repeat master's below.
  Put<uint32_t>(record, 4, 0x12);
  Put<uint32_t>(record, 10, 0xA);
  Put<uint32_t>(record, 36, 0xB);
  Put<uint32_t>(record, 44, 0xC);
  Put<int32_t>(record, 74, 123456);
  Put<uint16_t>(record, 22, 2001);
  Put<uint16_t>(record, 24, 2);
  Put<uint16_t>(record, 26, 3);
  std::strcpy(record + 90, "会議");
  EXPECT_EQ(Dump(1, record, "[WriteDBRecord]: Start"),
            "[WriteDBRecord]: Start SCJL:00000012 Division:0000000a Group:0000000b "
            "RepeatKey:0000000c Time:123456 [2001/02/03] 会議");
}

TEST(RecordDump, APrefixEndingInALineFeedIsIndented) {
  char record[200] = {};
  Put<uint32_t>(record, 4, 1);
  std::string line = Dump(3, record, "[ReadDBRecord]: Exit result=成功 code=0\n");
  // After a line feed the text starts on a new line behind 15 blanks instead of one. Searching
  // backwards from position 0 matches at the start only, so the rest of the line is left open.
  EXPECT_EQ(line.rfind("[ReadDBRecord]: Exit result=成功 code=0\n" + std::string(15, ' ') +
                           "TODO:00000001 ", 0),
            0u)
      << line;
}

TEST(RecordDump, LocalOnlyTypesAndTableTypes) {
  char record[100] = {};
  Put<uint32_t>(record, 0, 0x2A);
  std::strcpy(record + 4, "自宅");
  Put<int32_t>(record, 18, 99);
  EXPECT_EQ(Dump(110, record, "p"), "p TEL :0000002a [自宅] Time:99");
  // The same buffer serves another layout: type 110 has its key word at offset 0, type 1006 at
  // offset 4, where this overwrites the name.
  Put<uint32_t>(record, 4, 0x7);
  Put<int32_t>(record, 16, 5);
  EXPECT_EQ(Dump(1006, record, "p"), "p STMP:00000007 Time:5");
}

TEST(RecordDump, RepeatMasterFillsEveryPlaceholder) {
  char record[200] = {};
  Put<uint32_t>(record, 4, 3);
  // Fields left at zero are still printed, and month and day are not padded here: 2000/1/2.
  Put<uint16_t>(record, 24, 2000);
  Put<uint16_t>(record, 26, 1);
  Put<uint16_t>(record, 28, 2);
  std::strcpy(record + 182, "x");
  EXPECT_EQ(Dump(4, record, "p"),
            "p REPT:00000003 Division:00000000 Group:00000000 Time:0 [2000/1/2 ]x");
}

TEST(RecordDump, SecretAndMissingRecordsShowNoContent) {
  char record[300] = {};
  // The byte at offset 8 marks the record as secret, so the text at offset 90 must not reach the
  // line.
  record[8] = 1;
  std::strcpy(record + 90, "通院");
  EXPECT_EQ(Dump(1, record, "p"), "p  (01)ｼｰｸﾚｯﾄ");
  EXPECT_EQ(Dump(1, nullptr, "p"), "p  (01)ﾚｺｰﾄﾞﾎﾟｲﾝﾀNULL");
  // The type is checked before the secret mark, which is still set: an unknown type gives the type
  // error.
  EXPECT_EQ(Dump(50, record, "p"), "p  (50)ﾌｧｲﾙﾀｲﾌﾟｴﾗｰ");
}

TEST(RecordDump, MemoTitleIsCutAtACharacterBoundary) {
  char record[300] = {};
  // 31 ASCII bytes and a kanji: the 32-byte cut would fall inside the kanji.
  std::memset(record + 70, 'a', 31);
  // The title starts at 70, so the kanji begins at 101, right after the 31 letters.
  std::strcpy(record + 101, "漢字");
  std::string line = Dump(21, record, "p");
  EXPECT_NE(line.find("[" + std::string(31, 'a') + "]"), std::string::npos) << line;
}

TEST(RecordDump, LinesAreCutAtACharacterBoundary) {
  char record[300] = {};
  std::string prefix(2046, 'x');
  prefix += "漢";  // the last byte that fits the line would be its lead byte
  char line[2048];
  FormatRecordDump(6, record, prefix.c_str(), line, sizeof line);
  // The buffer has room for 2047 bytes and a terminator. A length of 2046 shows that the kanji was
  // dropped whole; 2047 would mean that half of it was kept.
  EXPECT_EQ(std::strlen(line), 2046u);
}

}  // namespace
