#include "addressprint/columns/tbl_view.h"

#include <algorithm>
#include <new>
#include <string>

#include "addressprint/canvas/editor_message_owner.h"
#include "addressprint/columns/tbl_view_shared.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printer/printer_context.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/device_context.h"
#include "platform/ui/device_mode.h"
#include "platform/ui/gdi.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_paint.h"
#include "util/records/field_text.h"

using namespace tblview;

CTblView::~CTblView() {
  if (m_hWnd != 0) DestroyWindow();
}

BOOL CTblView::Create(CWnd* parent, UINT id, const RECT& rect) {
  if (!CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, parent, id)) return FALSE;
  ::GetClientRect(m_hWnd, &windowRect_);
  columns_.clear();
  selected_ = boundary_ = -1;
  pageRect_ = {0, 0, 0, 0};
  magnified_ = false;
  return TRUE;
}

void CTblView::AttachForm(FormContext* form) {
  form_ = form;
  const ListPageSize page = Page();
  paperKnown_ = page.known;
  paperWidthMm_ = page.known ? page.widthMm : kDefaultPaperWidthMm;
  paperHeightMm_ = page.known ? page.heightMm : kDefaultPaperHeightMm;
  columns_ = form != nullptr ? form->list.columns : std::vector<CTblColumn>();
  if (paperKnown_ && form != nullptr) FitColumnWidths(ListTableWidth(paperWidthMm_, form->list.header), &columns_);
  selected_ = -1;
  dragMode_ = kTblDragNone;
  printAreaMm_ = ReadPrintArea();
  if (m_hWnd != 0) Repaint();
}

bool CTblView::StoreColumns() {
  if (form_ == nullptr) return false;
  try {
    std::vector<CTblColumn> stored = columns_;
    if (paperKnown_) FitColumnWidths(ListTableWidth(paperWidthMm_, form_->list.header), &stored);
    form_->list.columns = std::move(stored);
  } catch (const std::bad_alloc&) {
    Warn(kEditorMemoryMessage);
    return false;
  }
  form_->list.header.count = int32_t(form_->list.columns.size());
  return true;
}

RECT CTblView::ReadPrintArea() const {
  // The organiser sheets print their pages side by side: the sheet's margins say nothing
  // about one page.
  if (form_ == nullptr || !paperKnown_ || form_->paper == 12 || form_->paper == 13) return {0, 0, 0, 0};
  // Read once, on a context of the editor's own for the form's paper (which need not be the
  // one chosen for printing), so the library's metrics stay as they are.
  const int orientation = GetPaperOrientation(form_->category, form_->paper);
  DEVMODEA settings{};
  std::string device;
  if (!PrinterSettingsCopy(nullptr, orientation, &settings, &device)) return {0, 0, 0, 0};
  ApplyPaperToDevMode(form_->category, form_->paper, paperWidthMm_, paperHeightMm_, &settings);
  if (orientation == DMORIENT_PORTRAIT || orientation == DMORIENT_LANDSCAPE) settings.dmOrientation = short(orientation);
  HDC dc = CreateDCA(kPrinterDriverName, device.c_str(), nullptr, &settings);
  if (dc == 0) return {0, 0, 0, 0};
  const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  const RECT area = PrintableArea(dpiX, dpiY, GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY),
                                  GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE),
                                  GetDeviceCaps(dc, PHYSICALWIDTH), GetDeviceCaps(dc, PHYSICALHEIGHT));
  DeleteDC(dc);
  if (dpiX <= 0 || dpiY <= 0) return {0, 0, 0, 0};
  return {PixelsToHundredthsMm(area.left, dpiX), PixelsToHundredthsMm(area.top, dpiY),
          PixelsToHundredthsMm(area.right, dpiX), PixelsToHundredthsMm(area.bottom, dpiY)};
}

ListPageSize CTblView::Page() const {
  if (form_ == nullptr) return {};
  return ListFormPageSize(form_->paper);
}

RECT CTblView::GetPreviewRect() const {
  const int w = windowRect_.right - windowRect_.left, h = windowRect_.bottom - windowRect_.top;
  const long long aw = std::max(w - kWindowInset, 0), ah = std::max(h - kWindowInset, 0);
  const long long pw = paperWidthMm_ > 0 ? paperWidthMm_ : kDefaultPaperWidthMm;
  const long long ph = paperHeightMm_ > 0 ? paperHeightMm_ : kDefaultPaperHeightMm;
  long long width = aw, height = ah;
  if (ph * aw >= ah * pw) width = ah * pw / ph;
  else height = ph * aw / pw;
  const LONG left = windowRect_.left + LONG((w - width) / 2), top = windowRect_.top + LONG((h - height) / 2);
  return {left, top, left + LONG(width), top + LONG(height)};
}

int CTblView::AcrossPixels(long long tenths) const {
  const RECT p = GetPreviewRect();
  return Rounded(double(tenths) * (p.right - p.left) / (paperWidthMm_ * 10.0));
}

int CTblView::DownPixels(long long tenths) const {
  const RECT p = GetPreviewRect();
  return Rounded(double(tenths) * (p.bottom - p.top) / (paperHeightMm_ * 10.0));
}

int CTblView::AcrossTenths(int pixels) const {
  const RECT p = GetPreviewRect();
  return p.right > p.left ? Rounded(double(pixels) * paperWidthMm_ * 10.0 / (p.right - p.left)) : 0;
}

int CTblView::DownTenths(int pixels) const {
  const RECT p = GetPreviewRect();
  return p.bottom > p.top ? Rounded(double(pixels) * paperHeightMm_ * 10.0 / (p.bottom - p.top)) : 0;
}

int CTblView::FontPixels(const FormFontBlock& font) const {
  // Texts show at their real size on the scaled page: the paper's width in screen pixels
  // maps onto the page's width.
  const RECT p = GetPreviewRect();
  const double paperScreen = (kScreenDpi * paperWidthMm_ * 1000 / kHundredthsMmPerInch + 5) / 10;
  if (paperScreen <= 0) return 0;
  return Rounded(font.pointSize * double(kScreenDpi) / 72.0 * (p.right - p.left) / paperScreen);
}

bool CTblView::ShowsTitleBand() const {
  return form_ != nullptr && (form_->list.header.title[0] != '\0' || form_->list.header.pageSuffix[0] != '\0');
}

CTblView::Table CTblView::Layout() const {
  Table table;
  if (form_ == nullptr) return table;
  const RECT p = GetPreviewRect();
  const ListFormHeader& h = form_->list.header;
  table.left = p.left + AcrossPixels(h.left * 10LL);
  table.top = p.top + DownPixels((h.top + 10LL) * 10) + (ShowsTitleBand() ? FontPixels(h.titleFont) : 0);
  table.right = p.right - AcrossPixels(h.right * 10LL) - 1;
  table.row = std::max(DownPixels(h.rowHeight), 1);
  const int space = std::max(int(p.bottom) - DownPixels(h.bottom * 10LL) - table.top, 0);
  table.bottom = std::min(table.top + space / table.row * table.row, int(p.bottom) - 1);
  return table;
}

int CTblView::ColumnLeft(int index) const {
  const Table table = Layout();
  long long before = 0;
  for (int i = 0; i < index && size_t(i) < columns_.size(); ++i) before += columns_[size_t(i)].width;
  // A table wider than its page still ends at the right margin.
  return std::min(table.left + AcrossPixels(before), table.right);
}

int CTblView::ColumnRight(int index) const {
  return size_t(index) + 1 >= columns_.size() ? Layout().right : ColumnLeft(index + 1);
}

RECT CTblView::ColumnRect(int index) const {
  const Table table = Layout();
  return {ColumnLeft(index), table.top, ColumnRight(index), table.bottom};
}

int CTblView::BoundaryX(int index) const { return ColumnLeft(index); }

int CTblView::HeadingLineY() const {
  const Table table = Layout();
  return table.top + table.row + 1;
}

int CTblView::ColumnAt(POINT point) const {
  const Table table = Layout();
  if (point.y < table.top || point.y > table.bottom) return -1;
  for (int i = 0; size_t(i) < columns_.size(); ++i) {
    if (point.x >= ColumnLeft(i) && point.x < ColumnRight(i)) return i;
  }
  return -1;
}

POINT CTblView::ToWindow(POINT point) const {
  if (!magnified_) return point;
  const RECT p = GetPreviewRect();
  if (p.right <= p.left) return point;
  const double zoom = double(windowRect_.right - windowRect_.left) / (p.right - p.left);
  return {Rounded((point.x - p.left) * zoom), Rounded((point.y - p.top) * zoom)};
}

POINT CTblView::FromWindow(POINT point) const {
  if (!magnified_) return point;
  const RECT p = GetPreviewRect();
  if (windowRect_.right <= windowRect_.left) return point;
  const double zoom = double(windowRect_.right - windowRect_.left) / (p.right - p.left);
  return {p.left + Rounded(point.x / zoom), p.top + Rounded(point.y / zoom)};
}

RECT CTblView::ToWindow(const RECT& rect) const {
  const POINT a = ToWindow(POINT{rect.left, rect.top}), b = ToWindow(POINT{rect.right, rect.bottom});
  return {a.x, a.y, b.x, b.y};
}

void CTblView::InsertColumn(int fieldId, int lineBreak, const char* heading) {
  if (form_ == nullptr) return;
  if (selected_ == kSelectedTitle || selected_ == kSelectedPage) {
    Warn(kAddWhileTitle);
    return;
  }
  CTblColumn column{};
  column.field = fieldId;
  column.wrap = lineBreak;
  StoreField(column.caption, heading != nullptr ? std::string(heading, strnlen(heading, sizeof column.caption))
                                                : std::string());
  if (!columns_.empty()) {
    const int k = selected_ >= 0 ? selected_ : int(columns_.size()) - 1;
    if (2 * CharWidth(form_->list.header.detailFont) >= ColumnRight(k) - ColumnLeft(k)) {
      Warn(kTooNarrowToSplit);
      return;
    }
    CTblColumn& split = columns_[size_t(k)];
    column.width = split.width / 2;
    split.width -= column.width;
    columns_.insert(columns_.begin() + k + 1, column);
    selected_ = k + 1;
  } else {
    column.width = std::max(ListTableWidth(paperWidthMm_, form_->list.header), 1);
    columns_.push_back(column);
    selected_ = 0;
  }
  Repaint();
}

void CTblView::DeleteSelected() {
  if (form_ == nullptr) return;
  if (selected_ == -1) {
    Warn(kNothingToDelete);
    return;
  }
  if (MessageBoxA(EditorMessageOwner(*this), kDeleteQuestion, kDeleteCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    Repaint();
    return;
  }
  if (selected_ == kSelectedTitle) {
    StoreField(form_->list.header.title, std::string());
  } else if (selected_ == kSelectedPage) {
    StoreField(form_->list.header.pageSuffix, std::string());
  } else if (size_t(selected_) < columns_.size()) {
    const size_t gone = size_t(selected_);
    if (columns_.size() > 1) {
      CTblColumn& heir = gone + 1 < columns_.size() ? columns_[gone + 1] : columns_[gone - 1];
      heir.width += columns_[gone].width;
    }
    columns_.erase(columns_.begin() + long(gone));
  }
  selected_ = -1;
  dragMode_ = kTblDragNone;
  Repaint();
}

BOOL CTblView::HasField(int fieldId) const {
  if (form_ == nullptr) return FALSE;
  if (fieldId == kSelectedTitle) return form_->list.header.title[0] != '\0';
  if (fieldId == kSelectedPage) return form_->list.header.pageSuffix[0] != '\0';
  return std::any_of(columns_.begin(), columns_.end(), [&](const CTblColumn& c) { return c.field == fieldId; });
}

int CTblView::RemainingWidth(int leftMm, int rightMm) const {
  const RECT p = GetPreviewRect();
  long long others = 0;
  for (size_t i = 0; i + 1 < columns_.size(); ++i) others += columns_[i].width;
  return int(p.right - p.left) - AcrossPixels(rightMm * 10LL) - AcrossPixels(leftMm * 10LL) - AcrossPixels(others);
}

int CTblView::RemainingHeight(int topMm, int bottomMm, const FormFontBlock& titleFont) const {
  const RECT p = GetPreviewRect();
  const int band = ShowsTitleBand() ? FontPixels(titleFont) : 0;
  return int(p.bottom - p.top) - (band + DownPixels(100) + DownPixels(bottomMm * 10LL) + DownPixels(topMm * 10LL));
}

int CTblView::CharWidth(const FormFontBlock& font) const { return FontPixels(font); }

BOOL CTblView::CheckDetailFont(const FormFontBlock& font) const {
  const int width = CharWidth(font);
  for (int i = 0; size_t(i) + 1 < columns_.size(); ++i) {
    if (ColumnRight(i) - ColumnLeft(i) < width) {
      Warn(kDetailFontTooWide);
      return TRUE;
    }
  }
  return FALSE;
}

void CTblView::ToggleMagnified() {
  magnified_ = !magnified_;
  if (CWnd* parent = GetParent(); parent != nullptr) {
    ::SetDlgItemTextA(parent->m_hWnd, kPageMagnifyButton, magnified_ ? "縮小(&W)" : "拡大(&W)");
  }
  if (m_hWnd != 0) Invalidate();
}

void CTblView::ResetMagnified() { magnified_ = false; }

void CTblView::Redraw() {
  if (m_hWnd == 0) return;
  if (magnified_) {
    Invalidate();
  } else {
    const RECT p = GetPreviewRect();
    ::InvalidateRect(m_hWnd, &p, TRUE);
  }
  ::UpdateWindow(m_hWnd);
}

void CTblView::Repaint() {
  if (m_hWnd == 0) return;
  Invalidate();
  ::UpdateWindow(m_hWnd);
}

void CTblView::Warn(const char* text) const { WarnOverEditor(*this, text); }

LRESULT CTblView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(point);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(UINT(wParam), point);
      return 0;
    case WM_LBUTTONUP:
      OnLButtonUp(point);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnLButtonDblClk();
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
