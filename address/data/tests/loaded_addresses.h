// The address records of the test's data file loaded into the address book, as the views load
// them when a file opens.
#pragma once

#include <initializer_list>
#include <vector>

#include "util/records/address_record.h"

// Loads every address and builds the display list of every kind.
void LoadAll();
// The loaded records, in order.
std::vector<AddressRecord> LoadedRecords();
// The display list's record indexes, in order.
std::vector<int> DisplayedIndexes();
// Stores a person of each name, loads them and sets a simple search for the names holding
// `contained`.
void LoadNamesAndSearchFor(std::initializer_list<const char*> names, const char* contained);
// Frees the address book's lists and records.
void ForgetAddresses();
