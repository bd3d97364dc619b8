// Address records written into the test's data file and loaded into the module, as the views
// load them when a file opens.
#pragma once

#include <string>
#include <vector>

#include "address/data/address_record.h"
#include "address/data/history_record.h"

// Writes the record with a new key; the key is written back. Fails the test when it cannot.
void StoreAddress(AddressRecord* record);
// Writes a history row of the address with a new key.
HistoryRecord StoreHistory(const RecKey& address, int16_t kind, uint16_t year);
// Loads every address and builds the display list of every kind.
void LoadAll();
// The loaded records, in order.
std::vector<AddressRecord> LoadedRecords();
// The display list's record indexes, in order.
std::vector<int> DisplayedIndexes();
// Every stored record of the address types (11 to 14, 31), each as its bytes without the
// stamps, for comparing the file before and after.
std::vector<std::string> StoredAddressData();
// The texts, each with its length before it, one after the other.
std::string Serialized(const std::vector<std::string>& texts);
// The bytes of a record, its stamps cleared.
std::string WithoutStamps(const AddressRecord& record);
// Frees the module's lists and records.
void ForgetAddresses();
