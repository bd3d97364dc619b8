// The PDF printer on A4 at a resolution of the test's choosing, for the print page tests.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/gdi_classes.h"
#include "platform/ui/tests/pdf_probe.h"

class CPrintPage;

bool MakePdfPrinter(CDC* printer, short orientation, short dotsPerInch);
// Prints every sheet of the page object to the PDF file `path` and renders each sheet (at
// `dpi` dots per inch, kept as `<name>.png`, `<name>_2.png`, ...); empty when printing fails.
std::vector<GreyImage> PrintSheets(CPrintPage& page, CDC& printer, const std::string& path, const std::string& name,
                                   int dpi = 60);
// The darkest grey inside a rectangle of device pixels of `printer` on a sheet rendered from it.
int DarkestIn(const GreyImage& sheet, CDC& printer, const CRect& area);
// The grey most pixels inside the rectangle have, paper white (250 and above) left out; 255
// when there is nothing else.
int CommonGreyIn(const GreyImage& sheet, CDC& printer, const CRect& area);
// The share of the rectangle's pixels within `tolerance` of `grey`.
double ShareOfGreyIn(const GreyImage& sheet, CDC& printer, const CRect& area, int grey, int tolerance);
// The share of the rectangle's pixels darker than `threshold`.
double InkShareIn(const GreyImage& sheet, CDC& printer, const CRect& area, int threshold);
