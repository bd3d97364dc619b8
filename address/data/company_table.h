// The company table of the data-file preferences: the companies of addresses entered so far,
// offered again when another address of the same company is entered.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/records/address_record.h"

#pragma pack(push, 1)
struct CompanyEntry {
  char name[80];
  char reading[80];
  char postalCode[20];
  uint8_t inUse;    // always 1
  uint8_t foreign;  // 1 when the record it came from has the foreign form
  char address[192];
  char phones[kPhoneSlots][kPhoneWidth];
  int32_t phoneTypes[kPhoneSlots];
};
#pragma pack(pop)
static_assert(sizeof(CompanyEntry) == 918);
static_assert(offsetof(CompanyEntry, inUse) == 180 && offsetof(CompanyEntry, address) == 182);
static_assert(offsetof(CompanyEntry, phones) == 374 && offsetof(CompanyEntry, phoneTypes) == 886);

// The entry a record's company fields make.
CompanyEntry MakeCompanyEntry(const AddressRecord& record);
// 1 and the index of the first entry with the record's company name; 0 when there is none, the
// table is empty or there are no data-file preferences.
int32_t FindCompanyEntry(const AddressRecord& record, int* index);
// Appends the record's company to the table; 1 when it was appended, 0 when the table cannot
// grow (it then stays as it was).
int32_t AddCompanyEntry(const AddressRecord& record);
