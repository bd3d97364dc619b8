/*
 * Keeps the column widths in one global memory block per order, with the handles held in the data
 * preferences. Reading and writing a width both go through TableOf, which makes a missing or short
 * block on demand, so neither depends on EnsureToDoColumnTables having run. A block is locked only
 * while widths are copied, and callers get them by value.
 */
#include "schedule/todo/todo_columns.h"

#include <algorithm>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"

namespace {

constexpr uint16_t kDefaultWidths[kToDoColumnCount] = {80, 80, 200, 80, 300};
constexpr int kOrders = 4;

DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// The table of an order, made with the defaults when its handle is empty.
HGLOBAL TableOf(DataPrefs* prefs, int order) {
  HGLOBAL table = prefs->todoColumns[order];
  if (table != 0 && GlobalSize(table) >= sizeof kDefaultWidths) return table;
  // The old block is freed only once the new one is filled, so a failure here leaves the stored
  // handle as it was.
  HGLOBAL made = GlobalAlloc(GMEM_MOVEABLE, sizeof kDefaultWidths);
  if (made == 0) return 0;
  void* bytes = GlobalLock(made);
  if (bytes == nullptr) {
    GlobalFree(made);
    return 0;
  }
  std::memcpy(bytes, kDefaultWidths, sizeof kDefaultWidths);
  GlobalUnlock(made);
  // A table too short to hold five widths is replaced.
  if (table != 0) GlobalFree(table);
  prefs->todoColumns[order] = made;
  return made;
}

}  // namespace

int ToDoOrder() {
  const DataPrefs* prefs = Prefs();
  int order = prefs != nullptr ? prefs->bytes550[1] : 0;
  // Keeps the result usable as an index into the four table handles.
  return order >= 0 && order < kOrders ? order : 0;
}

void EnsureToDoColumnTables() {
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return;
  for (int order = 0; order < kOrders; ++order) {
    prefs->todoColumnCounts[order] = kToDoColumnCount;
    TableOf(prefs, order);
  }
}

ToDoColumnWidths CurrentToDoColumnWidths() {
  ToDoColumnWidths widths{};
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr) {
    std::copy(std::begin(kDefaultWidths), std::end(kDefaultWidths), widths.begin());
    return widths;
  }
  HGLOBAL table = TableOf(prefs, ToDoOrder());
  if (table == 0) return widths;
  const auto* stored = static_cast<const uint16_t*>(GlobalLock(table));
  if (stored != nullptr) {
    for (int i = 0; i < kToDoColumnCount; ++i) widths[i] = stored[i];
    GlobalUnlock(table);
  }
  return widths;
}

void SetToDoColumnWidth(int column, int width) {
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr || column < 0 || column >= kToDoColumnCount) return;
  HGLOBAL table = TableOf(prefs, ToDoOrder());
  if (table == 0) return;
  auto* stored = static_cast<uint16_t*>(GlobalLock(table));
  if (stored == nullptr) return;
  // Widths are stored in 16 bits: 0 becomes 1 and 70000 becomes 65535, where a bare cast would
  // give 4464.
  stored[column] = uint16_t(std::clamp(width, 1, 0xFFFF));
  GlobalUnlock(table);
}

// Column i reads switch 2 + 2 * i, so the fifth column reads switch 10; a value other than 1 hides
// the column.
ToDoColumnFlags ShownToDoColumns() {
  ToDoColumnFlags shown;
  shown.fill(true);
  const DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return shown;
  // Every other word of the list switches from +528.
  for (int i = 0; i < kToDoColumnCount; ++i) shown[i] = prefs->listSwitches[2 + 2 * i] == 1;
  return shown;
}

// With the default widths and the third column hidden the sum is 80 + 80 + 80 + 300 = 540.
int ShownToDoColumnsWidth(const ToDoColumnWidths& widths, const ToDoColumnFlags& shown) {
  int total = 0;
  for (int i = 0; i < kToDoColumnCount; ++i) {
    if (shown[i]) total += widths[i];
  }
  return total;
}
