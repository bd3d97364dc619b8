// The fields of a memo record (type 21) that the memo chain and tree use: the five chain links
// and the fields the walks test. The record runs on with its rich text at kMemoTextAt; an empty
// memo is kMemoRecordSize bytes long.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/core/rec_key.h"
#include "data/store/initial_records.h"

#pragma pack(push, 1)
struct MemoChain {
  RecKey key;
  uint8_t reserved8[2];
  int32_t division;
  uint8_t kind;  // kRootFolderKind for a division's root folder
  uint8_t reserved15;
  uint8_t flag;  // 0: passed over by the title search of a built tree
  uint8_t reserved17;
  RecKey next;
  RecKey previous;
  RecKey firstChild;
  RecKey lastChild;
  RecKey owner;  // none for a root folder
  uint8_t plainText[2];  // both 0 for a memo whose text is rich text
  uint8_t reserved60[10];
  char title[136];
  char text[1];  // the rich text, NUL-terminated
};
#pragma pack(pop)
static_assert(sizeof(MemoChain) == kMemoRecordSize);
static_assert(offsetof(MemoChain, division) == 10 && offsetof(MemoChain, kind) == 14 && offsetof(MemoChain, flag) == 16);
static_assert(offsetof(MemoChain, next) == 18 && offsetof(MemoChain, previous) == 26);
static_assert(offsetof(MemoChain, firstChild) == 34 && offsetof(MemoChain, lastChild) == 42);
static_assert(offsetof(MemoChain, owner) == 50 && offsetof(MemoChain, plainText) == 58);
static_assert(offsetof(MemoChain, title) == 70 && offsetof(MemoChain, text) == 206);

inline constexpr uint8_t kRootFolderKind = 1;
inline constexpr size_t kMemoTextAt = offsetof(MemoChain, text);

// Whether a link names a memo: the serial of the key word in force (word 0 once a server has
// numbered the memo, else word 1) is not 0, the rule the data library links memos by. A key of a
// server part only is a memo the server has not numbered yet.
inline bool HasKey(const RecKey& key) { return GetRecKeySerial(key.word[0] != 0 ? key.word[0] : key.word[1]) != 0; }
