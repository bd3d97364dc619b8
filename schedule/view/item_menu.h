// The right-button menus of the schedule screens: the item list menu of a crowded cell, the
// detail menu of one record and the background menu of an empty place. Each call builds a
// fresh popup, tracks it at the cursor, carries out the choice and destroys the popup.
#pragma once

#include "platform/afx/afx.h"

// A popup whose first item may be an owner-drawn detail text of several lines; the item's
// data points to the text, held by the caller while the menu is tracked.
class CItemMenu : public CMenu {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
};

// One line per record of `list` (a sorted record list box) and of `timed` (may be null: a list
// of timed schedules, consecutive lines of one record counted once); the chosen record's detail
// menu follows. Without record lines, the background menu of kind 1 for the list.
void BuildItemTimeMenu(CListBox* list, CListBox* timed);
// The detail menu of a record of kind 1 to 4 held in `record`; for another kind, the background
// menu of that kind for `source`.
void BuildItemDetailMenu(int kind, HGLOBAL record, CWnd* source);
// The background menu; kind 3 enters a new to-do, any other kind a new schedule. The chosen
// command goes to the frame window with the source window's handle (0 without one).
void BuildViewMenu(int kind, CWnd* source);

// The commands after the detail text: of a schedule or period schedule, and of a to-do or
// repeating to-do (`kind` 3 or 4, `record` its bytes), whose postpone item also sets the frame
// object's postpone-allowed flag.
void AppendEntryCommands(CMenu* menu);
void AppendToDoCommands(CMenu* menu, int kind, const void* record, SIZE_T length);
