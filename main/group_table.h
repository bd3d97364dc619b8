// The group table of the data-file preferences (a count and a movable block of 90-byte
// DivisionInf entries), as the frame reads it: only entries that lie wholly inside the block.
#pragma once

#include <cstdint>
#include <vector>

#include "data/settings/data_prefs.h"

// Every whole entry, in table order; none for null preferences.
std::vector<DivisionInf> GroupTableEntries(const DataPrefs* dataPrefs);
// The entries in use (deleted word 0).
std::vector<DivisionInf> GroupsInUse(const DataPrefs* dataPrefs);
// Whether changing a record of the group needs its update password: ids 0, 1 and 2 (personal
// and company data) never do; another id does when an entry in use with that id has its
// password word set and is not released (byte 77 is 0).
bool GroupNeedsPassword(const DataPrefs* dataPrefs, int32_t groupId);
