#include "address/table/cell_values.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/company_table.h"
#include "address/data/display_items.h"
#include "address/data/era_dates.h"
#include "address/data/job_titles.h"
#include "address/data/new_record_kind.h"
#include "data/core/kana_width.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/string_copy_warnings.h"
#include "util/records/field_text.h"
#include "util/records/postal_code.h"
#include "util/records/prefs_tables.h"

namespace {

std::vector<std::string> SplitNumbers(const std::string& text) {
  std::vector<std::string> numbers;
  size_t from = 0;
  while (from <= text.size()) {
    size_t bar = text.find('|', from);
    if (bar == std::string::npos) bar = text.size();
    if (bar > from) numbers.push_back(text.substr(from, bar - from));
    from = bar + 1;
  }
  return numbers;
}

bool KnownPhoneType(int32_t type) {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || type == 0) return false;
  for (const TelTypeItem& known : TelTypeTable(*prefs))
    if (known.key == DWORD(type)) return true;
  return false;
}

std::string LeadingSpacesRemoved(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string HalfWidth(const std::string& text) {
  char half[1024] = {};
  ToHalfWidthString(text.c_str(), text.size(), half, sizeof half);
  return half;
}

// The foreign form keeps the given name at 76 and the family name at 60, the text before the
// first blank and the text after it.
void StoreForeignName(AddressRecord* record, const std::string& text) {
  if (record->division == kShopDivision) {
    StoreField(record->reading, HalfWidth(FieldText(record->name)));
    return;
  }
  size_t blank = text.find(' ');
  ForeignName name{};
  StoreField(name.given, CutAtCharacter(text.substr(0, blank), 15));
  StoreField(name.family, blank == std::string::npos ? std::string() : CutAtCharacter(text.substr(blank + 1), 15));
  SetForeignName(*record, name);
  const std::string given = FieldText(name.given);
  const std::string family = FieldText(name.family);
  StoreField(record->reading, HalfWidth(!given.empty() && !family.empty() ? given + " " + family : given + family));
}

// A foreign address typed as "street,city,state,country".
void StoreForeignAddress(char (&field)[192], const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (int i = 0; i < 4; ++i) {
    size_t comma = text.find(',', from);
    parts.push_back(from <= text.size() ? text.substr(from, comma == std::string::npos ? std::string::npos : comma - from)
                                        : std::string());
    from = comma == std::string::npos ? text.size() + 1 : comma + 1;
  }
  ForeignAddress address{};
  StoreField(address.street, parts[0]);
  StoreField(address.city, parts[1]);
  StoreField(address.state, parts[2]);
  StoreField(address.country, parts[3]);
  SetForeignAddress(field, address);
}

// The company table follows a change of a company field of the record: its entry gets the
// field, or the company is added.
void UpdateCompanyEntry(const AddressRecord& record, int item) {
  DataPrefs* prefs = CurrentDataPrefs();
  int index = -1;
  if (prefs == nullptr || FindCompanyEntry(record, &index) == 0 || index < 0 || index >= prefs->companyCount) {
    AddCompanyEntry(record);
    return;
  }
  LockedBlock<CompanyEntry> table(prefs->companies, prefs->companyCount);
  if (size_t(index) >= table.size()) return;
  CompanyEntry& entry = table[size_t(index)];
  const CompanyEntry made = MakeCompanyEntry(record);
  switch (item) {
    case 28: std::memcpy(entry.reading, made.reading, sizeof entry.reading); break;
    case 30: std::memcpy(entry.postalCode, made.postalCode, sizeof entry.postalCode); break;
    case 32:
      entry.inUse = 1;
      entry.foreign = made.foreign;
      std::memcpy(entry.address, made.address, sizeof entry.address);
      break;
    default:
      std::memcpy(entry.phones, made.phones, sizeof entry.phones);
      std::memcpy(entry.phoneTypes, made.phoneTypes, sizeof entry.phoneTypes);
      break;
  }
}

}  // namespace

bool IsPhoneCell(int item) {
  bool home = false;
  return PhoneTypeIndex(item, &home) >= 0;
}

PhoneCellCheck CheckPhoneCell(const AddressRecord* record, int item, const std::string& text) {
  bool home = false;
  int typeIndex = PhoneTypeIndex(item, &home);
  if (typeIndex < 0) return PhoneCellCheck::kFits;
  const std::vector<std::string> numbers = SplitNumbers(text);
  const size_t longest = size_t(GetItemMaxLength(item));
  for (const std::string& number : numbers)
    if (number.size() > longest) return PhoneCellCheck::kNumberTooLong;
  int room = kPhoneSlots;
  if (record != nullptr) {
    const DWORD type = PhoneTypeAt(typeIndex).key;
    const int32_t* types = home ? record->phoneTypes : record->workPhoneTypes;
    room = 0;
    for (int slot = 0; slot < kPhoneSlots; ++slot)
      if (types[slot] == 0 || DWORD(types[slot]) == type || !KnownPhoneType(types[slot])) ++room;
  }
  return numbers.size() > size_t(room) ? PhoneCellCheck::kTooManyNumbers : PhoneCellCheck::kFits;
}

void StorePhoneCell(AddressRecord* record, int item, const std::string& text) {
  bool home = false;
  int typeIndex = PhoneTypeIndex(item, &home);
  const DWORD type = typeIndex >= 0 ? PhoneTypeAt(typeIndex).key : 0;
  if (type == 0) return;
  auto& phones = home ? record->phones : record->workPhones;
  int32_t* types = home ? record->phoneTypes : record->workPhoneTypes;
  std::vector<bool> used(kPhoneSlots, false);
  bool taken = false;
  int next = 0;
  for (const std::string& number : SplitNumbers(text)) {
    int slot = -1;
    for (int i = next; i < kPhoneSlots && slot < 0; ++i)
      if (DWORD(types[i]) == type && !used[size_t(i)]) slot = i;
    if (slot >= 0) {
      next = slot + 1;
    } else {
      for (int i = 0; i < kPhoneSlots && slot < 0; ++i)
        if (!used[size_t(i)] && (types[i] == 0 || !KnownPhoneType(types[i]))) slot = i;
      if (slot < 0) continue;
      taken = true;
      types[slot] = int32_t(type);
    }
    used[size_t(slot)] = true;
    StoreField(phones[slot], number);
  }
  if (taken) return;
  for (int i = 0; i < kPhoneSlots; ++i)
    if (DWORD(types[i]) == type && !used[size_t(i)]) {
      types[i] = 0;
      std::memset(phones[i], 0, sizeof phones[i]);
    }
}

bool StoreEditCell(AddressRecord* record, int item, const std::string& text, const std::string& reading) {
  const bool foreign = IsForeignForm(*record);
  switch (item) {
    case 0:
      StoreField(record->name, text);
      StoreField(record->reading, LeadingSpacesRemoved(reading));
      if (foreign) StoreForeignName(record, text);
      return true;
    case 1: StoreField(record->reading, text); return true;
    case 4: StoreField(record->postalCode, NormalizePostalCode(text)); return true;
    case 6:
      if (foreign) {
        StoreForeignAddress(record->address, text);
      } else {
        StoreField(record->address, text);
      }
      return true;
    case 27:
      StoreField(record->companyName, text);
      StoreField(record->companyReading, LeadingSpacesRemoved(reading));
      AddCompanyEntry(*record);
      return true;
    case 28:
    case 30:
    case 32:
      if (item == 28) StoreField(record->companyReading, text);
      if (item == 30) StoreField(record->companyPostalCode, NormalizePostalCode(text));
      if (item == 32) {
        if (foreign) {
          StoreForeignAddress(record->companyAddress, text);
        } else {
          StoreField(record->companyAddress, text);
        }
      }
      UpdateCompanyEntry(*record, item);
      return true;
    case 53: StoreField(record->extension, text); return true;
    case 54: StoreField(record->department, text); return true;
    case 58: StoreField(record->notes, text); return true;
    case 55:
      StoreField(record->title, text);
      RegisterJobTitle(FieldText(record->title));
      return true;
    case kBirthdayItem: {
      AddressDate date{};
      if (text.find_first_not_of(' ') != std::string::npos && ParseDateText(text.c_str(), &date) == 0) return false;
      record->birthday = date;
      return true;
    }
    default: break;
  }
  bool home = false;
  if (PhoneTypeIndex(item, &home) < 0) return false;
  StorePhoneCell(record, item, text);
  if (!home) UpdateCompanyEntry(*record, item);
  return true;
}

bool CopyLoadedRecord(int index, AddressRecord* record) {
  HGLOBAL block = GetRecordsHandle();
  if (index < 0 || index >= GetRecordCount() || block == 0) return false;
  LockedBlock<const AddressRecord> records(block, size_t(GetRecordCount()));
  if (size_t(index) >= records.size()) return false;
  *record = records[size_t(index)];
  return true;
}

int32_t GetDefaultDivisionForCells() { return GetDefaultKindForNewRecord(); }
