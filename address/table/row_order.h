// The order of the table's rows: by reading, name, company reading, company name and the home
// phones (or, when the rows go by company, the company fields first and the work phones), each
// in code-page byte order; records equal in all of them by their subkey word.
#pragma once

#include <vector>

#include "util/records/address_record.h"

// Whether `a` comes before `b`.
bool RowBefore(const AddressRecord& a, const AddressRecord& b, bool byName);
// The display positions 0..count-1 of `entries` sorted by their records. Entries naming no
// loaded record keep their place relative to each other at the end.
std::vector<int> SortedPositions(const AddressRecord* records, int recordCount, const DisplayListEntry* entries,
                                 int count, bool byName);
