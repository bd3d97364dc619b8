// The searches over lists of display entries, with the search progress (SearchProgress): it
// shows how far the search is and can stop it.
#pragma once

#include <cstdint>

#include "address/data/display_list.h"
#include "util/records/address_record.h"

// With `refilter` 0: the entries whose records pass the secret rule, the tab filter, the group
// rule and the conditions are written over the front of `list`; their number. With `refilter`
// non-zero: the entries of the kinds and the tab become the display list; its count. -1 when
// the user stopped the search (the list is then unchanged), 0 when there is nothing to do or
// memory fails.
int16_t RunSearchOnList(uint16_t kindMask, int32_t readingSource, int16_t tab, int32_t hideSecret,
                        DisplayListEntry* list, int16_t count, int32_t refilter);
// The entries of the kinds that pass the secret rule, the tab filter, the group rule and the
// conditions, written over the front of `list`; their number, -1 when stopped, 0 for none.
int16_t RunSearchOnAll(uint16_t kindMask, int32_t readingSource, int16_t tab, int32_t hideSecret,
                       DisplayListEntry* list, int16_t count);
// As CountRecordsOfKinds over the records of the entries that also pass the conditions.
void CountListEntriesOfKinds(uint16_t kindMask, int32_t readingSource, int32_t hideSecret,
                             const DisplayListEntry* list, int16_t count, int16_t counts[kTabCounters]);
