// Where the pages of a document go: a PDF file, or a CUPS queue. Pages arrive recorded (see
// printer_page.h), or as images of the printable area at the printer's resolution for an output
// that shows dots.
#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "platform/ui/page_geometry.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_page.h"
#include "platform/ui/printer_settings.h"

class PrintOutput {
 public:
  virtual ~PrintOutput() = default;  // without Finish, nothing is printed or written
  // Whether its pages are recorded; false: each is drawn as dots from the start.
  virtual bool TakesRecordedPages() const { return true; }
  // A white image for a page's printable area, of `size`, in QImage::Format_RGB32. Null when
  // there is no memory for it.
  virtual QImage NewPageImage(QSize size);
  // Adds a page, which the output may keep; 0, or an SP_ error.
  virtual int AddPage(PrinterPage page, const PageGeometry& geometry) = 0;
  // Ends the document: the file is written, or the job goes to the queue. 0 or an SP_ error.
  virtual int Finish() = 0;
};

// A document for `printer`. `path` (native, UTF-8) names the file to write: the PDF printer
// needs one, a CUPS queue writes a PDF file instead of printing when given one. Null when the
// printer cannot take a document.
std::unique_ptr<PrintOutput> OpenPrintOutput(const PrinterDescription& printer,
                                             const PrinterSettings& settings,
                                             const std::string& title, const std::string& path);
