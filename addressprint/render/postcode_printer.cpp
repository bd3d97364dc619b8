#include "addressprint/render/postcode_printer.h"

#include <algorithm>
#include <cstring>

#include "addressprint/forms/item_kinds.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/render/fitted_text.h"
#include "data/core/kana_width.h"
#include "platform/base/cp932.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_text.h"
#include "util/records/postal_code.h"

namespace {

constexpr int kCellWidth = 57, kCellHeight = 80, kCellsBelowTop = 16;
constexpr int kGaps[6] = {13, 13, 19, 11, 11, 11};
constexpr int kSenderCellWidth = 40, kSenderCellHeight = 64;
constexpr int kSenderGaps[6] = {0, 0, 10, 0, 0, 0};
constexpr int kInvalidGap = 13;
constexpr int kCodeBytes = 20;

// Offset of cell i along the row, in layout units.
int CellOffset(const int (&gaps)[6], int size, int cell) {
  int offset = 0;
  for (int i = 0; i < cell; ++i) offset += size + gaps[std::min(i, 5)];
  return offset;
}

// A layout rectangle (0.1 mm) in device units.
RECT DeviceRect(int left, int top, int right, int bottom) {
  RECT rect{left * 10, top * 10, right * 10, bottom * 10};
  RectToDeviceUnits(&rect);
  return rect;
}

void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

void Frame(HDC dc, const RECT& r, int inset) {
  const int left = r.left + inset, top = r.top + inset, right = r.right - 1 - inset, bottom = r.bottom - 1 - inset;
  MoveToEx(dc, left, top, nullptr);
  LineTo(dc, right, top);
  LineTo(dc, right, bottom);
  LineTo(dc, left, bottom);
  LineTo(dc, left, top);
}

// Every cell framed twice, the first group of three four times: a heavier frame.
void FrameCells(HDC dc, const RECT (&cells)[7]) {
  for (int i = 0; i < 7; ++i) {
    for (int inset = 0; inset < (i < 3 ? 4 : 2); ++inset) Frame(dc, cells[i], inset);
  }
}

void DrawCentred(HDC dc, const std::string& text, RECT cell) {
  DrawTextA(dc, text.c_str(), int(text.size()), &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// A turned digit centred in its cell: the text runs down (2700) or up (900) the column, and
// its cell's top faces right or left.
void DrawTurned(HDC dc, const std::string& text, const RECT& cell, int escapement, int em) {
  const UINT alignment = SetTextAlign(dc, TA_TOP | TA_CENTER);
  const int x = (cell.left + cell.right) / 2 + (escapement == 2700 ? em / 2 : -em / 2);
  const int y = (cell.top + cell.bottom) / 2;
  TextOutA(dc, x, y, text.c_str(), int(text.size()));
  SetTextAlign(dc, alignment);
}

}  // namespace

std::string HalfWidthPostalCode(const std::string& code) {
  char half[kCodeBytes * 2 + 2] = {};
  ToHalfWidthString(code.c_str(), kCodeBytes, half, kCodeBytes + 1);
  return half;
}

RECT RecipientCell(int left, int top, int cell) {
  const int x = left + CellOffset(kGaps, kCellWidth, cell);
  return RECT{x, top + kCellsBelowTop, x + kCellWidth, top + kCellsBelowTop + kCellHeight};
}

CPostcodePrinter::CPostcodePrinter(const ItemDrawing& drawing) : drawing_(drawing) {}

HFONT CPostcodePrinter::CreateCodeFont(HDC dc, int escapement) const {
  const FormFontBlock& font = *drawing_.font;
  int height = 0, width = 0;
  MeasureFittedFont(dc, "ワーク", drawing_.paperArea, font, drawing_.scale, &height, &width);
  LOGFONTA description{};
  description.lfHeight = height;
  description.lfWidth = width;
  description.lfEscapement = escapement;
  description.lfCharSet = IsCp932LeadByte(BYTE(font.faceName[0])) ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
  description.lfItalic = font.italic;
  description.lfWeight = font.bold == 1 ? FW_BOLD : FW_NORMAL;
  description.lfUnderline = font.underline;
  description.lfStrikeOut = font.strikeOut;
  description.lfQuality = PROOF_QUALITY;
  std::memcpy(description.lfFaceName, font.faceName, std::min(sizeof font.faceName, size_t(LF_FACESIZE)));
  description.lfFaceName[LF_FACESIZE - 1] = '\0';
  return CreateFontIndirectA(&description);
}

std::string CPostcodePrinter::DigitOf(const std::string& halfWidth, int cell) const {
  const size_t at = size_t(cell < 3 || halfWidth.size() <= 7 ? cell : cell + 1);
  if (at >= halfWidth.size()) return {};
  std::string digit(1, halfWidth[at]);
  if (drawing_.job->widthConversion == 2) {
    char wide[4] = {};
    ToFullWidthKana(digit.c_str(), 1, wide, sizeof wide);
    digit = wide;
  }
  return digit;
}

void CPostcodePrinter::DrawHorizontal(HDC dc, int form, const std::string& code, int left, int top, int, int) {
  const std::string half = HalfWidthPostalCode(code);
  // The half-width copy decides: a code typed in full width prints in the boxes too.
  const std::string printed = PrintedPostalCode(half);
  const bool valid = !printed.empty();
  HFONT font = CreateCodeFont(dc, 0);
  HGDIOBJ previous = SelectObject(dc, font);
  if (valid) {
    RECT cells[7];
    for (int i = 0; i < 7; ++i) {
      const RECT layout = RecipientCell(left, top, i);
      cells[i] = DeviceRect(layout.left, layout.top, layout.right, layout.bottom);
    }
    const int middle = (cells[2].top + cells[2].bottom) / 2;
    if (form == kRecipientPostcodeBoxedItem) {
      FrameCells(dc, cells);
      Line(dc, cells[2].right, middle, cells[3].left, middle);
      Line(dc, cells[2].right, middle + 1, cells[3].left, middle + 1);
    } else if (form == kRecipientPostcodeHyphenItem) {
      Line(dc, cells[2].right, middle, cells[3].left, middle);
      Line(dc, cells[2].right, middle - 1, cells[3].left, middle - 1);
    }
    for (int i = 0; i < 7; ++i) DrawCentred(dc, DigitOf(printed, i), cells[i]);
  } else {
    // Not a postal code: each byte in a cell of its own, for as many cells as the code has bytes.
    const int count = int(std::min(code.size(), size_t(kCodeBytes)));
    for (int i = 0; i < count; ++i) {
      const int x = left + i * (kCellWidth + kInvalidGap);
      const RECT cell = DeviceRect(x, top + kCellsBelowTop, x + kCellWidth, top + kCellsBelowTop + kCellHeight);
      if (size_t(i) < half.size()) DrawCentred(dc, std::string(1, half[size_t(i)]), cell);
    }
  }
  SelectObject(dc, previous);
  DeleteObject(font);
}

void CPostcodePrinter::DrawVertical(HDC dc, int form, const std::string& code, int left, int top, int,
                                    int bottom) {
  const std::string half = HalfWidthPostalCode(code);
  // A whole code prints its seven digits; anything else its characters as they come.
  const std::string printed = PrintedPostalCode(half);
  const std::string& digits = printed.empty() ? half : printed;
  const bool upward = IsMultiCardPaper(*drawing_.job) && drawing_.job->paper == 12;
  const int escapement = upward ? 900 : 2700;
  RECT cells[7];
  for (int i = 0; i < 7; ++i) {
    const int along = CellOffset(kGaps, kCellWidth, i);
    const int x = upward ? left + kCellsBelowTop : left;
    const RECT layout = upward ? RECT{x, bottom - along - kCellWidth, x + kCellHeight, bottom - along}
                               : RECT{x, top + along, x + kCellHeight, top + along + kCellWidth};
    cells[i] = DeviceRect(layout.left, layout.top, layout.right, layout.bottom);
  }
  if (form == kRecipientPostcodeBoxedItem) FrameCells(dc, cells);
  if (form == kRecipientPostcodeBoxedItem || (form == kRecipientPostcodeHyphenItem && digits.size() > 3)) {
    const int middle = (cells[2].left + cells[2].right) / 2;
    const int from = upward ? cells[2].top : cells[2].bottom, to = upward ? cells[3].bottom : cells[3].top;
    Line(dc, middle, from, middle, to);
    Line(dc, middle + 1, from, middle + 1, to);
  }
  HFONT font = CreateCodeFont(dc, escapement);
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  for (int i = 0; i < 7; ++i) DrawTurned(dc, DigitOf(digits, i), cells[i], escapement, metrics.tmHeight);
  SelectObject(dc, previous);
  DeleteObject(font);
}

void CPostcodePrinter::DrawSenderCode(HDC dc, int form, const std::string& code, int left, int top, int, int) {
  const std::string half = HalfWidthPostalCode(code);
  // A whole code prints its seven digits; anything else its characters as they come.
  const std::string printed = PrintedPostalCode(half);
  const std::string& digits = printed.empty() ? half : printed;
  RECT cells[7];
  for (int i = 0; i < 7; ++i) {
    const int x = left + CellOffset(kSenderGaps, kSenderCellWidth, i);
    cells[i] = DeviceRect(x, top, x + kSenderCellWidth, top + kSenderCellHeight);
  }
  if (form == kSenderPostcodeBoxedItem) {
    Frame(dc, RECT{cells[0].left, cells[0].top, cells[2].right, cells[2].bottom}, 0);
    Frame(dc, RECT{cells[3].left, cells[3].top, cells[6].right, cells[6].bottom}, 0);
    for (int i : {0, 1, 3, 4, 5}) Line(dc, cells[i].right, cells[i].top, cells[i].right, cells[i].bottom - 1);
  } else if (form == kSenderPostcodeHyphenItem && digits.size() > 3) {
    const int middle = (cells[2].top + cells[2].bottom) / 2;
    Line(dc, cells[2].right, middle, cells[3].left, middle);
  }
  HFONT font = CreateCodeFont(dc, 0);
  HGDIOBJ previous = SelectObject(dc, font);
  for (int i = 0; i < 7; ++i) DrawCentred(dc, DigitOf(digits, i), cells[i]);
  SelectObject(dc, previous);
  DeleteObject(font);
}
