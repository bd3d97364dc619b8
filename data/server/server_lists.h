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
// next number and a new type-61 key from the counters of `prefs` (an empty list first gets
// its empty first entry). 0 when the list cannot be locked or grown or no key can be issued.
int AddServerEntryIn(DataPrefs* prefs, const char* name);

// Appends an in-use server entry to the list of `prefs`; an empty list first gets its empty
// first entry (number 0, the data file's client stamp), whichever program adds the first
// server. `recordKey` may be null. 0 when the list cannot grow, the list then being as it was.
int AppendServerInf(DataPrefs* prefs, DWORD number, const DWORD recordKey[2], const char* name);

// The same on the data-file preferences in force. AddServerEntry works under the key lock and
// issues the key as MakeNewRecKey does, from the counters of every program sharing the open
// data file; the number of a server new to this program is the one another program on the
// file gave it, or a number none of them gave, and 0 when their shared list cannot be had.
int MakeDivisionKey(void* groupRecord);
int AddServerEntry(const char* name);
// The number of a server the connection dialog lists: the entry of that name after the first
// (whatever its state), or a new entry without a record key, numbered as AddServerEntry numbers.
// 0 when none can be had.
VRN_API int AddListedServer(const char* name);

// The division list's length and key counter, so that an entry made for a record whose write
// then failed can be taken back.
struct DivisionListMark {
  int count = -1;  // -1: no preferences, nothing to take back
  int32_t counter = 0;
};
DivisionListMark MarkDivisionList();
// Drops the entries added since `mark` and puts the key counter back.
void DropDivisionEntriesSince(const DivisionListMark& mark);
