// Where a printer draws on a sheet: the sheet and the part of it the printer reaches, in the
// printer's dots, as GetDeviceCaps reports them.
#pragma once

struct PageGeometry {
  int dpiX = 0, dpiY = 0;
  int physicalWidth = 0, physicalHeight = 0;  // the whole sheet
  int offsetX = 0, offsetY = 0;               // from the sheet's corner to the printable area
  int printableWidth = 0, printableHeight = 0;
  int printableWidthMm = 0, printableHeightMm = 0;
};

// The geometry of a sheet of `width` by `length` (0.1 mm, portrait) at the given resolution,
// turned a quarter to the left when `landscape`; `margins` (0.1 mm: left, top, right, bottom
// of the portrait sheet) are what the printer cannot reach. Dots count whole dots that lie on
// the sheet.
PageGeometry ComputePageGeometry(int width, int length, bool landscape, const int margins[4],
                                 int dpiX, int dpiY);
