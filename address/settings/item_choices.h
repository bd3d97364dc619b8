// Which items of a catalog are chosen, as the detail and input-item pages keep them: one flag
// per catalog entry, read from a stored table of item numbers and written back in catalog
// order.
#pragma once

#include <vector>

#include "address/settings/item_catalog.h"
#include "address/settings/settings_page.h"

using ItemFlags = std::vector<char>;

// A flag per catalog entry, set when the table lists the entry's item.
ItemFlags FlagsFromTable(const ItemCatalog& catalog, PrefsTable table);
// The flagged items in catalog order.
std::vector<uint16_t> FlaggedItems(const ItemCatalog& catalog, const ItemFlags& flags);
// The table that replaces `old` with the flagged items: none flagged gives count 0 and no
// block; a block that cannot be made gives back `old` whole.
PrefsTable StoreItemTable(PrefsTable old, const ItemCatalog& catalog, const ItemFlags& flags);
