// The telephone items of a recipient: the first phone slot whose type has the kind wins,
// whatever the order of the data file's telephone-type table; the table's count is trusted
// only as far as its block holds entries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "addressprint/render/contact_item_drawer.h"
#include "addressprint/tests/print_host.h"
#include "platform/base/global_memory.h"

namespace {

class ContactPhones : public PrintHostTest {
 protected:
  void SetUp() override {
    PrintHostTest::SetUp();
    savedTypes_ = Prefs().telTypes;
    savedCount_ = Prefs().telTypeCount;
  }
  void TearDown() override {
    if (Prefs().telTypes != savedTypes_) GlobalFree(Prefs().telTypes);
    Prefs().telTypes = savedTypes_;
    Prefs().telTypeCount = savedCount_;
    PrintHostTest::TearDown();
  }
  // The table: (key, name, kind) each; `claimed` is the count the preferences give.
  void SetTypes(const std::vector<std::tuple<DWORD, const char*, uint16_t>>& types, uint16_t claimed) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, types.size() * sizeof(TelTypeItem));
    auto* items = static_cast<TelTypeItem*>(GlobalLock(block));
    for (size_t i = 0; i < types.size(); ++i) {
      items[i].key = std::get<0>(types[i]);
      std::strcpy(items[i].name, std::get<1>(types[i]));
      items[i].telType = std::get<2>(types[i]);
    }
    GlobalUnlock(block);
    Prefs().telTypes = block;
    Prefs().telTypeCount = claimed;
  }
  HGLOBAL savedTypes_ = 0;
  uint16_t savedCount_ = 0;
};

TEST_F(ContactPhones, TheFirstSlotOfTheKindWinsWhateverTheTablesOrder) {
  SetTypes({{7, "携帯", 0}, {3, "自宅FAX", 3}, {5, "自宅", 0}}, 3);
  int32_t types[8] = {3, 0, 0, 5, 7};
  char numbers[8][64] = {"03-1111-2222", "", "", "03-3333-4444", "090-5555-6666"};
  std::string label, number;
  FindPhoneByKind(0, types, numbers, label, number);
  EXPECT_EQ(label, "自宅");
  EXPECT_EQ(number, "03-3333-4444");
  FindPhoneByKind(3, types, numbers, label, number);
  EXPECT_EQ(label, "自宅FAX");
  EXPECT_EQ(number, "03-1111-2222");
  // A slot without a number is passed over.
  std::strcpy(numbers[3], "");
  FindPhoneByKind(0, types, numbers, label, number);
  EXPECT_EQ(number, "090-5555-6666");
}

TEST_F(ContactPhones, ACountPastTheTablesBlockReadsOnlyTheEntriesItHolds) {
  SetTypes({{5, "自宅", 0}}, 900);
  int32_t types[8] = {9, 5};
  char numbers[8][64] = {"1", "2"};
  std::string label, number;
  FindPhoneByKind(0, types, numbers, label, number);
  EXPECT_EQ(number, "2");
  FindPhoneByKind(3, types, numbers, label, number);
  EXPECT_EQ(number, "");
  EXPECT_EQ(label, "");
}

}  // namespace
