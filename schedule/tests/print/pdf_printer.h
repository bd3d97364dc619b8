// The PDF printer on A4 at a resolution of the test's choosing, for the print page tests.
#pragma once

#include "platform/afx/gdi_classes.h"

bool MakePdfPrinter(CDC* printer, short orientation, short dotsPerInch);
