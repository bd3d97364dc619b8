// The owner-drawn lists beside the address table, the detail list and the link pane: rows in
// the detail font ("明細・ﾘﾝｸ"), followed by 50 filler rows so that the last row can be scrolled
// to the top, and a scroll bar of the view whose range covers the real rows only.
#pragma once

#include "address/view/trash_drag.h"
#include "platform/afx/control_classes.h"
#include "platform/afx/gdi_classes.h"

inline constexpr int kPaneFillerRows = 50;

class CPaneListBox : public CListBox {
 public:
  CPaneListBox(CWnd* view, CScrollBar* scrollBar, UINT id, DWORD style);
  ~CPaneListBox() override;

  int GetLinesPerPage() const { return m_rowsPerPage; }
  void ScrollTo(int position);

 protected:
  void AddFillerRows();
  // Whether more rows than fit are there to scroll.
  bool Scrollable() const;
  // Tab and Shift+Tab move the focus among the view's children, Page Up and Page Down page
  // while the rows scroll, Up and Down move to the nearest real row; false for other keys.
  bool MoveByKey(UINT key);
  // The row under a client point, -1 below the last.
  int RowAt(CPoint point) const;
  // Makes the row current and starts dragging `outline` (client coordinates) to the host's
  // trash; the mouse moves and the drop are handled here.
  void BeginTrashDrag(int row, const RECT& outline, CPoint point);
  void OnSize(UINT type, int cx, int cy);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  DECLARE_MESSAGE_MAP()

  CWnd* m_view;
  CScrollBar* m_scrollBar;
  TEXTMETRICA m_textMetrics{};
  CFont m_font;
  int m_rowsPerPage = 0;
  TrashDrag m_trashDrag;

 public:
  // The pane's font anew from the preferences' detail font, with the row height it gives.
  void CreatePaneFont();

 private:
  void UpdateScrollBar();
};
