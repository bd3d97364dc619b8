// The one evaluator of the address book's searches: a record against the search-condition
// block, in the simple form (one row, all items or the division) or the detailed form (two
// rows, issue history, log and joint names joined by AND and OR).
#pragma once

#include <cstdint>
#include <unordered_map>

#include "address/data/search_conditions.h"
#include "util/records/address_record.h"
#include "util/records/joint_name_record.h"

SearchConditions* GetSearchConditions();

// While it lives the evaluators take the joint names of every address from one read of all
// joint-name records instead of a find per address: a search over a whole list holds one.
class SearchJointNames {
 public:
  SearchJointNames();
  ~SearchJointNames();
  SearchJointNames(const SearchJointNames&) = delete;
  SearchJointNames& operator=(const SearchJointNames&) = delete;

 private:
  std::unordered_map<uint64_t, JointNameRecord> names_;
};

// Whether the conditions in force look at joint names at all (an item of theirs, their condition,
// or every item): a search that does not needs no read of them.
bool SearchReadsJointNames();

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
