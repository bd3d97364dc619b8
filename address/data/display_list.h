// The display list: which loaded records the list pane shows, in stored order, filtered by
// kind, index tab, secret display and group, with their selection; and the kept search results.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "util/records/address_record.h"

// Kind mask bits (the kind filter of the data-file preferences).
inline constexpr uint16_t kPersonBit = 0x0001;
inline constexpr uint16_t kCompanyBit = 0x0010;
inline constexpr uint16_t kGroupBit = 0x0100;
inline constexpr uint16_t kShopBit = 0x1000;

// Index tabs: 1-10 the kana rows, 11 Latin letters, 12 the rest; 0 as a filter means all.
inline constexpr int16_t kAllTabs = 0;
inline constexpr int16_t kLatinTab = 11;
inline constexpr int16_t kOtherTab = 12;
inline constexpr int kTabCounters = 13;  // one per tab and the total

// Whether a record of the division passes the kind mask: 0 passes nothing, a value that is no
// combination of the four bits passes everything.
bool PassesKindMask(uint16_t mask, DWORD division);
// The tab of a record by the reading of its name (source 1) or of its company (source 0).
int16_t GetIndexTabOfRecord(int32_t readingSource, const AddressRecord* records, int recordIndex);
int16_t IndexTabOf(const AddressRecord& record, int32_t readingSource);

// Builds the display list of the loaded records that pass the filters and makes it the
// module's; null, count 0, when none passes (or on a memory failure, after its message, the
// list before then stays).
HGLOBAL BuildDisplayList(uint16_t kindMask, int32_t readingSource, int16_t tab, int32_t hideSecret, int16_t* count);
// The order a sort gives the display list: its positions 0..count-1 in their new order, from
// the loaded records and the list's entries.
using DisplayOrder = std::function<std::vector<int>(const AddressRecord* records, int recordCount,
                                                    const DisplayListEntry* entries, int count)>;
// Rewrites the display list in the order `order` gives its positions: positions outside the
// list or naming no loaded record are left out, every selection is cleared and the display
// count becomes the number kept. The entries kept, in their order; none, the list unchanged,
// without a list or loaded records.
std::vector<DisplayListEntry> ReorderDisplayList(const DisplayOrder& order);
// The record index of a display position; -1 outside the list or for an entry naming no record.
int DisplayPosToRecordIndex(int position);
int32_t GetEntrySelection(int position);
// Entries whose state is exactly 1.
int16_t CountSelectedEntries();
// Mode 1 the entry at the position, 2 every entry now selected, other modes every entry; the
// number set. Nothing without a list or with the position not below the display count.
int16_t SetEntrySelection(int mode, int position, int32_t value);

// Adds the records of the kinds, tabs and groups shown to counts[tab - 1] and to counts[12]. The
// counts are kept until the loaded records change (LoadedRecordsVersion) or the choices or the
// group table they were counted with do.
void CountRecordsOfKinds(uint16_t kindMask, int32_t readingSource, int32_t hideSecret, int16_t counts[kTabCounters]);

// The kind (0 person, 1 company, 2 group, 3 shop) ranked highest among those the kind filter
// shows, by the priority row of the data-file preferences.
int GetTopPriorityKind();
// The server key of a group division; 0 for the built-in divisions and local or unknown groups.
DWORD GetDivisionServerKey(DWORD division);

// Drops the records the given entries name (state non-zero) from the kept search results and
// renumbers the rest, as the records have left the loaded block. 0 on a memory failure, after
// its message, with the kept list unchanged.
int32_t RemoveFromSearchResults(const DisplayListEntry* entries, int16_t count);

// Whether a loaded record passes the secret rule, the tab filter and the group rule.
bool PassesListRules(const AddressRecord& record, int32_t readingSource, int16_t tab, int32_t hideSecret);
