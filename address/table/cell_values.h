// What the text of a cell of list-edit mode does to an address record: the checks of a cell
// before it is written and the fields it writes, with the company and title tables following.
#pragma once

#include <string>

#include "util/records/address_record.h"

// The checks of a telephone cell: the numbers split at "|" each within the item's length and
// no more of them than the record's slots can take.
enum class PhoneCellCheck { kFits, kNumberTooLong, kTooManyNumbers };
// `record` null for the new-address row (all eight slots free). For an existing record the
// slots that count are those free, those of the cell's type and those of a type the phone-type
// table does not know. Not a telephone item: kFits.
PhoneCellCheck CheckPhoneCell(const AddressRecord* record, int item, const std::string& text);
// Whether the item is a telephone column (home or work, by index or by type).
bool IsPhoneCell(int item);

// Writes the numbers of a telephone cell into the slots of its type: each into the next slot
// that has the type, then into the first free slot or one of an unknown type, which takes the
// type; numbers that find no slot are dropped. When no slot had to be taken, the type's slots
// left over are cleared.
void StorePhoneCell(AddressRecord* record, int item, const std::string& text);

// Writes the text of a cell of the item that an edit field holds (name, readings, postal codes,
// addresses, company, extension, department, title, notes, birthday, telephones); `reading` is
// what the cell's reading buffer holds (the name's or the company's). Returns false for an item
// the edit field does not write.
bool StoreEditCell(AddressRecord* record, int item, const std::string& text, const std::string& reading);

// A copy of the loaded record at the index; false (record untouched) outside them.
bool CopyLoadedRecord(int index, AddressRecord* record);
// The division of an address added on the new-address row.
int32_t GetDefaultDivisionForCells();
