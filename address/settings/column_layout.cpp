/*
 * Edits the column lists of four kinds as plain vectors between LoadColumnLayouts and
 * StoreColumnLayouts. A position is an index into the vector, so column 1 is position 0. Change,
 * Remove and Swap ignore a position past the end, while Insert takes it as the end.
 */
#include "address/settings/column_layout.h"

#include <algorithm>
#include <utility>

#include "address/settings/settings_page.h"
#include "platform/base/locked_block.h"

// With columns 0 to 3 and no name for the one at 2, the result is 1, 3: list row 1 then stands for
// position 3.
std::vector<size_t> ColumnLayout::ListedPositions(const ItemCatalog& catalog) const {
  std::vector<size_t> positions;
  for (size_t position = 1; position < columns.size(); ++position)
    if (FindCatalogEntry(catalog, columns[position].item) != nullptr) positions.push_back(position);
  return positions;
}

bool ColumnLayout::ShowsBelowFirst(uint16_t item) const {
  // The min keeps the start from passing the end when there are no columns.
  return std::any_of(columns.begin() + std::min<size_t>(1, columns.size()), columns.end(),
                     [item](const AddressColumn& column) { return column.item == item; });
}

// Column 1 counts as well, so its item is not offered for the columns below.
std::vector<uint16_t> ColumnLayout::Candidates(const ItemCatalog& catalog) const {
  std::vector<uint16_t> items;
  for (const ItemCatalogEntry& entry : catalog)
    if (std::none_of(columns.begin(), columns.end(),
                     [&entry](const AddressColumn& column) { return column.item == entry.item; }))
      items.push_back(entry.item);
  return items;
}

bool ColumnLayout::Insert(size_t position, const std::vector<uint16_t>& items) {
  // The limit itself is allowed: 78 columns take 2 more, 79 do not.
  if (columns.size() + items.size() > kMaxListColumns) return false;
  std::vector<AddressColumn> added;
  for (uint16_t item : items) added.push_back({item, kNewColumnWidth});
  columns.insert(columns.begin() + std::min(position, columns.size()), added.begin(), added.end());
  return true;
}

void ColumnLayout::Change(size_t position, uint16_t item) {
  if (position < columns.size()) columns[position] = {item, kNewColumnWidth};
}

void ColumnLayout::Remove(size_t position) {
  if (position < columns.size()) columns.erase(columns.begin() + position);
}

void ColumnLayout::Swap(size_t first, size_t second) {
  if (first < columns.size() && second < columns.size()) std::swap(columns[first], columns[second]);
}

void ColumnLayout::SetFirst(uint16_t item) {
  // Leaving early when the item is the same keeps the width the column has.
  if (columns.empty() || columns[0].item == item) return;
  columns[0] = {item, kNewColumnWidth};
}

void LoadColumnLayouts(const DataPrefs& prefs, ColumnLayout (&layouts)[4]) {
  for (int kind = 0; kind < 4; ++kind) {
    LockedBlock<const AddressColumn> stored(prefs.columnLayouts[kind], prefs.columnLayoutCounts[kind]);
    layouts[kind].columns.assign(stored.begin(), stored.end());
  }
}

void StoreColumnLayouts(DataPrefs& prefs, const ColumnLayout (&layouts)[4]) {
  for (int kind = 0; kind < 4; ++kind) {
    const std::vector<AddressColumn>& columns = layouts[kind].columns;
    if (columns.empty()) continue;
    const PrefsTable table = ReplaceTable({prefs.columnLayoutCounts[kind], prefs.columnLayouts[kind]}, columns.data(),
                                          columns.size(), sizeof(AddressColumn));
    prefs.columnLayoutCounts[kind] = table.count;
    prefs.columnLayouts[kind] = table.block;
  }
}
