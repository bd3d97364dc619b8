// The to-do table form: one month as a chart. The view paints the band of year, weekdays and
// day numbers (weeks from Monday, 37 day columns); below it the row list holds one row per
// to-do with a bar from its first to its last day in the month, moved and stretched with the
// mouse to change the to-do's dates.
#pragma once

#include <cstdint>

#include "platform/afx/afx.h"
#include "platform/afx/ctime.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/record_list_pane.h"

inline constexpr UINT IDC_TODO_TABLE_GRID = 10100;
inline constexpr int kTableDayColumns = 37;
inline constexpr int kTableBandHeight = 34;

// Where the day columns lie, shared by the band and the rows.
struct TableGeometry {
  int columnWidth = 0;      // w
  int labelWidth = 0;       // f: the band's year and month area
  int firstColumn = 0;      // the weekday column of day 1 (Monday 0)
  int rowHeight = 14;
  int days = 0;             // in the month
  time_t monthStart = 0;    // local midnight of day 1
  time_t today = 0;
};

// The drag modes of a bar: moved whole, its start moved, its end moved.
inline constexpr int kMoveBar = 1;
inline constexpr int kMoveStart = 10;
inline constexpr int kMoveEnd = 11;

class CToDoTableGrid : public CRecordListPane {
 public:
  void SetGeometry(const TableGeometry& geometry) { m_geometry = geometry; }
  const TableGeometry& Geometry() const { return m_geometry; }
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
  // The row list's menus are its own (OnRButtonDown).
  int OnItemRButtonDown(int, int, int, RECT*) override { return 0; }
  // The bar of a line as first and last day index in the month; false for a filler.
  bool BarDays(int line, int* first, int* last) const;
  // The bar's client rectangle (row list coordinates), empty for a filler.
  RECT BarRect(int line) const;
  // The day index under client x, -1 outside the month.
  int DayAt(int x) const;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  int ModeAt(int line, CPoint point) const;
  void DrawOutline();
  // Writes the dragged to-do's new dates; with `copy` as a new to-do.
  void Drop(int line, int day, bool copy);

  TableGeometry m_geometry;
  int m_hoverMode = 0;
  int m_dragLine = -1;
  int m_dragMode = 0;
  int m_startDay = -1;
  int m_currentDay = -1;
  RECT m_outline{};
  bool m_outlineDrawn = false;
};

class CToDoTableView : public CListBox {
 public:
  // The month shown: its first day; today is kept for the bars of overdue to-dos.
  void SetMonth(CTime firstDay) { m_month = firstDay; }
  CTime GetMonth() const { return m_month; }
  void SetToday(CTime today) { m_today = today; }
  // Reads the month's to-dos anew and paints.
  void Reload();
  CToDoTableGrid& Grid() { return m_grid; }
  // Where the day columns lie for the current client size.
  TableGeometry Geometry();

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);
  void OnTimer(UINT_PTR id);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void AddFillers();

  CToDoTableGrid m_grid;
  CTime m_month;
  CTime m_today;
  DWORD m_holidays[12] = {};
  uint32_t m_minuteMarks[kMinuteMarkWords] = {};
  int m_rows = 0;
};
