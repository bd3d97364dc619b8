#include "testsupport/address_test_support.h"

#include <cstdio>
#include <cstring>

#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"

namespace {

AppPrefs& App() { return *static_cast<AppPrefs*>(GetAppPrefsPtr()); }

}  // namespace

EraTableScope::EraTableScope(std::initializer_list<EraEntry> eras) : count_(App().eraCount), block_(App().eras) {
  HGLOBAL block = NewBlockOf(eras.begin(), eras.size() * sizeof(EraEntry));
  App().eras = block;
  App().eraCount = static_cast<uint16_t>(eras.size());
}

EraTableScope::~EraTableScope() {
  GlobalFree(App().eras);
  App().eras = block_;
  App().eraCount = count_;
}

EraEntry Era(int16_t year, int16_t month, int16_t day, const char* name, char letter) {
  EraEntry era{};
  era.year = year;
  era.month = month;
  era.day = day;
  std::strcpy(era.name, name);
  era.initial = letter;
  return era;
}

DataPrefs& Prefs() { return *static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// A new block of the entries, none for no entries; the block before is freed. The tables'
// fields are packed: they are passed by value.
template <class T>
HGLOBAL ReplaceBlock(HGLOBAL old, const std::vector<T>& entries) {
  if (old != 0) GlobalFree(old);
  if (entries.empty()) return 0;
  HGLOBAL block = NewBlockOf(entries.data(), entries.size() * sizeof(T));
  return block;
}

void SetPhoneTypes(const std::vector<TelTypeItem>& types) {
  Prefs().telTypes = ReplaceBlock(Prefs().telTypes, types);
  Prefs().telTypeCount = static_cast<uint16_t>(types.size());
}
void SetClassNames(const std::vector<ClassNameRecord>& classes) {
  Prefs().classes = ReplaceBlock(Prefs().classes, classes);
  Prefs().classCount = static_cast<uint16_t>(classes.size());
}
void SetGroups(const std::vector<DivisionInf>& groups) {
  Prefs().divisions = ReplaceBlock(Prefs().divisions, groups);
  Prefs().divisionCount = static_cast<uint16_t>(groups.size());
}

TelTypeItem PhoneType(DWORD key, const char* name, uint16_t kind) {
  TelTypeItem item{};
  item.key = key;
  std::strcpy(item.name, name);
  item.telType = kind;
  return item;
}

ClassNameRecord ClassName(DWORD id, const char* name) {
  ClassNameRecord entry{};
  entry.id = id;
  std::strcpy(entry.name, name);
  return entry;
}

DivisionInf Group(DWORD key, const char* name) {
  DivisionInf group{};
  group.key = key;
  std::strcpy(group.name, name);
  group.onServer = 1;
  return group;
}

AddressRecord Address(DWORD division, const char* name, const char* reading) {
  AddressRecord record{};
  record.division = division;
  record.form = kJapaneseForm;
  std::strcpy(record.name, name);
  std::strcpy(record.reading, reading);
  return record;
}

AddressRecord FullAddress(int16_t form) {
  AddressRecord record{};
  record.key = {{0, 77}};
  record.division = kPersonDivision;
  record.form = form;
  record.mark = 1;
  record.birthday = {1970, 4, 5};
  record.bloodType = 3;
  record.addressee = 1;
  for (int i = 0; i < kPhoneSlots; ++i) {
    std::snprintf(record.phones[i], kPhoneWidth, "03-%04d", i);
    std::snprintf(record.workPhones[i], kPhoneWidth, "06-%04d", i);
    record.phoneTypes[i] = i + 1;
    record.workPhoneTypes[i] = 8 - i;
  }
  if (form == kForeignForm) {
    ForeignName name{};
    std::strcpy(name.family, "Smith");
    std::strcpy(name.given, "John");
    SetForeignName(record, name);
    ForeignAddress home{}, work{};
    std::strcpy(home.country, "USA");
    std::strcpy(home.state, "MA");
    std::strcpy(home.city, "Boston");
    std::strcpy(home.street, "1 Main St");
    std::strcpy(work.country, "USA");
    std::strcpy(work.city, "Cambridge");
    SetForeignAddress(record.address, home);
    SetForeignAddress(record.companyAddress, work);
  } else {
    std::strcpy(record.name, "山田太郎");
    std::strcpy(record.reading, "ﾔﾏﾀﾞﾀﾛｳ");
    std::strcpy(record.address, "東京都千代田区\r\n千代田1-1");
    std::strcpy(record.companyAddress, "大阪府大阪市");
  }
  std::strcpy(record.postalCode, "100-0001");
  std::strcpy(record.notes, "備考");
  std::strcpy(record.maidenName, "鈴木");
  std::strcpy(record.companyName, "山田商事");
  std::strcpy(record.companyPostalCode, "530-0001");
  std::strcpy(record.extension, "123");
  std::strcpy(record.department, "営業部");
  std::strcpy(record.title, "課長");
  std::strcpy(record.honorific, "様");
  return record;
}
