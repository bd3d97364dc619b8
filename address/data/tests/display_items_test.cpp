// The display items: names, texts taken from records and input limits, phones joined by type,
// foreign addresses joined, line breaks converted.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "address/data/display_items.h"
#include "testsupport/address_test_support.h"
#include "testsupport/new_data_file.h"

namespace {

class DisplayItemsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    SetPhoneTypes({PhoneType(1, "TEL", 0), PhoneType(2, "携帯", 1), PhoneType(3, "FAX", 3)});
    SetClassNames({ClassName(0x000005, "友人"), ClassName(0x000006, "仕事")});
    SetGroups({Group(7, "同窓会")});
    eras_.emplace(std::initializer_list<EraEntry>{Showa(), Heisei()});
  }
  void TearDown() override {
    eras_.reset();
    NewDataFileTest::TearDown();
  }

  static std::string Text(const AddressRecord& record, int id, int32_t* result = nullptr) {
    char text[kItemTextSize];
    std::memset(text, 'x', sizeof text);
    int32_t got = FormatItemText(record, id, text);
    if (result != nullptr) *result = got;
    return text;
  }

  static std::string Name(int id) {
    char name[64];
    GetItemName(id, name, sizeof name);
    return name;
  }

  std::optional<EraTableScope> eras_;
};

TEST_F(DisplayItemsTest, PhonesOfATypeJoinInSlotOrder) {
  AddressRecord record = Address(kPersonDivision, "山田");
  std::strcpy(record.phones[1], "03-1111");
  record.phoneTypes[1] = 2;
  std::strcpy(record.phones[4], "03-2222");
  record.phoneTypes[4] = 2;
  std::strcpy(record.workPhones[0], "06-1");
  record.workPhoneTypes[0] = 3;
  int32_t result;
  EXPECT_EQ(Text(record, 8, &result), "03-1111|03-2222");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Text(record, 101, &result), "03-1111|03-2222");
  EXPECT_EQ(Text(record, 35), "06-1");
  EXPECT_EQ(Text(record, 202), "06-1");
  // No slot of the type, and a position past the table.
  EXPECT_EQ(Text(record, 7, &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Text(record, 10, &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Text(record, 103, &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Name(8), "携帯");
  EXPECT_EQ(Name(202), "FAX");
  EXPECT_EQ(GetItemMaxLength(8), 63);
}

TEST_F(DisplayItemsTest, EightFullSlotsFitTheText) {
  AddressRecord record = Address(kPersonDivision, "山田");
  for (int i = 0; i < kPhoneSlots; ++i) {
    std::memset(record.phones[i], '0' + i, kPhoneWidth - 1);
    record.phoneTypes[i] = 1;
  }
  EXPECT_EQ(Text(record, 7).size(), 8u * 63 + 7);
}

TEST_F(DisplayItemsTest, ForeignAddressesJoinWithTheirSeparators) {
  AddressRecord record = Address(kPersonDivision, "");
  record.form = kForeignForm;
  ForeignAddress parts{};
  std::strcpy(parts.city, "Boston");
  std::strcpy(parts.country, "USA");
  SetForeignAddress(record.address, parts);
  Prefs().addressEditMode = 0;
  EXPECT_EQ(Text(record, 6), "Boston,USA");
  Prefs().addressEditMode = 1;
  EXPECT_EQ(Text(record, 6), ",Boston,,USA");
  AddressRecord empty = Address(kPersonDivision, "");
  empty.form = kForeignForm;
  EXPECT_EQ(Text(empty, 32), "");
  Prefs().addressEditMode = 0;
  EXPECT_EQ(Text(empty, 32), "");
}

TEST_F(DisplayItemsTest, TextsOfTheRecordsFields) {
  AddressRecord person = Address(kPersonDivision, "山田太郎", "ﾔﾏﾀﾞﾀﾛｳ");
  person.classes[0] = 5;
  person.classes[2] = 99;
  person.birthday = {1989, 1, 7};
  person.bloodType = 4;
  person.addressee = 1;
  person.mark = 1;
  person.secret = 1;
  std::strcpy(person.honorific, "様");
  AddressRecord foreign = Address(kPersonDivision, "");
  foreign.form = kForeignForm;
  ForeignName name{};
  std::strcpy(name.family, "Smith");
  std::strcpy(name.given, "John");
  SetForeignName(foreign, name);
  std::strcpy(foreign.reading, "ｽﾐｽ");
  AddressRecord foreignShop = foreign;
  foreignShop.division = kShopDivision;
  AddressRecord given = foreign;
  name.family[0] = '\0';
  SetForeignName(given, name);
  AddressRecord group = Address(7, "会員");
  AddressRecord hiddenGroup = Address(8, "会員");

  struct Case {
    const char* what;
    const AddressRecord& record;
    int id;
    const char* text;
    int32_t result;
  } cases[] = {
      {"name", person, 0, "山田太郎", 1},
      {"reading", person, 1, "ﾔﾏﾀﾞﾀﾛｳ", 1},
      {"classification 1", person, 2, "友人", 1},
      {"classification 1 by its own item", person, 1041, "友人", 1},
      {"no classification 2", person, 1042, "", 0},
      {"a classification not in the table", person, 1043, "", 0},
      {"postal code of five digits", person, 3, "", 0},
      {"birthday", person, 56, "S64.1.7", 1},
      {"blood type", person, 57, "AB型", 1},
      {"addressee", person, 59, "勤務先", 1},
      {"honorific", person, 60, "様", 1},
      {"mark", person, 77, "あり", 1},
      {"secret", person, 1001, "有", 1},
      {"no update time", person, 79, "", 0},
      {"no joint names", person, 61, "無", 1},
      {"no joint name 1", person, 62, "", 0},
      {"foreign person's name", foreign, 0, "John Smith", 1},
      {"foreign name of one part", given, 0, "John", 1},
      {"foreign shop's name as stored", foreignShop, 0, "Smith", 1},
      {"foreign reading", foreign, 1, "", 0},
      {"family name", foreign, 1011, "Smith", 1},
      {"given name", foreign, 1012, "John", 1},
      {"group", group, 99, "同窓会", 1},
      {"group not in the table", hiddenGroup, 99, "", 1},
      {"unknown item", person, 80, "", 0},
      {"joint-name item that does not exist", person, 2006, "", 0},
  };
  for (const Case& c : cases) {
    int32_t result;
    EXPECT_EQ(Text(c.record, c.id, &result), c.text) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
  }
}

TEST_F(DisplayItemsTest, TheUpdateTimeInLocalTimeWithoutLeadingZeros) {
  AddressRecord record = Address(kPersonDivision, "山田");
  tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 4;
  local.tm_hour = 5;
  local.tm_min = 6;
  local.tm_sec = 7;
  local.tm_isdst = -1;
  record.updateTime = static_cast<int32_t>(mktime(&local));
  EXPECT_EQ(Text(record, 79), "2024年3月4日 5時6分7秒");
}

TEST_F(DisplayItemsTest, NamesAndLimits) {
  struct Case {
    int id;
    const char* name;
    int32_t limit;
  } cases[] = {
      {0, "氏名", 31},          {6, "住所", 191},       {56, "生年月日", 17},    {58, "備考", 511},
      {62, "連名1名前", 31},    {63, "連名1生年月日", 17}, {70, "連名2続柄", 15}, {76, "連名3印刷有無", 1},
      {2001, "連名1名前", 31},  {2053, "連名6敬称", 7},  {2006, "", 1},         {61, "ご一同様", 1},
      {1024, "番地", 88},       {1044, "旧姓", 19},     {99, "ｸﾞﾙｰﾌﾟ", 1},      {5, "", 1},
      {80, "", 1},              {5000, "", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Name(c.id), c.name) << c.id;
    EXPECT_EQ(GetItemMaxLength(c.id), c.limit) << c.id;
  }
}

TEST_F(DisplayItemsTest, LineBreaksOfMultiLineItems) {
  struct Case {
    uint16_t multiLine;
    int id;
    int mode;
    const char* text;
    const char* expected;
  } cases[] = {
      {1, 6, 0, "a\\nb", "a\r\nb"},
      {1, 6, 1, "a\r\nb", "a\\nb"},
      {0, 58, 0, "a\r\nb", "a  b"},
      {0, 58, 1, "a\r\nb", "a  b"},
      {1, 27, 0, "a\\nb", "a\\nb"},
      // ソ ends in the byte of "\": not a line break.
      {1, 54, 0, "ソn", "ソn"},
  };
  for (const Case& c : cases) {
    Prefs().addressEditMode = c.multiLine;
    char text[64];
    std::strcpy(text, c.text);
    ConvertLineBreaks(c.id, c.mode, text);
    EXPECT_STREQ(text, c.expected) << c.text;
  }
}

TEST_F(DisplayItemsTest, PhoneTypeNames) {
  char name[12];
  int16_t index = -1;
  ASSERT_EQ(FindPhoneTypeName(3, name, &index), 1);
  EXPECT_STREQ(name, "FAX");
  EXPECT_EQ(index, 2);
  EXPECT_EQ(FindPhoneTypeName(9, name, &index), 0);
  EXPECT_EQ(FindPhoneTypeName(0, name, &index), 0);
}

}  // namespace
