// The one evaluator of the address book's searches: a record against the search-condition
// block, in the simple form (one row, all items or the division) or the detailed form (two
// rows, issue history, log and joint names joined by AND and OR).
#pragma once

#include <cstdint>

#include "address/data/address_record.h"
#include "address/data/search_conditions.h"

SearchConditions* GetSearchConditions();

// 1 match, 0 no match; the caller chooses by the block's search kind (1 simple).
int32_t EvaluateSimpleSearch(const AddressRecord& record);
int32_t EvaluateDetailedSearch(const AddressRecord& record);
// The evaluation the block's search kind asks for.
int32_t EvaluateSearch(const AddressRecord& record);

// The kinds a division text names, as digits in ascending order ("0" shop, "1" person,
// "2" company, "3" group) padded with blanks to four characters, in `kinds` (5 bytes); 0 and
// two blanks when it names no combination.
int32_t ParseDivisionText(const char* text, char* kinds);
// A year alone becomes year/01/01 (precision 1), a year and a month year/month/01 (2), a whole
// date stays (3). `date` has room for 256 bytes.
void NormalizeDateCondition(const char* text, char* date, int16_t* precision);
