// The memos in the order of the memo pad's folder tree, and the column values of one memo: its
// rich text made plain. A memo under a secret one that is hidden is hidden with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/core/rec_key.h"
#include "data/settings/data_prefs.h"

#pragma pack(push, 1)
// The fields of a memo record (type 21) that the export reads; the text follows at 206.
struct MemoExportHead {
  RecKey key;
  uint8_t secret;
  uint8_t byte9;
  int32_t division;
  int16_t type;
  int16_t level;  // 0 root, 1 heading, 2 memo
  uint8_t links18[40];
  uint8_t attribute;  // 0 text, 1 picture
  uint8_t plainText;  // 1 plain text, 0 rich text
  uint8_t words60[10];
  char title[128];
  uint8_t sync198[8];
};
#pragma pack(pop)
static_assert(sizeof(MemoExportHead) == 206);
static_assert(offsetof(MemoExportHead, division) == 10 && offsetof(MemoExportHead, level) == 16);
static_assert(offsetof(MemoExportHead, attribute) == 58 && offsetof(MemoExportHead, title) == 70);

// Values of the memo whose record bytes are `record` (NUL-padded past its end); false when the
// memo is not written (secret while secrets are hidden, of a division the user does not see).
bool MemoValues(std::vector<char> record, const DataPrefs* prefs, std::vector<std::string>* values);

// Walks the memos of the folder tree in display order (the root and the divisions' root
// folders are never written): each wanted entry's record read, and `take` called with it.
// `wanted` null takes every entry; else the keys it holds, in tree order. `cancelled` is asked
// after every entry. False when cancelled.
bool WalkMemoTree(const DataPrefs* prefs, const std::vector<RecKey>* wanted,
                  const std::function<void(const std::vector<std::string>&)>& take,
                  const std::function<bool()>& cancelled);
