// Layouts are measured on the paper; the printer counts pixels. Conversions
// take 0.01 mm (0.1 mm values times 10, whole mm times 100) and count 2,545
// hundredths of a millimetre to the inch, not 2,540: the stored forms were laid
// out against that factor, so it stays. Divisions truncate toward zero and
// round by +5 / 10, as the forms expect.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr int kHundredthsMmPerInch = 2545;

// The resolution and printable area of the printer the layouts are measured
// against.
struct PrinterMetrics {
  int dpiX = 0;                // LOGPIXELSX
  int dpiY = 0;                // LOGPIXELSY
  RECT printArea{0, 0, 0, 0};  // printer pixels of the physical page
};

// One length of 0.01 mm in pixels at `dpi`.
int HundredthsMmToPixels(int length, int dpi);
// Pixels in 0.01 mm, a whole number of 0.1 mm; 0 at a resolution of 0.
int PixelsToHundredthsMm(int pixels, int dpi);

void MmToPixels(const PrinterMetrics& metrics, POINT* point);
void RectMmToPixels(const PrinterMetrics& metrics, RECT* rect);
void PixelsToMm(const PrinterMetrics& metrics, POINT* point);
void RectPixelsToMm(const PrinterMetrics& metrics, RECT* rect);
// axis 0 horizontal, 1 vertical.
int MmToDeviceUnits(const PrinterMetrics& metrics, int length, int axis);
void RectToDeviceUnits(const PrinterMetrics& metrics, RECT* rect);

// The printable area as a printer reports it: from its physical offset, its
// printable size in mm, cut at its physical page.
RECT PrintableArea(int dpiX, int dpiY, int offsetX, int offsetY, int horzSizeMm, int vertSizeMm, int physicalWidth,
                   int physicalHeight);
// (0, 0, width, height) within the printable area.
RECT ClipToPrintArea(const PrinterMetrics& metrics, int width, int height);

// Grid snapping of 0.01 mm coordinates: the grid's steps in mm when snapping is
// on (a step of 0 counts as 10 mm), else 0.1 mm.
struct GridSteps {
  bool snap = false;
  int stepXMm = 0;
  int stepYMm = 0;
};
void SnapToGrid(const GridSteps& grid, POINT* point);
// The step of one axis (0 across, 1 down) in 0.01 mm: never 0.
int GridStepOf(const GridSteps& grid, int axis);
// `value` truncated to a multiple of `step` (toward 0); `step` must not be 0.
int SnapToStep(int value, int step);
// `handle` names what moved: 1 bottom-right, 2 bottom, 3 right, 4 bottom-left,
// 5 top-right, 6 left, 7 top, 8 top-left; other handles change nothing.
void SnapRectToGrid(const GridSteps& grid, RECT* rect, int handle);
