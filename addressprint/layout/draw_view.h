// The layout view of the address-image windows: the paper with its template picture (or a
// label's outline), the grid, the printer's printable area and the items of its own layout
// document, zoomed and scrolled. Editable, it selects items with the mouse, moves them with the
// mouse and the arrow keys, resizes them by their handles and with Ctrl+arrow keys, opens the
// font dialog on a double click, and writes every edit straight into the current form. The
// selected item's coordinates are shown in the parent.
#pragma once

#include "addressprint/layout/draw_doc.h"
#include "platform/afx/afx.h"

// The window's messages to the view.
inline constexpr UINT WM_LAYOUT_TOGGLE_SNAP = 11000;
inline constexpr UINT WM_LAYOUT_SELECT_TOOL = 11001;
inline constexpr UINT WM_LAYOUT_RECT_TOOL = 11002;
inline constexpr UINT WM_LAYOUT_SELECT_TOOL_AGAIN = 11003;
inline constexpr UINT WM_LAYOUT_DELETE_ALL = 11004;
inline constexpr UINT WM_LAYOUT_TOGGLE_FRAMES = 11005;

// The view's id in its window, and the parent's controls it looks for.
inline constexpr int kLayoutViewId = 1100;
inline constexpr int kImagePlaceholder = 1012;   // the editable window's: coordinates are shown
inline constexpr int kCoordinatesStatic = 1021;
inline constexpr int kReadOnlyPaneMarker = 1050;  // the read-only pane's: the zoomed area is framed

// Accelerator commands, bound by VRNADPRN_ACCEL.
inline constexpr UINT ID_LAYOUT_MOVE_LEFT = 32771;
inline constexpr UINT ID_LAYOUT_MOVE_RIGHT = 32772;
inline constexpr UINT ID_LAYOUT_MOVE_UP = 32773;
inline constexpr UINT ID_LAYOUT_MOVE_DOWN = 32774;
inline constexpr UINT ID_LAYOUT_NARROWER = 32775;
inline constexpr UINT ID_LAYOUT_WIDER = 32776;
inline constexpr UINT ID_LAYOUT_SHORTER = 32777;
inline constexpr UINT ID_LAYOUT_TALLER = 32778;

// The zoom step at which the paper fills the base size.
inline constexpr int kZoomWholePaper = 5;

class CDrawView : public CScrollView {
  DECLARE_DYNAMIC(CDrawView)

 public:
  // Makes its own document of the mode (kLayoutEditable or kLayoutReadOnly).
  explicit CDrawView(int mode);
  ~CDrawView() override;
  CDrawDoc* GetDocument() const { return document_; }

  // The zoom step (kZoomWholePaper: the base size) and what follows from it; the redrawing
  // form also repaints the window.
  void SetZoom(int step);
  void SetZoomAndRedraw(int step);
  int GetZoomStep() const { return zoomStep; }
  void SetScrollAndUpdate(int width, int height);
  void RecordClientSize();
  void RecordBaseSize();
  void ShowCoordinates();

  void Select(CDrawObj* object, BOOL add = FALSE);
  // A rectangle in client coordinates.
  void SelectWithinRect(const RECT& rect, BOOL add = FALSE);
  void Deselect(CDrawObj* object);
  BOOL IsSelected(const CObject* object) const override;
  void InvalidateObject(CDrawObj* object);
  // By 0.01 mm, the selection's corner kept on the grid; refused when it would leave the paper.
  void MoveSelection(int dx, int dy);
  void MoveSelectionByKey(UINT command);
  void ResizeByKey(UINT command);
  void WriteBackSelection();
  CObList& GetSelection() { return selection; }
  BOOL IsActive() const { return active != 0; }

  // Client coordinates to printer pixels and back.
  CPoint ClientToDoc(POINT point);
  CRect ClientToDoc(const RECT& rect);
  CRect DocToClient(const RECT& rect);

  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnScrollBy(CSize distance, BOOL doScroll = TRUE) override;
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
  void OnInitialUpdate() override;
  void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnDraw(CDC* dc) override;

 protected:
  int OnCreate(LPCREATESTRUCTA create);
  void OnSize(UINT kind, int cx, int cy);
  BOOL OnEraseBkgnd(CDC* dc);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  LRESULT OnToggleSnap(WPARAM, LPARAM);
  LRESULT OnSelectTool(WPARAM, LPARAM);
  LRESULT OnRectTool(WPARAM, LPARAM);
  LRESULT OnDeleteAll(WPARAM, LPARAM);
  LRESULT OnToggleFrames(WPARAM, LPARAM);

 private:
  // The grid as drawn: 0 none, 1 dots, 2 lines.
  int GridStyle() const;
  void DrawGrid(CDC* dc, int style);
  void DrawPaper(CDC* dc, const CRect& paper);
  // The union of the selection in 0.01 mm, its corner snapped; false when it is empty.
  bool SelectionBounds(RECT* bounds, POINT* snappedCorner);
  // Each selected object offset by (dx, dy) of 0.01 mm, corrected for the pixel rounding.
  void OffsetSelection(int dx, int dy);

  CDrawDoc* document_;

 public:
  int mode;
  int active = 1;
  CObList selection{10};
  RECT zoomExtent{0, 0, 0, 0};
  int clientWidth = 0, clientHeight = 0;
  int baseWidth = 0, baseHeight = 0;
  int zoomStep = kZoomWholePaper;

  DECLARE_MESSAGE_MAP()
};
