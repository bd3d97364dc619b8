// Memo records (type 21) as a tree: a root record (key 0, 0), one owner record per division
// under it, and the memos of each owner, possibly nested. Each memo carries the keys of its
// siblings, its first and last child and its owner; these calls add, move and remove one memo
// and keep those keys right in the neighbouring records, through the record calls.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// The least memo: header, text word and the terminating NUL.
inline constexpr DWORD kMemoMinimumSize = 207;

// Link fields of a memo record (8-byte keys).
inline constexpr int kMemoNextLink = 18;      // in the root: its first owner
inline constexpr int kMemoPreviousLink = 26;  // in the root: its last owner
inline constexpr int kMemoFirstChildLink = 34;
inline constexpr int kMemoLastChildLink = 42;
inline constexpr int kMemoOwnerLink = 50;  // the root's key (0, 0) for owner records

// Adds a memo whose key is issued at the place its owner, next and previous links name (a
// previous link whose second word is -1: after the owner's last child) and links it in. 1 when
// the memo and every link update were written; 0 otherwise (nothing is written for a record of
// 206 bytes or less or one without an issued key).
VRN_API int WriteMemoRecord(void* memo, DWORD size);
// Rewrites a memo and moves it to the place its links now name, out of the place the stored
// version had. 1 when the memo and every link update were written; 0 otherwise.
VRN_API int RewriteMemoRecord(void* memo, DWORD size);
// Deletes a memo and closes the gap in its owner's chain (its children are not touched). 1
// when the memo was deleted and every link update was written; 0 otherwise.
VRN_API int DeleteMemoRecord(const RecKey* key);
// The same in this file only: nothing is passed on to a server (a deletion the server itself
// passed on).
int DeleteLocalMemoRecord(const RecKey* key);
