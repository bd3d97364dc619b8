#include "data/settings/group_table.h"

#include <gtest/gtest.h>

#include <string>

#include "data/settings/tests/default_prefs.h"
#include "data/store/table_data.h"
#include "platform/base/global_memory.h"

namespace {

class GroupTable : public DefaultPrefsTest {};

struct NameCase {
  int dataType;
  DWORD key;
  int result;
  const char* name;
};

TEST_F(GroupTable, NamesComeFromTheListOfTheDataType) {
  const NameCase cases[] = {
      {1, 1, 1, "会議"},    {1, 17, 1, "未分類"}, {2, 5, 1, "ﾌﾟﾛｼﾞｪｸﾄ1"}, {3, 15, 1, "その他"},
      {11, 1, 1, "取引先"}, {11, 9, 1, "その他"}, {1, 99, 0, ""},         {1, 0, 0, ""},
      {4, 1, 0, ""},        {21, 1, 0, ""},
  };
  for (const NameCase& c : cases) {
    char name[32] = "x";
    EXPECT_EQ(GetGroupName(c.dataType, c.key, name), c.result) << c.dataType << "/" << c.key;
    EXPECT_STREQ(name, c.name) << c.dataType << "/" << c.key;
  }
}

TEST_F(GroupTable, AnExistingNameGivesItsKeyWithoutGrowingTheList) {
  EXPECT_EQ(GetGroupKey(1, "出張"), 2u);
  EXPECT_EQ(GetGroupKey(11, "友人"), 7u);
  EXPECT_EQ(+prefs->scheduleCategoryCount, 17);
  EXPECT_EQ(+prefs->classCount, 9);
  EXPECT_EQ(+prefs->scheduleCategoryLast, 17);
}

TEST_F(GroupTable, ANewNameTakesTheLastKeyPlusOneEvenAfterDeletions) {
  DWORD first = GetGroupKey(3, "買い物");
  EXPECT_EQ(first, 17u);
  EXPECT_EQ(+prefs->todoCategoryCount, 17);
  EXPECT_EQ(+prefs->todoCategoryLast, 17);
  ASSERT_EQ(DeleteTableData(103, first), 1);
  EXPECT_EQ(+prefs->todoCategoryCount, 16);
  EXPECT_EQ(GetGroupKey(3, "掃除"), 18u);
  char name[32];
  ASSERT_EQ(GetGroupName(3, 18, name), 1);
  EXPECT_STREQ(name, "掃除");
  EXPECT_EQ(GetGroupName(3, 17, name), 0);
}

TEST_F(GroupTable, ANewEntryIsEmptyBeyondItsKeyAndName) {
  DWORD key = GetGroupKey(1, "打合せ");
  auto* entries = static_cast<const CategoryEntry*>(GlobalLock(prefs->scheduleCategories));
  const CategoryEntry& entry = entries[prefs->scheduleCategoryCount - 1];
  EXPECT_EQ(entry.key, key);
  EXPECT_STREQ(entry.name, "打合せ");
  EXPECT_EQ(entry.colour, 0u);
  EXPECT_EQ(entry.soundFile[0], '\0');
  EXPECT_EQ(entry.updateTime, 0);
  GlobalUnlock(prefs->scheduleCategories);
}

TEST_F(GroupTable, EmptyNamesAndUnknownDataTypesGiveNoKey) {
  EXPECT_EQ(GetGroupKey(1, ""), 0u);
  EXPECT_EQ(GetGroupKey(1, nullptr), 0u);
  EXPECT_EQ(GetGroupKey(5, "会議"), 0u);
  EXPECT_EQ(+prefs->scheduleCategoryCount, 17);
}

TEST_F(GroupTable, ANameLongerThanTheFieldIsFoundAgainAsStored) {
  // 34 bytes: the field keeps 30, cut before the double-byte character that would not fit.
  const char* name = "ﾌﾟﾛｼﾞｪｸﾄ管理会議のための打合せ資料";
  DWORD key = GetGroupKey(11, name);
  ASSERT_NE(key, 0u);
  EXPECT_EQ(GetGroupKey(11, name), key);
  EXPECT_EQ(+prefs->classCount, 10);
  char stored[32];
  ASSERT_EQ(GetGroupName(11, key, stored), 1);
  EXPECT_LE(std::string(stored).size(), 31u);
  EXPECT_EQ(std::string(name).rfind(stored, 0), 0u);
}

TEST_F(GroupTable, WithoutPreferencesNothingIsFound) {
  SetDataPrefsPtr(nullptr);
  char name[32] = "x";
  EXPECT_EQ(GetGroupName(1, 1, name), 0);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(GetGroupKey(1, "会議"), 0u);
}

}  // namespace
