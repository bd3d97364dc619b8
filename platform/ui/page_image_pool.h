// Page images kept for the next sheets of a document. A sheet's image at 300 dots per inch is
// 35 MB: a fresh one costs the kernel clearing every page of its memory before it is cleared
// again to white. An image handed back is cleared to white once, by the thread that hands it
// back (the page compression's), not the one that draws the next sheet.
#pragma once

#include <QImage>
#include <QSize>
#include <mutex>
#include <vector>

class PageImagePool {
 public:
  // Keeps at most `capacity` images.
  explicit PageImagePool(size_t capacity) : capacity_(capacity) {}

  // A white image of `size` in QImage::Format_RGB32: one handed back, or a new one. Null when
  // there is no memory for it.
  QImage Take(QSize size);
  // Hands an image back for a later sheet, and clears it. One that is shared still, or that the
  // pool has no room for, is let go.
  void Give(QImage image);

 private:
  std::mutex mutex_;
  const size_t capacity_;
  std::vector<QImage> images_;
};
