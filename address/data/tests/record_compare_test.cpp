// IsRecordChanged sees every field a person edits and none of the bookkeeping.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "address/data/record_compare.h"

namespace {

struct ChangeCase {
  const char* what;
  std::function<void(AddressRecord&)> change;
  bool counts;
};

const ChangeCase kChanges[] = {
    {"secret", [](AddressRecord& r) { r.secret = 1; }, true},
    {"division", [](AddressRecord& r) { r.division = 2; }, true},
    {"reading", [](AddressRecord& r) { std::strcpy(r.reading, "ﾔﾏﾀﾞ"); }, true},
    {"classification 1", [](AddressRecord& r) { r.classes[0] = 5; }, true},
    {"classification 3", [](AddressRecord& r) { r.classes[2] = 5; }, true},
    {"carried value at 28", [](AddressRecord& r) { r.carried28 = 9; }, true},
    {"carried value at 32", [](AddressRecord& r) { r.carried32 = 9; }, true},
    {"a byte after the name's terminator", [](AddressRecord& r) { r.name[20] = 'x'; }, true},
    {"a byte after the address's terminator", [](AddressRecord& r) { r.address[100] = 'x'; }, true},
    {"company address", [](AddressRecord& r) { std::strcpy(r.companyAddress, "大阪"); }, true},
    {"work phone 8", [](AddressRecord& r) { std::strcpy(r.workPhones[7], "1"); }, true},
    {"work phone type", [](AddressRecord& r) { r.workPhoneTypes[3] = 4; }, true},
    {"home phone 1", [](AddressRecord& r) { std::strcpy(r.phones[0], "1"); }, true},
    {"home phone type", [](AddressRecord& r) { r.phoneTypes[7] = 4; }, true},
    {"birthday's day only", [](AddressRecord& r) { r.birthday.day = 6; }, true},
    {"blood type", [](AddressRecord& r) { r.bloodType = 2; }, true},
    {"addressee", [](AddressRecord& r) { r.addressee = 1; }, true},
    {"honorific", [](AddressRecord& r) { std::strcpy(r.honorific, "殿"); }, true},
    {"mark", [](AddressRecord& r) { r.mark = 1; }, true},
    {"notes", [](AddressRecord& r) { std::strcpy(r.notes, "x"); }, true},
    {"extension, department, title",
     [](AddressRecord& r) { std::strcpy(r.title, "部長"); }, true},
    {"a byte after the reading's terminator", [](AddressRecord& r) { r.reading[30] = 'x'; }, false},
    {"key", [](AddressRecord& r) { r.key.word[1] = 99; }, false},
    {"update time and updater", [](AddressRecord& r) { r.updateTime = 5; r.updateUser = 6; }, false},
    {"form", [](AddressRecord& r) { r.form = kForeignForm; }, false},
    {"related-records flag", [](AddressRecord& r) { r.relatedRecords = 1; }, false},
    {"carried values at 36 to 46",
     [](AddressRecord& r) { r.carried36 = r.carried40 = 1; r.carried44 = r.carried46 = 1; }, false},
};

TEST(RecordCompareTest, EachFieldCountsOrDoesNot) {
  AddressRecord base{};
  std::strcpy(base.name, "山田");
  base.birthday = {1970, 4, 5};
  for (const ChangeCase& c : kChanges) {
    AddressRecord changed = base;
    c.change(changed);
    EXPECT_EQ(IsRecordChanged(base, changed) != 0, c.counts) << c.what;
    EXPECT_EQ(IsRecordChanged(changed, base) != 0, c.counts) << c.what;
  }
  EXPECT_EQ(IsRecordChanged(base, base), 0);
}

}  // namespace
