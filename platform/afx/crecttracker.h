// CRectTracker: the frame with handles round a selected object, which a person moves by its
// inside and sizes by its handles. Track follows the mouse until the button comes up, drawing
// the rectangle as it goes; derived classes bend the rectangle in AdjustRect.
#pragma once

#include "platform/afx/cwnd.h"
#include "platform/afx/gdi_classes.h"

class CRectTracker {
 public:
  // m_nStyle.
  enum StyleFlags { solidLine = 1, dottedLine = 2, resizeInside = 8, resizeOutside = 16 };
  // What a point is on: a handle, the inside, or nothing.
  enum TrackerHit {
    hitNothing = -1,
    hitTopLeft = 0,
    hitTopRight = 1,
    hitBottomRight = 2,
    hitBottomLeft = 3,
    hitTop = 4,
    hitRight = 5,
    hitBottom = 6,
    hitLeft = 7,
    hitMiddle = 8,
  };

  CRectTracker() = default;
  CRectTracker(LPCRECT rect, UINT style) : m_rect(*rect), m_nStyle(style) {}
  virtual ~CRectTracker() = default;

  CRect m_rect;
  UINT m_nStyle = 0;
  CSize m_sizeMin{4, 4};  // the smallest width and height sizing leaves
  int m_nHandleSize = 6;  // 0: no handles

  // Draws the frame in the DC's pen colour and background mode, and the handles when the
  // style resizes.
  void Draw(CDC* dc) const;
  // The rectangle with the handles outside it.
  void GetTrueRect(LPRECT rect) const;
  // The handle or inside at a point (client coordinates), with the rectangle turned the right
  // way round; hitNothing outside.
  int HitTest(CPoint point) const;
  // A handle of the rectangle as stored, for a handle of it turned the right way round.
  int NormalizeHit(int handle) const;
  // For WM_SETCURSOR over the client area: shows the sizing or moving cursor of what is under
  // the mouse; FALSE when that is nothing (the caller shows its own cursor).
  BOOL SetCursor(CWnd* window, UINT hitTest) const;
  // Follows the mouse from a press at `point` on a handle or the inside: the rectangle moves or
  // changes size with it until the left button comes up. Escape or the right button puts it
  // back. TRUE when it ended changed; without `allowInvert` it never turns inside out.
  // `clipTo` is the window the rectangle is drawn in while it moves (the tracked one when null).
  BOOL Track(CWnd* window, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);

  // Draws or, drawn again in the same place, takes away the moving rectangle.
  virtual void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* window);
  // Bends the rectangle the mouse made with `handle` before it is shown; the base keeps the
  // smallest size.
  virtual void AdjustRect(int handle, LPRECT rect);
  // Called after each change while tracking.
  virtual void OnChangedRect(const CRect& oldRect) {}
  // Which of the eight handles show: bit n for handle n. Sides too short for a middle handle
  // show none.
  virtual UINT GetHandleMask() const;

 protected:
  bool Resizes() const { return (m_nStyle & (resizeInside | resizeOutside)) != 0 && m_nHandleSize > 0; }
  // The square of a handle, in the coordinates of the rectangle turned the right way round.
  CRect HandleRect(int handle) const;

 private:
  bool m_allowInvert = false;
};
