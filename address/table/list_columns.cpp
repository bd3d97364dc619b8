#include "address/table/list_columns.h"

#include <algorithm>

#include "address/data/display_list.h"
#include "platform/base/locked_block.h"
#include "util/records/prefs_tables.h"

namespace {

LockedBlock<ListColumn> CurrentLayout(const DataPrefs& prefs) {
  int kind = GetTopPriorityKind();
  return LockedBlock<ListColumn>(prefs.columnLayouts[kind], prefs.columnLayoutCounts[kind]);
}

}  // namespace

std::vector<ListColumn> CurrentListColumns() {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return {ListColumn{kNameItem, 10}};
  LockedBlock<ListColumn> layout = CurrentLayout(*prefs);
  if (layout.size() > 0) return std::vector<ListColumn>(layout.begin(), layout.end());
  int count = std::max<int>(1, prefs->columnLayoutCounts[GetTopPriorityKind()]);
  return std::vector<ListColumn>(size_t(count), ListColumn{kNameItem, 10});
}

bool RowsByName() {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return true;
  LockedBlock<ListColumn> layout = CurrentLayout(*prefs);
  return layout.size() == 0 || layout[0].item == kNameItem;
}

bool SetListColumnWidth(int column, int16_t width) {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || column < 0) return false;
  LockedBlock<ListColumn> layout = CurrentLayout(*prefs);
  if (size_t(column) >= layout.size()) return false;
  layout[size_t(column)].width = width;
  return true;
}

bool SetListColumnItem(int column, uint16_t item) {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || column < 0) return false;
  LockedBlock<ListColumn> layout = CurrentLayout(*prefs);
  if (size_t(column) >= layout.size()) return false;
  layout[size_t(column)].item = item;
  return true;
}
