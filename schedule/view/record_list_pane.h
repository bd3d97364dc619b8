// The base of the record lists of the schedule screens: an owner-drawn list box with extended
// selection whose lines hold movable copies of records (0 on a heading line), owned by the line.
// A click selects as list boxes do, a press on a selected line drags a focus rectangle, a
// double click changes the record or enters a new one, Insert and Delete start those commands,
// the right button opens the record's menu or the background menu, and lines are drawn in
// aligned text columns.
#pragma once

#include "platform/afx/afx.h"
#include "platform/ui/gdi_text.h"
#include "schedule/view/record_block_list.h"

// Whether the line under the right click that opened a menu is selected (1), so that the
// command handlers act on the selection; 0 while a menu of an unselected line is up.
extern int MenuTargetSelected;

class CRecordListPane : public CRecordBlockList {
 public:
  CRecordListPane();

  // The font metrics of the list's font, filled by the concrete pane when it reloads.
  const TEXTMETRICA& GetFontMetrics() const { return m_textMetric; }

  // The sample texts whose widths set the first and the middle column; setting one forgets the
  // measured width (as a change of font needs).
  void SetHeadSample(const char* text);
  void SetMiddleSample(const char* text);
  // The text of the last column of the next line drawn: with `flag` set, the first line of
  // `text`, at most 256 bytes; else none.
  void SetTailText(const char* text, int flag);
  void SetMiddleText(const char* text) { m_middleText = text; }
  // Draws one line in columns: the head text, the middle and the tail text each from the end
  // of the column before it, aligned on the samples' widths while the line fits.
  void DrawItemColumns(CDC* dc, CString& head, RECT* rect, UINT format);

  // Applies a press to the selection and, on a line that is then selected, starts dragging
  // the drag rectangle: 1 when a drag started.
  int BeginItemPress(int index, UINT flags, int x, int y);
  // 1 when the button went up inside the press rectangle (a click, not a drag); the click then
  // selects the pressed line alone unless Shift or Ctrl was held at the press.
  int EndItemPress(UINT flags, int x, int y);
  // A click on a line as list boxes take it, with Shift and Ctrl (MK_SHIFT, MK_CONTROL).
  void UpdateSelection(int index, UINT flags);
  // The line under a client point; -1 when none.
  int LineAt(CPoint point) const;

  // The concrete pane shows the menu of the record of the line and returns non-zero, or 0 to
  // let the background menu show.
  virtual int OnItemRButtonDown(int index, int x, int y, RECT* itemRect) = 0;


 protected:
  void OnSize(UINT type, int cx, int cy);
  void OnMouseMove(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

  // Sends a command to the frame window with `source` in lParam.
  void SendFrameCommand(UINT id, HWND source) const;

  TEXTMETRICA m_textMetric{};
  RECT m_dragRect{};
  POINT m_lastPoint{};
  int m_menuKind = 1;
  int m_newEntryCommand = 32823;
  int m_changeCommand = 32824;
  UINT m_pressFlags = 0;
  int m_anchorIndex = -1;
  int m_pressedIndex = -1;
  RECT m_pressRect{};

 private:
  int MeasuredWidth(CDC* dc, const char* sample, int* cached) const;

  const char* m_headSample = nullptr;
  int m_headWidth = -1;
  CString m_tailText;
  CString m_middleText;
  const char* m_middleSample = nullptr;
  int m_middleWidth = -1;
};
