// The sub-index pop-up of a pressed index tab: the five kana of its row, the 26 letters of
// "ab", or the eleven rows of "全", each greyed where no entry of the table starts with it; the
// choice makes the first such entry current.
#include <algorithm>
#include <cstdio>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/list_columns.h"
#include "address/view/adrs_view.h"
#include "address/view/index_cells.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"

namespace {

// tab runs from 0: values 0 to 9 are the kana rows, and these two open the list of rows and the
// letters.
constexpr int kRowTab = 12;
constexpr int kLetterTab = 10;
// The order must match the row numbers of GetIndexTabOfRecord less one: row 1 is "あ" in cell 0,
// row 11 is "ab" in cell 10.
constexpr const char* kRowNames[11] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ", "ab"};

}  // namespace

// Returns the number of cells, or 0 for a tab without a sub-index (11, or out of range). What it
// leaves in m_cellEntries is read again by OnSubIndex, so it must belong to the menu shown last.
int CAdrsView::FillSubIndexCells(int tab) {
  m_cellEntries.clear();
  if (tab < 0 || tab > kRowTab || tab == 11) return 0;
  bool byName = RowsByName();
  // For each cell, the first display entry (from 1) that falls in it.
  int cells = tab == kRowTab ? 11 : (tab == kLetterTab ? kLetterCells : 5);
  m_cellEntries.assign(size_t(cells), 0);
  HGLOBAL list = GetDisplayListHandle();
  HGLOBAL records = GetRecordsHandle();
  int count = GetDisplayCount();
  // A negative count is taken as 0, since the cast to size_t would turn it into a huge length.
  LockedBlock<const DisplayListEntry> entries(list, count > 0 ? size_t(count) : 0);
  LockedBlock<const AddressRecord> loaded(records);
  if (entries.data() != nullptr && loaded.data() != nullptr) {
    for (int i = 0; i < int(entries.size()); ++i) {
      int index = entries[i].recordIndex;
      if (index < 0 || index >= GetRecordCount() || size_t(index) >= loaded.size()) continue;
      int cell = -1;
      if (tab == kRowTab) {
        int row = GetIndexTabOfRecord(byName ? 1 : 0, loaded.begin(), index);
        if (row >= 1 && row <= 11) cell = row - 1;
      } else if (tab == kLetterTab) {
        uint16_t letter = GetLetterCellOfReading(byName ? 1 : 0, loaded.begin(), index);
        if (letter != kNoCell) cell = letter;
      } else {
        uint16_t kana = GetKanaCellOfReading(byName ? 1 : 0, loaded.begin(), index);
        // Kana cells are numbered five to a row: 17 is cell 2 (17 % 5) of tab 3 (17 / 5) and is
        // left out under other tabs.
        if (kana != kNoCell && kana / 5 == tab) cell = kana % 5;
      }
      // Only the first hit is kept, stored as i + 1 so that 0 can mean an empty cell.
      if (cell >= 0 && m_cellEntries[size_t(cell)] == 0) m_cellEntries[size_t(cell)] = i + 1;
    }
  }
  return cells;
}

LRESULT CAdrsView::OnSubIndexMenu(WPARAM button, LPARAM position) {
  int tab = int(position);
  int cells = FillSubIndexCells(tab);
  if (cells == 0) return 0;
  HMENU menu = CreatePopupMenu();
  for (int cell = 0; cell < cells; ++cell) {
    char text[8];
    UINT id;
    if (tab == kRowTab) {
      std::snprintf(text, sizeof text, "%s", kRowNames[cell]);
      id = kFirstRowCellCommand + UINT(cell);
    } else if (tab == kLetterTab) {
      std::snprintf(text, sizeof text, "%c", 'a' + cell);
      id = kFirstLetterCellCommand + UINT(cell);
    } else {
      const char* kana = KanaCellText(tab * 5 + cell);
      if (kana[0] == '\0') continue;  // the empty cells of the や row
      std::snprintf(text, sizeof text, "%s", kana);
      // The id comes from the cell, not the menu position, so a skipped cell does not shift the
      // ones after it.
      id = kFirstKanaCellCommand + UINT(cell);
    }
    AppendMenuA(menu, MF_STRING | (m_cellEntries[size_t(cell)] == 0 ? MF_GRAYED : 0), id, text);
  }
  RECT place{};
  ::GetWindowRect(HWND(button), &place);
  // Without TPM_RETURNCMD the choice comes back as a WM_COMMAND to m_hWnd, which is why the cells
  // are kept in a member.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, place.left, place.bottom, 0, m_hWnd, nullptr);
  DestroyMenu(menu);
  return 0;
}

void CAdrsView::OnSubIndex(UINT command) {
  int cell;
  // Testing from the highest base down works only while the row ids lie above the letter ids and
  // those above the kana ids.
  if (command >= kFirstRowCellCommand) {
    cell = int(command - kFirstRowCellCommand);
  } else if (command >= kFirstLetterCellCommand) {
    cell = int(command - kFirstLetterCellCommand);
  } else {
    cell = int(command - kFirstKanaCellCommand);
  }
  // The size test also covers a command that arrives before a menu has filled the cells. An entry
  // of 4 selects row 3.
  if (cell < 0 || size_t(cell) >= m_cellEntries.size() || m_cellEntries[size_t(cell)] == 0) return;
  m_table->SelectRowAt(m_cellEntries[size_t(cell)] - 1);
}
