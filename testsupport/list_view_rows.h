// What tests read from and choose in a list view, by its messages: the texts of a column, the
// selected rows, a new selection. Each takes effect before it returns.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

// The text of a cell (at most 511 bytes of it).
std::string ListViewCell(HWND list, int row, int column = 0);
// The texts of a column of the rows, top first.
std::vector<std::string> ListViewTexts(HWND list, int column = 0);
// The selected rows, top first.
std::vector<int> ListViewSelection(HWND list);
// Leaves exactly these rows selected and none with the focus mark.
void SelectListViewRows(HWND list, const std::vector<int>& rows);
