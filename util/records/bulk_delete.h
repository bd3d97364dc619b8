// Deleting one kind of the user's data before an import replaces it; data of server divisions
// stays. Every deletion is a user's deletion to the data library (recorded and forwarded).
#pragma once

#include "platform/base/types.h"

// Deletes the local data of a kind: 0 schedules, 1 period schedules, 2 to-dos (each with their
// repeat masters), 3 addresses (with their histories and pictures), 4 memos below the root
// folders, 5 holiday and anniversary rules; the links to and from that data go too. Stops at the
// first deletion that fails: what was deleted stays deleted. TRUE when nothing failed.
VRN_API BOOL U_DeleteAllRecords(int index);
// Deletes the local holiday rules of rule kind 2, with those of kind 0 for selector 7 and of
// kind 1 for selector 8. Stops at the first failure; TRUE when nothing failed.
VRN_API BOOL U_DeleteAnivRecords(int selector);
