// Brings the list-column layouts of the four kinds back into shape after the names they show
// have been edited: every layout holds at least two columns and a block of exactly its count.
#pragma once

#include "data/settings/data_prefs.h"

void RepairListColumns(DataPrefs& prefs);
