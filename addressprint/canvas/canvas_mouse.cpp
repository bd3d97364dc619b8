// The canvas's mouse gestures: press, drag and release select, band, move and resize items.
#include "addressprint/canvas/canvas.h"

#include "addressprint/canvas/canvas_shared.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/rect.h"

using namespace canvas;

int CCanvas::HitTest(POINT point) const {
  for (int i = int(items_.size()) - 1; i >= 0; --i) {
    if (items_[size_t(i)].HitTest(point) != CRectTracker::hitNothing) return i;
  }
  return -1;
}

bool CCanvas::HitTestPreferSelected(POINT point, int* index) const {
  *index = -1;
  for (int i = int(items_.size()) - 1; i >= 0; --i) {
    const CanvasItem& item = items_[size_t(i)];
    if (item.HitTest(point) == CRectTracker::hitNothing) continue;
    if (item.selected) {
      *index = i;
      return true;
    }
    if (*index < 0) *index = i;
  }
  return false;
}

void CCanvas::ToggleAt(POINT point) {
  const int index = HitTest(point);
  if (index < 0) return;
  const int before = SelectedCount();
  if (items_[size_t(index)].selected) {
    SelectItem(index, false);
    if (mode_ == kCanvasOne) mode_ = kCanvasNone;
    else if (mode_ == kCanvasSeveral && before == 2) mode_ = kCanvasOne;
  } else {
    SelectItem(index, true);
    if (mode_ == kCanvasOne) mode_ = kCanvasSeveral;
  }
}

void CCanvas::StartBand(POINT point, int mode) {
  pressPoint_ = lastPoint_ = point;
  bandDrawn_ = false;
  mode_ = mode;
}

void CCanvas::StartMove(POINT point) {
  selectionBox_ = {clientBox_.right, clientBox_.bottom, clientBox_.left, clientBox_.top};
  for (const CanvasItem& item : items_) {
    if (!item.selected) continue;
    const RECT& r = item.tracker.m_rect;
    selectionBox_ = {std::min(selectionBox_.left, r.left), std::min(selectionBox_.top, r.top),
                     std::max(selectionBox_.right, r.right), std::max(selectionBox_.bottom, r.bottom)};
  }
  pressPoint_ = lastPoint_ = point;
  mode_ = kCanvasPressed;
  ShowCursor(MAKEINTRESOURCEA(IDC_SIZEALL));
}

void CCanvas::StartMoveOrResize(int index, int hit, POINT point) {
  if (hit == CRectTracker::hitMiddle) {
    StartMove(point);
  } else if (hit >= 0 && hit < 8) {
    resizeStartBox_ = items_[size_t(index)].tracker.m_rect;
    resizeIndex_ = index;
    resizeHandle_ = hit;
    pressPoint_ = lastPoint_ = point;
    mode_ = kCanvasResizing;
    firstResizeDraw_ = true;
    ShowCursor(HandleCursor(hit));
  }
}

void CCanvas::OnLButtonDown(UINT flags, POINT point) {
  if (readOnly_) return;
  const bool ctrl = (flags & MK_CONTROL) != 0;
  auto pressOn = [&](int index) {
    if (index < 0) {
      StartBand(point, kCanvasBand);
      return;
    }
    if (!items_[size_t(index)].selected) SelectItem(index, true);
    StartMoveOrResize(index, items_[size_t(index)].HitTest(point), point);
  };
  switch (mode_) {
    case kCanvasNone: {
      if (CWnd* parent = GetParent(); parent != nullptr) {
        if (HWND focus = ::GetDlgItem(parent->m_hWnd, formPage_ ? kHostSaveButton : IDOK); focus != 0) {
          ::SetFocus(focus);
        }
      }
      pressOn(HitTest(point));
      break;
    }
    case kCanvasOne: {
      if (ctrl) {
        ToggleAt(point);
        return;
      }
      int index = -1;
      if (!HitTestPreferSelected(point, &index)) {
        if (index < 0) {
          DeselectAllForGesture();
        } else {
          DeselectAllForGesture();
          SelectItem(index, true);
        }
      }
      pressOn(index);
      break;
    }
    case kCanvasSeveral: {
      if (ctrl) {
        ToggleAt(point);
        return;
      }
      int index = -1;
      if (HitTestPreferSelected(point, &index)) {
        StartMove(point);
        SetCapture();
        return;
      }
      DeselectAllForGesture();
      pressOn(HitTest(point));
      break;
    }
    case kCanvasAddField:
    case kCanvasAddText:
      DeselectAll();
      ShowCursor(MAKEINTRESOURCEA(IDC_CROSS));
      StartBand(point, mode_);
      break;
    default:
      return;
  }
  SetCapture();
}

void CCanvas::DrawBand(POINT from, POINT to) {
  HDC dc = ::GetDC(m_hWnd);
  const RECT band = Normalised(from, to);
  DrawFocusRect(dc, &band);
  ::ReleaseDC(m_hWnd, dc);
}

RECT CCanvas::ResizedRect(POINT point) const {
  RECT r = resizeStartBox_;
  const LONG dx = point.x - pressPoint_.x, dy = point.y - pressPoint_.y;
  switch (resizeHandle_) {
    case 0: r.left += dx; r.top += dy; break;
    case 1: r.right += dx; r.top += dy; break;
    case 2: r.right += dx; r.bottom += dy; break;
    case 3: r.left += dx; r.bottom += dy; break;
    case 4: r.top += dy; break;
    case 5: r.right += dx; break;
    case 6: r.bottom += dy; break;
    case 7: r.left += dx; break;
    default: break;
  }
  return r;
}

void CCanvas::OnMouseMove(UINT flags, POINT point) {
  if (readOnly_) return;
  const bool leftAlone = (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL)) == MK_LBUTTON;
  if (leftAlone && (mode_ == kCanvasAddField || mode_ == kCanvasAddText || mode_ == kCanvasBand)) {
    if (bandDrawn_) DrawBand(pressPoint_, lastPoint_);
    DrawBand(pressPoint_, point);
    bandDrawn_ = true;
    lastPoint_ = point;
    return;
  }
  if (leftAlone && (mode_ == kCanvasPressed || mode_ == kCanvasMoving)) {
    HDC dc = ::GetDC(m_hWnd);
    for (const CanvasItem& item : items_) {
      if (item.selected) item.DrawMoveOutline(dc, pressPoint_, lastPoint_, point);
    }
    ::ReleaseDC(m_hWnd, dc);
    lastPoint_ = point;
    mode_ = kCanvasMoving;
    return;
  }
  if (leftAlone && mode_ == kCanvasResizing) {
    HDC dc = ::GetDC(m_hWnd);
    auto outline = [this](POINT at) {
      RECT r = ResizedRect(at);
      r.right += 2;
      r.bottom += 2;
      return Normalised({r.left, r.top}, {r.right, r.bottom});
    };
    if (!firstResizeDraw_) {
      const RECT old = outline(lastPoint_);
      DrawFocusRect(dc, &old);
    }
    const RECT now = outline(point);
    DrawFocusRect(dc, &now);
    ::ReleaseDC(m_hWnd, dc);
    firstResizeDraw_ = false;
    lastPoint_ = point;
    return;
  }
  // No gesture: the cursor says what a press would do.
  if (!StrictlyInside(point, clientBox_)) return;
  LPCSTR cursor = MAKEINTRESOURCEA(IDC_ARROW);
  if (mode_ == kCanvasAddField || mode_ == kCanvasAddText) {
    cursor = MAKEINTRESOURCEA(IDC_CROSS);
  } else if (mode_ == kCanvasOne || mode_ == kCanvasSeveral) {
    int index = -1;
    if (HitTestPreferSelected(point, &index)) {
      const int hit = items_[size_t(index)].HitTest(point);
      cursor = mode_ == kCanvasOne ? HandleCursor(hit) : MAKEINTRESOURCEA(IDC_SIZEALL);
    }
  }
  ShowCursor(cursor);
}

bool CCanvas::Acceptable(const RECT& rect) const {
  if (formPage_) return StrictlyInside(rect, clientBox_);
  return rect.right > clientBox_.left + kCellOverlap && rect.bottom > clientBox_.top + kCellOverlap &&
         rect.left < clientBox_.right - kCellOverlap && rect.top < clientBox_.bottom - kCellOverlap;
}

void CCanvas::OnLButtonUp(UINT, POINT point) {
  if (readOnly_) return;
  switch (mode_) {
    case kCanvasAddField:
    case kCanvasAddText:
    case kCanvasBand:
      EndBand(point);
      break;
    case kCanvasPressed: {
      bool kept = false;
      for (int i = int(items_.size()) - 1; i >= 0; --i) {
        CanvasItem& item = items_[size_t(i)];
        if (!item.selected) continue;
        if (!kept && PtInRect(&item.tracker.m_rect, point)) {
          kept = true;
        } else {
          SelectItem(i, false);
        }
      }
      mode_ = kept ? kCanvasOne : kCanvasSeveral;
      break;
    }
    case kCanvasMoving:
      EndMove(point);
      break;
    case kCanvasResizing:
      EndResize(point);
      break;
    default:
      ReleaseCapture();
      return;
  }
  ReleaseCapture();
  NotifySelection(mode_ == kCanvasOne);
}

void CCanvas::EndBand(POINT point) {
  if (bandDrawn_) DrawBand(pressPoint_, lastPoint_);
  bandDrawn_ = false;
  ReleaseCapture();
  const RECT band = Normalised(pressPoint_, point);
  if (mode_ == kCanvasAddField) {
    AddField(band);
    return;
  }
  if (mode_ == kCanvasAddText) {
    AddText(band);
    return;
  }
  int count = 0;
  for (int i = int(items_.size()) - 1; i >= 0; --i) {
    if (items_[size_t(i)].IsInside(band)) {
      SelectItem(i, true);
      ++count;
    }
  }
  mode_ = count == 0 ? kCanvasNone : count == 1 ? kCanvasOne : kCanvasSeveral;
}

void CCanvas::EndMove(POINT point) {
  HDC dc = ::GetDC(m_hWnd);
  for (const CanvasItem& item : items_) {
    if (item.selected) item.EraseMoveOutline(dc, pressPoint_, lastPoint_);
  }
  ::ReleaseDC(m_hWnd, dc);
  mode_ = SelectedCount() == 1 ? kCanvasOne : kCanvasSeveral;
  const LONG dx = point.x - pressPoint_.x, dy = point.y - pressPoint_.y;
  RECT moved = selectionBox_;
  OffsetRect(&moved, dx, dy);
  if (!StrictlyInside(point, clientBox_)) return;
  if (formPage_ && !StrictlyInside(moved, clientBox_)) return;
  if (!formPage_) {
    for (const CanvasItem& item : items_) {
      RECT r = item.tracker.m_rect;
      OffsetRect(&r, dx, dy);
      if (item.selected && !Acceptable(r)) return;
    }
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    CanvasItem& item = items_[i];
    if (!item.selected) continue;
    RepaintGrown(item.tracker.m_rect);
    RECT r = item.tracker.m_rect;
    OffsetRect(&r, dx, dy);
    RECT box = item.box;
    OffsetRect(&box, MapLength(dx), MapLength(dy));
    item.SetRectAndBox(r, box);
    SnapItem(int(i), kMoveHandle);
    RepaintGrown(item.tracker.m_rect);
  }
}

void CCanvas::EndResize(POINT point) {
  mode_ = kCanvasOne;
  if (!firstResizeDraw_) {
    HDC dc = ::GetDC(m_hWnd);
    RECT old = ResizedRect(lastPoint_);
    old.right += 2;
    old.bottom += 2;
    old = Normalised({old.left, old.top}, {old.right, old.bottom});
    DrawFocusRect(dc, &old);
    ::ReleaseDC(m_hWnd, dc);
  }
  RECT rect = ResizedRect(point);
  rect = Normalised({rect.left, rect.top}, {rect.right, rect.bottom});
  if (!StrictlyInside(point, clientBox_) || !Acceptable(rect) || !LargerThanGesture(rect)) return;
  if (resizeIndex_ < 0 || resizeIndex_ >= int(items_.size())) return;
  CanvasItem& item = items_[size_t(resizeIndex_)];
  // The edges the handle moves follow the mouse; the others keep their place exactly.
  const LONG dx = MapLength(point.x - pressPoint_.x), dy = MapLength(point.y - pressPoint_.y);
  RECT box = item.box;
  switch (resizeHandle_) {
    case 0: box.left += dx; box.top += dy; break;
    case 1: box.right += dx; box.top += dy; break;
    case 2: box.right += dx; box.bottom += dy; break;
    case 3: box.left += dx; box.bottom += dy; break;
    case 4: box.top += dy; break;
    case 5: box.right += dx; break;
    case 6: box.bottom += dy; break;
    case 7: box.left += dx; break;
    default: break;
  }
  box = Normalised({box.left, box.top}, {box.right, box.bottom});
  if (!FixPostcodeSize(item.kind, item.vertical != 0, resizeHandle_, &box)) return;
  rect = box;
  MapRect(0, &rect);
  if (!formPage_ || StrictlyInside(rect, clientBox_)) {
    RepaintGrown(resizeStartBox_);
    item.SetRectAndBox(rect, box);
    SnapItem(resizeIndex_, GridHandle(resizeHandle_));
    RepaintGrown(item.tracker.m_rect);
  } else {
    Warn(kOutsideMessage);
  }
}
