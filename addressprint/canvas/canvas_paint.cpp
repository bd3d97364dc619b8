// Painting the canvas: the paper with its template and printable area, the items in two
// passes, and the host's font button.
#include "addressprint/canvas/canvas.h"

#include <cmath>
#include <cstring>

#include "addressprint/canvas/canvas_shared.h"
#include "addressprint/templates/paper_template.h"
#include "platform/base/global_memory.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_palette.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window_attributes.h"
#include "util/dib/dib_helpers.h"
#include "util/picture/placeable_header.h"

using namespace canvas;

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
    if (paper.found && paper.widthMm > 0 && paper.heightMm > 0 && PrepareMapping()) {
      const RECT& area = printAreaMm_;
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
