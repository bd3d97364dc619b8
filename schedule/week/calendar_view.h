// What the week and month views share under the mouse and the keys: a day range or a bar is
// selected; a bar is dragged to other days (moved, or copied with Ctrl), stretched at either
// end or dropped on the host's deletion target; a drag across days enters a new period
// schedule; double and right clicks open the entry dialog and the menus; the cursor keys move
// the cursor day within 1988 to 2031; a press on a day's stamp picks it up to be dropped on
// another day (moved, or copied with Ctrl) or on the host's deletion target. The view's list
// items are its period schedules; each day has a day list pane under its bars.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/week/bar_rows.h"
#include "schedule/view/record_block_list.h"
#include "schedule/view/stamp_popup.h"
#include "schedule/view/stamp_records.h"
#include "schedule/week/calendar_drag.h"

class CDayListPane;
class CLiveLinks;

class CCalendarView : public CRecordBlockList {
 public:
  // Makes the day panes (ids 1 up) when they do not exist yet, and destroys them.
  void CreatePanes();
  void DestroyPanes();
  // Reads the view's days anew: dates, holidays, bars and the panes' lists.
  virtual void Reload() = 0;

  // The cursor day, the selected days and the selected bar row (-1: none), as cell indices.
  int CursorCell() const { return m_anchor; }
  DaySpan Selection() const { return m_selection; }
  int SelectedRow() const { return m_row; }
  // The heights of the day headings and of a bar row, from the view's fonts.
  int HeadingHeight() const { return m_headingHeight; }
  int RowHeight() const { return m_rowHeight; }

 protected:
  // Every pane the view has, shown or not.
  virtual int PaneCount() const = 0;
  // Draws the whole client area. It goes into the window's own image, which is shown whole,
  // so nothing flickers without a bitmap of the view's own.
  virtual void Paint(HDC dc, int width, int height) = 0;
  virtual CalendarLayout CellLayout() const = 0;
  virtual CTime DateOfCell(int cell) const = 0;
  virtual HGLOBAL BarIn(int cell, int row) const = 0;
  virtual CDayListPane* PaneIn(int cell) = 0;
  // The cell a cursor key moves the cursor to; -1 for none.
  virtual int KeyStep(int cell, UINT key) const = 0;
  // The band of a cell that shows the cursor while the view has the focus.
  virtual RECT CursorBand(int cell) const = 0;
  // The stamps of a cell, and where a press picks up the stamp of a slot: a 16 x 16 square
  // counted leftwards from the corner the view draws its stamps in.
  virtual const StampEntry* StampsOf(int cell) const = 0;
  virtual RECT StampSquare(int cell, int slot) const = 0;
  // Whether the stamps stand in the cell's bottom band (else in its top one).
  virtual bool StampsAtBottom() const = 0;

  // Inverts and frames the cursor day's band when the view has the focus.
  void PaintCursor(HDC dc) const;
  // Measures the heading and bar row heights from the view's fonts.
  void MeasureRows();
  // Reads the period schedules over the days first..last into the list, with their link marks.
  void LoadPeriodSchedules(CTime first, CTime last, CLiveLinks* links);
  // Places the listed period schedules in the rows of `bars` over the first `cells` days; one
  // that finds no row free on all its days is left out of the view.
  void PlaceBars(BarRows* bars, int cells);

  void OnPaint();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  LRESULT OnRecordsChanged(WPARAM, LPARAM);

  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnKeyUp(UINT key, UINT repeat, UINT flags);
  void OnSetFocus(CWnd* previous);
  void OnKillFocus(CWnd* next);
  LRESULT OnCellGetDate(WPARAM, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  int m_headingHeight = 14;
  int m_rowHeight = 14;
  bool m_ready = false;  // read once, so that there is something to paint

 private:
  CalendarHit HitAt(CPoint point) const;
  // The days of a period schedule's block as offsets from the first cell.
  bool SpanOf(HGLOBAL block, DaySpan* span) const;
  int ItemOfBar(HGLOBAL block) const;
  // Shows or hides (XOR) the dragged days.
  void DrawDrag() const;
  void Select(int anchor, int pointer);
  void DropBar(UINT flags, CPoint point);
  // Picks up the stamp under `point` into the pop-up; false when there is none.
  bool PickUpStamp(int cell, CPoint point);

  CalendarHit m_press;
  int m_pointer = -1;
  int m_anchor = -1;
  int m_row = -1;
  DaySpan m_selection{-1, -1};
  DaySpan m_dragged{};
  bool m_dragging = false;
  StampEntry m_stamp{};
  CTime m_stampDate;
  CStampPopup m_stampPopup;
};
