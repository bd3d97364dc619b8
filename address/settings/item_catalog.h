// The items the display options offer, each a name and a display item number: the catalogs of
// the list columns (built from the file's telephone types), of the detail pane and of the
// items the Tab key visits in the entry dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "data/settings/data_prefs.h"

struct ItemCatalogEntry {
  char name[64];  // zero-terminated
  uint16_t item;
};

using ItemCatalog = std::vector<ItemCatalogEntry>;

// The kinds of address, as the per-kind tables of the preferences index them.
inline constexpr int kPersonKind = 0;
inline constexpr int kCompanyKind = 1;
inline constexpr int kGroupKind = 2;
inline constexpr int kShopKind = 3;
inline constexpr int kKindCount = 4;

// The list-column catalog of a kind: the shop kind's own, else the one of person, company and
// group. Each telephone type in use adds its home (and for the other kinds its work) item; a
// type past the 100th position has no item number of its own and is not offered.
ItemCatalog ListColumnCatalog(int kind, const DataPrefs& prefs);
// The items the detail pane may show (41 entries).
ItemCatalog DetailCatalog();
// The items the Tab key may visit: the shop kind's (13) or the other kinds' (32).
ItemCatalog InputCatalog(int kind);

// The first entry with the item and a name, null for none.
const ItemCatalogEntry* FindCatalogEntry(const ItemCatalog& catalog, uint16_t item);
