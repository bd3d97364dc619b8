/*
 * Checks the list of telephone types in the preferences: finding or adding a name, reading a name
 * back by key, and resizing or freeing the block. The tests start from eight default items with
 * keys 1 to 8, change them through the table calls, then look at the count, last key and block in
 * the fixture's prefs. An item with key 0 is a free slot, which counts towards the list's size but
 * is never found by key.
 */
#include "data/settings/tel_type_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/settings/tests/default_prefs.h"
#include "data/store/table_data.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

class TelTypeTable : public DefaultPrefsTest {
 protected:
  std::vector<TelTypeItem> Items() {
    // Returns a copy, so a test can still compare it after the table calls have resized or
    // replaced the block.
    std::vector<TelTypeItem> items(prefs->telTypeCount);
    if (prefs->telTypes == 0) return {};
    memcpy(items.data(), GlobalLock(prefs->telTypes), items.size() * sizeof(TelTypeItem));
    GlobalUnlock(prefs->telTypes);
    return items;
  }
  // Zeroes the item where it stands; the count and the last key stay as they were.
  void FreeSlot(int index) {
    auto* items = static_cast<TelTypeItem*>(GlobalLock(prefs->telTypes));
    memset(&items[index], 0, sizeof(TelTypeItem));
    GlobalUnlock(prefs->telTypes);
  }
  // Alloc and Free take the address of this field instead of the whole preferences, and reach the
  // count, last key and block from there.
  void* TelTypePart() { return &prefs->addressDivisionFlags; }
};

struct KeyCase {
  const char* name;
  int type;
  DWORD key;
  uint16_t countAfter;
};

TEST_F(TelTypeTable, NamesMatchWithCaseAndWidthIgnoredAndMissingOnesAreAddedOnlyWithAType) {
  ASSERT_EQ(GetTelTypeKey("tel", 9), 9u);  // a second "TEL", of another type
  // The rows run in order on one list, so the counts build up. Type -1 matches a name of any type
  // and adds nothing; a real type must match too, so the third name is found as key 3 with type 2
  // but added as key 10 with type 4. An empty name gives 0 even with a type.
  const KeyCase cases[] = {
      {"ＴＥＬ", -1, 1, 9},  {"tel", 0, 1, 9},    {"Tel", 9, 9, 9},   {"ﾎﾟｹﾍﾞﾙ", -1, 3, 9},
      {"ﾎﾟｹﾍﾞﾙ", 2, 3, 9},   {"e-mail", 5, 6, 9}, {"無線", -1, 0, 9}, {"", 0, 0, 9},
      {"ﾎﾟｹﾍﾞﾙ", 4, 10, 10}, {"無線", 8, 11, 11},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(GetTelTypeKey(c.name, c.type), c.key) << c.name << " " << c.type;
    EXPECT_EQ(+prefs->telTypeCount, c.countAfter) << c.name << " " << c.type;
  }
  EXPECT_EQ(+prefs->telTypeLastKey, 11);
  char name[12];
  int type = 0;
  ASSERT_EQ(GetTelTypeName(11, name, &type), 1);
  EXPECT_STREQ(name, "無線");
  EXPECT_EQ(type, 8);
}

TEST_F(TelTypeTable, AFreeSlotIsReusedBeforeTheListGrows) {
  FreeSlot(2);
  EXPECT_EQ(GetTelTypeKey("ﾎﾟｹﾍﾞﾙ", -1), 0u);
  // The name lands in slot 2 but gets key 9, one past the last key, rather than the cleared item's
  // 3. With no slot left, the next name takes key 10 and the count goes from 8 to 9.
  EXPECT_EQ(GetTelTypeKey("社内", 3), 9u);
  std::vector<TelTypeItem> items = Items();
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(+items[2].key, 9u);
  EXPECT_STREQ(items[2].name, "社内");
  EXPECT_EQ(+items[2].telType, 3);
  EXPECT_EQ(GetTelTypeKey("社外", 3), 10u);
  EXPECT_EQ(+prefs->telTypeCount, 9);
}

TEST_F(TelTypeTable, ALongNameIsStoredCutAndFoundAgain) {
  const char* name = "携帯電話（会社）";  // 16 bytes; the field keeps 10
  DWORD key = GetTelTypeKey(name, 1);
  ASSERT_EQ(key, 9u);
  // The search has to cut the name as the store did; comparing all 16 bytes would miss the item
  // and add it again under key 10.
  EXPECT_EQ(GetTelTypeKey(name, 1), key);
  EXPECT_EQ(+prefs->telTypeCount, 9);
  char stored[12];
  int type;
  ASSERT_EQ(GetTelTypeName(key, stored, &type), 1);
  EXPECT_STREQ(stored, "携帯電話（");
}

struct NameCase {
  DWORD key;
  int result;
  const char* name;
  int type;
};

TEST_F(TelTypeTable, NamesAndTypesByKey) {
  // Clears key 8 and leaves a slot whose key is 0, so the row for key 0 shows that a free slot is
  // not taken for a match.
  FreeSlot(7);
  const NameCase cases[] = {
      {1, 1, "TEL", 0}, {2, 1, "携帯", 1}, {6, 1, "E-Mail", 5}, {7, 1, "URL", 7},
      {8, 0, "", 0},    {0, 0, "", 0},     {99, 0, "", 0},
  };
  for (const NameCase& c : cases) {
    // Both outputs start with values no row expects, which proves that a failed call itself sets
    // them to an empty name and type 0.
    char name[12] = "x";
    int type = -5;
    EXPECT_EQ(GetTelTypeName(c.key, name, &type), c.result) << c.key;
    EXPECT_STREQ(name, c.name) << c.key;
    EXPECT_EQ(type, c.type) << c.key;
  }
}

TEST_F(TelTypeTable, AllocGrowsWithZerosAndShrinksKeepingTheFront) {
  std::vector<TelTypeItem> before = Items();
  ASSERT_EQ(Alloc_TelTypeTable(TelTypePart(), 12), 0u);
  EXPECT_EQ(+prefs->telTypeCount, 12);
  EXPECT_EQ(GlobalSize(prefs->telTypes), 12u * 26);
  std::vector<TelTypeItem> grown = Items();
  EXPECT_EQ(memcmp(grown.data(), before.data(), 8 * sizeof(TelTypeItem)), 0);
  const std::vector<uint8_t> zeros(4 * sizeof(TelTypeItem), 0);
  EXPECT_EQ(memcmp(&grown[8], zeros.data(), zeros.size()), 0);
  ASSERT_EQ(Alloc_TelTypeTable(TelTypePart(), 3), 0u);
  EXPECT_EQ(+prefs->telTypeCount, 3);
  EXPECT_EQ(memcmp(Items().data(), before.data(), 3 * sizeof(TelTypeItem)), 0);
  // 0x10000 is one more than 16 bits can count. A refused size leaves the list at 3 items.
  EXPECT_EQ(Alloc_TelTypeTable(TelTypePart(), 0x10000), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(Alloc_TelTypeTable(TelTypePart(), -1), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(+prefs->telTypeCount, 3);
}

TEST_F(TelTypeTable, FreeClearsCountLastKeyAndBlockAndAllocStartsAgain) {
  EXPECT_EQ(Free_TelTypeTable(TelTypePart()), 0u);
  EXPECT_EQ(+prefs->telTypes, 0u);
  EXPECT_EQ(+prefs->telTypeCount, 0);
  EXPECT_EQ(+prefs->telTypeLastKey, 0);
  EXPECT_EQ(GetTelTypeKey("TEL", -1), 0u);
  // With the last key cleared, numbering starts again at 1, and adding creates the block anew.
  EXPECT_EQ(GetTelTypeKey("TEL", 0), 1u);
  EXPECT_EQ(+prefs->telTypeCount, 1);
  ASSERT_EQ(Alloc_TelTypeTable(TelTypePart(), 2), 0u);
  EXPECT_EQ(+Items()[1].key, 0u);
}

}  // namespace
