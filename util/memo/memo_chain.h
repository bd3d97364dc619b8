// The memo chain: every memo record links to its owner, its siblings and its first and last
// children. New memos are hung under their owners as last children; each division has one root
// folder.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

// The key of the division's root folder (low word first); with `create` 1 a missing one is
// made (titled with the division's name) and entered in the tree or the tree record. 0 when
// there is none, and when making it failed.
VRN_API uint64_t U_GetRootRecordKey(int division, int create);
// Fills in a new memo's owner (the division's root folder when `ownerKey1` is 0) and its
// previous sibling (the owner's last child). 1 when the owner was found; the memo is not
// written.
VRN_API int U_SetOwnerKey(void* memo, DWORD ownerKey0, DWORD ownerKey1);
// After a new memo is written: its owner takes it as last (and, when it had none, first)
// child, and its previous sibling links on to it. The result of the last rewrite, 0 when the
// owner cannot be read.
VRN_API int U_UpdateMemoChainInfo(void* memo);
