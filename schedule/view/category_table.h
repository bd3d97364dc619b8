// The three category tables of the data-file preferences (schedule, period schedule, to-do:
// kinds 1, 2 and 3) and the person table, read and replaced whole. The entries of a table are
// read no further than its block holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"

// The bytes of a person's name slot in the person table.
inline constexpr int kPersonNameBytes = 32;

// The record type of the kind's category records (101, 102, 103); kinds other than 1 and 2 are
// the to-do kind.
int CategoryRecordType(int kind);
std::vector<CategoryEntry> ReadCategoryTable(int kind);
// The id counter of the kind's local categories.
uint32_t CategoryCounter(int kind);
// The table becomes `entries` in their order (no block when there are none) and its counter
// `counter`; false when the block could not be had, the table then as it was.
bool StoreCategoryTable(int kind, const std::vector<CategoryEntry>& entries, uint32_t counter);

std::vector<std::string> ReadPersonTable();
// Names longer than a slot are cut at a character's end; false when the block could not be
// had, the table then as it was.
bool StorePersonTable(const std::vector<std::string>& names);
