// The strings of the main program's dialogs.
#include "main/resources/vornaprc_tables.h"

#include "main/dialogs/dialog_ids.h"

std::vector<StringEntry> MainDialogStrings() {
  return {
      // The frame designs of the options page, in the order of the frame's background list.
      {IDS_DESIGN_COUNT, "4"},
      {IDS_DESIGN_NAMES, "基盤タイプ\nシルバー\nピンク\nブルー"},
  };
}
