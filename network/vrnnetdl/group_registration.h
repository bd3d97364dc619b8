// What the registration dialog hands to its commit: the working copy of the division list,
// what happened to each entry, and the order of the listed groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/settings/data_prefs.h"

enum EntryState : uint8_t {
  kEntryUnchanged = 0,
  kEntryAdded = 1,
  kEntryChanged = 2,
  kEntryDeleted = 3,
  kEntryInitialise = 4,
  kEntryRenamed = 5,
  kEntryInitialiseDeclined = 6,
};

struct GroupRegistration {
  DWORD lastKey = 0;
  std::vector<DivisionInf> entries;
  std::vector<uint8_t> states;  // one per entry
  size_t openingCount = 0;      // entries from here on were added in the dialog
  std::vector<int> order;       // entry index of each listed group, top to bottom
  bool modified = false;
};
