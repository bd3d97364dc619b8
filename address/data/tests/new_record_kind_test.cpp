// The division of a new address follows the kinds the list shows, the default group of the
// application preferences and which groups are offered.
#include "address/data/new_record_kind.h"

#include <gtest/gtest.h>

#include <vector>

#include "address/data/display_list.h"
#include "data/settings/prefs_handles.h"
#include "testsupport/address_test_support.h"
#include "testsupport/new_data_file.h"

namespace {

class NewRecordKindTest : public NewDataFileTest {
 protected:
  static AppPrefs& App() { return *static_cast<AppPrefs*>(GetAppPrefsPtr()); }
  void SetUp() override {
    NewDataFileTest::SetUp();
    savedDefault_ = App().defaultDivision;
  }
  void TearDown() override {
    App().defaultDivision = savedDefault_;
    NewDataFileTest::TearDown();
  }
  static DivisionInf Hidden(DWORD key) {
    DivisionInf group = Group(key, "非表示");
    group.onServer = 0;
    return group;
  }
  static DivisionInf Deleted(DWORD key) {
    DivisionInf group = Group(key, "削除済み");
    group.state = 1;
    return group;
  }

 private:
  int32_t savedDefault_ = 0;
};

TEST_F(NewRecordKindTest, TheKindsShownAndTheDefaultGroupDecide) {
  struct Case {
    uint16_t filter;
    int32_t defaultDivision;
    std::vector<DivisionInf> groups;
    int32_t expected;
  } cases[] = {
      {kPersonBit, 7, {Group(7, "友人")}, 1},
      {kCompanyBit, 7, {Group(7, "友人")}, 2},
      {kShopBit, 7, {Group(7, "友人")}, 0},
      // Persons and groups with a default person, or a hidden default group.
      {kPersonBit | kGroupBit, 1, {Group(7, "友人")}, 1},
      {kPersonBit | kGroupBit, 7, {Hidden(7), Deleted(8), Group(9, "同僚"), Group(10, "家族")}, 9},
      {kPersonBit | kGroupBit, 7, {Group(5, "同僚"), Group(7, "友人")}, 7},
      // Groups only: a default that is no group becomes the first group, 3.
      {kGroupBit, 1, {Group(3, "家族"), Group(4, "友人")}, 3},
      {kGroupBit, 2, {Hidden(3), Group(4, "友人")}, 4},
      // No group offered at all: the default stays.
      {kGroupBit | kShopBit, 7, {Hidden(7), Deleted(8)}, 7},
      // No division list: a default group is not trusted.
      {kGroupBit | kShopBit, 7, {}, 1},
      {kGroupBit, 1, {}, 1},
      {kPersonBit | kCompanyBit, 2, {}, 2},
      // A negative default is no division.
      {kPersonBit | kCompanyBit, -4, {}, 1},
      // A damaged entry that claims a built-in division is not a group.
      {kGroupBit, 7, {Group(0, "壊れ"), Group(6, "友人")}, 6},
  };
  for (const Case& c : cases) {
    Prefs().addressDivisionFlags = c.filter;
    App().defaultDivision = c.defaultDivision;
    SetGroups(c.groups);
    EXPECT_EQ(GetDefaultKindForNewRecord(), c.expected) << c.filter << " " << c.defaultDivision;
  }
}

}  // namespace
