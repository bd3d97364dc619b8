// The orders in which the kinds of addresses rank for the list's columns: 24 rows of ranks
// (person, company, group, shop) with the text the display options show.
#pragma once

#include <cstdint>

struct KindPriorityRow {
  uint8_t ranks[4];  // 0 highest to 3, for person, company, group, shop
  const char* text;
};

inline constexpr int kKindPriorityRows = 24;
extern const KindPriorityRow KindPriorityTable[kKindPriorityRows];
