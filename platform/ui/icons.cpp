#include "platform/ui/icons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <cctype>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/string_copy_warnings.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/icon_object.h"

namespace {

struct IconObject : KernelObject {
  QImage image;  // ARGB32
  bool cursor = false;
  Qt::CursorShape shape = Qt::BitmapCursor;  // a standard cursor's shape
  QPoint hotSpot;
  bool ownCopy = false;  // made by LoadImageA for its caller, who destroys it
};

// Loaded icons and cursors by module, type and name, so that loading one again gives the
// same handle, as Win32 shares resource icons.
struct Loaded {
  std::mutex lock;
  std::map<std::tuple<HINSTANCE, int, std::string>, HANDLE> handles;
};

Loaded& LoadedIcons() {
  static auto* loaded = new Loaded;
  return *loaded;
}

std::tuple<HINSTANCE, int, std::string> KeyOf(HINSTANCE instance, bool cursor, LPCSTR name) {
  VRN_STRING_COPY_WARNINGS_OFF
  if (IS_INTRESOURCE(name)) return {instance, cursor, "#" + std::to_string(uintptr_t(name))};
  VRN_STRING_COPY_WARNINGS_ON
  std::string text = name;
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return {instance, cursor, text};
}

template <class Make>
HANDLE Shared(HINSTANCE instance, bool cursor, LPCSTR name, Make make) {
  Loaded& loaded = LoadedIcons();
  auto key = KeyOf(instance, cursor, name);
  {
    std::lock_guard guard(loaded.lock);
    auto it = loaded.handles.find(key);
    if (it != loaded.handles.end() && FindHandleAs<IconObject>(it->second)) return it->second;
  }
  std::shared_ptr<IconObject> icon = make();
  if (!icon) return 0;
  HANDLE handle = AddHandle(icon);
  std::lock_guard guard(loaded.lock);
  loaded.handles[key] = handle;
  return handle;
}

QImage StandardIconImage(uintptr_t id) {
  QStyle::StandardPixmap pixmap;
  switch (id) {
    case IDI_HAND: pixmap = QStyle::SP_MessageBoxCritical; break;
    case IDI_QUESTION: pixmap = QStyle::SP_MessageBoxQuestion; break;
    case IDI_EXCLAMATION: pixmap = QStyle::SP_MessageBoxWarning; break;
    case IDI_ASTERISK: pixmap = QStyle::SP_MessageBoxInformation; break;
    default: pixmap = QStyle::SP_DesktopIcon; break;
  }
  if (QApplication::instance() == nullptr) return {};
  return QApplication::style()->standardIcon(pixmap).pixmap(32, 32).toImage();
}

Qt::CursorShape StandardShape(uintptr_t id) {
  switch (id) {
    case IDC_IBEAM: return Qt::IBeamCursor;
    case IDC_WAIT: return Qt::WaitCursor;
    case IDC_CROSS: return Qt::CrossCursor;
    case IDC_SIZENWSE: return Qt::SizeFDiagCursor;
    case IDC_SIZENESW: return Qt::SizeBDiagCursor;
    case IDC_SIZEWE: return Qt::SizeHorCursor;
    case IDC_SIZENS: return Qt::SizeVerCursor;
    case IDC_SIZEALL: return Qt::SizeAllCursor;
    case IDC_NO: return Qt::ForbiddenCursor;
    case IDC_HAND: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

// The block of a module's resource, or null with the last error set.
const void* ResourceBlock(HINSTANCE instance, LPCSTR name, LPCSTR type, DWORD* size) {
  HRSRC found = FindResourceA(instance, name, type);
  if (found == 0) return nullptr;
  *size = SizeofResource(instance, found);
  return LockResource(LoadResource(instance, found));
}

std::shared_ptr<IconObject> Decoded(const void* data, DWORD size) {
  auto icon = std::make_shared<IconObject>();
  if (data != nullptr) {
    icon->image = QImage::fromData(static_cast<const uchar*>(data), int(size))
                      .convertToFormat(QImage::Format_ARGB32);
  }
  if (icon->image.isNull()) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return icon;
}

}  // namespace

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (instance == 0 && IS_INTRESOURCE(name) && uintptr_t(name) >= IDI_APPLICATION &&
      uintptr_t(name) <= IDI_ASTERISK) {
    return Shared(0, false, name, [&] {
      auto icon = std::make_shared<IconObject>();
      icon->image = StandardIconImage(uintptr_t(name)).convertToFormat(QImage::Format_ARGB32);
      return icon;
    });
  }
  DWORD size = 0;
  const void* data = ResourceBlock(instance, name, RT_GROUP_ICON, &size);
  if (data == nullptr) return 0;
  return Shared(instance, false, name, [&] { return Decoded(data, size); });
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (instance == 0 && IS_INTRESOURCE(name) && uintptr_t(name) >= IDC_ARROW && uintptr_t(name) <= IDC_HAND) {
    uintptr_t id = uintptr_t(name);
    return Shared(0, true, name, [&] {
      auto cursor = std::make_shared<IconObject>();
      cursor->cursor = true;
      cursor->shape = StandardShape(id);
      return cursor;
    });
  }
  DWORD size = 0;
  const void* data = ResourceBlock(instance, name, RT_GROUP_CURSOR, &size);
  if (data == nullptr) return 0;
  if (size < sizeof(CursorResource)) {
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  const auto* block = static_cast<const CursorResource*>(data);
  return Shared(instance, true, name, [&]() -> std::shared_ptr<IconObject> {
    auto cursor = Decoded(block->image, block->imageSize);
    if (!cursor) return nullptr;
    cursor->cursor = true;
    cursor->hotSpot = QPoint(std::min<int>(block->hotX, cursor->image.width() - 1),
                             std::min<int>(block->hotY, cursor->image.height() - 1));
    return cursor;
  });
}

BOOL DrawIconEx(HDC handle, int x, int y, HICON icon, int width, int height, UINT, HBRUSH background,
                UINT flags) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  std::shared_ptr<IconObject> object = FindHandleAs<IconObject>(icon);
  if (!dc || !object) return FailWith(ERROR_INVALID_HANDLE);
  if (object->image.isNull()) return TRUE;  // a standard cursor has no picture of ours
  if (flags & DI_DEFAULTSIZE) width = height = 32;
  if (width == 0) width = object->image.width();
  if (height == 0) height = object->image.height();
  if (background != 0) {
    RECT r{x, y, x + width, y + height};
    FillRect(handle, &r, background);
  }
  QRect area = dc->ToDeviceRect(x, y, x + width, y + height);
  QPainter painter;
  if (!dc->Begin(painter, false)) return FALSE;
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);  // an icon keeps its transparency
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(area, object->image);
  painter.end();
  dc->Touched(area);
  return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, 0, DI_NORMAL); }

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags) {
  if (type != IMAGE_ICON || width < 0 || height < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  HICON shared = LoadIconA(instance, name);
  if (shared == 0 || (flags & LR_SHARED)) return shared;
  std::shared_ptr<IconObject> source = FindHandleAs<IconObject>(shared);
  auto copy = std::make_shared<IconObject>();
  copy->image = source->image;
  if (width > 0 || height > 0) {
    copy->image = source->image.scaled(width > 0 ? width : source->image.width(),
                                       height > 0 ? height : source->image.height(), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
  }
  copy->ownCopy = true;
  return AddHandle(copy);
}

BOOL DestroyIcon(HICON icon) {
  std::shared_ptr<IconObject> object = FindHandleAs<IconObject>(icon);
  if (!object) return FailWith(ERROR_INVALID_HANDLE);
  if (object->ownCopy) RemoveHandle(icon);
  return TRUE;
}

BOOL DestroyCursor(HCURSOR cursor) { return DestroyIcon(cursor); }

bool GetIconSize(HICON icon, SIZE* size) {
  std::shared_ptr<IconObject> object = FindHandleAs<IconObject>(icon);
  if (!object || size == nullptr) return false;
  *size = SIZE{object->image.width(), object->image.height()};
  return true;
}

QCursor CursorOf(HCURSOR cursor) {
  std::shared_ptr<IconObject> object = FindHandleAs<IconObject>(cursor);
  if (!object) return QCursor(Qt::ArrowCursor);
  if (object->image.isNull()) return QCursor(object->shape);
  return QCursor(QPixmap::fromImage(object->image), object->hotSpot.x(), object->hotSpot.y());
}

QImage IconImageOf(HICON icon) {
  std::shared_ptr<IconObject> object = FindHandleAs<IconObject>(icon);
  return object ? object->image : QImage();
}
