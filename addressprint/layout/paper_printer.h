// The printer of the current category and paper, open for as long as the object lives, so
// that the layout's conversions use that printer's resolution.
#pragma once

class PaperPrinter {
 public:
  PaperPrinter();
  ~PaperPrinter();
  PaperPrinter(const PaperPrinter&) = delete;
  PaperPrinter& operator=(const PaperPrinter&) = delete;
};
