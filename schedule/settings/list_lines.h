// The line a person works on in a list box of several selectable lines, as the category and
// person pages see it.
#pragma once

#include "platform/afx/afx.h"

// The focused line when it is selected, else the first selected line; -1 when none is.
int CurrentLine(CListBox& list);
// The first selected line; -1 when none is.
int FirstSelectedLine(CListBox& list);
// Only `line` selected and focused; nothing selected for a line out of range.
void SelectOnlyLine(CListBox& list, int line);
