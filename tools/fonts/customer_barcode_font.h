// The customer-barcode face "CN-YUBIN": one glyph of bars for each character of a barcode
// string ("!" start, "0"-"9", "-", the control characters "#$%&'()*" and '"' stop). At 10
// points a bar is 0.6 mm wide, bars follow at 1.2 mm, a long bar is 3.6 mm high, a half bar
// 2.4 mm and the timing bar in the middle 1.2 mm, as the customer-barcode standard fixes them;
// other sizes scale alike.
#pragma once

#include <string>

#include "tools/fonts/truetype_writer.h"

inline constexpr const char* kBarcodeFaceName = "CN-YUBIN";
inline constexpr const char* kBarcodeFontFile = "cnyubin.ttf";

// The four bars: long, upper half (ascender), lower half (descender), timing.
enum class Bar { Long, Upper, Lower, Timing };

// The bars of a barcode character, or an empty text for a character the barcode lacks; each
// letter one bar: "L" long, "U" upper, "D" lower (down), "T" timing.
std::string BarsOf(char character);

// Font units: 10 points are one em of 1,270 units, so that a millimetre is 360 units.
inline constexpr int kBarcodeUnitsPerEm = 1270;
inline constexpr int kUnitsPerMm = 360;
inline constexpr int kBarWidth = kUnitsPerMm * 6 / 10;
inline constexpr int kBarPitch = kUnitsPerMm * 12 / 10;
inline constexpr int kLongBar = kUnitsPerMm * 36 / 10;
inline constexpr int kTimingBar = kUnitsPerMm * 12 / 10;
// The bars stand centred in the em, whose bottom is the baseline.
inline constexpr int kBarsBottom = (kBarcodeUnitsPerEm - kLongBar) / 2;

FontDescription CustomerBarcodeFont();
