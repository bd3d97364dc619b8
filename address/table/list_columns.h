// The list-column layout the table shows: the layout of the kind ranked highest among those the
// kind filter shows, each column an item number and a width, the first deciding the row order.
#pragma once

#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct ListColumn {
  uint16_t item;
  int16_t width;  // pixels
};
#pragma pack(pop)
static_assert(sizeof(ListColumn) == 4);

// Rows go by the reading of the name when the first column shows item 0, by the company's
// reading when it shows item 27.
inline constexpr uint16_t kNameItem = 0;
inline constexpr uint16_t kCompanyNameItem = 27;

// A copy of the columns in force; without a layout block `count` columns of 10 pixels showing
// item 0 (the stored count, at least one).
std::vector<ListColumn> CurrentListColumns();
// Whether the rows go by the name's reading: no layout block, or its first item is the name.
bool RowsByName();
// Writes one column's width or item into the layout block; false outside the block.
bool SetListColumnWidth(int column, int16_t width);
bool SetListColumnItem(int column, uint16_t item);
