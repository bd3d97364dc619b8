// A split bar of the address view: a thin owner-drawn button dragged left and right (between
// the table and the detail area) or up and down (between the detail list and the link pane).
// While it is dragged a line follows the pointer within the limits the view gives; at the
// release the bar posts its command to the view with the distance moved.
#pragma once

#include "platform/afx/control_classes.h"

class CSplitBar : public CButton {
 public:
  // Orientation 0 moves left and right, 1 up and down.
  CSplitBar(CWnd* view, UINT command, int orientation);
  ~CSplitBar() override;

  void SetPosition(int x, int y) {
    m_position = {x, y};
  }
  void SetLimits(int minX, int minY, int maxX, int maxY) {
    m_minX = minX;
    m_minY = minY;
    m_maxX = maxX;
    m_maxY = maxY;
  }
  // How far the last drag moved the bar.
  POINT GetDragPosition() const { return m_dragResult; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  // Draws the drag line for a point of the bar in the view (XOR, so drawing twice erases it).
  void DrawLine(POINT point);
  HCURSOR Cursor() const;

  CWnd* m_view;
  UINT m_command;
  POINT m_start{};
  POINT m_offset{};
  POINT m_position{};
  POINT m_dragResult{};
  int m_firstMove = 1;
  int m_orientation;
  int m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
};
