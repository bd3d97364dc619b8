// The memo tree: the memos of a data file as a tree of folders, built from the memo chain,
// changed by the libraries that import memos, and handed out as the memo tree block (the
// layout of the memo tree record), which also mends the chain links of every local memo. One
// tree per process, on the user-interface thread. The tree is held in memory, not in a hidden
// tree control: nothing of it is ever shown.
#pragma once

#include <cstdint>

#include "data/core/rec_key.h"
#include "platform/base/types.h"

// Builds the tree from the chain of the data file (of the open exchange file when
// `fromExchangeFile`), the top current. Returns 0.
VRN_API int U_CreateTree(int fromExchangeFile);
// Makes the node of the key current and returns its index; for {0, 0} the top (0). A key
// without a node leaves no current node (the next U_AddTreeItem adds nothing) and returns the
// node count. Nothing happens without a tree.
VRN_API int U_SetStartItem(DWORD key0, DWORD key1);
// Adds a node for the key as the last child of: the current node (levelChange > 0), its parent
// (0), or the ancestor levelChange + 1 levels up (negative; the top at most). The new node is
// current. Non-zero when added; without a tree or a current node nothing is added (0).
VRN_API int U_AddTreeItem(int levelChange, DWORD key0, DWORD key1);
// Removes the node of the key with everything below it; non-zero when one was removed.
VRN_API int U_DeleteTreeItem(DWORD key0, DWORD key1);
// The memo tree block of the tree (the caller frees it), after mending the chain links of the
// local memos to the tree and pointing the top memo's last link at the last root folder; the
// tree is gone afterwards. NULL without a tree (and when memory runs out: the tree then stays).
VRN_API HGLOBAL U_GetTreeFile();
// The key of the first memo from the start memo on whose title is `title` and whose kind is
// `kind` (0xFF any), within `division` (0 any); 0 when there is none.
VRN_API uint64_t U_GetFindMemoKey(int division, DWORD startKey0, DWORD startKey1, int kind, const char* title);

// For the chain functions: whether a tree is built; the key of the top-level node of a memo of
// `division`, made current (false when there is none); and the top made current.
bool MemoTreeBuilt();
bool FindRootInTree(int32_t division, RecKey* key);
void MakeTopCurrent();

inline uint64_t PackedKey(const RecKey& key) { return key.word[0] | static_cast<uint64_t>(key.word[1]) << 32; }
