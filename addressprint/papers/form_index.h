// The form index of a paper: the numbered, named forms kept in the paper's record of the
// application preferences, each naming its file in the paper's forms folder. Categories and
// papers are 0-based indices; form numbers count from 1 and are never reused.
#pragma once

#include <string>
#include <vector>

#include "data/settings/app_prefs.h"

// The paper's entries in stored order, their count cut to the block; empty when the paper is
// not there.
std::vector<FormIndexEntry> ReadFormIndex(int category, int paper);
// The paper's highest form number so far (a new form gets the next); 0 when not there.
int GetNextFormNumber(int category, int paper);
// The position in `entries` of form number `formIndex` + 1; the last entry when none has it;
// -1 for no entries.
int FindFormIndexEntry(const std::vector<FormIndexEntry>& entries, int formIndex);
// The file name of form `formIndex` + 1 by FindFormIndexEntry; empty without entries.
std::string BuildFormFileName(int category, int paper, int formIndex);

// A new entry after the others, numbered one past the highest, with `name` cut to the 63
// bytes an entry keeps and a file name that no file of the user's or the built-in forms
// folder has yet. False, with nothing changed, when the paper is not there or memory fails.
bool AddFormIndexEntry(int category, int paper, const char* name, FormIndexEntry* added);
// Removes the entry of `formNumber` and its file. Only a form beyond the paper's built-in ones
// is deleted, and only its own file in the user's forms folder (a name that is not a form file
// name of the category removes no file). False, with nothing changed, when refused.
bool DeleteFormIndexEntry(int category, int paper, int formNumber);
// The entry of `formNumber` names `fileName` from now on (a loader made or renamed the file).
bool StoreFormFileName(int category, int paper, int formNumber, const std::string& fileName);

// Writes the print offsets (mm) into the paper's record: false when it is not there.
bool SetPaperOffsets(int category, int paper, int horizontal, int vertical);
