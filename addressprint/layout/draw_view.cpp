/*
 * Shows the layout document at a zoom and turns mouse, key and window messages into changes of its
 * objects. Objects lie in printer pixels, grid and paper limits are reckoned in 0.01 mm, and
 * OnPrepareDC maps printer pixels to the screen for painting and for mouse points alike. Moves and
 * resizes change the object first; WriteBackSelection then puts the rectangles into the form's
 * items, after a key command or when the button is released. The view creates its document and
 * deletes it, while its selection merely points to objects of the document.
 */
#include "addressprint/layout/draw_view.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "addressprint/forms/form_context.h"
#include "addressprint/layout/draw_tool.h"
#include "addressprint/layout/layout_geometry.h"
#include "addressprint/layout/paper_printer.h"
#include "addressprint/papers/editor_settings.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/templates/paper_template.h"

namespace {

constexpr int kGridLineColour = 0xC0C0C0;
constexpr int kSmallestZoomStep = 1;
constexpr int kLargestZoomStep = 100;
// At least this much (0.01 mm) of a moved selection stays on the paper.
constexpr int kKeptOnPaper = 100;

bool CategoryHasLayout(int category) { return category >= 1 && category <= 4; }

int CurrentCategory() {
  int category = 0, paper = 0;
  GetCurrentCategoryPaper(&category, &paper);
  return category;
}

// A negative size counts as none, and 64 bits leave room for adding offsets: 210 mm gives 21000.
int64_t PaperHundredths(int mm) { return int64_t(std::max(mm, 0)) * 100; }

// One decimal, at least four characters: 1230 gives "12.3".
void FormatCoordinate(int hundredths, char (&out)[16]) { std::snprintf(out, sizeof out, "%4.1f", hundredths * 0.01); }

}  // namespace

IMPLEMENT_DYNAMIC(CDrawView, CScrollView)

BEGIN_MESSAGE_MAP(CDrawView, CScrollView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDBLCLK()
  ON_MESSAGE(WM_LAYOUT_TOGGLE_SNAP, OnToggleSnap)
  ON_MESSAGE(WM_LAYOUT_SELECT_TOOL, OnSelectTool)
  ON_MESSAGE(WM_LAYOUT_RECT_TOOL, OnRectTool)
  ON_MESSAGE(WM_LAYOUT_SELECT_TOOL_AGAIN, OnSelectTool)
  ON_MESSAGE(WM_LAYOUT_DELETE_ALL, OnDeleteAll)
  ON_MESSAGE(WM_LAYOUT_TOGGLE_FRAMES, OnToggleFrames)
END_MESSAGE_MAP()

CDrawView::CDrawView(int viewMode) : document_(new CDrawDoc(viewMode)), mode(viewMode) { document_->AddView(this); }

// The view leaves the document's list before the document is deleted, so that the document holds
// no pointer to a view being destroyed.
CDrawView::~CDrawView() {
  selection.RemoveAll();
  document_->RemoveView(this);
  delete document_;
}

// Without CS_DBLCLKS Windows sends no double-click messages, and the font dialog could not be
// opened with the mouse.
BOOL CDrawView::PreCreateWindow(CREATESTRUCTA& cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS);
  return CScrollView::PreCreateWindow(cs);
}

// The size at creation becomes the base of the zoom. OnSize leaves it alone, so resizing the
// window does not change the scale.
int CDrawView::OnCreate(LPCREATESTRUCTA create) {
  const int result = CScrollView::OnCreate(create);
  RecordClientSize();
  RecordBaseSize();
  return result;
}

void CDrawView::OnSize(UINT kind, int cx, int cy) {
  CScrollView::OnSize(kind, cx, cy);
  Invalidate(FALSE);
}

// Reports the background as erased; OnDraw fills the clip area itself, and a separate erase would
// flicker.
BOOL CDrawView::OnEraseBkgnd(CDC*) { return TRUE; }

void CDrawView::OnInitialUpdate() {
  CScrollView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, PaperPixels(document_->paperWidthMm, document_->paperHeightMm));
}

// The base class sets the origin for the scroll position, which is kept; the extents then scale
// the paper to `zoomExtent`. With a paper 2400 pixels wide and an extent of 600, four printer
// pixels fall on one screen pixel. The mode has to be anisotropic before the extents are set, as
// MM_TEXT ignores them, and the lower limit of 1 avoids a zero extent, which GDI refuses.
void CDrawView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  CScrollView::OnPrepareDC(dc, info);
  dc->SetMapMode(MM_TEXT);
  dc->SetMapMode(MM_ANISOTROPIC);
  const SIZE paper = PaperPixels(document_->paperWidthMm, document_->paperHeightMm);
  dc->SetWindowExt(std::max<LONG>(paper.cx, 1), std::max<LONG>(paper.cy, 1));
  dc->SetViewportExt(std::max<LONG>(zoomExtent.right, 1), std::max<LONG>(zoomExtent.bottom, 1));
  dc->SetWindowOrg(0, 0);
}

// Repaints at once instead of waiting for the next paint message, so that the uncovered strip does
// not lag behind the scrolling.
BOOL CDrawView::OnScrollBy(CSize distance, BOOL doScroll) {
  const BOOL scrolled = CScrollView::OnScrollBy(distance, doScroll);
  if (scrolled && doScroll) UpdateWindow();
  return scrolled;
}

// A step is a fifth of the base size: step 5 is the size at creation, and step 10 turns 800 by 600
// into 1600 by 1200 before the box is fitted to the paper's proportions. Steps outside 1 to 100
// are clamped. A category without a layout gets no scroll range and keeps the former extent.
void CDrawView::SetZoom(int step) {
  zoomStep = std::clamp(step, kSmallestZoomStep, kLargestZoomStep);
  const int category = CurrentCategory();
  if (!CategoryHasLayout(category)) {
    SetScrollSizes(MM_TEXT, SIZE{0, 0});
    return;
  }
  const SIZE paper = PaperPixels(document_->paperWidthMm, document_->paperHeightMm);
  RECT paperRect{0, 0, paper.cx, paper.cy};
  // Category 3 is fitted to the plain paper rectangle; the other categories pass it to
  // GetTemplateRect first.
  if (category != 3) GetTemplateRect(&paperRect);
  zoomExtent = RECT{0, 0, zoomStep * baseWidth * 20 / 100, zoomStep * baseHeight * 20 / 100};
  FitRectKeepAspect(paperRect, &zoomExtent, true, false);
  SetScrollSizes(MM_TEXT, SIZE{zoomExtent.right, zoomExtent.bottom});
  document_->UpdateAllViews(nullptr);
}

void CDrawView::SetZoomAndRedraw(int step) {
  SetZoom(step);
  Invalidate(FALSE);
}

void CDrawView::SetScrollAndUpdate(int width, int height) {
  SetScrollSizes(MM_TEXT, SIZE{width, height});
  document_->UpdateAllViews(nullptr);
}

void CDrawView::RecordClientSize() {
  CRect client;
  GetClientRect(&client);
  clientWidth = client.Width();
  clientHeight = client.Height();
}

void CDrawView::RecordBaseSize() {
  CRect client;
  GetClientRect(&client);
  baseWidth = client.Width();
  baseHeight = client.Height();
}

// Goes through OnPrepareDC, so the result takes in both scroll position and zoom and is in printer
// pixels. A change to the mapping there changes hit testing with it.
CPoint CDrawView::ClientToDoc(POINT point) {
  CClientDC dc(this);
  OnPrepareDC(&dc);
  dc.DPtoLP(&point);
  return CPoint(point);
}

CRect CDrawView::ClientToDoc(const RECT& rect) {
  CClientDC dc(this);
  OnPrepareDC(&dc);
  CRect result = rect;
  dc.DPtoLP(&result);
  return result;
}

CRect CDrawView::DocToClient(const RECT& rect) {
  CClientDC dc(this);
  OnPrepareDC(&dc);
  CRect result = rect;
  dc.LPtoDP(&result);
  result.NormalizeRect();
  return result;
}

// Chooses 0 for no grid, 1 for dots and 2 for lines. There is no grid while snapping is off, or
// while the zoomed base is smaller than the client area in either direction.
int CDrawView::GridStyle() const {
  if (!CurrentGridSteps().snap || clientWidth <= 0 || clientHeight <= 0) return 0;
  const int64_t zoomedWidth = int64_t(zoomStep) * baseWidth * 20 / 100;
  const int64_t zoomedHeight = int64_t(zoomStep) * baseHeight * 20 / 100;
  if (zoomedWidth < clientWidth || zoomedHeight < clientHeight) return 0;
  const GridSteps grid = CurrentGridSteps();
  // Lines need steps over 4 mm on both axes.
  const bool wideSpacing = GridStepOf(grid, 0) > 400 && GridStepOf(grid, 1) > 400;
  // The zoomed size in percent of the client size, rounded to tenths, has to reach 12 in both
  // directions. 115 percent gives (115 + 5) / 10 = 12 and passes; 114 gives 11 and does not.
  const bool large = (zoomedWidth * 100 / clientWidth + 5) / 10 > 11 && (zoomedHeight * 100 / clientHeight + 5) / 10 > 11;
  return large && wideSpacing ? 2 : 1;
}

// Both loops start one step in from the paper's edge and convert each position from 0.01 mm by
// itself, so rounding to pixels does not add up across the sheet. They end only if the steps are
// positive.
void CDrawView::DrawGrid(CDC* dc, int style) {
  if (mode != kLayoutEditable) return;
  const GridSteps grid = CurrentGridSteps();
  const int gx = GridStepOf(grid, 0), gy = GridStepOf(grid, 1);
  const int64_t width = PaperHundredths(document_->paperWidthMm), height = PaperHundredths(document_->paperHeightMm);
  if (style == 2) {
    CPen pen(PS_DOT, 1, kGridLineColour);
    CPen* old = dc->SelectObject(&pen);
    // Leaves the paper visible in the gaps of the dotted lines.
    dc->SetBkMode(TRANSPARENT);
    dc->SetBkColor(GetSysColor(COLOR_WINDOW));
    const int bottom = HundredthsToPixels(int(height), 1), right = HundredthsToPixels(int(width), 0);
    for (int64_t x = gx; x < width; x += gx) {
      const int px = HundredthsToPixels(int(x), 0);
      dc->MoveTo(px, 0);
      dc->LineTo(px, bottom);
    }
    for (int64_t y = gy; y < height; y += gy) {
      const int py = HundredthsToPixels(int(y), 1);
      dc->MoveTo(0, py);
      dc->LineTo(right, py);
    }
    // The pen is a local object and must be out of the context before it is destroyed.
    dc->SelectObject(old);
    return;
  }
  // SetPixel needs a device that can do raster copies.
  if ((dc->GetDeviceCaps(RASTERCAPS) & RC_BITBLT) == 0) return;
  const COLORREF dot = GetSysColor(COLOR_WINDOWTEXT);
  for (int64_t x = gx; x < width; x += gx) {
    const int px = HundredthsToPixels(int(x), 0);
    for (int64_t y = gy; y < height; y += gy) dc->SetPixel(px, HundredthsToPixels(int(y), 1), dot);
  }
}

// Paints from back to front: the sheet or its template, the grid, then the frame of the printable
// area. That frame needs a zoom of at least step 5, the base size.
void CDrawView::DrawPaper(CDC* dc, const CRect& paper) {
  const int category = CurrentCategory();
  if (category == 3) {
    dc->SelectStockObject(BLACK_PEN);
    dc->SelectStockObject(WHITE_BRUSH);
    dc->Rectangle(&paper);
  } else {
    DrawTemplateInRect(dc->GetSafeHdc(), paper);
  }
  if (const int style = GridStyle()) DrawGrid(dc, style);
  if (category != 3 && LayoutFramesShown() && zoomStep >= 5 && mode == kLayoutEditable) {
    const CRect printable = ClipToPrintArea(CurrentPrinterMetrics(), paper.Width(), paper.Height());
    CPen red(PS_DOT, 1, RGB(255, 0, 0));
    CPen* old = dc->SelectObject(&red);
    // Keeps Rectangle from filling the inside and covering the template and the grid.
    dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(&printable);
    dc->SelectObject(old);
  }
}

// Pass 0 of the document goes into a bitmap the size of the clip area and is copied to the window
// in one step; pass 1 is then drawn directly on top. When printing, or if the memory context or
// bitmap cannot be made, pass 0 goes straight to `dc`. An empty paper gets just the window colour.
void CDrawView::OnDraw(CDC* dc) {
  const PaperPrinter printer;
  CRect clip;
  dc->GetClipBox(&clip);
  const CRect clientClip = DocToClient(clip);
  const SIZE paperSize = PaperPixels(document_->paperWidthMm, document_->paperHeightMm);
  const CRect paper(0, 0, paperSize.cx, paperSize.cy);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  if (paper.IsRectEmpty()) {
    dc->FillSolidRect(&clip, window);
    return;
  }

  // Off the screen first, so that a drag does not flicker.
  CDC memory;
  CBitmap bitmap;
  CDC* target = dc;
  CBitmap* oldBitmap = nullptr;
  if (!dc->IsPrinting() && memory.CreateCompatibleDC(dc) &&
      bitmap.CreateCompatibleBitmap(dc, clientClip.Width(), clientClip.Height())) {
    oldBitmap = memory.SelectObject(&bitmap);
    // The memory context needs the same mapping as the window, then a shift that puts the clip
    // area's corner at the bitmap's origin: with the clip starting at 300, screen column 310 lands
    // in bitmap column 10.
    OnPrepareDC(&memory);
    memory.OffsetViewportOrg(-clientClip.left, -clientClip.top);
    memory.SetBrushOrg(clientClip.left % 8, clientClip.top % 8);
    memory.IntersectClipRect(&clip);
    target = &memory;
  }
  target->FillSolidRect(&clip, window);
  const int category = CurrentCategory();
  if (!dc->IsPrinting() && CategoryHasLayout(category)) DrawPaper(target, paper);
  if (!CategoryHasLayout(category)) {
    if (target != dc) {
      // BitBlt takes logical coordinates, so both contexts go back to plain pixels before the
      // copy; otherwise the copy would be scaled and shifted.
      memory.SetMapMode(MM_TEXT);
      memory.SetViewportOrg(0, 0);
      memory.SetWindowOrg(0, 0);
      dc->SetMapMode(MM_TEXT);
      dc->SetViewportOrg(0, 0);
      dc->SetWindowOrg(0, 0);
      dc->BitBlt(clientClip.left, clientClip.top, clientClip.Width(), clientClip.Height(), &memory, 0, 0, SRCCOPY);
      memory.SelectObject(oldBitmap);
    }
    return;
  }
  document_->Draw(target, this, 0);
  // Done without a bitmap too, because `zoomExtent`, framed below, is in screen pixels.
  dc->SetMapMode(MM_TEXT);
  dc->SetViewportOrg(0, 0);
  dc->SetWindowOrg(0, 0);
  if (target != dc) {
    memory.SetMapMode(MM_TEXT);
    memory.SetViewportOrg(0, 0);
    memory.SetWindowOrg(0, 0);
    dc->BitBlt(clientClip.left, clientClip.top, clientClip.Width(), clientClip.Height(), &memory, 0, 0, SRCCOPY);
    // The bitmap is declared after the context and so destroyed first; it must not be selected any
    // more by then.
    memory.SelectObject(oldBitmap);
  }
  CWnd* parent = GetParent();
  if (parent != nullptr && ::GetDlgItem(parent->m_hWnd, kReadOnlyPaneMarker) != 0) {
    CBrush black;
    // The stock brush is lent to the wrapper and detached again, so that the destructor does not
    // delete a brush it does not own.
    black.Attach(GetStockObject(BLACK_BRUSH));
    dc->FrameRect(&zoomExtent, &black);
    black.Detach();
  }
  // Brings back the mapping reset above, since pass 1 draws in printer pixels again.
  OnPrepareDC(dc);
  document_->Draw(dc, this, 1);
}

// A repeated activation changes nothing. On a real change the selected objects are repainted, as
// the area InvalidateObject covers depends on `active`.
void CDrawView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
  CScrollView::OnActivateView(activate, activateView, deactiveView);
  const int now = activate ? 1 : 0;
  if (now == active) return;
  active = now;
  if (!selection.IsEmpty()) OnUpdate(nullptr, kHintObjects, nullptr);
}

// Repaints what the hint names. kHintObjects without a list means this view's own selection, and a
// hint object of another type is ignored.
void CDrawView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  (void)sender;
  switch (hint) {
    case kHintAll:
      Invalidate(FALSE);
      break;
    case kHintObject:
      if (auto* object = dynamic_cast<CDrawObj*>(hintObject)) InvalidateObject(object);
      break;
    case kHintObjects: {
      CObList* list = hintObject != nullptr ? dynamic_cast<CObList*>(hintObject) : &selection;
      if (list == nullptr) break;
      for (POSITION p = list->GetHeadPosition(); p != nullptr;) InvalidateObject(static_cast<CDrawObj*>(list->GetNext(p)));
      break;
    }
    case kHintDeleting: {
      auto* list = dynamic_cast<CObList*>(hintObject);
      // The view's own selection is skipped, because Deselect would remove entries from the list
      // being walked. OnDeleteAll, which passes it, empties it itself.
      if (list == nullptr || list == &selection) break;
      for (POSITION p = list->GetHeadPosition(); p != nullptr;) {
        auto* object = static_cast<CDrawObj*>(list->GetNext(p));
        // Repainted before it is deselected, so that the area still includes the handles.
        InvalidateObject(object);
        Deselect(object);
      }
      break;
    }
    default:
      break;
  }
}

void CDrawView::InvalidateObject(CDrawObj* object) {
  CRect rect = object->position;
  rect.NormalizeRect();
  if (active != 0 && IsSelected(object)) {
    const int sx = HandleSide(0), sy = HandleSide(1);
    // Handles are centred on the edges, so half of one sticks out. The half is rounded up: a side
    // of 7 gives (35 + 9) / 10 = 4.
    rect.InflateRect((sx * 10 / 2 + 9) / 10, (sy * 10 / 2 + 9) / 10);
  }
  rect.InflateRect(1, 1);
  const CRect client = DocToClient(rect);
  InvalidateRect(&client, FALSE);
}

// Without `add` the selection is replaced, and a null object then just clears it. An object
// already selected is not added twice, so one Deselect is enough to remove it.
void CDrawView::Select(CDrawObj* object, BOOL add) {
  if (!add) {
    for (POSITION p = selection.GetHeadPosition(); p != nullptr;) {
      static_cast<CDrawObj*>(selection.GetNext(p))->drawnSelected = 0;
    }
    // Must come before RemoveAll: the update walks the selection, and InvalidateObject includes
    // the handles only of objects still in it.
    OnUpdate(nullptr, kHintObjects, nullptr);
    selection.RemoveAll();
  }
  if (object == nullptr || IsSelected(object)) return;
  object->drawnSelected = 1;
  selection.AddTail(object);
  InvalidateObject(object);
}

// Takes client coordinates and adds the objects touched in the document's order.
void CDrawView::SelectWithinRect(const RECT& rect, BOOL add) {
  if (!add) Select(nullptr);
  const CRect logical = ClientToDoc(rect);
  CObList& objects = document_->objects;
  for (POSITION p = objects.GetHeadPosition(); p != nullptr;) {
    auto* object = static_cast<CDrawObj*>(objects.GetNext(p));
    if (object->Intersects(logical)) Select(object, TRUE);
  }
}

// Does not repaint; a caller that needs the handles gone from the screen invalidates the object
// beforehand.
void CDrawView::Deselect(CDrawObj* object) {
  if (POSITION p = selection.Find(object)) {
    selection.RemoveAt(p);
    object->drawnSelected = 0;
  }
}

BOOL CDrawView::IsSelected(const CObject* object) const {
  return selection.Find(const_cast<CObject*>(object)) != nullptr;
}

// Gives the box around the selection in 0.01 mm and its top left corner moved onto the grid. With
// nothing selected it returns false and leaves both results untouched.
bool CDrawView::SelectionBounds(RECT* bounds, POINT* snappedCorner) {
  if (selection.IsEmpty()) return false;
  CRect all;
  bool first = true;
  for (POSITION p = selection.GetHeadPosition(); p != nullptr; first = false) {
    CRect rect = ObjectHundredths(*static_cast<CDrawObj*>(selection.GetNext(p)));
    rect.NormalizeRect();
    if (first) all = rect;
    else all.UnionRect(&all, &rect);
  }
  *bounds = all;
  *snappedCorner = POINT{bounds->left, bounds->top};
  SnapToGrid(CurrentGridSteps(), snappedCorner);
  return true;
}

void CDrawView::OffsetSelection(int dx, int dy) {
  for (POSITION p = selection.GetHeadPosition(); p != nullptr;) {
    auto* object = static_cast<CDrawObj*>(selection.GetNext(p));
    CRect rect = ObjectHundredths(*object);
    rect.OffsetRect(dx, dy);
    // The pixels of the moved rectangle may round its corner off the step: move it back on.
    const RECT back = PixelsToHundredths(HundredthsToPixels(rect));
    // If a left edge of 1000 comes back from pixels as 997, the rectangle is shifted by 3 to 1003
    // before the final conversion.
    rect.OffsetRect(rect.left - back.left, rect.top - back.top);
    // An axis not moved along keeps its dots, and so its item's place.
    RECT pixels = HundredthsToPixels(rect);
    if (dx == 0) {
      pixels.left = object->position.left;
      pixels.right = object->position.right;
    }
    if (dy == 0) {
      pixels.top = object->position.top;
      pixels.bottom = object->position.bottom;
    }
    object->MoveTo(pixels, this);
  }
}

// Moves the selection as one block and also brings its corner onto the grid: with the left edge at
// 1030, snapped to 1000, a `dx` of 500 becomes 470 and the edge ends at 1500.
void CDrawView::MoveSelection(int dx, int dy) {
  RECT bounds;
  POINT corner;
  if (!SelectionBounds(&bounds, &corner)) return;
  dx += corner.x - bounds.left;
  dy += corner.y - bounds.top;
  const int64_t left = int64_t(bounds.left) + dx, top = int64_t(bounds.top) + dy;
  const int64_t right = int64_t(bounds.right) + dx, bottom = int64_t(bounds.bottom) + dy;
  // On a paper 210 mm wide the left edge may go up to 20900. Past a limit the whole move is
  // dropped, not shortened.
  if (left > PaperHundredths(document_->paperWidthMm) - kKeptOnPaper) return;
  if (top > PaperHundredths(document_->paperHeightMm) - kKeptOnPaper) return;
  if (right < kKeptOnPaper || bottom < kKeptOnPaper) return;
  OffsetSelection(dx, dy);
}

// Goes to the next grid line in the direction of the key rather than by a fixed distance, so a
// selection off the grid is first aligned. Limits are stricter than for a drag: a move right or
// down that would cross the paper's edge is refused.
void CDrawView::MoveSelectionByKey(UINT command) {
  RECT bounds;
  POINT corner;
  if (!SelectionBounds(&bounds, &corner)) return;
  const GridSteps grid = CurrentGridSteps();
  const int gx = GridStepOf(grid, 0), gy = GridStepOf(grid, 1);
  const int64_t width = PaperHundredths(document_->paperWidthMm), height = PaperHundredths(document_->paperHeightMm);
  int64_t px = corner.x, py = corner.y;
  int64_t dx = 0, dy = 0;
  switch (command) {
    // With a step of 500 a left edge at 1200 goes to 1000, and one at 1000 goes to 500. At 0 there
    // is nothing left to move.
    case ID_LAYOUT_MOVE_LEFT:
      while (px >= bounds.left && px > 0) px -= gx;
      dx = px - bounds.left;
      if (dx == 0) return;
      break;
    case ID_LAYOUT_MOVE_RIGHT:
      while (px <= bounds.left && px < width) px += gx;
      dx = px - bounds.left;
      if (dx == 0) dx = gx;
      if (bounds.right + dx > width) return;
      break;
    case ID_LAYOUT_MOVE_UP:
      while (py >= bounds.top && py > 0) py -= gy;
      dy = py - bounds.top;
      if (dy == 0) return;
      break;
    case ID_LAYOUT_MOVE_DOWN:
      while (py <= bounds.top && py < height) py += gy;
      dy = py - bounds.top;
      if (dy == 0) dy = gy;
      if (bounds.bottom + dy > height) return;
      break;
    default:
      return;
  }
  OffsetSelection(int(dx), int(dy));
  // No button release follows a key, so the display and the form's items are brought up to date
  // here.
  ShowCoordinates();
  WriteBackSelection();
}

// Works on a single selected object, moving its right or bottom edge to the next grid line. With a
// step of 500 a right edge at 1200 goes to 1000 when narrowed and to 1500 when widened; an edge
// already on a line moves a full step.
void CDrawView::ResizeByKey(UINT command) {
  if (selection.GetCount() != 1) return;
  auto* object = static_cast<CDrawObj*>(selection.GetHead());
  const RECT rect = ObjectHundredths(*object);
  const GridSteps grid = CurrentGridSteps();
  const bool across = command == ID_LAYOUT_NARROWER || command == ID_LAYOUT_WIDER;
  const int step = GridStepOf(grid, across ? 0 : 1);
  const int edge = across ? rect.right : rect.bottom;
  int target = SnapToStep(edge, step);
  switch (command) {
    case ID_LAYOUT_NARROWER:
    case ID_LAYOUT_SHORTER:
      while (target >= edge) target -= step;
      break;
    case ID_LAYOUT_WIDER:
    case ID_LAYOUT_TALLER:
      while (target <= edge) target += step;
      break;
    default:
      return;
  }
  // Aimed past the rounding of one conversion, so that the edge lands on the grid line.
  const int axis = across ? 0 : 1;
  const int roundTrip = across ? PixelsToHundredths(POINT{HundredthsToPixels(target, 0), 0}).x
                               : PixelsToHundredths(POINT{0, HundredthsToPixels(target, 1)}).y;
  // If 1000 comes back from pixels as 998, the aim is 2 * 1000 - 998 = 1002.
  const int aim = HundredthsToPixels(2 * target - roundTrip, axis);
  const CPoint handlePoint = object->GetHandle(across ? 3 : 2);
  // The other coordinate is the handle's present one, so that just the wanted edge moves.
  // MoveHandleTo may still refuse the result or hold it at the item's smallest size.
  object->MoveHandleTo(across ? 3 : 2, across ? POINT{aim, handlePoint.y} : POINT{handlePoint.x, aim}, this);
  ShowCoordinates();
  WriteBackSelection();
}

// Stores the rectangles in 0.1 mm in the form's items and marks the objects as changed, whether or
// not they have moved.
void CDrawView::WriteBackSelection() {
  for (POSITION p = selection.GetHeadPosition(); p != nullptr;) {
    auto* object = static_cast<CDrawObj*>(selection.GetNext(p));
    object->changed = 1;
    SetFormItemRect(object->itemIndex, ObjectTenths(*object));
  }
}

// Does nothing unless the parent window has the placeholder control. With no object or several
// selected the figures are blank.
void CDrawView::ShowCoordinates() {
  CWnd* parent = GetParent();
  if (parent == nullptr || ::GetDlgItem(parent->m_hWnd, kImagePlaceholder) == 0) return;
  char text[160] = "左上X座標：      mm\n左上Y座標：      mm\n右下X座標：      mm\n右下Y座標：      mm";
  if (selection.GetCount() == 1) {
    const RECT tenths = ObjectTenths(*static_cast<const CDrawObj*>(selection.GetHead()));
    // FormatCoordinate takes 0.01 mm: 123 tenths become 1230 and show as 12.3.
    const RECT rect{tenths.left * 10, tenths.top * 10, tenths.right * 10, tenths.bottom * 10};
    char left[16], top[16], right[16], bottom[16];
    FormatCoordinate(rect.left, left);
    FormatCoordinate(rect.top, top);
    FormatCoordinate(rect.right, right);
    FormatCoordinate(rect.bottom, bottom);
    std::snprintf(text, sizeof text, "左上X座標：%6smm\n左上Y座標：%6smm\n右下X座標：%6smm\n右下Y座標：%6smm", left, top,
                  right, bottom);
  }
  ::SetDlgItemTextA(parent->m_hWnd, kCoordinatesStatic, text);
}

// A high word of 1 marks an accelerator; the same command from a menu goes to the base class. The
// range tests rely on the command numbers of each group being consecutive.
BOOL CDrawView::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT command = LOWORD(wParam);
  const bool fromAccelerator = HIWORD(wParam) == 1;
  if (fromAccelerator && command >= ID_LAYOUT_MOVE_LEFT && command <= ID_LAYOUT_MOVE_DOWN) {
    MoveSelectionByKey(command);
    return TRUE;
  }
  if (fromAccelerator && command >= ID_LAYOUT_NARROWER && command <= ID_LAYOUT_TALLER) {
    ResizeByKey(command);
    return TRUE;
  }
  return CScrollView::OnCommand(wParam, lParam);
}

void CDrawView::OnLButtonDown(UINT flags, CPoint point) {
  if (active == 0) return;
  { const PaperPrinter current; }  // the resolution as it is now, held for the drag
  // Held before the tool converts its first point, so that the points of one drag are reckoned at
  // the same resolution.
  SetMetricsHold(true);
  if (CDrawTool* tool = CDrawTool::FindTool(CDrawTool::currentShape)) tool->OnLButtonDown(this, flags, point);
  ShowCoordinates();
}

// The tool finishes first, as it may still change the selection; the result is then shown and
// written into the form.
void CDrawView::OnLButtonUp(UINT flags, CPoint point) {
  if (active == 0) return;
  SetMetricsHold(false);
  if (CDrawTool* tool = CDrawTool::FindTool(CDrawTool::currentShape)) tool->OnLButtonUp(this, flags, point);
  ShowCoordinates();
  WriteBackSelection();
}

void CDrawView::OnMouseMove(UINT flags, CPoint point) {
  if (active == 0) return;
  if (CDrawTool* tool = CDrawTool::FindTool(CDrawTool::currentShape)) tool->OnMouseMove(this, flags, point);
  if ((flags & MK_LBUTTON) != 0) ShowCoordinates();
}

void CDrawView::OnLButtonDblClk(UINT flags, CPoint point) {
  if (active == 0) return;
  if (CDrawTool* tool = CDrawTool::FindTool(CDrawTool::currentShape)) tool->OnLButtonDblClk(this, flags, point);
}

// The grid is drawn only while snapping is on, so the view has to be repainted.
LRESULT CDrawView::OnToggleSnap(WPARAM, LPARAM) {
  SetSnapToGrid(!CurrentGridSteps().snap);
  Invalidate(FALSE);
  return 0;
}

// The shape is a static member, so the choice holds for every layout view.
LRESULT CDrawView::OnSelectTool(WPARAM, LPARAM) {
  CDrawTool::currentShape = kSelectShape;
  return 0;
}

LRESULT CDrawView::OnRectTool(WPARAM, LPARAM) {
  CDrawTool::currentShape = kRectShape;
  return 0;
}

// The selection is extended to hold all objects and then serves as the list to delete. Testing
// IsSelected first keeps an object from being listed, and so deleted, twice.
LRESULT CDrawView::OnDeleteAll(WPARAM, LPARAM) {
  CObList& objects = document_->objects;
  for (POSITION p = objects.GetHeadPosition(); p != nullptr;) {
    CObject* object = objects.GetNext(p);
    if (!IsSelected(object)) selection.AddTail(object);
  }
  // Other views drop their pointers to the objects here, before any is deleted. This view skips
  // its own list and repaints the area in the next call, while the positions can still be read.
  document_->UpdateAllViews(nullptr, kHintDeleting, &selection);
  OnUpdate(nullptr, kHintObjects, nullptr);
  while (!selection.IsEmpty()) {
    auto* object = static_cast<CDrawObj*>(selection.RemoveHead());
    document_->Remove(object);
    object->Remove();
  }
  return 0;
}

LRESULT CDrawView::OnToggleFrames(WPARAM, LPARAM) {
  SetLayoutFramesShown(!LayoutFramesShown());
  // Hiding the frames, or a view that cannot be edited, also drops the selection.
  if (!LayoutFramesShown() || mode != kLayoutEditable) {
    for (POSITION p = selection.GetHeadPosition(); p != nullptr;) {
      static_cast<CDrawObj*>(selection.GetNext(p))->drawnSelected = 0;
    }
    selection.RemoveAll();
  }
  Invalidate(FALSE);
  return 0;
}
