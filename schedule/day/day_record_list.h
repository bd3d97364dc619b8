// What the three lists of the day screen share: they read the current date anew after the
// screen, date, division and order commands; under the mouse a press flips the mark with Alt
// and starts dragging the line; a release over the deletion target deletes, over another list
// of the panel turns the record into that list's kind through the entry dialog.
#pragma once

#include "schedule/view/record_list_pane.h"

class CDayRecordList : public CRecordListPane {
 public:
  // Reads the list of the module's current date anew.
  virtual void Reload() = 0;

 protected:
  void OnReloadCommand() { Reload(); }
  void OnReloadRange(UINT) { Reload(); }
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};

// The entry kind a line of the day lists stands for: 1 schedule, 2 period schedule, 3 to-do,
// 4 repeating to-do; 0 for holidays, headings and fillers.
int DayLineKind(const char* text);
// The kind a record dropped on the day list `id` becomes; 0 for any other window.
int KindOfDayList(int id);
