#include "addressprint/units/layout_units.h"

#include <algorithm>
#include <cstdint>

namespace {

// In 64 bits: a long length at a high resolution would overflow the product.
int Clamp(int64_t value) { return int(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

int Snap(int value, int step) { return step * (value / step); }

// Steps come from the preferences of a data file: one that is not a length on a paper (0 among
// them) counts as 10 mm, and none is so large that its hundredths would overflow.
constexpr int kLargestGridStepMm = 1000;

int StepOf(bool snap, int stepMm) {
  if (!snap) return 10;
  if (stepMm <= 0 || stepMm > kLargestGridStepMm) stepMm = 10;
  return stepMm * 100;
}

}  // namespace

int HundredthsMmToPixels(int length, int dpi) {
  return Clamp((int64_t(length) * dpi * 10 / kHundredthsMmPerInch + 5) / 10);
}

int PixelsToHundredthsMm(int pixels, int dpi) {
  if (dpi == 0) return 0;
  return Clamp((int64_t(pixels) * kHundredthsMmPerInch / dpi + 5) / 10 * 10);
}

void MmToPixels(const PrinterMetrics& metrics, POINT* point) {
  point->x = HundredthsMmToPixels(point->x, metrics.dpiX);
  point->y = HundredthsMmToPixels(point->y, metrics.dpiY);
}

void RectMmToPixels(const PrinterMetrics& metrics, RECT* rect) {
  POINT topLeft{rect->left, rect->top}, bottomRight{rect->right, rect->bottom};
  MmToPixels(metrics, &topLeft);
  MmToPixels(metrics, &bottomRight);
  *rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void PixelsToMm(const PrinterMetrics& metrics, POINT* point) {
  point->x = PixelsToHundredthsMm(point->x, metrics.dpiX);
  point->y = PixelsToHundredthsMm(point->y, metrics.dpiY);
}

void RectPixelsToMm(const PrinterMetrics& metrics, RECT* rect) {
  POINT topLeft{rect->left, rect->top}, bottomRight{rect->right, rect->bottom};
  PixelsToMm(metrics, &topLeft);
  PixelsToMm(metrics, &bottomRight);
  *rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

int MmToDeviceUnits(const PrinterMetrics& metrics, int length, int axis) {
  return HundredthsMmToPixels(length, axis == 0 ? metrics.dpiX : metrics.dpiY);
}

void RectToDeviceUnits(const PrinterMetrics& metrics, RECT* rect) {
  rect->left = MmToDeviceUnits(metrics, rect->left, 0);
  rect->right = MmToDeviceUnits(metrics, rect->right, 0);
  rect->top = MmToDeviceUnits(metrics, rect->top, 1);
  rect->bottom = MmToDeviceUnits(metrics, rect->bottom, 1);
}

RECT PrintableArea(int dpiX, int dpiY, int offsetX, int offsetY, int horzSizeMm, int vertSizeMm, int physicalWidth,
                   int physicalHeight) {
  const int right = std::min(offsetX + HundredthsMmToPixels(horzSizeMm * 100, dpiX), physicalWidth);
  const int bottom = std::min(offsetY + HundredthsMmToPixels(vertSizeMm * 100, dpiY), physicalHeight);
  return {offsetX, offsetY, right, bottom};
}

RECT ClipToPrintArea(const PrinterMetrics& metrics, int width, int height) {
  const RECT& area = metrics.printArea;
  RECT out{std::max(0, int(area.left)), std::max(0, int(area.top)), std::min(width, int(area.right)),
           std::min(height, int(area.bottom))};
  if (out.right <= out.left || out.bottom <= out.top) return {0, 0, 0, 0};
  return out;
}

void SnapToGrid(const GridSteps& grid, POINT* point) {
  point->x = Snap(point->x, StepOf(grid.snap, grid.stepXMm));
  point->y = Snap(point->y, StepOf(grid.snap, grid.stepYMm));
}

int GridStepOf(const GridSteps& grid, int axis) { return StepOf(grid.snap, axis == 0 ? grid.stepXMm : grid.stepYMm); }

int SnapToStep(int value, int step) { return Snap(value, step); }

void SnapRectToGrid(const GridSteps& grid, RECT* rect, int handle) {
  const int x = StepOf(grid.snap, grid.stepXMm), y = StepOf(grid.snap, grid.stepYMm);
  const bool left = handle == 4 || handle == 6 || handle == 8;
  const bool right = handle == 1 || handle == 3 || handle == 5;
  const bool top = handle == 5 || handle == 7 || handle == 8;
  const bool bottom = handle == 1 || handle == 2 || handle == 4;
  if (left) rect->left = Snap(rect->left, x);
  if (right) rect->right = Snap(rect->right, x);
  if (top) rect->top = Snap(rect->top, y);
  if (bottom) rect->bottom = Snap(rect->bottom, y);
}
