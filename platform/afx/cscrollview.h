// CScrollView: a view larger than its window, scrolled with the window's own scroll bars. The
// total size (SetScrollSizes, in logical units of its mapping mode) sets the bars' ranges, the
// client area their pages; a bar shows only while the view is larger than the window that way.
// Painting shifts the viewport by the scroll position, so OnDraw draws the whole view in
// logical units. Page and line steps default to a tenth of the total and of the page.
#pragma once

#include "platform/afx/cview.h"

class CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)

 public:
  static const SIZE sizeDefault;  // a page or line size taken from the total

  // The view's size and steps, in logical units of `mapMode` (MM_TEXT, MM_LOMETRIC ...; not
  // the scaled ones). The position is kept inside the new size.
  void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
  CSize GetTotalSize() const { return CSize(m_totalLog); }
  // The device sizes and the mapping mode the scroll sizes were given in.
  void GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const;
  // The top left corner shown, in logical and in device units.
  CPoint GetScrollPosition() const;
  CPoint GetDeviceScrollPosition() const;
  // Scrolls so that a logical point is the top left corner shown (as near as the size allows).
  void ScrollToPosition(POINT position);

  // A scroll-bar request: the low byte of `code` is the horizontal bar's SB_ code, the high
  // byte the vertical one's (0xFF: none); `position` is the thumb's for SB_THUMBTRACK and
  // SB_THUMBPOSITION. TRUE when the view scrolled (or, without `doScroll`, would scroll).
  virtual BOOL OnScroll(UINT code, UINT position, BOOL doScroll = TRUE);
  // Scrolls by a device distance, kept inside the view; TRUE when the position changed.
  virtual BOOL OnScrollBy(CSize distance, BOOL doScroll = TRUE);
  // The mapping mode, and on the screen the viewport moved by the scroll position.
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
  // The view has both scroll bars; each shows only while it is needed.
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

 protected:
  CScrollView() = default;
  void OnSize(UINT kind, int cx, int cy);
  void OnHScroll(UINT code, UINT position, CWnd* bar);
  void OnVScroll(UINT code, UINT position, CWnd* bar);
  LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
  // Sets the bars from the sizes, the client area and the position.
  void UpdateBars();

  int m_nMapMode = MM_TEXT;
  SIZE m_totalLog{0, 0};
  SIZE m_totalDev{0, 0};
  SIZE m_pageDev{0, 0};
  SIZE m_lineDev{0, 0};

 private:
  bool m_insideUpdate = false;
  DECLARE_MESSAGE_MAP()
};
