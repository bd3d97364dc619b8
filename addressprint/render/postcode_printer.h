// Prints a seven-digit postal code digit by digit into a row of cells: the recipient's code in
// the 5.7 x 8.0 mm boxes near a card's top edge (three boxes, the hyphen gap, four boxes),
// optionally with the boxes or a hyphen line drawn, or as a column of turned cells; and the
// sender's code in seven small touching cells.
#pragma once

#include <string>

#include "addressprint/items/item_kind_drawers.h"

class CPostcodePrinter {
 public:
  explicit CPostcodePrinter(const ItemDrawing& drawing);
  virtual ~CPostcodePrinter() = default;

  // form 0 digits only, 1 digits and hyphen line, 2 digits in drawn boxes. The rectangle is in
  // layout units; only its left and top (and bottom for an upward column) place the cells.
  void DrawHorizontal(HDC dc, int form, const std::string& code, int left, int top, int right, int bottom);
  void DrawVertical(HDC dc, int form, const std::string& code, int left, int top, int right, int bottom);
  // form 7 digits only, 8 digits and hyphen line, 9 digits in drawn boxes.
  void DrawSenderCode(HDC dc, int form, const std::string& code, int left, int top, int right, int bottom);

 private:
  HFONT CreateCodeFont(HDC dc, int escapement) const;
  // The digit of cell i (0-6) of the printed code (or of the half-width copy of one that is no
  // code), widened when the job prints full width.
  std::string DigitOf(const std::string& halfWidth, int cell) const;

  const ItemDrawing& drawing_;
};

// The code turned to half width (at most 20 bytes), as the cells print it. Whether it prints
// digit by digit in the boxes is the records library's postal-code rule (PrintedPostalCode).
std::string HalfWidthPostalCode(const std::string& code);

// The cell rectangles of the recipient's row in layout units (0.1 mm), from the item's left
// and top: 5.7 mm wide, 8.0 mm high, 1.6 mm below the item's top, with gaps of 1.3, 1.3, 1.9,
// 1.1, 1.1 and 1.1 mm.
RECT RecipientCell(int left, int top, int cell);
