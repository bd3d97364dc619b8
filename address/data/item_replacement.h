// Item replacement: the replace dialog names an item by the labels of its list and gives the
// new text; these turn the labels into display items and history selectors and write the text
// into an address record, its joint-name record or an issue-history row.
#pragma once

#include <cstdint>

#include "util/records/address_record.h"
#include "util/records/history_record.h"

// 1 and the display item the labels name; 0 when they name none.
int32_t ItemIdFromLabels(const char* label, const char* subLabel, int16_t* id);
// Always 1: the history selector (8 x year group + item) of a label such as "今年の年賀".
int32_t HistorySelectorFromLabel(const char* label, int16_t* selector);
// Writes the text into the record's field of the item, cut to the field's width at a character
// boundary. Foreign-form names split at their first blank and addresses at their commas, as
// they are shown; readings of the foreign form stay. Texts that fit no choice change nothing.
void SetItemFromText(AddressRecord* record, int id, const char* text);
// Spreads the numbers of the text (divided by "|" as they are shown, or by "/") over the slots
// that carry the phone type at `typeIndex`, in slot order: an empty piece keeps its slot's
// number, pieces beyond the last such slot are dropped, slots beyond the last piece stay.
void SetPhonesOfType(AddressRecord* record, int typeIndex, bool home, const char* text);
// Writes a joint-name item into the address's stored joint-name record and saves it; 1 when it
// was changed and saved, 0 otherwise (after a message when the data store reports an error).
int32_t ReplaceJointNameItem(const AddressRecord& record, int id, const char* text);
// Sets the mark pair of the selector's item in an issue-history row: "　" clears, "受"
// received, "喪" mourning, anything else issued; kind 1 leaves the received mark, kind 2 the
// issued one. Selectors of 32 and above change nothing.
void SetIssueHistoryMark(HistoryRecord* row, int selector, int kind, const char* value);
