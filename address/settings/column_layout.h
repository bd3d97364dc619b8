// The list columns of one kind while the display options edit them: column 1 decides the row
// order, the others are listed under it. Rows of the list stand for the columns whose item the
// catalog names; a column without a name is kept where it is but not listed.
#pragma once

#include <cstddef>
#include <vector>

#include "address/settings/item_catalog.h"
#include "data/settings/data_prefs.h"

// A kind holds at most this many columns.
inline constexpr size_t kMaxListColumns = 80;
// The width a column gets when it is added or changed.
inline constexpr uint16_t kNewColumnWidth = 80;

struct ColumnLayout {
  std::vector<AddressColumn> columns;

  // The positions (from 1 on) the list rows stand for, in row order.
  std::vector<size_t> ListedPositions(const ItemCatalog& catalog) const;
  // Whether the item is a column at a position from 1 on.
  bool ShowsBelowFirst(uint16_t item) const;
  // The catalog's items that are not a column, in catalog order.
  std::vector<uint16_t> Candidates(const ItemCatalog& catalog) const;
  // Puts the items, each at the new width, before `position` (the end when past it); false,
  // with nothing changed, when the kind would pass kMaxListColumns.
  bool Insert(size_t position, const std::vector<uint16_t>& items);
  // The column at the position becomes the item at the new width.
  void Change(size_t position, uint16_t item);
  void Remove(size_t position);
  // The two columns change places, widths and all.
  void Swap(size_t first, size_t second);
  // Column 1 shows the item at the new width when it showed another.
  void SetFirst(uint16_t item);
};

// The four kinds' layouts as the preferences hold them; a count past the block is cut to it.
void LoadColumnLayouts(const DataPrefs& prefs, ColumnLayout (&layouts)[4]);
// Writes each kind's layout that has columns into its table; a kind without columns keeps its
// table, and so does a kind whose block cannot be made.
void StoreColumnLayouts(DataPrefs& prefs, const ColumnLayout (&layouts)[4]);
