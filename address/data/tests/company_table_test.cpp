// The company table of the data-file preferences learns companies and finds them by name.
#include <gtest/gtest.h>

#include <cstring>

#include "address/data/company_table.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "testsupport/new_data_file.h"

namespace {

class CompanyTableTest : public NewDataFileTest {
 protected:
  static DataPrefs& Prefs() { return *static_cast<DataPrefs*>(GetDataPrefsPtr()); }

  static AddressRecord Company(const char* name, const char* postalCode) {
    AddressRecord record{};
    std::strcpy(record.companyName, name);
    std::strcpy(record.companyPostalCode, postalCode);
    std::strcpy(record.companyAddress, "大阪府");
    std::strcpy(record.workPhones[2], "06-1111");
    record.workPhoneTypes[2] = 3;
    return record;
  }
};

TEST_F(CompanyTableTest, EntriesAreAppendedAndFoundByNameOnly) {
  int index = -1;
  EXPECT_EQ(FindCompanyEntry(Company("山田商事", "1"), &index), 0);
  ASSERT_EQ(AddCompanyEntry(Company("山田商事", "100-0001")), 1);
  ASSERT_EQ(AddCompanyEntry(Company("鈴木工業", "530-0001")), 1);
  ASSERT_EQ(Prefs().companyCount, 2);
  EXPECT_EQ(GlobalSize(Prefs().companies), 2 * sizeof(CompanyEntry));

  AddressRecord other = Company("鈴木工業", "999-9999");
  std::strcpy(other.companyAddress, "どこか");
  EXPECT_EQ(FindCompanyEntry(other, &index), 1);
  EXPECT_EQ(index, 1);

  LockedBlock<const CompanyEntry> entries(Prefs().companies, Prefs().companyCount);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_STREQ(entries[1].postalCode, "530-0001");
  EXPECT_EQ(+entries[1].inUse, 1);
  EXPECT_STREQ(entries[1].phones[2], "06-1111");
  EXPECT_EQ(+entries[1].phoneTypes[2], 3);
}

TEST_F(CompanyTableTest, AnAddressOf191BytesKeepsTheEntrysTerminator) {
  AddressRecord record = Company("山田商事", "1");
  std::memset(record.companyAddress, 'a', 191);
  record.form = kForeignForm;
  CompanyEntry entry = MakeCompanyEntry(record);
  EXPECT_EQ(std::strlen(entry.address), 191u);
  EXPECT_EQ(reinterpret_cast<const char*>(&entry)[373], '\0');
  EXPECT_EQ(entry.foreign, 1);
  // Even a record whose address fills the field leaves the terminator.
  std::memset(record.companyAddress, 'b', 192);
  EXPECT_EQ(MakeCompanyEntry(record).address[191], '\0');
}

}  // namespace
