// The item kinds the form editor offers, in the order it lists them, with the face a new item
// of the kind starts with.
#pragma once

#include <cstdint>

struct ItemKindEntry {
  const char* caption;
  const char* caption2;
  int16_t kind;
  const char* defaultFace;
};

inline constexpr int kItemKindCount = 23;
// kItemKindCount rows, then one with an empty caption.
extern const ItemKindEntry ItemKindTable[kItemKindCount + 1];

// The face a new item of an address kind (0-22) starts with; the first row's for others.
const char* DefaultKindFace(int kind);
