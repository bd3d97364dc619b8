// The column captions over the table: one button per column with its item's name, the pop-up
// of the items a column can show, and the items chosen there.
#include "address/view/adrs_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "address/data/display_items.h"
#include "address/frame/address_commands.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/list_column_layouts.h"
#include "address/table/list_columns.h"
#include "address/view/column_menu.h"
#include "address/view/view_fonts.h"
#include "data/store/record_bookkeeping.h"
#include "platform/ui/ui.h"

// Brings the buttons in line with the current columns, reusing those that exist: button i stands
// for column i and has the id kFirstColumnCaption + i, which OnColumnCaption turns back into the
// column. Surplus buttons go from the end, so the remaining ids stay valid.
void CAdrsView::RefreshColumnCaptions() {
  std::vector<ListColumn> columns = CurrentListColumns();
  // A caption the layout no longer has goes with its window.
  while (m_captions.size() > columns.size()) {
    if (::IsWindow(m_captions.back()->m_hWnd)) m_captions.back()->DestroyWindow();
    m_captions.pop_back();
  }
  for (size_t i = 0; i < columns.size(); ++i) {
    // The item's entry in the caption's pop-up; items no pop-up offers (list-edit mode's) by
    // their names.
    std::string caption = ColumnItemCaption(i == 0 ? kFirstColumnPopup : kOtherColumnsPopup, columns[i].item);
    if (caption.empty()) {
      char name[64] = {};
      GetItemName(columns[i].item, name, sizeof name);
      caption = name;
    }
    if (i == m_captions.size()) {
      m_captions.push_back(std::make_unique<CTabButton>());
      m_captions.back()->CreateButton(this, kFirstColumnCaption + UINT(i), caption.c_str(), kGothic10);
    } else {
      m_captions[i]->SetCaption(caption.c_str());
      m_captions[i]->Invalidate(FALSE);
    }
  }
  // New buttons have no place yet, and the widths may have changed with the columns.
  LayoutColumnCaptions();
}

// Opens the pop-up that belongs to the pressed caption. In list-edit mode the captions do nothing,
// as the columns are then the table's own.
void CAdrsView::OnColumnCaption(UINT command) {
  size_t column = command - kFirstColumnCaption;
  if (InListEditMode() || column >= m_captions.size()) return;
  CTabButton& button = *m_captions[column];
  button.ClearPressed();
  if (column == 0) {
    ShowColumnMenu(button, kFirstColumnPopup, 0);
    return;
  }
  // The commands of this pop-up name only the item, so OnColumnItem reads the column from here.
  // The first column needs no such note, since its commands have their own handler.
  m_currentColumn = int(column);
  ShowColumnMenu(button, kOtherColumnsPopup, int(column));
}

void CAdrsView::ShowColumnMenu(CTabButton& button, int popup, int column) {
  std::vector<ListColumn> columns = CurrentListColumns();
  std::vector<ColumnMenuItem> items = ColumnMenuItems(popup);
  // Columns of menu items as high as the screen.
  int itemHeight = std::max(1, GetSystemMetrics(SM_CYMENU));
  // Both lower bounds of 1 keep the divisions valid. With a screen of 1080 and items of 20, 54
  // entries fit, so entry 54 opens the second menu column.
  int perColumn = std::max(1, GetSystemMetrics(SM_CYSCREEN) / itemHeight);
  HMENU menu = CreatePopupMenu();
  for (size_t i = 0; i < items.size(); ++i) {
    bool elsewhere = false;
    // An item shown by another column is greyed, which keeps it from appearing twice; the column's
    // own item stays selectable.
    for (size_t c = 0; c < columns.size(); ++c)
      if (int(c) != column && columns[c].item == items[i].item) elsewhere = true;
    UINT flags = MF_STRING | (elsewhere ? MF_GRAYED : 0) | (i > 0 && i % size_t(perColumn) == 0 ? MF_MENUBARBREAK : 0);
    AppendMenuA(menu, flags, items[i].command, items[i].text.c_str());
  }
  // Rounded up: with 54 to a column, 108 entries make 2 columns and 109 make 3, from where the
  // menu is centred on the button's left edge.
  int menuColumns = int((items.size() + size_t(perColumn) - 1) / size_t(perColumn));
  RECT placed;
  ::GetWindowRect(button.m_hWnd, &placed);
  TrackPopupMenu(menu, (menuColumns >= 3 ? TPM_CENTERALIGN : TPM_LEFTALIGN) | TPM_RIGHTBUTTON, placed.left + 2,
                 placed.bottom - 2, 0, m_hWnd, nullptr);
  DestroyMenu(menu);
}

// Gives the first column a new item. An item that another column already shows is refused before
// anything changes.
void CAdrsView::OnFirstColumnItem(UINT command) {
  int item = int(command - kFirstOrderCommand);
  std::vector<ListColumn> columns = CurrentListColumns();
  for (size_t c = 1; c < columns.size(); ++c)
    if (columns[c].item == item) return;
  // The table takes the item and orders its rows by it; the captions follow.
  if (!columns.empty() && columns[0].item != item) m_table->SendMessage(WM_COMMAND, command, 0);
  SetFileDirty(99, 1);
}

// Puts the chosen item into the column whose caption was pressed last; a command that the pop-up
// does not hold is ignored.
void CAdrsView::OnColumnItem(UINT command) {
  int item = ColumnItemOfCommand(kOtherColumnsPopup, command);
  if (item < 0) return;
  std::vector<ListColumn> columns = CurrentListColumns();
  size_t column = size_t(m_currentColumn);
  // Column 0 is refused because it also orders the rows and changes only through
  // OnFirstColumnItem; m_currentColumn is 0 until another caption is pressed. The row order does
  // not depend on the other columns, so a repaint of the table is enough.
  if (column > 0 && column < columns.size() && columns[column].item != item && columns[0].item != item) {
    SetListColumnItem(int(column), uint16_t(item));
    RefreshColumnCaptions();
    m_table->Invalidate(FALSE);
  }
  SaveListColumns();
  SetFileDirty(99, 1);
}

void CAdrsView::OnColumnsChanged() {
  RefreshColumnCaptions();
  EnableIndexTabs();
}

// Walks the columns from left to right, keeping x at the left edge of the next shown one. With x
// at 20, widths 100 and 80 and the table ending at 180, the captions span 20 to 120 and 121 to
// 180, the second one cut off; x is then 202, so a third is hidden.
void CAdrsView::LayoutColumnCaptions() {
  if (m_table == nullptr) return;
  std::vector<ListColumn> columns = CurrentListColumns();
  ViewSettings s = Settings();
  bool replaced = m_layout.detailArea && s.detailList && (s.picture || s.cardOrLabel != 0);
  RECT table = m_layout.table;
  int x = table.left + m_table->MarkWidth();
  int y = GetSystemMetrics(SM_CYICON) + 9;
  int height = m_layout.indexTabs[0].bottom - m_layout.indexTabs[0].top + 2;
  bool fitted = true;
  for (size_t i = 0; i < m_captions.size() && i < columns.size(); ++i) {
    CTabButton& caption = *m_captions[i];
    // The first column stays in place while the others scroll. Columns scrolled out take no width:
    // with FirstColumn() at 3, column 3 follows directly after column 0.
    bool visible = i == 0 || int(i) >= m_table->FirstColumn();
    if (!visible) {
      caption.ShowWindow(SW_HIDE);
      continue;
    }
    int right = std::min<int>(x + columns[i].width, table.right);
    bool shows = fitted && x < table.right && !replaced && right > x;
    if (shows) {
      ::MoveWindow(caption.m_hWnd, x, y, right - x, height, TRUE);
      caption.ShowWindow(SW_SHOW);
    } else {
      caption.ShowWindow(SW_HIDE);
    }
    fitted = fitted && x < table.right;
    // The extra pixel is the gap between neighbouring columns.
    x += columns[i].width + 1;
  }
}
