// The folder every group has at the top of the memo tree: made when the group is added,
// removed with the group while it holds no memos. Both are steps of a run of changes and keep
// the chain under the root and the tree built by U_CreateTree in step.
#pragma once

#include "platform/base/types.h"
#include "util/record_change_set.h"

// Writes the folder, hangs it last under the root and adds it to the tree; false when the root
// cannot be read or a record cannot be written.
bool CreateGroupMemoFolder(DWORD division, const char* name, RecordChangeSet& changes);
// Deletes the group's folder when it is empty; false when there is none, it holds memos, or a
// record cannot be written.
bool DeleteGroupMemoFolder(DWORD division, RecordChangeSet& changes);
