// CSplitterBar: a splitter of the memo window, a thin owner-drawn button dragged left and right
// (between the tree and the panes on its right) or up and down (between the editor and the link
// pane). While it is dragged an inverting line follows the pointer within the limits the window
// gives; at the release the bar posts its command to the window, which reads the distance moved.
#pragma once

#include "platform/afx/control_classes.h"

class CSplitterBar : public CButton {
 public:
  // A visible child of `parent`; `horizontal` 0 for the vertical splitter, 1 for the
  // horizontal one.
  BOOL Create(CWnd* parent, UINT commandId, BOOL horizontal);

  void SetSplitPos(int x, int y) {
    m_nPosX = x;
    m_nPosY = y;
  }
  POINT GetSplitPos() const { return POINT{m_nPosX, m_nPosY}; }
  // Allowed drag offsets: left = min x, top = min y, right = max x, bottom = max y.
  void SetDragLimits(const RECT& limits) { m_rcLimits = limits; }
  // The offset of the last release from where the button went down, not clamped: the window's
  // layout clamps the split line.
  POINT GetDragOffset() const { return m_ptOffset; }
  UINT CommandId() const { return m_nCommandId; }
  // The offset at which the drag line stands now (clamped to the limits).
  POINT DrawnOffset() const { return m_ptDrag; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()

 private:
  // The drag line for an offset, inverting what lies under it (drawing it twice erases it).
  void DrawDragLine(POINT offset);
  HCURSOR SizeCursor() const;

  UINT m_nCommandId = 0;
  BOOL m_bHorizontal = FALSE;
  int m_nPosX = 0;
  int m_nPosY = 0;
  RECT m_rcLimits{};
  POINT m_ptStart{};
  POINT m_ptDrag{};
  POINT m_ptOffset{};
  BOOL m_bFirstLine = TRUE;
};

// Tab and Shift+Tab from a control of the memo window move the focus to the window's next or
// previous tab stop; false for other keys.
bool MoveFocusOnTab(CWnd* control, UINT key);
