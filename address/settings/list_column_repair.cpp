#include "address/settings/list_column_repair.h"

#include <vector>

#include "address/settings/settings_page.h"
#include "data/settings/column_layout_defaults.h"
#include "platform/base/locked_block.h"

void RepairListColumns(DataPrefs& prefs) {
  for (int kind = 0; kind < 4; ++kind) {
    std::vector<AddressColumn> columns;
    {
      LockedBlock<const AddressColumn> layout(prefs.columnLayouts[kind], prefs.columnLayoutCounts[kind]);
      columns.assign(layout.begin(), layout.end());
    }
    if (columns.empty()) {
      // The first two columns a new data file gives the kind.
      const std::span<const AddressColumn> defaults = DefaultColumnLayout(kind);
      columns.assign(defaults.begin(), defaults.begin() + 2);
    } else if (columns.size() == 1) {
      columns.push_back({uint16_t(columns[0].item == 0 ? 27 : 0), 80});
    }
    const PrefsTable table = ReplaceTable({prefs.columnLayoutCounts[kind], prefs.columnLayouts[kind]}, columns.data(),
                                          columns.size(), sizeof(AddressColumn));
    prefs.columnLayoutCounts[kind] = table.count;
    prefs.columnLayouts[kind] = table.block;
  }
}
