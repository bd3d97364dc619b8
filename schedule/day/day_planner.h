// The day planner: the quarter hours of one day under an hour ruler, the day's schedules as
// blocks side by side in up to three lanes.
#pragma once

#include <vector>

#include "platform/afx/control_classes.h"
#include "platform/afx/ctime.h"
#include "platform/afx/gdi_classes.h"
#include "schedule/day/day_geometry.h"
#include "schedule/day/quarter_hour_ruler.h"

inline constexpr UINT IDC_DAY_PLANNER = 1023;

// The blocks of one day: three lanes of 96 quarter-hour items; every item of a block carries
// the schedule's record, which the column owns.
class CTimeSlotColumn : public CListBox {
 public:
  ~CTimeSlotColumn() override;
  void SetDate(CTime date) { m_date = date; }
  CTime GetDate() const { return m_date; }
  int GetLaneCount() const { return m_laneCount; }
  // Reads the date's schedules anew and packs them into lanes.
  void Reload();
  // Sizes the lanes to the client width; a column without room is disabled.
  void LayOut();
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnSize(UINT kind, int cx, int cy);
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  LRESULT OnGetDate(WPARAM, LPARAM lParam);
  // The mouse: blocks are made by dragging over empty time, moved, stretched at either end,
  // copied with Ctrl, marked with Alt, dropped on other days' columns or the deletion target.
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  // Finds what lies under a client point: the slot, the block and which part of it.
  void HitTest(CPoint point);
  void DrawDragFrame();
  // A release of a dragged block: thrown away, selected or marked, or moved or copied.
  void DropBlock(CPoint point);
  // Selects every item of the hit block, and nothing in the other columns of the parent.
  void SelectHitBlock();
  void SetParentCaret(int slot);
  int ParentCaret() const;
  bool InScheduleYears() const;
  void FreeRecords();
  // Fills the drawing cache from a block's record.
  void CacheBlock(HGLOBAL record);
  CTime m_date;
  int m_laneCount = 1;
  std::vector<HGLOBAL> m_records;
  HGLOBAL m_drawnRecord = 0;
  CString m_blockText;
  COLORREF m_blockColour = 0;
  CTime m_blockEnd;
  int m_blockFirst = 0;
  int m_blockLast = 0;
  uint8_t m_blockAlarm = 0;
  CFont m_font;      // the schedule font, and as it is for entries gone by
  CFont m_pastFont;
  int m_hitSlot = 0;
  int m_hitItem = 0;
  int m_anchor = 0;  // the slot pressed
  SlotRange m_pressed{0, 0};
  SlotRange m_range{0, 0};
  HGLOBAL m_hitRecord = 0;
  SlotHitKind m_hitKind = kHitEmptyTime;
  RECT m_dragRect{};
  POINT m_lastPoint{};
  POINT m_pressPoint{};
  bool m_frameShown = false;
};

// The ruler of the hours, scrolling the column inside it.
class CDayPlanner : public CQuarterHourRuler {
 public:
  // Fills the ruler and makes the column; the list box is already there.
  void Attach();
  CTimeSlotColumn& Column() { return m_column; }
  // Shows the module's current date, scrolled to the present quarter hour.
  void Reload();
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void PlaceColumns() override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  BOOL OnEraseBkgnd(CDC* dc);
  // The background menu; the week planner's ruler shares it.
  void OnRButtonDown(UINT flags, CPoint point);
  void OnReloadCommand() { Reload(); }
  void OnReloadRange(UINT) { Reload(); }
  LRESULT OnGetDate(WPARAM, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  int RulerWidth() const { return 2 * m_averageWidth; }
  CTimeSlotColumn m_column;
  int m_averageWidth = 8;
};
