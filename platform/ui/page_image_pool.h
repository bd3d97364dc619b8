// Page images kept for the next sheets of a document. A sheet's image at 300 dots per inch is
// 35 MB: a fresh one costs the kernel clearing every page of its memory, only for the printer's
// context to clear it again to white; an image handed back by the page compression is cleared
// once.
#pragma once

#include <QImage>
#include <QSize>
#include <mutex>
#include <vector>

class PageImagePool {
 public:
  // Keeps at most `capacity` images.
  explicit PageImagePool(size_t capacity) : capacity_(capacity) {}

  // An image of `size` in QImage::Format_RGB32 whose dots are left as they were: one handed
  // back, or a new one. Null when there is no memory for it.
  QImage Take(QSize size);
  // Hands an image back for a later sheet. One that is shared still, or that the pool has no
  // room for, is let go.
  void Give(QImage image);

 private:
  std::mutex mutex_;
  const size_t capacity_;
  std::vector<QImage> images_;
};
