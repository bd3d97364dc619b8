/*
 * Keeps a growing table of companies in one global memory block whose handle and count lie in the
 * data-file preferences. MakeCompanyEntry turns a record's company fields into a fixed-size entry,
 * which the search uses for its name and the append stores behind the last one. Handle and count
 * describe the table together, so a successful append changes both. The append does not look for
 * the company first: a caller that wants no duplicates searches before it adds.
 */
#include "address/data/company_table.h"

#include <algorithm>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/text_compare.h"

CompanyEntry MakeCompanyEntry(const AddressRecord& record) {
  CompanyEntry entry{};
  std::memcpy(entry.name, record.companyName, sizeof entry.name);
  std::memcpy(entry.reading, record.companyReading, sizeof entry.reading);
  std::memcpy(entry.postalCode, record.companyPostalCode, sizeof entry.postalCode);
  entry.inUse = 1;
  entry.foreign = IsForeignForm(record) ? 1 : 0;
  // The entry's last address byte stays its terminator.
  std::memcpy(entry.address, record.companyAddress, sizeof entry.address - 1);
  std::memcpy(entry.phones, record.workPhones, sizeof entry.phones);
  std::memcpy(entry.phoneTypes, record.workPhoneTypes, sizeof entry.phoneTypes);
  return entry;
}

int32_t FindCompanyEntry(const AddressRecord& record, int* index) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->companyCount == 0 || prefs->companies == 0) return 0;
  // The block may be shorter than its count says when the file was damaged.
  LockedBlock<const CompanyEntry> entries(prefs->companies, prefs->companyCount);
  if (entries.data() == nullptr) return 0;
  CompanyEntry wanted = MakeCompanyEntry(record);
  int32_t found = 0;
  for (size_t i = 0; i < entries.size() && found == 0; ++i) {
    // Only the name decides, so two offices of one company share the first entry found.
    if (CompareCp932Text(entries[i].name, wanted.name, sizeof wanted.name, false) == 0) {
      if (index != nullptr) *index = static_cast<int>(i);
      found = 1;
    }
  }
  return found;
}

int32_t AddCompanyEntry(const AddressRecord& record) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->companyCount == 0xFFFF) return 0;
  SIZE_T size = (static_cast<SIZE_T>(prefs->companyCount) + 1) * sizeof(CompanyEntry);
  // A count of zero gets a fresh block even when an old handle exists; otherwise the block is
  // enlarged, and a failed GlobalReAlloc leaves the old one valid. With 2 entries the size is 3 *
  // 918 = 2754 bytes and the new entry gets index 2.
  HGLOBAL block = prefs->companies == 0 || prefs->companyCount == 0
                      ? GlobalAlloc(GHND, size)
                      : GlobalReAlloc(prefs->companies, size, GHND);
  if (block == 0) return 0;
  {
    LockedBlock<CompanyEntry> entries(block);
    if (entries.data() == nullptr) {
      if (block != prefs->companies) GlobalFree(block);
      return 0;
    }
    entries[prefs->companyCount] = MakeCompanyEntry(record);
  }
  // The old block of an empty table is freed only after the new one is filled.
  if (prefs->companies != 0 && prefs->companies != block && prefs->companyCount == 0) GlobalFree(prefs->companies);
  prefs->companies = block;
  ++prefs->companyCount;
  return 1;
}
