// The eight phone slots of an address as the pages show and store them: the dedicated fields,
// the other block, the numbers neither shows, and the types of the table set.
#include <gtest/gtest.h>

#include <cstring>

#include "address/entry/phone_slots.h"
#include "testsupport/address_test_support.h"
#include "testsupport/new_data_file.h"

namespace {

const std::vector<DedicatedPhoneField> kHomeFields = {
    {1059, 1063, kTelephoneKind, "TEL"}, {1060, 20352, kMobileKind, "携帯"},
    {1061, 20355, kMailKind, "E-Mail"},  {1062, 20357, kUrlKind, "URL"}};

class PhoneSlotsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    SetPhoneTypes({PhoneType(1, "TEL", 0), PhoneType(2, "携帯", 1), PhoneType(3, "ﾎﾟｹﾍﾞﾙ", 2), PhoneType(4, "FAX", 3),
                   PhoneType(5, "NIFTY", 4), PhoneType(6, "E-Mail", 5), PhoneType(7, "URL", 7),
                   PhoneType(8, "その他", 6), PhoneType(0x01000009, "TEL", 0)});
  }
  void Put(int slot, const char* text, DWORD type) {
    std::strcpy(slots_.texts[slot], text);
    slots_.types[slot] = int32_t(type);
  }
  PhoneSlotView Split() { return SplitPhoneSlots(slots_, kHomeFields, 4, helper_); }

  PhoneSlotsData slots_{};
  CAdrsFieldHelper helper_;
};

std::vector<std::string> Texts(const std::vector<PhoneNumber>& numbers) {
  std::vector<std::string> texts;
  for (const PhoneNumber& n : numbers) texts.push_back(n.text);
  return texts;
}

}  // namespace

TEST_F(PhoneSlotsTest, EachDedicatedFieldTakesTheFirstNumberOfItsKind) {
  Put(0, "090-1111-1111", 2);
  Put(1, "090-2222-2222", 2);
  Put(5, "03-5555-5555", 1);
  const PhoneSlotView view = Split();
  EXPECT_EQ(view.dedicated[0].text, "03-5555-5555");
  EXPECT_EQ(view.dedicated[0].type, 1u);
  EXPECT_EQ(view.dedicated[1].text, "090-1111-1111");
  EXPECT_TRUE(view.dedicated[2].text.empty());
  ASSERT_EQ(view.other.size(), 4u);
  EXPECT_EQ(view.other[0].text, "090-2222-2222") << "a second mobile stays in the other block";
  EXPECT_EQ(view.other[1].type, 0u);

  std::vector<PhoneNumber> list;
  ASSERT_EQ(BuildPhoneList(view, kHomeFields, 0, helper_, &list, nullptr), PhoneListError::kNone);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"03-5555-5555", "090-1111-1111", "090-2222-2222"}));
  AddressRecord record{};
  std::strcpy(record.phones[7], "old");
  SetHomePhones(record, SlotsOfList(list));
  const PhoneSlotsData stored = HomePhonesOf(record);
  EXPECT_EQ(stored.types[0], 1);
  EXPECT_EQ(stored.types[2], 2);
  EXPECT_EQ(stored.types[5], 0);
  EXPECT_STREQ(stored.texts[7], "") << "the slots after the list are emptied";
  EXPECT_EQ(WorkPhonesOf(record).types[0], 0) << "the work slots are another side";
}

TEST_F(PhoneSlotsTest, NumbersBeyondTheOtherBlockAreWrittenBackAfterTheShownOnes) {
  const DWORD types[6] = {4, 5, 8, 3, 4, 8};
  const char* texts[6] = {"fax1", "nifty", "other1", "pager", "fax2", "other2"};
  for (int i = 0; i < 6; ++i) Put(i, texts[i], types[i]);
  const PhoneSlotView view = Split();
  EXPECT_EQ(Texts(view.other), (std::vector<std::string>{"fax1", "nifty", "other1", "pager"}));
  EXPECT_EQ(Texts(view.kept), (std::vector<std::string>{"fax2", "other2"}));
  std::vector<PhoneNumber> list;
  ASSERT_EQ(BuildPhoneList(view, kHomeFields, 0, helper_, &list, nullptr), PhoneListError::kNone);
  const PhoneSlotsData stored = SlotsOfList(list);
  for (int i = 0; i < 6; ++i) {
    EXPECT_STREQ(stored.texts[i], texts[i]) << i;
    EXPECT_EQ(stored.types[i], int32_t(types[i])) << i;
  }
}

TEST_F(PhoneSlotsTest, ATypeOfAnotherSetMapsByNameOrKeepsItsOwn) {
  Put(0, "03-1", 0x01000009);
  PhoneSlotView view = Split();
  std::vector<PhoneNumber> list;
  ASSERT_EQ(BuildPhoneList(view, kHomeFields, 0, helper_, &list, nullptr), PhoneListError::kNone);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].type, 1u) << "the local TEL of the same name";
  // A set without telephone types: the number keeps the type it came with instead of being lost.
  ASSERT_EQ(BuildPhoneList(view, kHomeFields, 2, helper_, &list, nullptr), PhoneListError::kNone);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].text, "03-1");
  EXPECT_EQ(list[0].type, 0x01000009u);
}

TEST_F(PhoneSlotsTest, ANewNumberWithoutATypeInTheSetOrANinthNumberIsRefused) {
  PhoneSlotView view = Split();
  view.dedicated[2].text = "taro@example.jp";
  std::vector<PhoneNumber> list;
  size_t failed = 99;
  EXPECT_EQ(BuildPhoneList(view, kHomeFields, 2, helper_, &list, &failed), PhoneListError::kNoTypeForField);
  EXPECT_EQ(failed, 2u);

  for (int i = 0; i < 6; ++i) Put(i, "n", 4);
  view = Split();
  for (PhoneNumber& field : view.dedicated) field.text = "d";
  EXPECT_EQ(BuildPhoneList(view, kHomeFields, 0, helper_, &list, nullptr), PhoneListError::kTooMany);
}
