// CSplitterWnd: a window divided into rows and columns of panes (a static splitter), each pane
// a view made by CreateView. The splitter frames each pane with a sunken edge and leaves a bar
// between neighbours; dragging a bar with the mouse resizes the panes on both sides of it as
// the mouse moves. Pane (row, column) has the id AFX_IDW_PANE_FIRST + 16 * row + column; the
// last row and column take what the others leave.
#pragma once

#include <vector>

#include "platform/afx/create_context.h"
#include "platform/afx/cwnd.h"
#include "platform/afx/framework_messages.h"

class CSplitterWnd : public CWnd {
  DECLARE_DYNAMIC(CSplitterWnd)

 public:
  static constexpr int kMaxPanes = 16;

  // Makes the splitter for `rows` x `columns` panes (each 1 to 16); the panes come after.
  BOOL CreateStatic(CWnd* parent, int rows, int columns, DWORD style = WS_CHILD | WS_VISIBLE,
                    UINT id = AFX_IDW_PANE_FIRST);
  // Makes the pane's view (a creatable class), first `initial` in size, showing the
  // context's document. FALSE when the view cannot be made or the pane is taken.
  virtual BOOL CreateView(int row, int column, const CRuntimeClass* viewClass, SIZE initial,
                          CCreateContext* context);
  int GetRowCount() const { return int(m_rows.size()); }
  int GetColumnCount() const { return int(m_columns.size()); }
  // The pane's window, null for none.
  CWnd* GetPane(int row, int column) const;
  int IdFromRowCol(int row, int column) const { return int(AFX_IDW_PANE_FIRST) + row * 16 + column; }
  // The size a row or column is to have and the least it may be dragged to; RecalcLayout
  // applies them.
  void SetRowInfo(int row, int ideal, int minimum);
  void GetRowInfo(int row, int& current, int& minimum) const;
  void SetColumnInfo(int column, int ideal, int minimum);
  void GetColumnInfo(int column, int& current, int& minimum) const;
  // Places the panes in the client area.
  virtual void RecalcLayout();
  // The pane of the frame's active view, with its row and column; null when it is not here.
  CWnd* GetActivePane(int* row = nullptr, int* column = nullptr);
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

  // The edge around each pane and the bar between panes, in pixels.
  static constexpr int kBorder = 2;
  static constexpr int kBar = 3;

 protected:
  void OnSize(UINT kind, int cx, int cy);
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  LRESULT OnCaptureChanged(WPARAM, LPARAM);

 private:
  struct Track {
    int ideal = 0;
    int minimum = 0;
    int current = 0;  // as laid out
  };
  // The pane's rectangle inside its edge.
  RECT PaneRect(int row, int column) const;
  // The column (row) whose right (bottom) bar lies under a client coordinate, or -1.
  int ColumnBarAt(int x) const;
  int RowBarAt(int y) const;
  void Lay(std::vector<Track>& tracks, int length);

  std::vector<Track> m_rows, m_columns;
  int m_dragColumn = -1, m_dragRow = -1;  // the bars being dragged
  CPoint m_dragStart;
  int m_dragStartColumn = 0, m_dragStartRow = 0;  // their tracks' sizes when the drag began

  DECLARE_MESSAGE_MAP()
};
