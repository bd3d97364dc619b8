// The records of form files, laid out as the files hold them (little-endian, packed). Texts are
// code page 932 and end with a NUL inside their field.
#pragma once

#include <cstddef>
#include <cstdint>

#include "addressprint/forms/item_kinds.h"

#pragma pack(push, 1)
// The font of an item or of a list part, read and written as one unit by the form editor.
struct FormFontBlock {
  char faceName[32];
  int16_t pointSize;
  uint8_t bold;
  uint8_t italic;
  uint8_t underline;
  uint8_t strikeOut;
  uint32_t colour;  // COLORREF
};

struct FormItem {
  int32_t kind;                      // the item kinds, 100 free text, 200 illustration
  int32_t left, top, right, bottom;  // on the paper, 0.1 mm
  FormFontBlock font;
  int32_t vertical;
  char text[256];       // a free text, or an illustration's file name
  int32_t pictureSize;  // in the file: the bytes of illustration data after the item
};

// Label sheets: the grid and margins (mm), then the items.
struct LabelFormHeader {
  int32_t rows, columns;
  int32_t top, bottom, left, right;
  int32_t innerTop, innerBottom, innerLeft, innerRight;
  int32_t count;
};

struct ListFormHeader {
  int32_t top, bottom, left, right;  // mm
  FormFontBlock titleFont, headingFont, detailFont;
  char title[64];
  char pageSuffix[32];
  int32_t rowHeight;  // 0.1 mm
  int32_t count;
};

struct CTblColumn {
  int32_t field;
  int32_t width;  // 0.1 mm
  int32_t wrap;
  char caption[64];
};

// Check lists and address-book refills.
struct BookForm {
  int32_t top, bottom, left, right;  // mm
  char title[64];
};
#pragma pack(pop)

static_assert(sizeof(FormFontBlock) == 42);
static_assert(sizeof(FormItem) == 326);
static_assert(offsetof(FormItem, font) == 20);
static_assert(offsetof(FormItem, vertical) == 62);
static_assert(offsetof(FormItem, text) == 66);
static_assert(offsetof(FormItem, pictureSize) == 322);
static_assert(sizeof(LabelFormHeader) == 44);
static_assert(offsetof(LabelFormHeader, count) == 40);
static_assert(sizeof(ListFormHeader) == 246);
static_assert(offsetof(ListFormHeader, headingFont) == 58);
static_assert(offsetof(ListFormHeader, title) == 142);
static_assert(offsetof(ListFormHeader, pageSuffix) == 206);
static_assert(offsetof(ListFormHeader, rowHeight) == 238);
static_assert(offsetof(ListFormHeader, count) == 242);
static_assert(sizeof(CTblColumn) == 76);
static_assert(sizeof(BookForm) == 80);
