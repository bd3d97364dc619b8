// The list of one calendar day inside the week and month views: the day's schedules and
// to-dos in the order of their sort keys, each line's item data the record's movable block.
// The owning view sets the date and asks the pane to reload.
#pragma once

#include <cstdint>

#include "platform/afx/afx.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/record_list_pane.h"

// Child, visible, vertical scroll bar kept, extended selection, no integral height, strings
// kept, variable-height owner-drawn lines, sorted.
inline constexpr DWORD kDayListPaneStyle = 0x50201962;

class CDayListPane : public CRecordListPane {
 public:
  CTime m_date;

  // Fills the pane with the records of its date.
  void Reload();
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  int OnItemRButtonDown(int index, int x, int y, RECT* itemRect) override;
  int LineHeight() const { return m_lineHeight; }

 protected:
  LRESULT OnCellGetDate(WPARAM, LPARAM lParam);
  void OnSize(UINT type, int cx, int cy);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  // Today's pane reloads once a minute it marked has come.
  void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

 private:
  void AddSchedules(const void* query, int screen);
  void AddToDos(const void* query);
  void DrawScheduleLine(LPDRAWITEMSTRUCT item);

  int m_lineHeight = 14;
  uint32_t m_minuteMarks[kMinuteMarkWords + 1] = {};
};
