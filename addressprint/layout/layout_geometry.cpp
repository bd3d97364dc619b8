/*
 * Converts layout lengths with CurrentPrinterMetrics, asked for on each call, so a result holds
 * only for the printer current at that moment. Rectangles are copied first because the unit
 * helpers convert in place.
 */
#include "addressprint/layout/layout_geometry.h"

#include "addressprint/printer/printer_context.h"

namespace {

constexpr int kHandleSideHundredths = 200;
// Paper sizes come from the preferences: none larger than this is taken as it stands.
constexpr int kLargestPaperMm = 10000;

// Limiting the size before multiplying keeps the product within int: 100 mm gives 10000, a
// negative size 0, and anything over the limit 1000000.
int PaperHundredths(int mm) { return mm < 0 ? 0 : (mm > kLargestPaperMm ? kLargestPaperMm : mm) * 100; }

// Adding 5 before the division rounds non-negative lengths to the nearest tenth: 1234 gives 123,
// 1235 gives 124.
int ToTenths(int hundredths) { return (hundredths + 5) / 10; }

}  // namespace

RECT PixelsToHundredths(const RECT& pixels) {
  RECT rect = pixels;
  RectPixelsToMm(CurrentPrinterMetrics(), &rect);
  return rect;
}

RECT HundredthsToPixels(const RECT& hundredths) {
  RECT rect = hundredths;
  RectMmToPixels(CurrentPrinterMetrics(), &rect);
  return rect;
}

POINT PixelsToHundredths(POINT pixels) {
  PixelsToMm(CurrentPrinterMetrics(), &pixels);
  return pixels;
}

int HundredthsToPixels(int hundredths, int axis) { return MmToDeviceUnits(CurrentPrinterMetrics(), hundredths, axis); }

SIZE PaperPixels(int widthMm, int heightMm) {
  return SIZE{HundredthsToPixels(PaperHundredths(widthMm), 0), HundredthsToPixels(PaperHundredths(heightMm), 1)};
}

int HandleSide(int axis) { return HundredthsToPixels(kHandleSideHundredths, axis); }

RECT HundredthsToTenths(const RECT& hundredths) {
  return RECT{ToTenths(hundredths.left), ToTenths(hundredths.top), ToTenths(hundredths.right),
              ToTenths(hundredths.bottom)};
}
