// Where the pages of a document go: a PDF file, or a CUPS queue. Pages arrive as images of the
// printable area at the printer's resolution.
#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "platform/ui/page_geometry.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_settings.h"

class PrintOutput {
 public:
  virtual ~PrintOutput() = default;  // without Finish, nothing is printed or written
  // A white image for the next page's printable area, of `size`, in QImage::Format_RGB32. Null
  // when there is no memory for it.
  virtual QImage NewPageImage(QSize size);
  // Adds a page, which the output may keep; 0, or an SP_ error.
  virtual int AddPage(QImage page, const PageGeometry& geometry) = 0;
  // Ends the document: the file is written, or the job goes to the queue. 0 or an SP_ error.
  virtual int Finish() = 0;
};

// A document for `printer`. `path` (native, UTF-8) names the file to write; empty for a queue,
// or for the PDF printer's own file in the documents folder named after `title` (code page
// 932). Null when the printer cannot take a document.
std::unique_ptr<PrintOutput> OpenPrintOutput(const PrinterDescription& printer,
                                             const PrinterSettings& settings,
                                             const std::string& title, const std::string& path);
