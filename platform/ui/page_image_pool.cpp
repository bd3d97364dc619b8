#include "platform/ui/page_image_pool.h"

QImage PageImagePool::Take(QSize size) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = images_.begin(); it != images_.end(); ++it) {
      if (it->size() != size) continue;
      QImage image = std::move(*it);
      images_.erase(it);
      return image;
    }
  }
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void PageImagePool::Give(QImage image) {
  // Drawing on an image that another holder shares would copy it first, which is what the pool
  // saves.
  if (image.isNull() || image.format() != QImage::Format_RGB32 || !image.isDetached()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (images_.size() >= capacity_) return;
  }
  image.fill(Qt::white);
  std::lock_guard<std::mutex> lock(mutex_);
  if (images_.size() < capacity_) images_.push_back(std::move(image));
}
