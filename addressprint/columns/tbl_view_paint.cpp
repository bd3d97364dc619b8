// Painting the column-table editor: the page, the printable area, the table, the title, the
// page text, the headings, the selection and the shape being dragged.
#include <algorithm>
#include <cstring>

#include "addressprint/columns/tbl_view.h"
#include "addressprint/columns/tbl_view_shared.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_paint.h"

using namespace tblview;

namespace {

// Rectangles that do not overlap give all zeros. Ones that merely touch give a zero width or
// height, which IsRectEmpty reports as empty as well.
RECT Intersected(const RECT& a, const RECT& b) {
  RECT out{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (out.right < out.left || out.bottom < out.top) out = {0, 0, 0, 0};
  return out;
}

// The null brush leaves what is already painted inside the frame, and the transparent mode keeps
// the gaps between the dots from being filled with the background colour. The old pen goes back
// before the delete, because GDI objects must not be deleted while selected.
void FrameDotted(HDC dc, const RECT& rect, COLORREF colour) {
  HPEN pen = CreatePen(PS_DOT, 1, colour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

// LineTo leaves out the end point, so callers that need the last pixel must pass one further.
void Line(HDC dc, POINT from, POINT to) {
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

}  // namespace

// The negative height asks GDI for an em height rather than a cell height, and the minimum of 1
// avoids 0, which would mean a default size. The face name may fill its field without a
// terminator, hence the extra byte. The caller deletes the font.
HFONT CTblView::MakeFont(const FormFontBlock& font, int pixels) const {
  char face[sizeof font.faceName + 1] = {};
  std::memcpy(face, font.faceName, strnlen(font.faceName, sizeof font.faceName));
  return CreateFontA(-std::max(pixels, 1), 0, 0, 0, font.bold != 0 ? FW_BOLD : FW_NORMAL, font.italic != 0, FALSE, FALSE,
                     SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

void CTblView::OnPaint() {
  PAINTSTRUCT paint{};
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  FillRect(dc, &windowRect_, window);
  DeleteObject(window);
  const RECT paper = GetPreviewRect();
  const RECT shown = ToWindow(paper);
  Rectangle(dc, shown.left, shown.top, shown.right, shown.bottom);
  PaintPrintArea(dc, paper);
  // Cleared on each paint, then set again by PaintTitle and PaintPageText if there is text. The
  // mouse code and PaintSelection read these frames, so an emptied text must not leave an old one
  // behind.
  titleRect_ = pageRect_ = {0, 0, 0, 0};
  if (form_ != nullptr) {
    const Table table = Layout();
    if (!columns_.empty()) PaintTable(dc, table);
    PaintTitle(dc, paper);
    PaintPageText(dc, paper, table);
    PaintHeadings(dc, table);
    // The selection inverts what is on the screen, so it has to follow the table and texts; the
    // drag shape is drawn over everything.
    PaintSelection(dc, table);
    PaintDrag(dc);
  }
  ::EndPaint(m_hWnd, &paint);
  UpdateParentButtons();
}

void CTblView::PaintPrintArea(HDC dc, const RECT& paper) const {
  // Besides skipping an empty area, this keeps the divisions below from having a zero paper size.
  if (IsRectEmpty(&printAreaMm_) || paperWidthMm_ <= 0 || paperHeightMm_ <= 0) return;
  // Pixels for each 0.01 mm. A 100 mm paper drawn 400 pixels wide gives 0.04, so an area starting
  // at 500 (5 mm) begins 20 pixels in from the paper's edge.
  const double across = double(paper.right - paper.left) / paperWidthMm_ / 100.0;
  const double down = double(paper.bottom - paper.top) / paperHeightMm_ / 100.0;
  const RECT area{paper.left + Rounded(printAreaMm_.left * across), paper.top + Rounded(printAreaMm_.top * down),
                  std::min(paper.left + Rounded(printAreaMm_.right * across), int(paper.right)),
                  std::min(paper.top + Rounded(printAreaMm_.bottom * down), int(paper.bottom))};
  FrameDotted(dc, ToWindow(area), RGB(255, 0, 0));
}

void CTblView::PaintTable(HDC dc, const Table& table) const {
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // Only the end points are scaled; the pen remains one pixel wide when the page is magnified.
  auto line = [&](int x1, int y1, int x2, int y2) { Line(dc, ToWindow(POINT{x1, y1}), ToWindow(POINT{x2, y2})); };
  for (int i = 0; size_t(i) < columns_.size(); ++i) line(ColumnLeft(i), table.top, ColumnLeft(i), table.bottom);
  // One pixel further down, since LineTo omits its end and the bottom line stops short of the
  // right edge; otherwise the corner pixel would be missing.
  line(table.right, table.top, table.right, table.bottom + 1);
  line(table.left, table.top, table.right, table.top);
  // The row height lies between the two lines: with the top at 100 and a row of 20 the line is at
  // 121, and PaintHeadings fills 101 up to it.
  const int heading = table.top + table.row + 1;
  line(table.left, heading, table.right, heading);
  line(table.left, table.bottom, table.right, table.bottom);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

void CTblView::PaintTitle(HDC dc, const RECT& paper) {
  const ListFormHeader& h = form_->list.header;
  const std::string title(h.title, strnlen(h.title, sizeof h.title));
  if (title.empty()) return;
  // Measured at the unmagnified size even when the view is magnified, so titleRect_ is always in
  // the coordinates the mouse code compares with.
  HFONT measure = MakeFont(h.titleFont, FontPixels(h.titleFont));
  HGDIOBJ old = SelectObject(dc, measure);
  SIZE size{};
  GetTextExtentPoint32A(dc, title.c_str(), int(title.size()), &size);
  SelectObject(dc, old);
  DeleteObject(measure);
  const int left = paper.left + AcrossPixels(h.left * 10LL), right = paper.right - AcrossPixels(h.right * 10LL);
  // The title starts 5 mm below the top margin: a margin of 20 mm gives 250 tenths.
  const int top = paper.top + DownPixels((h.top + 5LL) * 10);
  // Centred between the margins, not on the paper. With margins at 40 and 440 a title 100 wide
  // starts at 190; one 460 wide starts at 10 and passes both margins evenly.
  const int x = (left + right - size.cx) / 2;
  const RECT text = Intersected({x, top, x + size.cx, top + size.cy}, paper);
  titleRect_ = Intersected({text.left - 3, text.top - 2, text.right + 2, text.bottom + 2}, paper);

  const RECT shown = ToWindow(text);
  // The uncut rectangle is used for drawing and the cut one for clipping. Centring in the cut one
  // would shift a title that runs off the paper.
  const RECT full = ToWindow(RECT{x, top, x + size.cx, top + size.cy});
  // The font size as the window shows it: converting two points and subtracting cancels any offset
  // and leaves only the scale.
  const int pixels = ToWindow(POINT{paper.left + FontPixels(h.titleFont), 0}).x - ToWindow(POINT{paper.left, 0}).x;
  HFONT font = MakeFont(h.titleFont, pixels);
  old = SelectObject(dc, font);
  const COLORREF oldColour = SetTextColor(dc, h.titleFont.colour);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  // Saved so that RestoreDC can lift the clip; otherwise the frame and everything painted later
  // would be cut to the title.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, shown.left, shown.top, shown.right, shown.bottom);
  RECT draw = full;
  DrawTextA(dc, title.c_str(), int(title.size()), &draw, DT_CENTER | DT_SINGLELINE | DT_NOCLIP);
  RestoreDC(dc, saved);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  SelectObject(dc, old);
  DeleteObject(font);
  FrameDotted(dc, ToWindow(titleRect_), GetSysColor(COLOR_WINDOWTEXT));
}

void CTblView::PaintPageText(HDC dc, const RECT& paper, const Table& table) {
  const ListFormHeader& h = form_->list.header;
  const std::string page(h.pageSuffix, strnlen(h.pageSuffix, sizeof h.pageSuffix));
  if (page.empty()) return;
  // The page text has a fixed face and size, not one of the form's fonts. Zeroing the block leaves
  // bold and italic off, and the copy includes the name's terminator.
  FormFontBlock block{};
  std::memcpy(block.faceName, kPageTextFace, sizeof kPageTextFace);
  block.pointSize = kPageTextPoints;
  HFONT measure = MakeFont(block, FontPixels(block));
  HGDIOBJ old = SelectObject(dc, measure);
  SIZE size{};
  GetTextExtentPoint32A(dc, page.c_str(), int(page.size()), &size);
  SelectObject(dc, old);
  DeleteObject(measure);
  // The text hangs from its lower right corner, 5 mm inside the right margin and 5 mm above the
  // table. Longer text therefore grows to the left; with a margin of 10 mm the right edge is 150
  // tenths from the paper's edge.
  const int right = paper.right - AcrossPixels((h.right + 5LL) * 10);
  const int bottom = table.top - DownPixels(50);
  const RECT text{right - size.cx, bottom - size.cy, right, bottom};
  // Slightly larger than the text, which makes it easier to hit. Unlike the title's frame it is
  // not cut to the paper.
  pageRect_ = {text.left - 3, text.top - 2, text.right + 2, text.bottom + 2};

  const int pixels = ToWindow(POINT{paper.left + FontPixels(block), 0}).x - ToWindow(POINT{paper.left, 0}).x;
  HFONT font = MakeFont(block, pixels);
  old = SelectObject(dc, font);
  const COLORREF oldColour = SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  RECT draw = ToWindow(text);
  DrawTextA(dc, page.c_str(), int(page.size()), &draw, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  SelectObject(dc, old);
  DeleteObject(font);
  FrameDotted(dc, ToWindow(pageRect_), GetSysColor(COLOR_WINDOWTEXT));
}

void CTblView::PaintHeadings(HDC dc, const Table& table) const {
  if (columns_.empty()) return;
  const FormFontBlock& block = form_->list.header.headingFont;
  const RECT paper = GetPreviewRect();
  const int pixels = ToWindow(POINT{paper.left + FontPixels(block), 0}).x - ToWindow(POINT{paper.left, 0}).x;
  HFONT font = MakeFont(block, pixels);
  HGDIOBJ old = SelectObject(dc, font);
  const COLORREF oldColour = SetTextColor(dc, block.colour);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  for (int i = 0; size_t(i) < columns_.size(); ++i) {
    const CTblColumn& column = columns_[size_t(i)];
    const std::string caption(column.caption, strnlen(column.caption, sizeof column.caption));
    // Starts one pixel inside the left line and ends before the right one, so the text stays off
    // the grid.
    RECT cell = ToWindow(RECT{ColumnLeft(i) + 1, table.top + 1, ColumnRight(i), table.top + table.row + 1});
    // Without DT_NOCLIP a caption too long for its column is cut at the cell instead of running
    // into the next one.
    DrawTextA(dc, caption.c_str(), int(caption.size()), &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  SelectObject(dc, old);
  DeleteObject(font);
}

void CTblView::PaintSelection(HDC dc, const Table& table) const {
  RECT chosen{0, 0, 0, 0};
  if (selected_ == kSelectedTitle) chosen = titleRect_;
  else if (selected_ == kSelectedPage) chosen = pageRect_;
  else if (selected_ >= 0 && size_t(selected_) < columns_.size())
    chosen = {ColumnLeft(selected_) + 1, table.top + 2, ColumnRight(selected_), table.bottom - 1};
  // Nothing is inverted when nothing is selected, or when the selected title or page text is empty
  // and so has no frame.
  if (IsRectEmpty(&chosen)) return;
  const RECT shown = ToWindow(chosen);
  InvertRect(dc, &shown);
}

void CTblView::PaintDrag(HDC dc) const {
  // Modes below this value are presses that have not moved yet, so a click shows no drag shape.
  if (dragMode_ < kTblColumnMoving) return;
  RECT moved = dragRect_;
  // dragRect_ stays as it was at the press and a copy is shifted by the whole travel: pressed at x
  // = 150 and now at 180, it is drawn 30 further right. The line moves only vertically, a column
  // or boundary only sideways. Limits are checked at release, not here.
  const int dx = dragCurrent_.x - dragStart_.x, dy = dragCurrent_.y - dragStart_.y;
  if (dragMode_ == kTblLineMoving) OffsetRect(&moved, 0, dy);
  else OffsetRect(&moved, dx, 0);
  const RECT shown = ToWindow(moved);
  DrawFocusRect(dc, &shown);
}

// Runs after each paint and each button release, so the page's buttons follow the selection, the
// title and the columns. A button the parent does not have is skipped.
void CTblView::UpdateParentButtons() const {
  CWnd* parent = GetParent();
  if (parent == nullptr || form_ == nullptr) return;
  auto enable = [&](int id, bool on) {
    if (HWND button = ::GetDlgItem(parent->m_hWnd, id); button != 0) ::EnableWindow(button, on ? TRUE : FALSE);
  };
  enable(kPageDeleteButton, selected_ != -1);
  enable(kPageTitleFontButton, form_->list.header.title[0] != '\0');
  enable(kPageHeadingFontButton, !columns_.empty());
  enable(kPageDetailFontButton, !columns_.empty());
}
