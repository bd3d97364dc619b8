#include "address/data/tests/loaded_addresses.h"

#include <algorithm>
#include <cstring>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/data/search_evaluation.h"
#include "platform/base/locked_block.h"
#include "testsupport/address_test_support.h"
#include "testsupport/stored_addresses.h"

void LoadAll() {
  LoadAddressRecords(0, 0, 0);
  int16_t count = 0;
  BuildDisplayList(0x1111, 1, 0, 0, &count);
}

std::vector<AddressRecord> LoadedRecords() {
  AddressBook& book = TheAddressBook();
  LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(std::max<int16_t>(book.recordCount, 0)));
  return {records.begin(), records.end()};
}

std::vector<int> DisplayedIndexes() {
  AddressBook& book = TheAddressBook();
  LockedBlock<const DisplayListEntry> list(book.displayList, static_cast<size_t>(std::max<int16_t>(book.displayCount, 0)));
  std::vector<int> indexes;
  for (const DisplayListEntry& entry : list) indexes.push_back(entry.recordIndex);
  return indexes;
}

void ForgetAddresses() {
  FreeAddressLists();
  FreeRecordsBuffer();
}

void LoadNamesAndSearchFor(std::initializer_list<const char*> names, const char* contained) {
  for (const char* name : names) {
    AddressRecord record = Address(kPersonDivision, name);
    StoreAddress(&record);
  }
  LoadAll();
  SearchConditions& conditions = *GetSearchConditions();
  std::memset(&conditions, 0, sizeof conditions);
  conditions.searchKind = kSimpleSearch;
  conditions.row1 = {1, "", 0, "", kContains, kAnd, 0, -1};
  std::strncpy(conditions.row1.value, contained, sizeof conditions.row1.value - 1);
}
