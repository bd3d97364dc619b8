/*
 * Reduces a multiple selection to the one line to work on, and sets such a selection.
 */
#include "schedule/settings/list_lines.h"

int FirstSelectedLine(CListBox& list) {
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetSel(i) > 0) return i;
  return -1;
}

int CurrentLine(CListBox& list) {
  const int caret = list.GetCaretIndex();
  // The focus can rest on a line that was just deselected, so the caret alone does not count.
  if (caret >= 0 && caret < list.GetCount() && list.GetSel(caret) > 0) return caret;
  return FirstSelectedLine(list);
}

void SelectOnlyLine(CListBox& list, int line) {
  list.SetSel(-1, FALSE);
  if (line < 0 || line >= list.GetCount()) return;
  list.SetSel(line, TRUE);
  list.SendMessage(LB_SETCARETINDEX, WPARAM(line), FALSE);
}
