// The records that belong to a group: whether it has any, and deleting its local data as one
// step of a run of changes that stands or falls as a whole.
#pragma once

#include "platform/base/types.h"
#include "util/record_change_set.h"

// Whether records of the division exist: schedules, period schedules, to-dos, repeat masters,
// holidays, addresses, or more than one memo (one memo is the group's folder).
bool GroupHasData(DWORD division);
// Deletes the division's local records of those types, memos taken out of the chain of the
// root first; false when one could not be deleted (the run is then to be taken back).
bool DeleteGroupData(DWORD division, RecordChangeSet& changes);
// Takes a top-level memo (its whole record) out of the chain under the root, as part of the
// run; false when a link could not be rewritten.
bool UnlinkTopLevelMemo(const void* memo, RecordChangeSet& changes);
