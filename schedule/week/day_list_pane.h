// The list of one calendar day inside the week and month views: the day's schedules and
// to-dos in the order of their sort keys, each line's item data the record's movable block.
// The owning view sets the date and asks the pane to reload.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/afx.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/record_list_pane.h"

// Child, visible, vertical scroll bar kept, extended selection, no integral height, strings
// kept, variable-height owner-drawn lines, sorted.
inline constexpr DWORD kDayListPaneStyle = 0x50201962;

// The schedules of the shown divisions on `days` consecutive days from `first`, read by one find
// over the whole range and sorted by day: a view of many panes reads them once, not once a
// pane. The holder owns the blocks it has not handed on.
class DaySchedules {
 public:
  DaySchedules(CTime first, int days);
  ~DaySchedules();
  DaySchedules(const DaySchedules&) = delete;
  DaySchedules& operator=(const DaySchedules&) = delete;
  // The schedules of `date`, handed to the caller; none for a day outside the range.
  std::vector<HGLOBAL> Take(CTime date);

 private:
  int m_firstDay;
  std::vector<std::vector<HGLOBAL>> m_days;
};

class CDayListPane : public CRecordListPane {
 public:
  CTime m_date;

  // Fills the pane with the records of its date; the schedules from `schedules` when given
  // (read for the view's days at once), else by a find of its own; the lines' links asked of
  // `links` when given (shared by the view's panes).
  void Reload(DaySchedules* schedules = nullptr, CLiveLinks* links = nullptr);
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  int OnItemRButtonDown(int index, int x, int y, RECT* itemRect) override;
  int LineHeight() const { return m_lineHeight; }
  // The sunken edge that marks the pane of the day a view or the planner's captions have
  // picked; the pane's lines move inside it.
  void ShowSunkenEdge(bool shown);

 protected:
  LRESULT OnCellGetDate(WPARAM, LPARAM lParam);
  void OnSize(UINT type, int cx, int cy);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  // Today's pane reloads once a minute it marked has come.
  void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

 private:
  void AddSchedules(std::vector<HGLOBAL> blocks, int screen);
  void AddToDos(const void* query);
  void DrawScheduleLine(LPDRAWITEMSTRUCT item);

  int m_lineHeight = 14;
  uint32_t m_minuteMarks[kMinuteMarkWords + 1] = {};
};
