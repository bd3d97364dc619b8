/*
 * Holds a layout window's item list and selection, and converts item rectangles between window
 * pixels, printer dots and 0.1 mm on the paper. Loading goes from tenths to dots, shifts by the
 * paper's corner, then scales to pixels; storing runs back from the dots. Both rest on a mapping
 * that PrepareMapping computes once and ResetMapping drops, so a change of paper needs a reset
 * before items are loaded. The conversions between dots and millimetres also read the current
 * printer's metrics, which are shared state outside the canvas, so the paper's printer has to be
 * selected first.
 */
#include "addressprint/canvas/canvas.h"

#include <cstring>
#include <new>

#include "addressprint/canvas/canvas_shared.h"
#include "addressprint/canvas/editor_message_owner.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/templates/illust_drawer.h"
#include "addressprint/templates/paper_template.h"
#include "platform/ui/rect.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_geometry.h"

using namespace canvas;

CCanvas::CCanvas(CWnd* parent, UINT id, const RECT& rect) { Construct(parent, id, rect); }

// The cell's size and context are set before Construct, because creating the window can already
// send messages to it. The items are not loaded here; that takes a call to LoadItems.
CCanvas::CCanvas(CWnd* parent, UINT id, const RECT& rect, int cellWidthMm, int cellHeightMm, FormContext* context)
    : context_(context), formPage_(false), cellWidth_(cellWidthMm), cellHeight_(cellHeightMm) {
  Construct(parent, id, rect);
}

CCanvas::~CCanvas() {
  FreeItems();
  // The window is destroyed while the object is still a CCanvas, so its last messages reach this
  // class's WindowProc. The handle is 0 when creation failed.
  if (m_hWnd != 0) DestroyWindow();
}

void CCanvas::Construct(CWnd* parent, UINT id, const RECT& rect) {
  CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, parent, id);
  if (m_hWnd == 0) return;
  RECT window{};
  ::GetWindowRect(m_hWnd, &window);
  POINT corners[2] = {{window.left, window.top}, {window.right, window.bottom}};
  ::ScreenToClient(m_hWnd, &corners[0]);
  ::ScreenToClient(m_hWnd, &corners[1]);
  // This is the whole window rectangle, border included, in client coordinates. With a one-pixel
  // border its left and top are therefore -1, not 0.
  clientBox_ = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CCanvas::FreeItems() { items_.clear(); }

// The context counts categories and papers from 1, the catalogue calls from 0. Without a context
// the result is -1.
int CCanvas::CategoryIndex() const { return context_ != nullptr ? context_->category - 1 : -1; }
int CCanvas::PaperIndex() const { return context_ != nullptr ? context_->paper - 1 : -1; }

CCanvas::Paper CCanvas::PaperSize() const {
  Paper paper;
  if (!formPage_) {
    paper.widthMm = cellWidth_;
    paper.heightMm = cellHeight_;
    paper.found = true;
    return paper;
  }
  // When the lookup fails, the default size stays and `found` stays false.
  PaperRecord record{};
  if (context_ != nullptr && GetPaperInfo(CategoryIndex(), PaperIndex(), &record) == 0) {
    paper.widthMm = record.width;
    paper.heightMm = record.height;
    paper.found = true;
    // The record describes the whole sheet while the canvas edits one card: a sheet of 200 x 296
    // mm gives a card of 100 x 148 mm.
    if (CategoryIndex() == kPostcards && PaperIndex() >= kFourCardFirstIndex) {
      paper.widthMm /= 2;
      paper.heightMm /= 2;
    }
  }
  return paper;
}

// Selects the printer whose metrics the conversions then read through CurrentPrinterMetrics.
// Without a context the current printer stays as it is.
void CCanvas::UseItemsPrinter() const {
  if (context_ == nullptr) return;
  OpenPrinterDCForPaper(context_->category, context_->paper);
}

RECT CCanvas::GetPaperBox() {
  // An empty box means not computed yet, so ResetMapping only has to clear it to have it worked
  // out again.
  if (IsRectEmpty(&paperBox_)) {
    RECT box = clientBox_;
    if (formPage_) {
      if (context_ == nullptr || !GetTemplateFrameRect(this, *context_, &box)) {
        const RECT inner = Grown(clientBox_, -2);
        box = FitKeepAspectCentred({0, 0, kDefaultPaperWidthMm, kDefaultPaperHeightMm}, inner);
      }
    } else {
      GetCellPaperRect(&box);
    }
    paperBox_ = box;
  }
  return paperBox_;
}

// Pairs the paper's width and height in printer dots with its picture's size in pixels. Once all
// four numbers are set, it returns at once and does not select the printer again, so a caller that
// needs the right metrics must do that itself. After a failure with a zero among them the next
// call tries again.
bool CCanvas::PrepareMapping() {
  if (mapExtent_.cx != 0 && mapExtent_.cy != 0 && mapViewport_.cx != 0 && mapViewport_.cy != 0) return true;
  const Paper paper = PaperSize();
  UseItemsPrinter();
  // The sizes go in as 0.01 mm, hence the factor 100. At 300 dpi a paper 100 mm wide becomes about
  // 1181 dots.
  POINT extent{paper.widthMm * 100, paper.heightMm * 100};
  MmToPixels(CurrentPrinterMetrics(), &extent);
  // Kept with the mapping: painting must not make a printer context each time.
  printAreaMm_ = CurrentPrinterMetrics().printArea;
  RectPixelsToMm(CurrentPrinterMetrics(), &printAreaMm_);
  const RECT box = GetPaperBox();
  mapExtent_ = {extent.x, extent.y};
  mapViewport_ = {box.right - box.left, box.bottom - box.top};
  // A paper, printer or picture of no size gives no mapping: nothing is divided by it.
  return mapExtent_.cx > 0 && mapExtent_.cy > 0 && mapViewport_.cx > 0 && mapViewport_.cy > 0;
}

void CCanvas::MapRect(int direction, RECT* rect) {
  if (!PrepareMapping()) {
    *rect = {0, 0, 0, 0};
    return;
  }
  // The isotropic mapping: both axes scale by the widths.
  const LONG extent = mapExtent_.cx, viewport = mapViewport_.cx;
  if (direction == 1) {
    *rect = {Scale(rect->left, extent, viewport), Scale(rect->top, extent, viewport), Scale(rect->right, extent, viewport),
             Scale(rect->bottom, extent, viewport)};
  } else {
    *rect = {Scale(rect->left, viewport, extent), Scale(rect->top, viewport, extent), Scale(rect->right, viewport, extent),
             Scale(rect->bottom, viewport, extent)};
  }
}

// Uses the same width ratio as MapRect. With 1181 dots shown on 200 pixels, 20 pixels are 118
// dots.
LONG CCanvas::MapLength(LONG pixels) {
  if (!PrepareMapping()) return 0;
  return Scale(pixels, mapExtent_.cx, mapViewport_.cx);
}

// Dots become 0.01 mm first, and the division by 10 then drops the last digit to give tenths.
void CCanvas::DeviceToLayout(RECT* rect) {
  RectPixelsToMm(CurrentPrinterMetrics(), rect);
  *rect = {rect->left / 10, rect->top / 10, rect->right / 10, rect->bottom / 10};
}

void CCanvas::LayoutToDevice(RECT* rect) {
  *rect = {rect->left * 10, rect->top * 10, rect->right * 10, rect->bottom * 10};
  RectMmToPixels(CurrentPrinterMetrics(), rect);
}

void CCanvas::ResetMapping() {
  mapExtent_ = mapViewport_ = {0, 0};
  paperBox_ = {0, 0, 0, 0};
}

// Fits the cell into the window with at least 5 pixels free on each side and centres it. For a
// window of 210 x 110 and a cell of 90 x 50 mm, the room is 200 x 100. There 50 * 200 is not less
// than 90 * 100, so the height limits: the picture is 180 x 100, 15 pixels from the left and 5
// from the top. A cell of no size leaves `rect` as it was.
void CCanvas::GetCellPaperRect(RECT* rect) const {
  const int w = clientBox_.right - clientBox_.left, h = clientBox_.bottom - clientBox_.top;
  const int W = cellWidth_, H = cellHeight_;
  if (W <= 0 || H <= 0) return;
  int aw = w - 10, ah = h - 10;
  if (H * aw < W * ah) ah = H * aw / W;
  else aw = W * ah / H;
  rect->left = clientBox_.left + (w - aw) / 2;
  rect->top = clientBox_.top + (h - ah) / 2;
  rect->right = rect->left + aw;
  rect->bottom = rect->top + ah;
}

// Boxes are measured from the window's origin, the form's rectangles from the paper's corner. The
// corner is therefore subtracted in dots before the conversion; LayoutToBox is the inverse.
RECT CCanvas::BoxToLayout(const RECT& box) {
  RECT origin = GetPaperBox();
  MapRect(1, &origin);
  RECT rect{box.left - origin.left, box.top - origin.top, box.right - origin.left, box.bottom - origin.top};
  DeviceToLayout(&rect);
  return rect;
}

void CCanvas::SetContext(FormContext* context) { SetContextReadOnly(context, readOnly_); }

void CCanvas::SetContextReadOnly(FormContext* context, bool readOnly) {
  context_ = context;
  readOnly_ = readOnly;
  // The old mapping belongs to the previous paper. It must go before LoadItems, which places the
  // items through it.
  ResetMapping();
  LoadItems();
}

void CCanvas::LoadItems() {
  FreeItems();
  mode_ = kCanvasNone;
  if (context_ == nullptr) return;
  // Without a mapping the list stays empty, while the context keeps its items.
  if (!PrepareMapping()) return;
  RECT origin = GetPaperBox();
  MapRect(1, &origin);
  const ItemForm& form = context_->items;
  for (size_t i = 0; i < form.items.size(); ++i) {
    const FormItem& item = form.items[i];
    RECT box{item.left, item.top, item.right, item.bottom};
    LayoutToDevice(&box);
    OffsetRect(&box, origin.left, origin.top);
    RECT rect = box;
    MapRect(0, &rect);
    // The picture list may be shorter than the item list; items past its end get an empty string.
    const std::string& picture = i < form.pictures.size() ? form.pictures[i] : std::string();
    items_.push_back(CanvasItem::FromFormItem(item, picture, rect, box));
    // Remembers the form's own tenths, so that ItemLayout can return them unchanged for an item
    // nobody moves.
    items_.back().PlaceFrom(RECT{item.left, item.top, item.right, item.bottom});
  }
  if (m_hWnd != 0) Invalidate();
}

bool CCanvas::StoreItems() {
  if (context_ == nullptr) return false;
  // Without the printer's resolution every rectangle would come out as 0: keep the form.
  UseItemsPrinter();
  // The printer is selected explicitly above because PrepareMapping skips that step when its
  // mapping is already there.
  const PrinterMetrics& metrics = CurrentPrinterMetrics();
  if (metrics.dpiX <= 0 || metrics.dpiY <= 0 || !PrepareMapping()) return false;
  ItemForm stored;
  try {
    // Built whole before the context's items are touched: a failure leaves them as they were.
    stored.items.resize(items_.size());
    stored.pictures.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
      items_[i].ToFormItem(ItemLayout(items_[i]), &stored.items[i], &stored.pictures[i]);
    }
  } catch (const std::bad_alloc&) {
    Warn(kEditorMemoryMessage);
    return false;
  }
  // Swapping vectors allocates nothing, so items and pictures are replaced together or not at all.
  context_->items.items.swap(stored.items);
  context_->items.pictures.swap(stored.pictures);
  return true;
}

void CCanvas::GetSelectedBox(RECT* box) const {
  for (const CanvasItem& item : items_) {
    if (item.selected) {
      *box = item.box;
      return;
    }
  }
}

bool CCanvas::GetSelectedLayout(RECT* tenths) {
  for (const CanvasItem& item : items_) {
    if (item.selected) {
      *tenths = ItemLayout(item);
      return true;
    }
  }
  return false;
}

// An untouched item gives back the exact tenths it was placed from, so loading and storing do not
// make it drift. At 180 dpi a dot is about 0.14 mm, wider than the 0.1 mm unit, so reading a place
// back from dots can change it. For a changed item each edge is compared on its own: after
// dragging the right edge, the other three keep their old numbers.
RECT CCanvas::ItemLayout(const CanvasItem& item) {
  if (item.placedFromLayout) return item.layout;
  RECT rect = BoxToLayout(item.box);
  if (!item.hasLayout) return rect;
  // An edge that a move or resize left where it was is where it was placed, not that place
  // read back through a coarse printer's dots.
  const RECT placed = LayoutToBox(item.layout);
  if (item.box.left == placed.left) rect.left = item.layout.left;
  if (item.box.top == placed.top) rect.top = item.layout.top;
  if (item.box.right == placed.right) rect.right = item.layout.right;
  if (item.box.bottom == placed.bottom) rect.bottom = item.layout.bottom;
  return rect;
}

RECT CCanvas::LayoutToBox(RECT tenths) {
  LayoutToDevice(&tenths);
  RECT origin = GetPaperBox();
  MapRect(1, &origin);
  OffsetRect(&tenths, origin.left, origin.top);
  return tenths;
}

void CCanvas::BeginAddField() {
  // Only a selection state is saved. Going from one item selected (1) to adding a field (11) and
  // then a text (12) keeps 1 saved, and EndInsertMode returns to it.
  if (mode_ <= kCanvasSeveral) savedMode_ = mode_;
  mode_ = kCanvasAddField;
}

void CCanvas::BeginAddText() {
  if (mode_ <= kCanvasSeveral) savedMode_ = mode_;
  mode_ = kCanvasAddText;
}

void CCanvas::EndInsertMode() {
  if (mode_ != kCanvasAddField && mode_ != kCanvasAddText) return;
  mode_ = savedMode_;
  savedMode_ = kCanvasNone;
}

void CCanvas::Warn(const char* text) { WarnOverEditor(*this, text); }

void CCanvas::RepaintGrown(const RECT& rect) {
  const RECT grown = Grown(rect, 1);
  ::InvalidateRect(m_hWnd, &grown, TRUE);
}

// `index` must be valid, as it is not checked. Only the item's flag and its repaint are handled;
// `mode_` is left to the caller.
void CCanvas::SelectItem(int index, bool on) {
  CanvasItem& item = items_[size_t(index)];
  // The handles stand outside the frame: repaint what they cover before and after.
  RECT whole{};
  item.tracker.GetTrueRect(&whole);
  item.Select(on);
  RECT after{};
  item.tracker.GetTrueRect(&after);
  UnionRect(&whole, &whole, &after);
  RepaintGrown(whole);
}

void CCanvas::DeselectAll() {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].selected) SelectItem(int(i), false);
  }
}

void CCanvas::DeselectAllForGesture() {
  mode_ = kCanvasNone;
  DeselectAll();
}

int CCanvas::SelectedCount() const {
  return int(std::count_if(items_.begin(), items_.end(), [](const CanvasItem& item) { return item.selected != 0; }));
}

// The message is sent, not posted, so the parent has handled it before this returns.
void CCanvas::InvalidatePair(const RECT& first, const RECT& second) {
  if (IsRectEmpty(&first) && IsRectEmpty(&second)) return;
  RepaintGrown(first);
  RepaintGrown(second);
  if (CWnd* parent = GetParent(); parent != nullptr) parent->SendMessage(WM_CANVAS_SELCHANGE, 0, 0);
}

void CCanvas::NotifySelection(bool one) {
  if (!formPage_) return;
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  parent->SendMessage(WM_CANVAS_SELCHANGE, one ? 1 : 0, 0);
  // The button depends on whether the canvas holds items, not on whether one is selected. A parent
  // without this button is left alone.
  if (HWND button = ::GetDlgItem(parent->m_hWnd, kHostFineAdjustButton); button != 0) {
    ::EnableWindow(button, items_.empty() ? FALSE : TRUE);
  }
}

// Ends a move or resize on the grid. A move snaps the top-left corner and shifts the whole
// rectangle: if the corner goes from 1230 to 1000, both sides shift by -230 and the width stays. A
// resize passes the handle on to SnapRectToGrid instead. Box and frame are then both derived from
// the snapped tenths, so screen and stored form agree.
void CCanvas::SnapItem(int index, int handle) {
  CanvasItem& item = items_[size_t(index)];
  // The grid lies on the paper in 0.01 mm: the box goes there, snaps and comes back.
  RECT layout = ItemLayout(item);
  RECT hundredths{layout.left * 10, layout.top * 10, layout.right * 10, layout.bottom * 10};
  if (handle == kMoveHandle) {
    POINT corner{hundredths.left, hundredths.top};
    SnapToGrid(grid_, &corner);
    OffsetRect(&hundredths, corner.x - hundredths.left, corner.y - hundredths.top);
  } else {
    SnapRectToGrid(grid_, &hundredths, handle);
  }
  const RECT tenths{hundredths.left / 10, hundredths.top / 10, hundredths.right / 10, hundredths.bottom / 10};
  const RECT box = LayoutToBox(tenths);
  RECT rect = box;
  MapRect(0, &rect);
  item.SetRectAndBox(rect, box);
  item.PlaceFrom(tenths);
}

LRESULT CCanvas::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The macros keep the sign: while the mouse is captured, a point left of or above the window has
  // negative coordinates. For messages without a position the value goes unused.
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(UINT(wParam), point);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(UINT(wParam), point);
      return 0;
    case WM_LBUTTONUP:
      OnLButtonUp(UINT(wParam), point);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnLButtonDblClk(UINT(wParam), point);
      return 0;
    case WM_LAYOUT_PALETTE:
      return OnLayoutPalette();
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

// Like Construct, this takes the window rectangle with its border, in client coordinates. It
// computes from its arguments alone and keeps nothing, so it also works for a window that is not a
// canvas.
BOOL GetTemplateFrameRect(CWnd* window, const FormContext& context, RECT* rect) {
  if (window == nullptr || window->m_hWnd == 0) return FALSE;
  RECT frame{};
  ::GetWindowRect(window->m_hWnd, &frame);
  POINT corners[2] = {{frame.left, frame.top}, {frame.right, frame.bottom}};
  ::ScreenToClient(window->m_hWnd, &corners[0]);
  ::ScreenToClient(window->m_hWnd, &corners[1]);
  const RECT client{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  return PaperTemplateRect(client, context.category - 1, context.paper - 1, rect);
}
