// The division and server lists of the data-file preferences: the entry of a group division
// found or added by name, and the entry of a group server found or added by name.
#pragma once

#include "platform/base/types.h"

struct DataPrefs;

// Division key of a group record (type 51: key at 0, name at 10): the in-use entry of that
// name, or a new entry with the next key (3 and up). The key is written into the record at
// 84. 0 when the list cannot grow (file error set; the list stays as it was).
int MakeDivisionKeyIn(DataPrefs* prefs, void* groupRecord);
// Server number of a server by name: the in-use entry of that name, or a new entry with the
// next number and a new type-61 key from the counters of `prefs`. 0 when the list cannot be
// locked or grown or no key can be issued.
int AddServerEntryIn(DataPrefs* prefs, const char* name);

// The same on the data-file preferences in force. AddServerEntry works under the key lock and
// issues the key as MakeNewRecKey does, from the counters of every program sharing the open
// data file.
int MakeDivisionKey(void* groupRecord);
int AddServerEntry(const char* name);

// The division list's length and key counter, so that an entry made for a record whose write
// then failed can be taken back.
struct DivisionListMark {
  int count = -1;  // -1: no preferences, nothing to take back
  int32_t counter = 0;
};
DivisionListMark MarkDivisionList();
// Drops the entries added since `mark` and puts the key counter back.
void DropDivisionEntriesSince(const DivisionListMark& mark);
