// The user dictionary file: kept whole or refused whole, replaced in one step, and its codes of
// five digits read, shown and matched against seven-digit queries.
#include "postal/user_dictionary.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"
#include "platform/base/folders.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

UserZipRecord Record(uint32_t code, const char* address) {
  UserZipRecord record{code, {}};
  std::strcpy(record.address, address);
  return record;
}

std::string FileOf(const std::vector<UserZipRecord>& records, uint32_t count) {
  std::string bytes(reinterpret_cast<const char*>(&count), 4);
  bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(UserZipRecord));
  return bytes;
}

class UserDictionaryTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(MakeFolders(ConfigFolder(), 0700)); }
  void TearDown() override {
    FreeUserDictionary();
    ResetFileFaults();
  }
  ScratchFolder scratch_;
};

TEST_F(UserDictionaryTest, RecordsSurviveASaveAndALoadInTheirOrder) {
  UserRecords() = {Record(12345, "本社\r\n二階"), Record(10000, ""), Record(99999, "支店")};
  ASSERT_TRUE(SaveUserDictionary());
  std::string saved = ReadWholeFile(UserDictionaryPath());
  EXPECT_EQ(saved.size(), 4 + 3 * 132u);
  FreeUserDictionary();
  EXPECT_TRUE(UserRecords().empty());
  LoadUserDictionary();
  ASSERT_EQ(UserRecords().size(), 3u);
  EXPECT_EQ(UserRecords()[0].code, 12345u);
  EXPECT_STREQ(UserRecords()[0].address, "本社\r\n二階");
  EXPECT_STREQ(UserRecords()[2].address, "支店");
  EXPECT_EQ(UserDictionaryPath(), ConfigFolder() + "/ZIPUSER.DIC");
}

TEST_F(UserDictionaryTest, AMissingFileGivesNoRecords) {
  UserRecords() = {Record(1, "x")};
  LoadUserDictionary();
  EXPECT_TRUE(UserRecords().empty());
}

TEST_F(UserDictionaryTest, ADamagedFileIsRefusedWhole) {
  const std::vector<UserZipRecord> two = {Record(12345, "本社"), Record(10000, "支店")};
  std::string noNul = FileOf(two, 2);
  std::memset(noNul.data() + 4 + 132 + 4, 'x', 128);
  UserZipRecord bigCode = Record(100000, "x");
  const struct {
    const char* what;
    std::string bytes;
  } damages[] = {
      {"empty", ""},
      {"a cut count", FileOf({}, 0).substr(0, 3)},
      {"a record cut short", FileOf(two, 2).substr(0, 4 + 132 + 100)},
      {"more records than the count", FileOf(two, 1)},
      {"a count past the records", FileOf(two, 3)},
      {"a huge count", FileOf(two, 0xFFFFFFFFu)},
      {"an address without its NUL", noNul},
      {"a code of six digits", FileOf({two[0], bigCode}, 2)},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    ASSERT_TRUE(WriteWholeFile(UserDictionaryPath(), damage.bytes));
    LoadUserDictionary();
    EXPECT_TRUE(UserRecords().empty());
  }
  ASSERT_TRUE(WriteWholeFile(UserDictionaryPath(), FileOf({}, 0)));
  LoadUserDictionary();
  EXPECT_TRUE(UserRecords().empty());
}

TEST_F(UserDictionaryTest, ARefusedFileIsKeptAsideWhenTheRecordsAreSaved) {
  const std::string damaged = FileOf({Record(12345, "本社")}, 7);
  ASSERT_TRUE(WriteWholeFile(UserDictionaryPath(), damaged));
  LoadUserDictionary();
  EXPECT_TRUE(UserRecords().empty());
  UserRecords().push_back(Record(54321, "支店"));
  ASSERT_TRUE(SaveUserDictionary());
  EXPECT_EQ(ReadWholeFile(UserDictionaryPath() + ".bad"), damaged);
  EXPECT_EQ(ReadWholeFile(UserDictionaryPath()), FileOf(UserRecords(), 1));
  // A sound file is replaced with nothing kept aside.
  ASSERT_TRUE(WriteWholeFile(UserDictionaryPath() + ".bad", "older"));
  ASSERT_TRUE(SaveUserDictionary());
  EXPECT_EQ(ReadWholeFile(UserDictionaryPath() + ".bad"), "older");
}

TEST_F(UserDictionaryTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
  UserRecords() = {Record(12345, "本社")};
  ASSERT_TRUE(SaveUserDictionary());
  const std::string before = ReadWholeFile(UserDictionaryPath());
  UserRecords().push_back(Record(54321, "支店"));
  for (FileOperation failing : {FileOperation::Write, FileOperation::Flush, FileOperation::Move}) {
    ScriptedResponder responder;
    FailNthFileCall(failing, "ZIPUSER.DIC", 1, ERROR_DISK_FULL);
    EXPECT_FALSE(SaveUserDictionary());
    ResetFileFaults();
    EXPECT_EQ(ReadWholeFile(UserDictionaryPath()), before);
    ASSERT_EQ(responder.asked().size(), 1u);
    EXPECT_EQ(responder.asked()[0].text, "ユーザー辞書の書き込みに失敗しました。");
    EXPECT_EQ(responder.asked()[0].caption, "郵便番号辞書");
    EXPECT_EQ(responder.asked()[0].type, MB_ICONEXCLAMATION);
    EXPECT_EQ(responder.asked()[0].owner, 0u);
    EXPECT_EQ(responder.beeps(), (std::vector<UINT>{MB_ICONEXCLAMATION}));
  }
  EXPECT_EQ(UserRecords().size(), 2u) << "the records stay in memory";
}

TEST(UserCodes, TypedCodesOfThreeOrFiveDigits) {
  struct Case {
    const char* typed;
    bool read;
    uint32_t code;
  };
  const Case cases[] = {
      {"123", true, 12300},  {"123-45", true, 12345}, {"12345", true, 12345}, {"000-01", true, 1},
      {"12", false, 0},      {"1234", false, 0},      {"123456", false, 0},   {"12-345", false, 0},
      {"123-4", false, 0},   {"abc", false, 0},       {"", false, 0},         {"123 45", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    uint32_t code = 0;
    EXPECT_EQ(ParseUserCode(c.typed, &code), c.read);
    if (c.read) {
      EXPECT_EQ(code, c.code);
    }
  }
}

TEST(UserCodes, AFiveDigitCodeMatchesTheQueriesItBegins) {
  EXPECT_TRUE(UserRecordMatches(Record(12345, ""), 1234567));
  EXPECT_TRUE(UserRecordMatches(Record(12345, ""), 1234500));
  EXPECT_FALSE(UserRecordMatches(Record(12345, ""), 1234667));
  EXPECT_FALSE(UserRecordMatches(Record(12345, ""), 1230000));
  EXPECT_TRUE(UserRecordMatches(Record(12300, ""), 1239999));
  EXPECT_TRUE(UserRecordMatches(Record(12300, ""), 1230000));
  EXPECT_FALSE(UserRecordMatches(Record(12300, ""), 1240000));
}

TEST(UserCodes, ShownWithAndWithoutTheirLastTwoDigits) {
  EXPECT_EQ(UserCodeText(12300), "123");
  EXPECT_EQ(UserCodeText(12345), "123-45");
  EXPECT_EQ(UserCodeText(101), "001-01");
  EXPECT_EQ(UserRecordListItem(Record(12300, "本社\r\n二階\r\n奥")), "123     :本社  二階\r\n奥");
  EXPECT_EQ(UserRecordListItem(Record(12345, "支店")), "123-45:支店");
}

}  // namespace
