// The grey strip above the address table behind the column captions, where the borders between
// columns show between the caption buttons and are dragged as in the table itself.
#pragma once

#include "platform/afx/control_classes.h"

class CAdrsListPane;

class CColumnSizeBar : public CListBox {
 public:
  CColumnSizeBar(CWnd* view, CAdrsListPane* table);
  ~CColumnSizeBar() override;

  void DrawItem(LPDRAWITEMSTRUCT) override {}

 protected:
  void OnPaint();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  CAdrsListPane* m_table;
  int m_overBorder = 0;
  int m_firstMove = 0;
  int m_column = 0;
  CPoint m_lastPoint;
};
