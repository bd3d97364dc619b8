// What the duplicate-check results show of a record: the columns of each kind's list and the
// texts of a record's row after its management number.
#pragma once

#include <string>
#include <vector>

#include "util/records/found_records.h"

// The headings of the list of a record type (1 and 2 share the schedules' list; 3, 11, 21).
std::vector<const char*> DupCheckColumns(int type);
// The row's texts after the number, one per further column; a record too short for its fields
// shows them empty.
std::vector<std::string> DupCheckRowTexts(int type, const RecordBytes& record);
// The management number as the first column holds it: right-aligned in 32 places, so that the
// sorted list orders rows by number.
std::string DupCheckNumberText(int32_t number);
// The division's name: empty for 0, "個人" for 1, "会社" for 2, else the address classification
// or the group of that key.
std::string DivisionName(int32_t division);
