// The stored text of one entry of a numbered preference list: its fields joined by ",".
// A field that holds a "," (or begins with a double quote) is written in double quotes with
// its quotes doubled, so that a user's text with commas comes back whole; every other field
// is written as it is, so the texts of earlier versions read unchanged.
#pragma once

#include <string>
#include <vector>

// Joins fields with ",", quoting those that need it.
std::string JoinEntryFields(const std::vector<std::string>& fields);
// Splits an entry text into at most `maxFields` fields. An unquoted last field takes the rest
// of the text, commas included. Fewer fields come back when the text has fewer commas.
std::vector<std::string> SplitEntryFields(const char* text, size_t maxFields);

// Field `index` of a split entry as a number (atoi), 0 when the entry has fewer fields.
int EntryNumber(const std::vector<std::string>& fields, size_t index);
// Field `index` of a split entry, "" when the entry has fewer fields.
const char* EntryText(const std::vector<std::string>& fields, size_t index);
