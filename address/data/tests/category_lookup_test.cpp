// Schedule categories found or made by name for an address's division: one entry per name and
// table set, each new one with its set's next serial.
#include <gtest/gtest.h>

#include <cstring>

#include "address/data/category_lookup.h"
#include "address/data/tests/address_test_support.h"
#include "platform/base/global_memory.h"
#include "testsupport/new_data_file.h"

namespace {

class CategoryLookupTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    DivisionInf first = Group(5, "東京支社");
    first.serverNumber = 3;
    DivisionInf second = Group(6, "大阪支社");
    second.serverNumber = 3;
    DivisionInf unused = Group(7, "休止");
    unused.serverNumber = 4;
    unused.state = 1;
    SetGroups({first, second, unused});
  }
  std::vector<CategoryEntry> Categories() const {
    const DataPrefs& prefs = Prefs();
    std::vector<CategoryEntry> entries(prefs.scheduleCategoryCount);
    if (!entries.empty()) {
      std::memcpy(entries.data(), GlobalLock(prefs.scheduleCategories), entries.size() * sizeof(CategoryEntry));
      GlobalUnlock(prefs.scheduleCategories);
    }
    return entries;
  }
};

}  // namespace

TEST_F(CategoryLookupTest, ANameIsFoundInItsSetOrMadeOnceWithTheSetsNextSerial) {
  const size_t before = Categories().size();
  const int32_t last = Prefs().scheduleCategoryLast;
  const DWORD local = FindCategoryKeyByName(1, 1, "誕生日");
  EXPECT_EQ(local, DWORD(last + 1));
  EXPECT_EQ(Prefs().scheduleCategoryLast, last + 1);
  EXPECT_EQ(FindCategoryKeyByName(1, 2, "誕生日"), local) << "persons and companies share the local set";
  const DWORD server = FindCategoryKeyByName(1, 5, "誕生日");
  EXPECT_EQ(server, 0x03000001u);
  EXPECT_EQ(FindCategoryKeyByName(1, 6, "誕生日"), server) << "the same server's set";
  const DWORD second = FindCategoryKeyByName(1, 6, "記念日");
  EXPECT_EQ(second, 0x03000002u) << "no two categories of a set share an id";
  EXPECT_EQ(FindCategoryKeyByName(1, 7, "誕生日"), local) << "a division not in use is local";
  const std::vector<CategoryEntry> after = Categories();
  ASSERT_EQ(after.size(), before + 3);
  EXPECT_STREQ(after.back().name, "記念日");
  EXPECT_EQ(after.back().colour, 0u);
  EXPECT_EQ(FindCategoryKeyByName(4, 1, "誕生日"), 0u);
  EXPECT_EQ(GetServerOfDivision(0xFFFFFF), 0u);
  EXPECT_EQ(GetServerOfDivision(6), 3u);
}
