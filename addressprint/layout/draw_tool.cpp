/*
 * Turns the mouse events of the layout view into selecting, moving, resizing and drawing items. A
 * press picks the mode, and for a resize the handle, and stores them in the static members of the
 * base class; later moves act on that mode while the view holds the capture, and the release ends
 * the drag. The rectangle tool adds an object at the press, sets up a resize of it, and passes
 * moves and the release on to the selection tool. Client points serve the selection net and the
 * click test, printer pixels the moving and resizing.
 */
#include "addressprint/layout/draw_tool.h"

#include "addressprint/forms/form_context.h"
#include "addressprint/forms/item_kinds.h"
#include "addressprint/layout/draw_view.h"
#include "addressprint/layout/layout_geometry.h"
#include "addressprint/papers/editor_settings.h"

namespace {

CSelectTool g_selectTool;
CRectTool g_rectTool;
CDrawTool* const g_tools[] = {&g_selectTool, &g_rectTool};

HCURSOR Arrow() { return LoadCursorA(0, reinterpret_cast<LPCSTR>(IDC_ARROW)); }

// Pictures (18) and barcodes (19, 20) print without a font of the item.
bool TakesNoFont(int kind) { return kind == kPictureItem || IsBarcodeKind(kind); }

// DrawFocusRect inverts the pixels, so a second call with the same corners removes the net. Each
// drawn net therefore needs a matching call before its corners change.
void DrawNet(CDrawView* view, const CPoint& from, const CPoint& to) {
  CClientDC dc(view);
  CRect net(from.x, from.y, to.x, to.y);
  net.NormalizeRect();
  dc.DrawFocusRect(&net);
}

CDrawObj* OnlySelected(CDrawView* view) {
  CObList& selection = view->GetSelection();
  return selection.GetCount() == 1 ? static_cast<CDrawObj*>(selection.GetHead()) : nullptr;
}

}  // namespace

int CDrawTool::currentShape = kSelectShape;
SelectMode CDrawTool::selectMode = SelectMode::none;
int CDrawTool::dragHandle = 0;
CPoint CDrawTool::downPoint;
CPoint CDrawTool::lastPoint;
CPoint CDrawTool::lastLogicalPoint;
UINT CDrawTool::downFlags = 0;

CDrawTool* CDrawTool::FindTool(int shape) {
  for (CDrawTool* tool : g_tools) {
    if (tool->m_shape == shape) return tool;
  }
  return nullptr;
}

// The capture keeps moves and the release coming when the mouse leaves the window. Both points
// start equal, which the net's first erase relies on.
void CDrawTool::OnLButtonDown(CDrawView* view, UINT flags, const CPoint& point) {
  view->SetCapture();
  downFlags = flags;
  downPoint = lastPoint = point;
}

// A release exactly where the press was counts as a click and brings back the selection tool;
// after a drag the current shape stays.
void CDrawTool::OnLButtonUp(CDrawView* view, UINT flags, const CPoint& point) {
  (void)flags;
  if (::GetCapture() == view->m_hWnd) ::ReleaseCapture();
  if (point == downPoint) currentShape = kSelectShape;
}

void CDrawTool::OnMouseMove(CDrawView* view, UINT flags, const CPoint& point) {
  (void)view, (void)flags;
  lastPoint = point;
  SetCursor(Arrow());
}

void CDrawTool::OnCancel() { currentShape = kSelectShape; }

// The handles of a single selected object are tried before the objects, since half of a handle
// lies outside its object and could cover another one. The base call comes last and stores the
// points that later moves compare with.
void CSelectTool::OnLButtonDown(CDrawView* view, UINT flags, const CPoint& point) {
  const CPoint logical = view->ClientToDoc(point);
  selectMode = SelectMode::none;
  if (CDrawObj* only = OnlySelected(view)) {
    if (const int handle = only->HitTest(logical, view, TRUE)) {
      selectMode = SelectMode::size;
      dragHandle = handle;
    }
  }
  if (selectMode == SelectMode::none) {
    if (CDrawObj* hit = view->GetDocument()->ObjectAt(logical)) {
      selectMode = SelectMode::move;
      // An object already selected leaves the selection as it is, so that a drag can move several
      // objects together.
      if (!view->IsSelected(hit)) view->Select(hit, (flags & MK_SHIFT) != 0);
    } else {
      if ((flags & MK_SHIFT) == 0) view->Select(nullptr);
      selectMode = SelectMode::netSelect;
      DrawNet(view, point, point);
    }
  }
  lastLogicalPoint = logical;
  CDrawTool::OnLButtonDown(view, flags, point);
}

void CSelectTool::OnLButtonDblClk(CDrawView* view, UINT flags, const CPoint& point) {
  (void)flags, (void)point;
  CDrawObj* only = OnlySelected(view);
  if (only == nullptr) return;
  const int kind = FormItemKind(only->itemIndex);
  if (kind == -1 || TakesNoFont(kind)) return;
  only->EditFont(view);
}

// The mode's work depends on the view still holding the capture, so it comes before the base call,
// which releases it.
void CSelectTool::OnLButtonUp(CDrawView* view, UINT flags, const CPoint& point) {
  if (::GetCapture() == view->m_hWnd) {
    if (selectMode == SelectMode::netSelect) {
      // Erases the net last drawn, which ended at `lastPoint`. The objects are added to the
      // selection because the press has already cleared it unless Shift was down.
      DrawNet(view, downPoint, lastPoint);
      CRect net(downPoint.x, downPoint.y, lastPoint.x, lastPoint.y);
      net.NormalizeRect();
      view->SelectWithinRect(net, TRUE);
    } else if (selectMode != SelectMode::none) {
      view->GetDocument()->UpdateAllViews(view);
    }
  }
  CDrawTool::OnLButtonUp(view, flags, point);
}

void CSelectTool::OnMouseMove(CDrawView* view, UINT flags, const CPoint& point) {
  if (::GetCapture() != view->m_hWnd) {
    // With another tool current its cursor is left alone; CRectTool has set the cross just before
    // calling here.
    if (currentShape != kSelectShape) return;
    if (CDrawObj* only = OnlySelected(view)) {
      if (const int handle = only->HitTest(view->ClientToDoc(point), view, TRUE)) {
        SetCursor(only->GetHandleCursor(handle));
        return;
      }
    }
    SetCursor(Arrow());
    return;
  }
  if (selectMode == SelectMode::netSelect) {
    DrawNet(view, downPoint, lastPoint);
    DrawNet(view, downPoint, point);
    SetCursor(Arrow());
    lastPoint = point;
    return;
  }
  const CPoint logical = view->ClientToDoc(point);
  if (selectMode == SelectMode::move) {
    const POINT delta = PixelsToHundredths(POINT{logical.x - lastLogicalPoint.x, logical.y - lastLogicalPoint.y});
    const GridSteps grid = CurrentGridSteps();
    const int dx = SnapToStep(delta.x, GridStepOf(grid, 0)), dy = SnapToStep(delta.y, GridStepOf(grid, 1));
    // Returns without updating `lastLogicalPoint`, so that movements too small for a grid step add
    // up over several events until they make one.
    if (dx == 0 && dy == 0) return;
    view->MoveSelection(dx, dy);
  } else if (selectMode == SelectMode::size) {
    CObList& selection = view->GetSelection();
    for (POSITION p = selection.GetHeadPosition(); p != nullptr;) {
      static_cast<CDrawObj*>(selection.GetNext(p))->MoveHandleTo(dragHandle, logical, view);
    }
  }
  lastLogicalPoint = logical;
  lastPoint = point;
  if (currentShape != kSelectShape) return;
  if (selectMode == SelectMode::size) {
    if (CDrawObj* only = OnlySelected(view)) SetCursor(only->GetHandleCursor(dragHandle));
  } else {
    SetCursor(Arrow());
  }
}

void CRectTool::OnLButtonDown(CDrawView* view, UINT flags, const CPoint& point) {
  CDrawTool::OnLButtonDown(view, flags, point);
  POINT hundredths = PixelsToHundredths(view->ClientToDoc(point));
  SnapToGrid(CurrentGridSteps(), &hundredths);
  // The corner is snapped in 0.01 mm and then converted back, because objects are kept in printer
  // pixels. The new object starts with no width or height and grows through handle 1.
  const CPoint logical(HundredthsToPixels(hundredths.x, 0), HundredthsToPixels(hundredths.y, 1));
  auto* object = new CDrawRect(CRect(logical, logical), 0);
  view->GetDocument()->Add(object);
  view->Select(object);
  selectMode = SelectMode::size;
  dragHandle = 1;
  lastLogicalPoint = logical;
}

void CRectTool::OnLButtonDblClk(CDrawView* view, UINT flags, const CPoint& point) { (void)view, (void)flags, (void)point; }

void CRectTool::OnLButtonUp(CDrawView* view, UINT flags, const CPoint& point) {
  if (point == downPoint) {
    // A click without a drag makes nothing: it selects as the selection tool would.
    CObList& selection = view->GetSelection();
    if (!selection.IsEmpty()) {
      // The press selected the new object alone, so it is the tail. It leaves the document before
      // Remove() deletes it.
      auto* made = static_cast<CDrawObj*>(selection.GetTail());
      view->GetDocument()->Remove(made);
      made->Remove();
    }
    // Replays the press, which sets the mode and capture anew for the release that follows.
    g_selectTool.OnLButtonDown(view, flags, point);
  }
  g_selectTool.OnLButtonUp(view, flags, point);
}

void CRectTool::OnMouseMove(CDrawView* view, UINT flags, const CPoint& point) {
  SetCursor(LoadCursorA(0, reinterpret_cast<LPCSTR>(IDC_CROSS)));
  g_selectTool.OnMouseMove(view, flags, point);
}
