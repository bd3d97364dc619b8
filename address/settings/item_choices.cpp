#include "address/settings/item_choices.h"

#include <algorithm>

#include "platform/base/locked_block.h"

ItemFlags FlagsFromTable(const ItemCatalog& catalog, PrefsTable table) {
  ItemFlags flags(catalog.size(), 0);
  const LockedBlock<const uint16_t> items(table.block, table.count);
  for (size_t i = 0; i < catalog.size(); ++i)
    flags[i] = std::find(items.begin(), items.end(), catalog[i].item) != items.end();
  return flags;
}

std::vector<uint16_t> FlaggedItems(const ItemCatalog& catalog, const ItemFlags& flags) {
  std::vector<uint16_t> items;
  for (size_t i = 0; i < catalog.size() && i < flags.size(); ++i)
    if (flags[i]) items.push_back(catalog[i].item);
  return items;
}

PrefsTable StoreItemTable(PrefsTable old, const ItemCatalog& catalog, const ItemFlags& flags) {
  const std::vector<uint16_t> items = FlaggedItems(catalog, flags);
  return ReplaceTable(old, items.data(), items.size(), sizeof(uint16_t));
}
