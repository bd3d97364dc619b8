// The pop-ups of the column captions: the items the first column can show (they order the
// rows) and the items of the other columns, with the home and work telephones of every phone
// type; the command of each item and back.
#pragma once

#include <string>
#include <vector>

#include "platform/base/types.h"

inline constexpr int kFirstColumnPopup = 0;
inline constexpr int kOtherColumnsPopup = 1;

struct ColumnMenuItem {
  UINT command;
  int item;
  std::string text;
};

// The entries of a pop-up, in menu order.
std::vector<ColumnMenuItem> ColumnMenuItems(int popup);
// The item a command of a pop-up stands for; -1 for none.
int ColumnItemOfCommand(int popup, UINT command);
// The text of a column showing the item: its entry in the pop-up (empty when it has none).
std::string ColumnItemCaption(int popup, int item);
