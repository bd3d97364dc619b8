// The PDA synchronisation record of an entry that a save replaced by a record of another key
// (another kind, or a repeat's master): moved to the new record, so that each installed PDA
// link sees its record changed rather than deleted and made anew.
#pragma once

#include "data/core/rec_key.h"

// Moves the synchronisation record of `oldType`/`oldKey` to `newType`/`newKey` with the changed
// state in every slot of an installed PDA link, the PDA's own ids kept; it replaces the one the
// new record got when it was written. False when the data library refused a step; the save it
// follows stands either way (the PDA then sees the old record deleted and the new one made).
bool RepointSynchroRecord(int16_t oldType, RecKey oldKey, int16_t newType, RecKey newKey);
