#include "platform/ui/image_bitmap.h"

#include "platform/ui/gdi_object.h"

HBITMAP CreateBitmapFromImage(const QImage& image) {
  if (image.isNull()) return 0;
  auto bitmap = std::make_shared<GdiBitmap>();
  bitmap->image = image.convertToFormat(QImage::Format_RGB32);
  if (bitmap->image.isNull()) return 0;
  return AddHandle(bitmap);
}
