// Texts of an address record's coded fields as lists and check lists print them: the numbers
// of a telephone type, the name of a classification, the blood type.
#pragma once

#include <cstdint>
#include <string>

#include "util/records/address_record.h"

// The numbers of the record's telephone entries that belong to telephone type n of the data
// file's table, joined with "/": home entries for n below 1000, the company's for 1000 + n
// (a shop's own for a shop). Empty when n names no type of the table.
std::string FormatPhoneField(int n, const AddressRecord& record);
// The name of the classification with that id; empty for 0, an id above the table's highest
// and an id no entry has.
std::string ClassificationName(int32_t id);
// "？型" to "ＡＢ型" for codes 0 to 4, empty for any other.
std::string BloodTypeText(int16_t code);
