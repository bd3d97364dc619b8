// The persistent mark of addresses ("マーク"): read, counted and set, each change committed.
#pragma once

#include <cstdint>

// The mark of a loaded record; 0 outside the loaded records.
uint16_t GetRecordMark(int recordIndex);
// Display entries whose record is marked.
int16_t CountMarkedRecordsInList();
// Sets the mark: mode 1 of the record at the index, 2 of the selected entries' records (value 2
// toggles each), 3 of every displayed record, any other mode of every loaded record. The
// changed records are committed in one update; 1 when nothing had to change, else the commit's
// result; 0 on a memory failure or with the index not below the record count.
int32_t SetRecordMark(int mode, int recordIndex, uint16_t value);
