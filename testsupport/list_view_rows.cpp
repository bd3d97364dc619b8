#include "testsupport/list_view_rows.h"

#include "platform/ui/list_view_messages.h"

std::string ListViewCell(HWND list, int row, int column) {
  char text[512] = {};
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
  return text;
}

std::vector<std::string> ListViewTexts(HWND list, int column) {
  std::vector<std::string> texts;
  const int count = int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) texts.push_back(ListViewCell(list, row, column));
  return texts;
}

std::vector<int> ListViewSelection(HWND list) {
  std::vector<int> rows;
  for (int row = int(SendMessageA(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); row >= 0;
       row = int(SendMessageA(list, LVM_GETNEXTITEM, WPARAM(row), LVNI_SELECTED)))
    rows.push_back(row);
  return rows;
}

void SelectListViewRows(HWND list, const std::vector<int>& rows) {
  LVITEMA clear{};
  clear.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(list, LVM_SETITEMSTATE, WPARAM(-1), LPARAM(&clear));
  for (int row : rows) {
    LVITEMA item{};
    item.state = LVIS_SELECTED;
    item.stateMask = LVIS_SELECTED;
    SendMessageA(list, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
  }
}
