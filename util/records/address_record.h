// The stored form of one address-book entry (record type 11) and the small blocks the address
// list hands around: the display-list entry and the key table of the printing library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/records/record_date.h"

#pragma pack(push, 1)

// The name of a foreign-form record of a person, company or group, in two parts.
struct ForeignName {
  char family[16];
  char given[16];
};
static_assert(sizeof(ForeignName) == 32);

// An address of a foreign-form record, in four parts.
struct ForeignAddress {
  char country[31];
  char state[31];
  char city[41];
  char street[89];
};
static_assert(sizeof(ForeignAddress) == 192);

inline constexpr int kPhoneSlots = 8;
inline constexpr int kPhoneWidth = 64;

// Divisions: 0 shop, 1 person, 2 company, 3 and above the key of a group division.
inline constexpr DWORD kShopDivision = 0;
inline constexpr DWORD kPersonDivision = 1;
inline constexpr DWORD kCompanyDivision = 2;
inline constexpr DWORD kFirstGroupDivision = 3;

// Form 2 keeps the name and both addresses in their parts; any other value is the Japanese form.
inline constexpr int16_t kJapaneseForm = 1;
inline constexpr int16_t kForeignForm = 2;

struct AddressRecord {
  RecKey key;
  uint8_t secret;          // 1: hidden while the secret display is off
  uint8_t relatedRecords;  // cleared whenever the address or a record of it is written
  DWORD division;
  int16_t form;
  int32_t classes[3];  // ids of classification names, 0 none
  // Values the conversion from the previous file layout fills; kept as they are (28 and 32
  // count for IsRecordChanged, 36 and 40 become 0 when a record is added).
  int32_t carried28;
  int32_t carried32;
  int32_t carried36;
  int32_t carried40;
  int16_t carried44;
  int16_t carried46;
  uint16_t mark;
  uint8_t reserved50[2];
  int32_t updateTime;
  int32_t updateUser;
  char name[32];  // a foreign-form record's ForeignName (ForeignNameOf)
  char reading[40];  // empty for the foreign form
  char postalCode[20];
  char address[192];  // may hold CR LF; a foreign-form record's ForeignAddress (ForeignAddressOf)
  char phones[kPhoneSlots][kPhoneWidth];
  int32_t phoneTypes[kPhoneSlots];  // TelTypeItem ids; 0: slot not in use
  char notes[512];
  char maidenName[20];
  AddressDate birthday;
  int16_t bloodType;  // 0 not given, 1 A, 2 B, 3 O, 4 AB
  char companyName[80];
  char companyReading[40];
  char companyPostalCode[20];
  char companyAddress[192];  // likewise
  char workPhones[kPhoneSlots][kPhoneWidth];
  int32_t workPhoneTypes[kPhoneSlots];
  char extension[10];
  char department[80];
  char title[64];
  uint16_t addressee;  // 0 home, 1 work
  char honorific[8];
};

inline constexpr DWORD kAddressRecordBytes = 2468;
static_assert(sizeof(AddressRecord) == kAddressRecordBytes);
static_assert(offsetof(AddressRecord, secret) == 8 && offsetof(AddressRecord, relatedRecords) == 9);
static_assert(offsetof(AddressRecord, division) == 10 && offsetof(AddressRecord, form) == 14);
static_assert(offsetof(AddressRecord, classes) == 16 && offsetof(AddressRecord, carried28) == 28);
static_assert(offsetof(AddressRecord, carried36) == 36 && offsetof(AddressRecord, carried44) == 44);
static_assert(offsetof(AddressRecord, mark) == 48 && offsetof(AddressRecord, updateTime) == 52);
static_assert(offsetof(AddressRecord, updateUser) == 56 && offsetof(AddressRecord, name) == 60);
static_assert(offsetof(AddressRecord, name) + offsetof(ForeignName, given) == 76);
static_assert(offsetof(AddressRecord, reading) == 92 && offsetof(AddressRecord, postalCode) == 132);
static_assert(offsetof(AddressRecord, address) == 152);
static_assert(offsetof(AddressRecord, address) + offsetof(ForeignAddress, state) == 183);
static_assert(offsetof(AddressRecord, address) + offsetof(ForeignAddress, city) == 214);
static_assert(offsetof(AddressRecord, address) + offsetof(ForeignAddress, street) == 255);
static_assert(offsetof(AddressRecord, phones) == 344 && offsetof(AddressRecord, phoneTypes) == 856);
static_assert(offsetof(AddressRecord, notes) == 888 && offsetof(AddressRecord, maidenName) == 1400);
static_assert(offsetof(AddressRecord, birthday) == 1420 && offsetof(AddressRecord, bloodType) == 1426);
static_assert(offsetof(AddressRecord, companyName) == 1428);
static_assert(offsetof(AddressRecord, companyReading) == 1508);
static_assert(offsetof(AddressRecord, companyPostalCode) == 1548);
static_assert(offsetof(AddressRecord, companyAddress) == 1568);
static_assert(offsetof(AddressRecord, companyAddress) + offsetof(ForeignAddress, state) == 1599);
static_assert(offsetof(AddressRecord, companyAddress) + offsetof(ForeignAddress, city) == 1630);
static_assert(offsetof(AddressRecord, companyAddress) + offsetof(ForeignAddress, street) == 1671);

// The parts of a foreign-form record's name and addresses, copied out of and into the bytes of
// the fields that hold them, so that a record is never read through a view it was not written
// through.
inline ForeignName ForeignNameOf(const AddressRecord& record) {
  ForeignName name;
  std::memcpy(&name, record.name, sizeof name);
  return name;
}
inline void SetForeignName(AddressRecord& record, const ForeignName& name) {
  std::memcpy(record.name, &name, sizeof name);
}
inline ForeignAddress ForeignAddressOf(const char (&field)[192]) {
  ForeignAddress parts;
  std::memcpy(&parts, field, sizeof parts);
  return parts;
}
inline void SetForeignAddress(char (&field)[192], const ForeignAddress& parts) {
  std::memcpy(field, &parts, sizeof parts);
}
static_assert(offsetof(AddressRecord, workPhones) == 1760);
static_assert(offsetof(AddressRecord, workPhoneTypes) == 2272);
static_assert(offsetof(AddressRecord, extension) == 2304 && offsetof(AddressRecord, department) == 2314);
static_assert(offsetof(AddressRecord, title) == 2394 && offsetof(AddressRecord, addressee) == 2458);
static_assert(offsetof(AddressRecord, honorific) == 2460);

// One row of the display list, the kept and the working search-result lists and the search
// results dialog: which loaded record, and whether it is selected (or ticked).
struct DisplayListEntry {
  int16_t recordIndex;
  int32_t selected;  // 1 selected; scope 1 of the key table takes any non-zero value
  int32_t spare;
};
static_assert(sizeof(DisplayListEntry) == 10);

// The head of the block of keys handed to the printing library; `count` pairs follow.
struct KeyTableHead {
  int32_t zero;
  int32_t count;
};
static_assert(sizeof(KeyTableHead) == 8);

#pragma pack(pop)

inline bool IsForeignForm(const AddressRecord& record) { return record.form == kForeignForm; }
inline bool IsGroupDivision(DWORD division) { return division >= kFirstGroupDivision; }
