#include "platform/ui/image_list.h"

#include <QPainter>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/device_context_object.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/icon_object.h"
#include "platform/ui/system_metrics.h"

namespace {

struct ImageList : KernelObject {
  int width = 0;
  int height = 0;
  bool masked = false;
  std::vector<QImage> pictures;  // ARGB32, transparent where masked
};

std::shared_ptr<ImageList> FindList(HIMAGELIST list) { return FindHandleAs<ImageList>(list); }

// Cuts `image` into pictures; `transparent` says which pixels the mask leaves out.
template <class Transparent>
int AddPictures(ImageList& list, const QImage& image, Transparent transparent) {
  if (image.isNull() || image.height() <= 0) return -1;
  int count = image.width() / list.width;
  if (count <= 0) return -1;
  int first = int(list.pictures.size());
  for (int n = 0; n < count; ++n) {
    QImage picture(list.width, list.height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < list.height && y < image.height(); ++y) {
      for (int x = 0; x < list.width; ++x) {
        int sx = n * list.width + x;
        QRgb pixel = image.pixel(sx, y);
        if (list.masked && transparent(sx, y, pixel)) continue;
        picture.setPixel(x, y, pixel | 0xFF000000u);
      }
    }
    list.pictures.push_back(std::move(picture));
  }
  return first;
}

}  // namespace

HIMAGELIST ImageList_Create(int width, int height, UINT flags, int, int) {
  if (width <= 0 || height <= 0) return 0;
  auto list = std::make_shared<ImageList>();
  list->width = width;
  list->height = height;
  list->masked = (flags & ILC_MASK) != 0;
  return AddHandle(list);
}

BOOL ImageList_Destroy(HIMAGELIST handle) {
  if (!FindList(handle)) return FALSE;
  return RemoveHandle(handle) ? TRUE : FALSE;
}

int ImageList_Add(HIMAGELIST handle, HBITMAP image, HBITMAP mask) {
  std::shared_ptr<ImageList> list = FindList(handle);
  std::shared_ptr<GdiBitmap> bitmap = FindGdiObject<GdiBitmap>(image);
  if (!list || !bitmap) return -1;
  std::shared_ptr<GdiBitmap> maskBitmap = FindGdiObject<GdiBitmap>(mask);
  QImage maskImage = maskBitmap ? maskBitmap->image : QImage();
  return AddPictures(*list, bitmap->image, [&](int x, int y, QRgb) {
    return maskImage.valid(x, y) && (maskImage.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
  });
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP image, COLORREF maskColor) {
  std::shared_ptr<ImageList> list = FindList(handle);
  std::shared_ptr<GdiBitmap> bitmap = FindGdiObject<GdiBitmap>(image);
  if (!list || !bitmap) return -1;
  QRgb key = ColorOf(maskColor).rgb() & 0xFFFFFFu;
  bool masked = std::exchange(list->masked, true);
  int first = AddPictures(*list, bitmap->image, [&](int, int, QRgb pixel) {
    return (pixel & 0xFFFFFFu) == key;
  });
  list->masked = masked || first >= 0;
  return first;
}

int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON icon) {
  std::shared_ptr<ImageList> list = FindList(handle);
  QImage image = IconImageOf(icon);
  if (!list || image.isNull() || index < -1 || index >= int(list->pictures.size())) return -1;
  QImage picture(list->width, list->height, QImage::Format_ARGB32);
  picture.fill(list->masked ? Qt::transparent : Qt::black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(picture.rect(), image.convertToFormat(QImage::Format_ARGB32));
  painter.end();
  if (index < 0) {
    list->pictures.push_back(std::move(picture));
    return int(list->pictures.size()) - 1;
  }
  list->pictures[size_t(index)] = std::move(picture);
  return index;
}

int ImageList_GetImageCount(HIMAGELIST handle) {
  std::shared_ptr<ImageList> list = FindList(handle);
  return list ? int(list->pictures.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* width, int* height) {
  std::shared_ptr<ImageList> list = FindList(handle);
  if (!list || width == nullptr || height == nullptr) return FALSE;
  *width = list->width;
  *height = list->height;
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
  return ImageList_DrawEx(list, index, dc, x, y, 0, 0, CLR_NONE, CLR_DEFAULT, style);
}

BOOL ImageList_DrawEx(HIMAGELIST handle, int index, HDC handleDc, int x, int y, int width,
                      int height, COLORREF background, COLORREF blend, UINT style) {
  std::shared_ptr<ImageList> list = FindList(handle);
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handleDc);
  if (!list || !dc || index < 0 || index >= int(list->pictures.size())) return FALSE;
  QImage picture = list->pictures[size_t(index)];
  if (width <= 0) width = list->width;
  if (height <= 0) height = list->height;
  picture = picture.copy(0, 0, width, height);
  if (style & (ILD_BLEND25 | ILD_BLEND50)) {
    QColor mix = ColorOf(blend == CLR_DEFAULT || blend == CLR_NONE ? GetSysColor(COLOR_HIGHLIGHT) : blend);
    QPainter tint(&picture);
    tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    tint.setOpacity((style & ILD_BLEND50) ? 0.5 : 0.25);
    tint.fillRect(picture.rect(), mix);
  }
  QRect target = dc->ToDeviceRect(x, y, x + width, y + height);
  QPainter painter;
  if (!dc->Begin(painter, false)) return TRUE;
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (!(style & ILD_TRANSPARENT) && background != CLR_NONE && background != CLR_DEFAULT) {
    painter.fillRect(target, ColorOf(background));
  }
  painter.drawImage(target, picture);
  painter.end();
  dc->Touched(target);
  return TRUE;
}
