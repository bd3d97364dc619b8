// A PDF file of raster pages, as a printer's pages arrive: each page is the image of the sheet's
// printable area at the printer's resolution, placed where that area lies on the sheet. The
// images are compressed on worker threads while the next pages are drawn; the file is built in
// memory and handed back whole.
#pragma once

#include <QImage>
#include <QSize>
#include <future>
#include <string>
#include <vector>

#include "platform/ui/page_geometry.h"
#include "platform/ui/page_image_pool.h"

class PdfRasterDocument {
 public:
  // Sheets of `sheetPoints` (1/72 inch); `title` in UTF-8.
  PdfRasterDocument(QSizeF sheetPoints, std::string title);
  ~PdfRasterDocument();
  PdfRasterDocument(const PdfRasterDocument&) = delete;
  PdfRasterDocument& operator=(const PdfRasterDocument&) = delete;

  // A white image for a page: one of an earlier page once that is compressed (PageImagePool).
  QImage NewPageImage(QSize size) { return pool_.Take(size); }
  // Adds a page. It is stored in grey when `grey` is asked for or every dot of it is grey.
  void AddPage(QImage page, const PageGeometry& geometry, bool grey);
  int pageCount() const { return int(pages_.size()); }
  // The file: every page added, or one blank sheet for a document without pages. Empty when a
  // page could not be compressed.
  std::string Finish();

 private:
  struct Dots {
    std::string zlib;  // the dots row after row, compressed; empty when that failed
    bool grey = false;
  };
  struct Page {
    std::future<Dots> dots;
    int width = 0, height = 0;
    double x = 0, y = 0, w = 0, h = 0;  // where the image lies, in points from the lower left
  };

  QSizeF sheet_;  // in points, unrounded: a postcard is 283.46 by 419.53
  std::string title_;
  PageImagePool pool_;  // before the pages, whose compression hands their images to it
  std::vector<Page> pages_;

  static Dots Compress(QImage page, bool grey, PageImagePool* pool);
};
