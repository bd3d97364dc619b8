/*
 * Swaps the column layouts in the data preferences between the saved ones and those of list-edit
 * mode, for four kinds of list. The order of calls matters: SaveListColumns copies the preference
 * layouts aside, ResetListColumns overwrites them with the list-edit ones, and RestoreListColumns
 * reads those back before putting the saved ones in place. Both sets live in one static object, so
 * list-edit changes last until the next ResetListColumns. A kind is a direct array index and must
 * be 0 to 3.
 */
#include "address/table/list_column_layouts.h"

#include <cstring>

#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr int kKinds = 4;

std::vector<ListColumn> DefaultListEditColumns(int kind) {
  std::vector<ListColumn> all = {{0, 80},   {1, 80},  {6, 80},   {100, 80}, {105, 80}, {27, 80},
                                 {28, 80},  {32, 80}, {200, 80}, {203, 80}, {205, 80}};
  // Kind 3 keeps the first five: items 0, 1, 6, 100 and 105.
  if (kind == 3) all.resize(5);
  return all;
}

struct Layouts {
  std::vector<ListColumn> saved[kKinds];
  std::vector<ListColumn> listEdit[kKinds] = {DefaultListEditColumns(0), DefaultListEditColumns(1),
                                              DefaultListEditColumns(2), DefaultListEditColumns(3)};
};

Layouts& TheLayouts() {
  static Layouts layouts;
  return layouts;
}

std::vector<ListColumn> PreferenceColumns(const DataPrefs& prefs, int kind) {
  LockedBlock<const ListColumn> columns(prefs.columnLayouts[kind], prefs.columnLayoutCounts[kind]);
  return std::vector<ListColumn>(columns.begin(), columns.end());
}

// Replaces a kind's preference layout; a block that cannot be made leaves it as it was.
void WritePreferenceColumns(DataPrefs* prefs, int kind, const std::vector<ListColumn>& columns) {
  size_t bytes = columns.size() * sizeof(ListColumn);
  if (bytes == 0) {
    // Only the count goes to zero; the block stays for a later call to resize.
    prefs->columnLayoutCounts[kind] = 0;
    return;
  }
  HGLOBAL block = prefs->columnLayouts[kind];
  block = block != 0 ? GlobalReAlloc(block, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT) : GlobalAlloc(GHND, bytes);
  if (block == 0) return;
  // GlobalReAlloc may return a different handle, so the new one is stored at once.
  prefs->columnLayouts[kind] = block;
  LockedBlock<> entries(block);
  if (entries.data() != nullptr) {
    if (bytes > 0) std::memcpy(entries.data(), columns.data(), bytes);
    prefs->columnLayoutCounts[kind] = uint16_t(columns.size());
  }
}

}  // namespace

// Turns a telephone column given by type into one given by position in the phone-type table. With
// type 5 in the third row, 105 becomes 100 + 2 = 102; rows with key 0 never match but still count
// as positions. Returns -1 for other items, without preferences or when the type is not found.
int MapDefaultPhoneColumn(int16_t item) {
  int base;
  uint16_t kind;
  switch (item) {
    case 100: base = 100; kind = 0; break;
    case 105: base = 100; kind = 5; break;
    case 200: base = 200; kind = 0; break;
    case 203: base = 200; kind = 3; break;
    case 205: base = 200; kind = 5; break;
    default: return -1;
  }
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return -1;
  LockedBlock<const TelTypeItem> types = TelTypeTable(*prefs);
  for (size_t position = 0; position < types.size(); ++position) {
    if (types[position].key != 0 && types[position].telType == kind) return base + int(position);
  }
  return -1;
}

void SaveListColumns() {
  const DataPrefs* prefs = CurrentDataPrefs();
  for (int kind = 0; kind < kKinds; ++kind)
    TheLayouts().saved[kind] = prefs != nullptr ? PreferenceColumns(*prefs, kind) : std::vector<ListColumn>{};
}

void ResetListColumns() {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return;
  for (int kind = 0; kind < kKinds; ++kind) {
    // A copy, so the mapping does not alter the remembered list-edit layout.
    std::vector<ListColumn> columns = TheLayouts().listEdit[kind];
    for (ListColumn& column : columns) {
      int mapped = MapDefaultPhoneColumn(int16_t(column.item));
      if (mapped != -1) column.item = uint16_t(mapped);
    }
    WritePreferenceColumns(prefs, kind, columns);
  }
}

void RestoreListColumns() {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return;
  for (int kind = 0; kind < kKinds; ++kind) TheLayouts().listEdit[kind] = PreferenceColumns(*prefs, kind);
  for (int kind = 0; kind < kKinds; ++kind) {
    // An empty saved layout, as after saving without preferences, leaves the preference layout
    // alone.
    if (!TheLayouts().saved[kind].empty()) WritePreferenceColumns(prefs, kind, TheLayouts().saved[kind]);
  }
}

const std::vector<ListColumn>& SavedListColumns(int kind) { return TheLayouts().saved[kind]; }
const std::vector<ListColumn>& ListEditColumns(int kind) { return TheLayouts().listEdit[kind]; }
