// Schedule categories found or made by name for an address's division: one entry per name and
// table set, each new one with its set's next serial.
#include <gtest/gtest.h>

#include <cstring>

#include "address/data/category_lookup.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "testsupport/address_test_support.h"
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
    return CopyOfBlock<CategoryEntry>(prefs.scheduleCategories, prefs.scheduleCategoryCount);
  }
};

}  // namespace

TEST_F(CategoryLookupTest, ANameIsFoundInItsSetOrMadeOnceWithTheNextSerial) {
  const size_t before = Categories().size();
  const int32_t last = Prefs().scheduleCategoryLast;
  const DWORD made = FindCategoryKeyByName(1, 1, "同窓会");
  EXPECT_EQ(made, DWORD(last + 1));
  EXPECT_EQ(+Prefs().scheduleCategoryLast, last + 1);
  EXPECT_EQ(FindCategoryKeyByName(1, 2, "同窓会"), made) << "persons and companies share the local set";
  EXPECT_EQ(FindCategoryKeyByName(1, 7, "同窓会"), made) << "a division not in use is local";
  const DWORD next = FindCategoryKeyByName(1, 1, "記念日");
  EXPECT_EQ(next, made + 1);
  const std::vector<CategoryEntry> after = Categories();
  ASSERT_EQ(after.size(), before + 2);
  EXPECT_STREQ(after.back().name, "記念日");
  EXPECT_EQ(+after.back().colour, 0u);
  EXPECT_EQ(FindCategoryKeyByName(4, 1, "同窓会"), 0u);
  EXPECT_EQ(GetServerOfDivision(0xFFFFFF), 0u);
  EXPECT_EQ(GetServerOfDivision(6), 3u);
  EXPECT_EQ(GetServerOfDivision(7), 0u);
}

TEST_F(CategoryLookupTest, ACategoryThatCannotBeWrittenLeavesNoEntry) {
  // Without a connection to its server a server's category is not written.
  const size_t before = Categories().size();
  const int32_t last = Prefs().scheduleCategoryLast;
  EXPECT_EQ(FindCategoryKeyByName(1, 5, "同窓会"), 0u);
  EXPECT_EQ(Categories().size(), before);
  EXPECT_EQ(+Prefs().scheduleCategoryLast, last);
}
