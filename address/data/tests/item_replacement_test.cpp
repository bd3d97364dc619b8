// Item replacement: labels to items and history selectors, texts into fields cut to their
// widths, foreign-form records kept whole, phones spread over their slots, joint names saved.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "address/data/display_items.h"
#include "address/data/item_replacement.h"
#include "address/data/tests/loaded_addresses.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "testsupport/address_test_support.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/records/joint_name_record.h"

namespace {

class ItemReplacementTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    SetPhoneTypes({PhoneType(1, "TEL", 0), PhoneType(2, "携帯", 1)});
    SetClassNames({ClassName(5, "友人"), ClassName(6, "友人"), ClassName(7, "仕事")});
    SetGroups({Group(9, "同窓会")});
  }
  void TearDown() override {
    ForgetAddresses();
    NewDataFileTest::TearDown();
  }

  static std::string Text(const AddressRecord& record, int id) {
    char text[kItemTextSize];
    FormatItemText(record, id, text);
    return text;
  }
};

TEST_F(ItemReplacementTest, LabelsNameItems) {
  struct Case {
    const char* label;
    const char* subLabel;
    int16_t id;
  } cases[] = {
      {"区分", "", 5001},         {"氏名(社名・店名)", "", 0}, {"分類３", "", 1043}, {"マーク", "", 77},
      {"会社TEL", "", 200},       {"携帯", "", 101},           {"会社携帯", "", 201},   {"御一同様印刷", "x", 61},
      {"連名１", "名前", 62},     {"連名２", "続柄", 70},      {"連名３", "印刷有無", 76}, {"連名４", "名前", 2031},
      {"連名６", "敬称", 2053},   {"誰", "", 0},               {"連名７", "名前", 0},   {"連名１", "年齢", 0},
  };
  for (const Case& c : cases) {
    int16_t id = -1;
    int32_t named = ItemIdFromLabels(c.label, c.subLabel, &id);
    EXPECT_EQ(named, c.id != 0 || std::strcmp(c.label, "氏名(社名・店名)") == 0 ? 1 : 0) << c.label;
    if (named != 0) {
      EXPECT_EQ(id, c.id) << c.label;
    }
  }
}

TEST_F(ItemReplacementTest, HistoryLabelsGiveSelectors) {
  struct Case {
    const char* label;
    int16_t selector;
  } cases[] = {
      {"一昨年の暑中", 17}, {"今年の年賀", 0}, {"昨年の歳暮", 11}, {"来年の中元", 26},
      {"今年のその他", 4},  {"今年のその他2", 6}, {"今年の何か", 7}, {"年賀", 24},
  };
  for (const Case& c : cases) {
    int16_t selector = -1;
    EXPECT_EQ(HistorySelectorFromLabel(c.label, &selector), 1);
    EXPECT_EQ(selector, c.selector) << c.label;
  }
}

TEST_F(ItemReplacementTest, PhonesSpreadOverTheSlotsOfTheirType) {
  AddressRecord record = Address(kPersonDivision, "電話");
  for (int slot : {1, 3, 6}) {
    std::snprintf(record.workPhones[slot], kPhoneWidth, "old%d", slot);
    record.workPhoneTypes[slot] = 1;
  }
  int16_t id;
  ASSERT_EQ(ItemIdFromLabels("会社TEL", "", &id), 1);
  SetItemFromText(&record, id, "03-1/03-2");
  EXPECT_STREQ(record.workPhones[1], "03-1");
  EXPECT_STREQ(record.workPhones[3], "03-2");
  EXPECT_STREQ(record.workPhones[6], "old6");
  // An empty first piece keeps the first slot; the text as the list shows it works too.
  SetItemFromText(&record, id, "/x|y|z|dropped");
  EXPECT_STREQ(record.workPhones[1], "03-1");
  EXPECT_STREQ(record.workPhones[3], "x");
  EXPECT_STREQ(record.workPhones[6], "y");
  EXPECT_EQ(Text(record, 200), "03-1|x|y");
}

TEST_F(ItemReplacementTest, TextsFitTheirFields) {
  AddressRecord record = Address(kPersonDivision, "名前");
  std::string longText(255, 'a');
  SetItemFromText(&record, 60, longText.c_str());
  EXPECT_EQ(std::strlen(record.honorific), 7u);
  std::string kanji;
  for (int i = 0; i < 40; ++i) kanji += "山";
  SetItemFromText(&record, 0, kanji.c_str());
  EXPECT_EQ(std::strlen(record.name), 30u);
  SetItemFromText(&record, 6, longText.c_str());
  EXPECT_EQ(std::strlen(record.address), 191u);
  EXPECT_EQ(record.phones[0][0], '\0');
}

TEST_F(ItemReplacementTest, ChoicesAndTheirRefusals) {
  AddressRecord record = Address(kPersonDivision, "名前");
  record.birthday = {1970, 1, 2};
  SetItemFromText(&record, 56, "誕生日");
  EXPECT_EQ(+record.birthday.year, 1970);
  SetItemFromText(&record, 56, "1980/5/6");
  EXPECT_EQ(+record.birthday.year, 1980);
  SetItemFromText(&record, 57, "AB型");
  EXPECT_EQ(+record.bloodType, 4);
  SetItemFromText(&record, 57, "C型");
  EXPECT_EQ(+record.bloodType, 4);
  SetItemFromText(&record, 59, "勤務先");
  EXPECT_EQ(+record.addressee, 1);
  SetItemFromText(&record, 59, "どこか");
  EXPECT_EQ(+record.addressee, 1);
  SetItemFromText(&record, 77, "あり");
  EXPECT_EQ(+record.mark, 1);
  SetItemFromText(&record, 77, "x");
  EXPECT_EQ(+record.mark, 0);
  SetItemFromText(&record, 1042, "友人");
  EXPECT_EQ(+record.classes[1], 6);  // the last of that name
  SetItemFromText(&record, 1042, "知らない");
  EXPECT_EQ(+record.classes[1], 6);
  SetItemFromText(&record, 5001, "同窓会");
  EXPECT_EQ(+record.division, 9u);
  SetItemFromText(&record, 5001, "会社");
  EXPECT_EQ(+record.division, 2u);
  SetItemFromText(&record, 5001, "無い会");
  EXPECT_EQ(+record.division, 2u);
}

TEST_F(ItemReplacementTest, ForeignFormRecordsKeepTheirParts) {
  AddressRecord record = Address(kPersonDivision, "");
  record.form = kForeignForm;
  ForeignName name{};
  std::strcpy(name.family, "Smith");
  std::strcpy(name.given, "John");
  SetForeignName(record, name);
  std::strcpy(record.reading, "");
  SetItemFromText(&record, 0, "Mary Ann Jones");
  EXPECT_STREQ(ForeignNameOf(record).given, "Mary");
  EXPECT_STREQ(ForeignNameOf(record).family, "Ann Jones");
  EXPECT_EQ(Text(record, 0), "Mary Ann Jones");
  SetItemFromText(&record, 6, "1 Main St,Boston,MA,USA");
  const ForeignAddress home = ForeignAddressOf(record.address);
  EXPECT_STREQ(home.street, "1 Main St");
  EXPECT_STREQ(home.city, "Boston");
  EXPECT_STREQ(home.state, "MA");
  EXPECT_STREQ(home.country, "USA");
  EXPECT_EQ(Text(record, 6), "1 Main St,Boston,MA,USA");
  SetItemFromText(&record, 32, ",Cambridge");
  EXPECT_STREQ(ForeignAddressOf(record.companyAddress).city, "Cambridge");
  EXPECT_STREQ(ForeignAddressOf(record.companyAddress).country, "");
  SetItemFromText(&record, 1, "ｽﾐｽ");
  SetItemFromText(&record, 28, "ｽﾐｽ");
  EXPECT_STREQ(record.reading, "");
  EXPECT_STREQ(record.companyReading, "");
  // A foreign-form shop keeps its name whole.
  AddressRecord shop = record;
  shop.division = kShopDivision;
  SetItemFromText(&shop, 0, "Joe's Diner");
  EXPECT_STREQ(shop.name, "Joe's Diner");
}

TEST_F(ItemReplacementTest, JointNameItemsAreSaved) {
  AddressRecord address = Address(kPersonDivision, "山田");
  StoreAddress(&address);
  EXPECT_EQ(ReplaceJointNameItem(address, 62, "花子"), 0);  // no joint names yet

  JointNameRecord names{};
  names.head.addressKey = address.key;
  names.head.count = 2;
  std::strcpy(names.slots[0].name, "花子");
  std::strcpy(names.slots[1].name, "太郎");
  ASSERT_TRUE(MakeNewRecKey(kJointNamesType, &names.head.key, 0, &address.key, nullptr));
  ASSERT_EQ(WriteDBRecord(kJointNamesType, &names, JointNameRecordSize(2)), kRecordDone);

  EXPECT_EQ(ReplaceJointNameItem(address, 67, "次郎"), 1);
  EXPECT_EQ(ReplaceJointNameItem(address, 70, "長男"), 1);
  EXPECT_EQ(ReplaceJointNameItem(address, 71, "有"), 1);
  EXPECT_EQ(ReplaceJointNameItem(address, 71, "多分"), 0);
  EXPECT_EQ(ReplaceJointNameItem(address, 63, "昨日"), 0);
  EXPECT_EQ(ReplaceJointNameItem(address, 72, "三郎"), 0);  // a third slot does not exist
  EXPECT_EQ(ReplaceJointNameItem(address, 61, "有"), 1);
  EXPECT_EQ(Text(address, 67), "次郎");
  EXPECT_EQ(Text(address, 70), "長男");
  EXPECT_EQ(Text(address, 71), "有");
  EXPECT_EQ(Text(address, 61), "有");
  EXPECT_EQ(Text(address, 62), "花子");
}

TEST_F(ItemReplacementTest, IssueHistoryMarks) {
  struct Case {
    const char* value;
    int kind;
    int16_t received;
    int16_t issued;
  } cases[] = {
      {"受", 0, 1, 9},  {"出", 0, 9, 1},  {"喪", 0, 2, 2},  {"喪", 1, 9, 2},
      {"喪", 2, 2, 9},  {"　", 0, 0, 0},  {"　", 1, 9, 0},  {"　", 2, 0, 9},
  };
  for (const Case& c : cases) {
    HistoryRecord row{};
    IssueHistoryBody issue{};
    issue.marks[3] = {9, 9};
    SetIssue(row, issue);
    SetIssueHistoryMark(&row, 8 + 3, c.kind, c.value);
    EXPECT_EQ(+IssueOf(row).marks[3].received, c.received) << c.value << c.kind;
    EXPECT_EQ(+IssueOf(row).marks[3].issued, c.issued) << c.value << c.kind;
  }
  HistoryRecord row{};
  SetIssueHistoryMark(&row, 32, 0, "出");
  EXPECT_EQ(CompareLogEntries(row, HistoryRecord{}), 0);
}

}  // namespace
