// What the tests of the schedule records see of a data file: every record of a type, a
// description of the entries and links that names what a user would notice, and the rules
// that hold between repeat masters, their occurrences and link pairs.
#pragma once

#include <string>
#include <vector>

#include "util/records/stored_entry.h"

// Every record of a type, in key order.
std::vector<std::vector<char>> AllRecords(int16_t type);
// Every entry of a type, in key order.
std::vector<StoredEntry> AllEntriesOf(int16_t type);
// One line per entry (type, key, master, date, subject) and per link (owner and target),
// sorted.
std::vector<std::string> Snapshot();
// Adds a failure for every occurrence without its master, every master without occurrences
// (a daily to-do aside), every link whose owner is gone and every link without its reverse.
void ExpectRepeatsAndLinksAgree(const std::string& when);

// A new schedule, period schedule or to-do (`type`) of `division` on `date` with `subject`, written with a new key;
// empty on failure.
StoredEntry WriteNewEntry(int16_t type, const RecordDate& date, const char* subject, uint32_t division = 1);
