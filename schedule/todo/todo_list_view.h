// The to-do list form: one line per to-do in five columns under a header whose column edges
// are dragged; lines of repeating to-dos stand for their masters ("R"), linked to-dos end in
// "L", and empty ruled lines ("9") fill the rest of the list.
#pragma once

#include <cstdint>

#include "schedule/todo/todo_columns.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/record_list_pane.h"

class CToDoPanel;

class CToDoListView : public CRecordListPane {
 public:
  CToDoListView();
  void SetPanel(CToDoPanel* panel) { m_panel = panel; }
  // Reads the to-dos anew as the preferences select them.
  void Reload();
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  int OnItemRButtonDown(int index, int x, int y, RECT* itemRect) override;
  // The client x of a column's right edge as drawn (-1 for a hidden column).
  int ColumnRight(int column) const;
  // The column whose edge lies under client x (its right edge to 2 pixels right of it), -1.
  int ColumnEdgeAt(int x) const;
  // Stores a column's new width from the x its edge was dropped at and tells the panel.
  void DropColumnEdge(int column, int x);
  int LineHeight() const { return m_lineHeight; }

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  void OnTimer(UINT_PTR id);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void LayOutColumns();
  void DrawDragLine(int x);

  CToDoPanel* m_panel = nullptr;
  HFONT m_font = 0;
  int m_lineHeight = 14;
  RECT m_columns[kToDoColumnCount] = {};
  ToDoColumnFlags m_shown{};
  uint32_t m_minuteMarks[kMinuteMarkWords] = {};
  int m_edgeColumn = -1;
  int m_resizing = 0;
  int m_dragLineX = -1;
};
