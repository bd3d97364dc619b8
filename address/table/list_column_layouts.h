// The table's own layout for list-edit mode: entering the mode parks the user's layout of each
// kind in the module and puts the list-edit layout into the preferences; leaving it keeps the
// list-edit layout as it was changed and puts the user's back. Both copies hold every column.
#pragma once

#include <cstdint>
#include <vector>

#include "address/table/list_columns.h"

// Parks the preference layout of each kind (none for a kind without one).
void SaveListColumns();
// Writes the list-edit layout of each kind into the preferences, its telephone columns mapped
// to the types of the file.
void ResetListColumns();
// Keeps the preference layouts as the list-edit layout, then writes the parked layouts of the
// kinds that had one back into the preferences.
void RestoreListColumns();
// The item a list-edit telephone column (100, 105, 200, 203, 205) stands for in the file's
// telephone-type table; -1 for other items or without a type of its kind.
int MapDefaultPhoneColumn(int16_t item);
// The module's two copies of a kind's layout, for tests.
const std::vector<ListColumn>& SavedListColumns(int kind);
const std::vector<ListColumn>& ListEditColumns(int kind);
