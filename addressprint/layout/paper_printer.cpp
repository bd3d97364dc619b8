/*
 * Ties the printer DC to a scope; category and paper are read once, at construction, to choose the
 * orientation.
 */
#include "addressprint/layout/paper_printer.h"

#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printer/printer_context.h"

PaperPrinter::PaperPrinter() {
  int category = 0, paper = 0;
  GetCurrentCategoryPaper(&category, &paper);
  OpenPrinterDC(nullptr, nullptr, GetPaperOrientation(category, paper));
}

PaperPrinter::~PaperPrinter() { ClosePrinterDC(); }
