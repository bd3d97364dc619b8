// CPaneSplitBar: a splitter between two panes of a module's screen, a thin owner-drawn button
// dragged left and right (orientation 0) or up and down (1). While it is dragged a line that
// inverts what lies under it follows the pointer within the limits the screen gives; at the
// release the bar posts its command to the screen, which reads how far it moved. The modules'
// bars keep their own names and differ only in the rules below.
#pragma once

#include "platform/afx/control_classes.h"

struct SplitBarRules {
  // Whether the limits bound the distance from where the button went down (else the pointer's
  // place in the bar).
  bool limitsBoundTheDistance = true;
  // Whether the release reports the distance unbounded and posts even when nothing moved,
  // leaving its last line to the screen's redraw (else it erases the line, reports the bounded
  // distance and posts only after a move).
  bool reportsTheRawRelease = true;
  // The bar's colour in a context, and the drag line's.
  COLORREF (*barColour)(HDC) = nullptr;
  COLORREF lineColour = 0;
};

class CPaneSplitBar : public CButton {
 public:
  // A visible child of `parent` at (0, 0, 32, 32), control id 0, posting `command`.
  BOOL CreateBar(CWnd* parent, UINT command, int orientation, const SplitBarRules& rules);

  // The split line's place in the parent, set by its layout.
  void SetSplitPos(int x, int y) { m_position = POINT{x, y}; }
  POINT GetSplitPos() const { return m_position; }
  // Allowed drags: left = min x, top = min y, right = max x, bottom = max y.
  void SetDragLimits(const RECT& limits) { m_limits = limits; }
  // How far the last release moved the bar.
  POINT GetDragOffset() const { return m_result; }
  // Where the drag line stands now, as a bounded distance or point (by the rules).
  POINT DrawnOffset() const { return m_drawn; }
  UINT CommandId() const { return m_command; }
  int Orientation() const { return m_orientation; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()

 private:
  // The drag line for a bounded value (drawing it twice erases it).
  void DrawDragLine(POINT value);
  // The pointer bounded by the limits, as the rules take it.
  POINT Bounded(POINT point) const;
  HCURSOR SizeCursor() const;

  SplitBarRules m_rules;
  UINT m_command = 0;
  int m_orientation = 0;
  POINT m_position{};
  RECT m_limits{};
  POINT m_start{};
  POINT m_drawn{};
  POINT m_result{};
  bool m_firstLine = true;
};

// Tab and Shift+Tab from a control move the focus to its parent's next or previous tab stop;
// false for other keys.
bool MoveFocusOnTab(CWnd* control, UINT key);
