// The groups the data combo box lists, from the division table of the data-file preferences
// (a count and a movable block of 90-byte DivisionInf entries).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "platform/ui/ui_types.h"

struct ListedGroup {
  LONG id;
  std::string name;  // code page 932
};

// The groups in use and shown (deleted word 0, selected byte non-zero), in table order, from
// the data-file preferences at `dataPrefs` (null: none). Only entries that lie wholly inside
// the table's block are read; a name without its NUL ends at the end of its field.
std::vector<ListedGroup> ListedGroups(const void* dataPrefs);
