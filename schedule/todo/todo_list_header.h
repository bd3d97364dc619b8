// The column header of the to-do list: the five titles in raised cells, scrolled with the
// list, whose edges are dragged to resize the columns.
#pragma once

#include "platform/afx/control_classes.h"

class CToDoPanel;

class CToDoListHeader : public CStatic {
 public:
  void SetPanel(CToDoPanel* panel) { m_panel = panel; }

 protected:
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  void DrawDragLine(int x);

  CToDoPanel* m_panel = nullptr;
  int m_edgeColumn = -1;
  int m_resizing = 0;
  int m_dragLineX = -1;
};
