#include "addressprint/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "addressprint/canvas/illustration_pick.h"
#include "addressprint/canvas/kind_samples.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/templates/illust_drawer.h"
#include "addressprint/templates/paper_template.h"
#include "platform/base/global_memory.h"
#include "util/dib/dib_helpers.h"
#include "util/picture/placeable_header.h"
#include "platform/base/message_box.h"
#include "platform/ui/device_context.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/icons.h"
#include "platform/ui/rect.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_geometry.h"

namespace {

constexpr char kWarningCaption[] = "警告";
constexpr char kOutsideMessage[] = "^変更後の項目の位置が領域外になります。";
constexpr char kPostcodeSizeMessage[] = "指定された矩形ｻｲｽﾞでは郵便番号は印刷できません。";
constexpr char kMemoryMessage[] = "メモリが足りなくなりました。アプリケーションを終了して下さい。";

constexpr int kPostcards = 0, kEnvelopes = 1, kLabelSheets = 2, kCourierSlips = 3;
constexpr int kFourCardFirstIndex = 10;
constexpr int kDefaultPaperWidthMm = 100, kDefaultPaperHeightMm = 148;
constexpr int kSmallestGesture = 7;  // pixels: bands and frames no larger change nothing
constexpr int kCellOverlap = 3;      // pixels a cell item keeps on the canvas
constexpr int kIllustrationSide = 300;  // 0.1 mm
constexpr int kScreenDpi = 96;
constexpr int kMoveHandle = -1;  // for SnapItem: the whole item moved

RECT Grown(const RECT& rect, int by) { return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by}; }

RECT Normalised(POINT a, POINT b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool StrictlyInside(POINT point, const RECT& rect) {
  return point.x > rect.left && point.y > rect.top && point.x < rect.right && point.y < rect.bottom;
}

bool StrictlyInside(const RECT& inner, const RECT& outer) {
  return inner.left > outer.left && inner.top > outer.top && inner.right < outer.right && inner.bottom < outer.bottom;
}

bool LargerThanGesture(const RECT& rect) {
  return rect.right - rect.left > kSmallestGesture && rect.bottom - rect.top > kSmallestGesture;
}

bool IsFieldKind(int kind) { return kind >= 0 && kind < kFreeTextItem; }
bool TakesFont(int kind) { return kind == kFreeTextItem || (IsFieldKind(kind) && kind != 18 && kind != 19 && kind != 20); }
bool IsBarcodeKind(int kind) { return kind == 19 || kind == 20; }

// The resize cursor of a handle.
LPCSTR HandleCursor(int hit) {
  switch (hit) {
    case 0: case 2: return MAKEINTRESOURCEA(IDC_SIZENWSE);
    case 1: case 3: return MAKEINTRESOURCEA(IDC_SIZENESW);
    case 4: case 6: return MAKEINTRESOURCEA(IDC_SIZENS);
    case 5: case 7: return MAKEINTRESOURCEA(IDC_SIZEWE);
    default: return MAKEINTRESOURCEA(IDC_SIZEALL);
  }
}

void ShowCursor(LPCSTR cursor) { ::SetCursor(LoadCursorA(0, cursor)); }

// The grid handle (1 bottom-right ... 8 top-left) of a frame handle (0 top-left ... 7 left).
int GridHandle(int frameHandle) {
  static const int kGrid[8] = {8, 5, 1, 4, 7, 3, 2, 6};
  return frameHandle >= 0 && frameHandle < 8 ? kGrid[frameHandle] : 0;
}

// (value * numerator) / denominator rounded to the nearest, 0 for a denominator of 0.
LONG Scale(LONG value, LONG numerator, LONG denominator) {
  if (denominator == 0) return 0;
  const long long product = (long long)value * numerator;
  const long long half = (denominator > 0 ? denominator : -denominator) / 2;
  return LONG(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

struct CCanvas::Paper {
  int widthMm = kDefaultPaperWidthMm;
  int heightMm = kDefaultPaperHeightMm;
  bool found = false;
};

CCanvas::CCanvas(CWnd* parent, UINT id, const RECT& rect) { Construct(parent, id, rect); }

CCanvas::CCanvas(CWnd* parent, UINT id, const RECT& rect, int cellWidthMm, int cellHeightMm, FormContext* context)
    : context_(context), formPage_(false), cellWidth_(cellWidthMm), cellHeight_(cellHeightMm) {
  Construct(parent, id, rect);
}

CCanvas::~CCanvas() {
  FreeItems();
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
  clientBox_ = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CCanvas::FreeItems() { items_.clear(); }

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
  PaperRecord record{};
  if (context_ != nullptr && GetPaperInfo(CategoryIndex(), PaperIndex(), &record) == 0) {
    paper.widthMm = record.width;
    paper.heightMm = record.height;
    paper.found = true;
    if (CategoryIndex() == kPostcards && PaperIndex() >= kFourCardFirstIndex) {
      paper.widthMm /= 2;
      paper.heightMm /= 2;
    }
  }
  return paper;
}

void CCanvas::UseItemsPrinter() const {
  if (context_ == nullptr) return;
  OpenPrinterDC(nullptr, nullptr, GetPaperOrientation(context_->category, context_->paper));
}

RECT CCanvas::GetPaperBox() {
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

bool CCanvas::PrepareMapping() {
  if (mapExtent_.cx != 0 && mapExtent_.cy != 0 && mapViewport_.cx != 0 && mapViewport_.cy != 0) return true;
  const Paper paper = PaperSize();
  UseItemsPrinter();
  POINT extent{paper.widthMm * 100, paper.heightMm * 100};
  MmToPixels(CurrentPrinterMetrics(), &extent);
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

LONG CCanvas::MapLength(LONG pixels) {
  if (!PrepareMapping()) return 0;
  return Scale(pixels, mapExtent_.cx, mapViewport_.cx);
}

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
  ResetMapping();
  LoadItems();
}

void CCanvas::LoadItems() {
  FreeItems();
  mode_ = kCanvasNone;
  if (context_ == nullptr) return;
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
    const std::string& picture = i < form.pictures.size() ? form.pictures[i] : std::string();
    items_.push_back(CanvasItem::FromFormItem(item, picture, rect, box));
  }
  if (m_hWnd != 0) Invalidate();
}

bool CCanvas::StoreItems() {
  if (context_ == nullptr) return false;
  // Without the printer's resolution every rectangle would come out as 0: keep the form.
  UseItemsPrinter();
  const PrinterMetrics& metrics = CurrentPrinterMetrics();
  if (metrics.dpiX <= 0 || metrics.dpiY <= 0 || !PrepareMapping()) return false;
  ItemForm stored;
  try {
    // Built whole before the context's items are touched: a failure leaves them as they were.
    stored.items.resize(items_.size());
    stored.pictures.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
      items_[i].ToFormItem(BoxToLayout(items_[i].box), &stored.items[i], &stored.pictures[i]);
    }
  } catch (const std::bad_alloc&) {
    Warn(kMemoryMessage);
    return false;
  }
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

void CCanvas::BeginAddField() {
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

void CCanvas::Warn(const char* text) {
  CWnd* parent = GetParent();
  MessageBoxA(parent != nullptr ? parent->m_hWnd : m_hWnd, text, kWarningCaption, MB_OK | MB_ICONWARNING);
}

void CCanvas::RepaintGrown(const RECT& rect) {
  const RECT grown = Grown(rect, 1);
  ::InvalidateRect(m_hWnd, &grown, TRUE);
}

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
  if (HWND button = ::GetDlgItem(parent->m_hWnd, kHostFineAdjustButton); button != 0) {
    ::EnableWindow(button, items_.empty() ? FALSE : TRUE);
  }
}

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

void CCanvas::SnapItem(int index, int handle) {
  CanvasItem& item = items_[size_t(index)];
  // The grid lies on the paper in 0.01 mm: the box goes there, snaps and comes back.
  RECT layout = BoxToLayout(item.box);
  RECT hundredths{layout.left * 10, layout.top * 10, layout.right * 10, layout.bottom * 10};
  if (handle == kMoveHandle) {
    POINT corner{hundredths.left, hundredths.top};
    SnapToGrid(grid_, &corner);
    OffsetRect(&hundredths, corner.x - hundredths.left, corner.y - hundredths.top);
  } else {
    SnapRectToGrid(grid_, &hundredths, handle);
  }
  RECT box{hundredths.left / 10, hundredths.top / 10, hundredths.right / 10, hundredths.bottom / 10};
  LayoutToDevice(&box);
  RECT origin = GetPaperBox();
  MapRect(1, &origin);
  OffsetRect(&box, origin.left, origin.top);
  RECT rect = box;
  MapRect(0, &rect);
  item.SetRectAndBox(rect, box);
}

bool CCanvas::FixToSize(int widthHundredths, int heightHundredths, int anchor, RECT* box) {
  RECT paper = GetPaperBox();
  if (paper.right - paper.left == 0 && paper.bottom - paper.top == 0) {
    Warn(kPostcodeSizeMessage);
    return false;
  }
  RECT size{0, 0, widthHundredths / 10, heightHundredths / 10};
  LayoutToDevice(&size);
  if (box->right - box->left != size.right) {
    if (anchor == 1 || anchor == 2 || anchor == 5) box->right = box->left + size.right;
    else box->left = box->right - size.right;
  }
  if (box->bottom - box->top != size.bottom) {
    if (anchor == 2 || anchor == 3 || anchor == 6) box->bottom = box->top + size.bottom;
    else box->top = box->bottom - size.bottom;
  }
  return true;
}

bool CCanvas::FixPostcodeSize(int kind, bool vertical, int anchor, RECT* rect) {
  const bool recipient = kind >= 0 && kind <= 2, sender = kind >= 7 && kind <= 9;
  if (!recipient && !sender) return true;
  const int category = CategoryIndex();
  const bool replyCard = IsReplyCard(category, PaperIndex());
  int width = 3000, height = 600;
  if (recipient) {
    if (!replyCard && category != kLabelSheets && category != kCourierSlips) {
      width = vertical ? 1000 : 4770;
      height = vertical ? 4770 : 1000;
    }
  } else if (replyCard) {
    width = 4770;
    height = 1000;
  } else if (vertical) {
    width = 600;
    height = 3000;
  }
  return FixToSize(width, height, anchor, rect);
}

bool CCanvas::FixBarcodeSize(int kind, bool vertical, int anchor, RECT* rect) {
  if (!IsBarcodeKind(kind)) return true;
  return FixToSize(vertical ? 1000 : 8000, vertical ? 8000 : 1000, anchor, rect);
}

bool CCanvas::AllowsVerticalPostcode() const {
  if (!formPage_ || context_ == nullptr) return false;
  const int category = CategoryIndex();
  if (category != kPostcards && category != kEnvelopes) return false;
  PaperRecord paper{};
  if (GetPaperInfo(category, PaperIndex(), &paper) != 0) return false;
  if (category == kPostcards) return paper.width > 250;
  return paper.width > paper.height;
}

void CCanvas::AddField(RECT band) {
  mode_ = kCanvasNone;
  if (!StrictlyInside(band, clientBox_) || !LargerThanGesture(band) || dialogs_ == nullptr) return;
  int kind = 0;
  int vertical = AllowsVerticalPostcode() ? 1 : 0;
  if (!dialogs_->EditItemKind(GetParent(), &kind, &vertical, AllowsVerticalPostcode())) return;
  int anchor = 0;
  if (pressPoint_.x == band.left && pressPoint_.y == band.top) anchor = 2;
  else if (pressPoint_.x == band.left && pressPoint_.y == band.bottom) anchor = 1;
  else if (pressPoint_.x == band.right && pressPoint_.y == band.top) anchor = 3;
  RECT box = band;
  MapRect(1, &box);
  if (!FixPostcodeSize(kind, vertical != 0, anchor, &box)) return;
  RECT rect = box;
  MapRect(0, &rect);
  if (formPage_ && !StrictlyInside(rect, clientBox_)) {
    Warn(kOutsideMessage);
    return;
  }
  if (!FixBarcodeSize(kind, vertical != 0, anchor, &box)) return;
  rect = box;
  MapRect(0, &rect);
  const int category = CategoryIndex(), paper = PaperIndex();
  if (!formPage_ && kind <= 2) {
    items_.push_back(CanvasItem::NewCellItem(kind, vertical != 0, rect, box));
  } else if (IsReplyCard(category, paper)) {
    items_.push_back(CanvasItem::NewReplyCardItem(kind, vertical != 0, rect, box, false));
  } else {
    items_.push_back(CanvasItem::NewItem(category, paper, kind, vertical != 0, nullptr, rect, box));
  }
  RepaintGrown(rect);
  mode_ = kCanvasOne;
}

void CCanvas::AddText(RECT band) {
  mode_ = kCanvasNone;
  if (!StrictlyInside(band, clientBox_) || !LargerThanGesture(band) || dialogs_ == nullptr) return;
  char text[256] = {};
  int vertical = 1;
  if (!dialogs_->EditItemText(GetParent(), text, &vertical)) return;
  text[sizeof text - 1] = '\0';
  RECT box = band;
  MapRect(1, &box);
  items_.push_back(CanvasItem::NewItem(CategoryIndex(), PaperIndex(), kFreeTextItem, vertical != 0, text, band, box));
  RepaintGrown(band);
  mode_ = kCanvasOne;
}

void CCanvas::OnLButtonDblClk(UINT, POINT point) {
  if (readOnly_) return;
  ReleaseCapture();
  int index = -1;
  for (int i = int(items_.size()) - 1; i >= 0; --i) {
    const CanvasItem& item = items_[size_t(i)];
    if (item.selected && PtInRect(&item.tracker.m_rect, point)) {
      index = i;
      break;
    }
  }
  if (index < 0 || dialogs_ == nullptr) return;
  CanvasItem& item = items_[size_t(index)];
  if (item.kind == kFreeTextItem) {
    char text[256];
    std::memcpy(text, item.text, sizeof text);
    text[sizeof text - 1] = '\0';
    int vertical = item.vertical;
    if (!dialogs_->EditItemText(GetParent(), text, &vertical)) return;
    text[sizeof text - 1] = '\0';
    if (std::memcmp(text, item.text, sizeof text) == 0 && vertical == item.vertical) return;
    std::memcpy(item.text, text, sizeof text);
    item.vertical = vertical;
    RepaintGrown(item.tracker.m_rect);
    return;
  }
  if (!IsFieldKind(item.kind)) return;
  int kind = item.kind, vertical = item.vertical;
  if (!dialogs_->EditItemKind(GetParent(), &kind, &vertical, AllowsVerticalPostcode())) return;
  if (kind == item.kind && vertical == item.vertical) return;
  RECT box = item.box;
  const int anchor = 2;  // the top-left corner stays
  if (!FixPostcodeSize(kind, vertical != 0, anchor, &box)) return;
  RECT rect = box;
  MapRect(0, &rect);
  if (formPage_ && !StrictlyInside(rect, clientBox_)) {
    Warn(kOutsideMessage);
    return;
  }
  if (!FixBarcodeSize(kind, vertical != 0, anchor, &box)) return;
  rect = box;
  MapRect(0, &rect);
  const bool barcodeTurned = IsBarcodeKind(kind) && vertical != item.vertical;
  RepaintGrown(item.tracker.m_rect);
  item.kind = kind;
  item.vertical = vertical;
  item.SetRectAndBox(rect, box);
  item.font.pointSize = int16_t(DefaultKindSize(CategoryIndex(), PaperIndex(), kind));
  if (barcodeTurned) Invalidate();
  else RepaintGrown(rect);
}

void CCanvas::EditFont() {
  int model = -1;
  for (int i = int(items_.size()) - 1; i >= 0 && model < 0; --i) {
    if (items_[size_t(i)].selected) model = i;
  }
  if (model < 0) return;
  const CanvasItem& from = items_[size_t(model)];
  LOGFONTA font{};
  std::memcpy(font.lfFaceName, from.font.faceName, sizeof from.font.faceName);
  font.lfFaceName[sizeof from.font.faceName - 1] = '\0';
  font.lfHeight = -ScreenFontHeight(from.font.pointSize);
  font.lfWeight = from.font.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = from.font.italic;
  font.lfCharSet = SHIFTJIS_CHARSET;
  CHOOSEFONTA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = GetParent() != nullptr ? GetParent()->m_hWnd : m_hWnd;
  choose.lpLogFont = &font;
  choose.Flags = CF_BOTH | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  choose.rgbColors = from.font.colour;
  if (!ChooseFontA(&choose)) return;
  for (CanvasItem& item : items_) {
    if (!item.selected || !TakesFont(item.kind)) continue;
    CopyIntoField(item.font.faceName, sizeof item.font.faceName, font.lfFaceName);
    item.font.bold = font.lfWeight >= FW_BOLD ? 1 : 0;
    item.font.italic = font.lfItalic ? 1 : 0;
    item.font.colour = choose.rgbColors;
    if (item.kind == kFreeTextItem && choose.iPointSize > 0) item.font.pointSize = int16_t(choose.iPointSize / 10);
    RepaintGrown(item.tracker.m_rect);
  }
}

void CCanvas::DeleteSelection() {
  for (int i = int(items_.size()) - 1; i >= 0; --i) {
    if (!items_[size_t(i)].selected) continue;
    RECT whole{};
    items_[size_t(i)].tracker.GetTrueRect(&whole);
    RepaintGrown(whole);
    items_.erase(items_.begin() + i);
  }
  NotifySelection(false);
}

void CCanvas::PasteIllustration(const RECT& rect) {
  RECT mapped = rect;
  MapRect(1, &mapped);
  RECT size{0, 0, kIllustrationSide, kIllustrationSide};
  LayoutToDevice(&size);
  const RECT box{mapped.left, mapped.top, mapped.left + size.right, mapped.top + size.bottom};
  RECT band = box;
  MapRect(0, &band);
  PickIllustration(band, &box);
  DeselectAllForGesture();
  // The last pixel inside the new frame: its edge itself belongs to no item.
  const POINT corner{band.right - 1, band.bottom - 1};
  const int index = HitTest(corner);
  if (index >= 0) SelectItem(index, true);
  mode_ = index >= 0 ? kCanvasOne : kCanvasNone;
  NotifySelection(true);
}

void CCanvas::PickIllustration(const RECT& band, const RECT* givenBox) {
  if (!StrictlyInside(band, clientBox_) || !LargerThanGesture(band)) return;
  mode_ = kCanvasNone;
  CWnd* top = GetTopLevelParent();
  PickedIllustration picked;
  if (!PickIllustrationFile(top != nullptr ? top->m_hWnd : m_hWnd, &picked)) return;
  RECT box = band;
  if (givenBox != nullptr) box = *givenBox;
  else MapRect(1, &box);
  const bool metafile = picked.metafile;
  CanvasItem item = CanvasItem::NewIllustration(std::move(picked.picture), true, band, box);
  if (metafile) {
    items_.push_back(std::move(item));
  } else {
    // A bitmap goes under every text, just above the illustrations at the bottom.
    auto at = std::find_if(items_.begin(), items_.end(), [](const CanvasItem& i) { return i.kind != kIllustrationItem; });
    items_.insert(at, std::move(item));
  }
  RepaintGrown(band);
  mode_ = kCanvasOne;
}

void CCanvas::UpdateFontButton() {
  int state = kFontNone;
  for (int i = int(items_.size()) - 1; i >= 0; --i) {
    const CanvasItem& item = items_[size_t(i)];
    if (!item.selected) continue;
    if (item.kind == kFreeTextItem) {
      state = kFontText;
      break;
    }
    if (item.kind == kIllustrationItem) {
      if (state == kFontNone) state = kFontIllustrations;
    } else if (TakesFont(item.kind)) {
      state = kFontField;
    }
  }
  fontState_ = state;
  if (CWnd* parent = GetParent(); parent != nullptr) {
    if (HWND button = ::GetDlgItem(parent->m_hWnd, kHostFontButton); button != 0) {
      ::EnableWindow(button, state == kFontText || state == kFontField ? TRUE : FALSE);
    }
  }
}

void CCanvas::OnPaint() {
  PAINTSTRUCT paint{};
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  const Paper paper = PaperSize();
  RECT window = clientBox_;
  if (formPage_) {
    RECT fitted{};
    if (context_ != nullptr && DrawPaperTemplate(dc, window, CategoryIndex(), PaperIndex(), &fitted)) {
      paperBox_ = fitted;
    } else {
      FillRect(dc, &window, HBRUSH(GetStockObject(WHITE_BRUSH)));
      paperBox_ = GetPaperBox();
    }
    // The printer's printable area, in the picture's pixels.
    printableBox_ = {0, 0, 0, 0};
    if (paper.found && paper.widthMm > 0 && paper.heightMm > 0) {
      UseItemsPrinter();
      const PrinterMetrics& metrics = CurrentPrinterMetrics();
      RECT area = metrics.printArea;
      RectPixelsToMm(metrics, &area);
      const double boxWidth = paperBox_.right - paperBox_.left, boxHeight = paperBox_.bottom - paperBox_.top;
      auto x = [&](LONG v) { return LONG(std::lround(v * boxWidth / paper.widthMm * 0.01)) + paperBox_.left; };
      auto y = [&](LONG v) { return LONG(std::lround(v * boxHeight / paper.heightMm * 0.01)) + paperBox_.top; };
      printableBox_ = {x(area.left), y(area.top), std::min(x(area.right), paperBox_.right),
                       std::min(y(area.bottom), paperBox_.bottom)};
      HPEN pen = CreatePen(PS_DOT, 1, RGB(255, 0, 0));
      HGDIOBJ oldPen = SelectObject(dc, pen);
      HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      const int oldMode = SetBkMode(dc, TRANSPARENT);
      Rectangle(dc, printableBox_.left, printableBox_.top, printableBox_.right, printableBox_.bottom);
      SetBkMode(dc, oldMode);
      SelectObject(dc, oldBrush);
      SelectObject(dc, oldPen);
      DeleteObject(pen);
    }
  } else {
    HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(dc, &window, brush);
    DeleteObject(brush);
    RECT cell = paperBox_;
    GetCellPaperRect(&cell);
    Rectangle(dc, cell.left, cell.top, cell.right, cell.bottom);
    paperBox_ = cell;
  }

  const SIZE paperPixels{(kScreenDpi * paper.widthMm * 1000 / kHundredthsMmPerInch + 5) / 10,
                         (kScreenDpi * paper.heightMm * 1000 / kHundredthsMmPerInch + 5) / 10};
  const SIZE picturePixels{paperBox_.right - paperBox_.left, paperBox_.bottom - paperBox_.top};
  for (const CanvasItem& item : items_) {
    if (item.kind != kIllustrationItem) continue;
    item.DrawPicture(dc);
    item.DrawTracker(dc);
  }
  for (const CanvasItem& item : items_) {
    if (item.kind == kIllustrationItem) continue;
    if (picturePixels.cx > 0 && paperPixels.cx > 0) item.Draw(dc, paperPixels, picturePixels, CategoryIndex());
    item.DrawTracker(dc);
  }
  ::EndPaint(m_hWnd, &paint);
  if (!readOnly_) UpdateFontButton();
}

LRESULT CCanvas::OnLayoutPalette() {
  const CanvasItem* chosen = nullptr;
  for (const CanvasItem& item : items_) {
    if (item.kind == kIllustrationItem && item.selected) {
      chosen = &item;
      break;
    }
  }
  if (chosen == nullptr) {
    for (const CanvasItem& item : items_) {
      if (item.kind == kIllustrationItem) chosen = &item;
    }
  }
  if (chosen == nullptr || chosen->picture.empty() || IsPlaceableMetafile(chosen->picture)) return 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, chosen->picture.size());
  if (void* bytes = block != 0 ? GlobalLock(block) : nullptr; bytes != nullptr) {
    std::memcpy(bytes, chosen->picture.data(), chosen->picture.size());
    GlobalUnlock(block);
    CPalette palette;
    if (CreateDIBPalette(block, &palette)) {
      HDC dc = ::GetDC(m_hWnd);
      HPALETTE previous = SelectPalette(dc, HPALETTE(palette.GetSafeHandle()), FALSE);
      const UINT changed = RealizePalette(dc);
      SelectPalette(dc, previous, TRUE);
      ::ReleaseDC(m_hWnd, dc);
      if (changed != 0) Invalidate();
    }
  }
  if (block != 0) GlobalFree(block);
  return 1;
}

LRESULT CCanvas::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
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
