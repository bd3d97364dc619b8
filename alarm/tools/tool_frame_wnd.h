// CToolFrameWnd: the base of the alarm program's small windows on the desktop (the clock, the
// desk memos, the stopwatch). No caption: a thin frame painted here, moved by dragging anywhere
// inside, resized from the border only while it has the focus, the background in the frame
// colour, the right button opening the program's menu and the system close ending the program
// through the frame.
#pragma once

#include "platform/afx/afx.h"

class CMainFrame;

// Fills bands of `width` along the rectangle's sides in the colour: `sides` bit 1 the left and
// top bands, bit 2 the bottom and right bands.
void FillFrameBand(CDC* dc, const RECT& rect, COLORREF colour, int width, int sides);

class CToolFrameWnd : public CWnd {
 public:
  CToolFrameWnd() = default;
  ~CToolFrameWnd() override = default;

  // The program's frame, which gets the menu requests and the close command.
  void SetMainFrame(CMainFrame* frame) { m_pMainFrame = frame; }
  CMainFrame* MainFrame() const { return m_pMainFrame; }
  COLORREF GetFrameColor() const { return m_crFrame; }
  // Returns the previous colour; the frame of an existing window without the focus is painted
  // again at once (a focused one shows the change when it loses the focus).
  COLORREF SetFrameColor(COLORREF colour);
  // Grows (or with `grow` FALSE shrinks) the rectangle by the part of the frame an unfocused
  // window does not show; a focused window's rectangle is left as it is unless `force`.
  void AdjustFrameRect(RECT* rect, BOOL grow, BOOL force) const;
  BOOL IsDragging() const { return m_bDragging; }

  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnSetFocus(CWnd* previous);
  void OnKillFocus(CWnd* next);
  void OnRButtonDown(UINT flags, CPoint point);
  LRESULT OnSysCommand(WPARAM command, LPARAM point);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnNcPaint();
  BOOL OnNcActivate(BOOL active);
  LRESULT OnNcHitTest(CPoint point);
  BOOL OnEraseBkgnd(CDC* dc);
  // Paints the frame in its focused or unfocused form.
  void DrawFrame(BOOL active);
  DECLARE_MESSAGE_MAP()

 private:
  void DrawFrame3D(CDC* dc, CRect rect);
  bool HasFocus() const;

  CMainFrame* m_pMainFrame = nullptr;
  BOOL m_bDragging = FALSE;
  CRect m_rcDragStart;   // the window rectangle when the drag began (screen)
  CPoint m_ptDragStart;  // the mouse at the button-down (client)
  CRect m_rcDrag;        // the focus rectangle drawn now (screen)
  COLORREF m_crFrame = RGB(192, 192, 192);
};
