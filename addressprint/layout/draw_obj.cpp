#include "addressprint/layout/draw_obj.h"

#include <algorithm>
#include <cstring>

#include "addressprint/dialogs/form_font_dlg.h"
#include "addressprint/forms/form_context.h"
#include "addressprint/items/form_item_painter.h"
#include "addressprint/layout/draw_doc.h"
#include "addressprint/layout/draw_view.h"
#include "addressprint/layout/layout_geometry.h"
#include "addressprint/papers/editor_settings.h"
#include "platform/base/cp932.h"

namespace {

// What a handle moves.
struct Edges {
  bool left, top, right, bottom;
};

Edges EdgesOf(int handle) {
  switch (handle) {
    case 1: return {false, false, true, true};
    case 2: return {false, false, false, true};
    case 3: return {false, false, true, false};
    case 4: return {true, false, false, true};
    case 5: return {false, true, true, false};
    case 6: return {true, false, false, false};
    case 7: return {false, true, false, false};
    default: return {true, true, false, false};
  }
}

int ValidHandle(int handle) { return handle >= 1 && handle <= kDrawHandles ? handle : kDrawHandles; }

// The grid line nearest to `minimum` away from `fixed` in `direction` (+1 or -1), stepped on
// outwards until the two edges are at least `minimum` apart (all in 0.01 mm).
int EdgeAtLeastApart(int fixed, int minimum, int step, int direction) {
  int edge = SnapToStep(fixed + direction * minimum, step);
  while (direction * (edge - fixed) < minimum) edge = SnapToStep(edge + direction * step, step);
  return edge;
}

// A face name cut to fit the item's font block without splitting a double-byte character.
void CopyFaceName(const char* face, char (&out)[32]) {
  size_t length = 0;
  while (face[length] != '\0' && length < sizeof out - 1) {
    const bool lead = IsDBCSLeadByte(BYTE(face[length]));
    if (lead && (length + 2 > sizeof out - 1 || face[length + 1] == '\0')) break;
    length += lead ? 2 : 1;
  }
  std::memset(out, 0, sizeof out);
  std::memcpy(out, face, length);
}

void CopyLook(const CDrawObj& from, CDrawObj* to) {
  to->hasPen = from.hasPen;
  to->pen = from.pen;
  to->hasBrush = from.hasBrush;
  to->brush = from.brush;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDrawObj, CObject)
IMPLEMENT_DYNAMIC(CDrawRect, CDrawObj)

CDrawObj::CDrawObj(const RECT& rect, int index) : position(rect), itemIndex(index) {}

CPoint CDrawObj::GetHandle(int handle) const {
  const int centreX = position.left + (position.right - position.left) / 2;
  const int centreY = position.top + (position.bottom - position.top) / 2;
  switch (ValidHandle(handle)) {
    case 1: return CPoint(position.right, position.bottom);
    case 2: return CPoint(centreX, position.bottom);
    case 3: return CPoint(position.right, centreY);
    case 4: return CPoint(position.left, position.bottom);
    case 5: return CPoint(position.right, position.top);
    case 6: return CPoint(position.left, centreY);
    case 7: return CPoint(centreX, position.top);
    default: return CPoint(position.left, position.top);
  }
}

HCURSOR CDrawObj::GetHandleCursor(int handle) const {
  uintptr_t cursor = IDC_SIZENWSE;
  switch (ValidHandle(handle)) {
    case 2:
    case 7: cursor = IDC_SIZENS; break;
    case 3:
    case 6: cursor = IDC_SIZEWE; break;
    case 4:
    case 5: cursor = IDC_SIZENESW; break;
    default: break;
  }
  return LoadCursorA(0, reinterpret_cast<LPCSTR>(cursor));
}

CRect CDrawObj::GetHandleRect(int handle) const {
  const CPoint point = GetHandle(handle);
  const int sx = HandleSide(0), sy = HandleSide(1);
  return CRect(point.x - sx / 2, point.y - sy / 2, point.x - sx / 2 + sx, point.y - sy / 2 + sy);
}

void CDrawObj::DrawTracker(CDC* dc, int state) {
  if (state != 1 && state != 2) return;
  if (!LayoutFramesShown() && drawnSelected != 1 && readOnly != 0) return;
  for (int handle = 1; handle <= GetHandleCount(); ++handle) {
    const CRect square = GetHandleRect(handle);
    dc->PatBlt(square.left, square.top, square.Width(), square.Height(), DSTINVERT);
  }
}

void CDrawObj::Invalidate() {
  if (document != nullptr) document->UpdateAllViews(nullptr, kHintObject, this);
}

void CDrawObj::MoveTo(const RECT& rect, CDrawView* view) {
  if (CRect(rect) == position) return;
  auto repaint = [&] {
    if (view != nullptr) view->InvalidateObject(this);
    else Invalidate();
  };
  repaint();
  position = rect;
  placedFromItem = false;
  repaint();
  if (document != nullptr) document->SetModifiedFlag(TRUE);
}

int CDrawObj::HitTest(POINT point, CDrawView* view, BOOL selected) {
  (void)view;
  if (!selected) return position.PtInRect(point) ? 1 : 0;
  for (int handle = 1; handle <= GetHandleCount(); ++handle) {
    if (GetHandleRect(handle).PtInRect(point)) return handle;
  }
  return 0;
}

BOOL CDrawObj::Intersects(const RECT& rect) {
  CRect mine = position, theirs = rect, common;
  mine.NormalizeRect();
  theirs.NormalizeRect();
  return common.IntersectRect(&mine, &theirs);
}

void CDrawObj::MoveHandleTo(int handle, POINT point, CDrawView* view) {
  handle = ValidHandle(handle);
  const Edges edges = EdgesOf(handle);
  const SIZE paper = document != nullptr ? PaperPixels(document->paperWidthMm, document->paperHeightMm) : SIZE{0, 0};

  // The moved edges at the point, on the paper, then on the grid (the others stay as they are).
  CRect moved = position;
  if (edges.left) moved.left = std::max<LONG>(point.x, 0);
  if (edges.top) moved.top = std::max<LONG>(point.y, 0);
  if (edges.right) moved.right = std::min<LONG>(point.x, paper.cx);
  if (edges.bottom) moved.bottom = std::min<LONG>(point.y, paper.cy);
  const GridSteps grid = CurrentGridSteps();
  RECT hundredths = PixelsToHundredths(moved);
  SnapRectToGrid(grid, &hundredths, handle);
  const RECT snapped = HundredthsToPixels(hundredths);
  if (edges.left) moved.left = snapped.left;
  if (edges.top) moved.top = snapped.top;
  if (edges.right) moved.right = snapped.right;
  if (edges.bottom) moved.bottom = snapped.bottom;

  // Postal-code boxes and barcodes keep the size their printing needs.
  const SIZE minimum = FormItemMinimumSize(itemIndex);
  if (minimum.cx != kDefaultMinimumItemSize || minimum.cy != kDefaultMinimumItemSize) return;
  const int gx = GridStepOf(grid, 0), gy = GridStepOf(grid, 1);
  const RECT back = PixelsToHundredths(moved);
  if (back.right - back.left < minimum.cx) {
    if (handle == 1 || handle == 3 || handle == 5) {
      moved.right = HundredthsToPixels(EdgeAtLeastApart(back.left, minimum.cx, gx, +1), 0);
    } else if (handle == 4 || handle == 6 || handle == 8) {
      moved.left = HundredthsToPixels(EdgeAtLeastApart(back.right, minimum.cx, gx, -1), 0);
    }
  }
  if (back.bottom - back.top < minimum.cy) {
    if (handle == 1 || handle == 2 || handle == 4) {
      moved.bottom = HundredthsToPixels(EdgeAtLeastApart(back.top, minimum.cy, gy, +1), 1);
    } else if (handle == 5 || handle == 7 || handle == 8) {
      moved.top = HundredthsToPixels(EdgeAtLeastApart(back.bottom, minimum.cy, gy, -1), 1);
    }
  }

  // At least 1 mm stays on the paper, and nothing turns inside out.
  const int margin = 100;
  if (moved.Width() > paper.cx && handle != 2 && handle != 7) return;
  if (moved.Height() > paper.cy && handle != 3 && handle != 6) return;
  if (moved.left > paper.cx - margin || moved.top > paper.cy - margin) return;
  if (moved.right < margin || moved.bottom < margin) return;
  if (moved.left >= moved.right || moved.top >= moved.bottom) return;
  MoveTo(moved, view);
}

void CDrawObj::EditFont(CDrawView* view) {
  const int kind = FormItemKind(itemIndex);
  if (itemIndex == -1 || kind == kIllustrationItem) return;
  LOGFONTA font{};
  CFont pointFont;
  if (pointFont.CreatePointFont(fontBlock.pointSize * 10, fontBlock.faceName)) pointFont.GetLogFont(&font);
  CopyFaceName(fontBlock.faceName, font.lfFaceName);
  font.lfWeight = fontBlock.bold ? FW_BOLD : 0;
  font.lfItalic = fontBlock.italic;
  CWnd* parent = view != nullptr ? view->GetParent() : nullptr;
  CFontDlg dialog(&font, kFormFontFlags, nullptr, parent, kind == kFreeTextItem ? kFreeTextFontTemplate : kItemFontTemplate);
  dialog.m_cf.rgbColors = fontBlock.colour;
  if (dialog.DoModal() == IDOK) {
    CopyFaceName(dialog.GetFaceName(), fontBlock.faceName);
    fontBlock.pointSize = int16_t(dialog.GetSize() / 10);
    fontBlock.bold = dialog.GetWeight() == FW_BOLD ? 1 : 0;
    fontBlock.italic = dialog.IsItalic() ? 1 : 0;
    fontBlock.colour = dialog.GetColor();
    SetFormItemFont(itemIndex, fontBlock);
  }
  Invalidate();
  if (document != nullptr) document->SetModifiedFlag(TRUE);
}

CDrawObj* CDrawObj::Clone(CDrawDoc* doc) {
  auto* copy = new CDrawObj(position, 0);
  CopyLook(*this, copy);
  if (doc != nullptr) doc->Add(copy);
  return copy;
}

CDrawRect::CDrawRect(const RECT& rect, int index) : CDrawObj(rect, index) { drawnSelected = 1; }

void CDrawRect::Draw(CDC* dc, int pass) {
  (void)pass;
  HPEN framePen = CreatePenIndirect(&pen);
  if (framePen == 0) return;
  const int saved = dc->SaveDC();
  dc->SetBkMode(TRANSPARENT);
  dc->SelectStockObject(NULL_BRUSH);
  const bool framed = readOnly == 0 && hasPen != 0 && (LayoutFramesShown() || drawnSelected == 1);
  if (framed) dc->SelectObject(framePen);
  else dc->SelectStockObject(NULL_PEN);
  CFormItemPainter(drawnSelected).Draw(dc->GetSafeHdc(), document != nullptr ? document->recordHandle : 0, itemIndex,
                                       ObjectTenths(*this), fontBlock);
  if (shape == 0) dc->Rectangle(&position);
  dc->RestoreDC(saved);
  DeleteObject(framePen);
}

CDrawObj* CDrawRect::Clone(CDrawDoc* doc) {
  auto* copy = new CDrawRect(position, itemIndex);
  CopyLook(*this, copy);
  copy->shape = shape;
  if (doc != nullptr) doc->Add(copy);
  return copy;
}
