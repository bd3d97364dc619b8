// The layer's record of a device context and the helpers that draw through it with QPainter.
// Every drawing call opens a painter on the target image, sets it up from the context's state,
// draws in device pixels and closes it again, so that contexts on the same image never clash.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <memory>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_object.h"

struct PrinterDevice;
struct Window;

struct DeviceContextState {
  std::shared_ptr<GdiPen> pen;
  std::shared_ptr<GdiBrush> brush;
  std::shared_ptr<GdiFont> font;
  HPEN penHandle = 0;
  HBRUSH brushHandle = 0;
  HFONT fontHandle = 0;
  HPALETTE paletteHandle = 0;  // 0: the default palette
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  int stretchMode = BLACKONWHITE;
  UINT textAlign = 0;
  int textCharacterExtra = 0;
  int mapMode = MM_TEXT;
  POINT windowOrg{0, 0};
  POINT viewportOrg{0, 0};
  SIZE windowExt{1, 1};
  SIZE viewportExt{1, 1};
  POINT brushOrg{0, 0};
  POINT position{0, 0};  // MoveToEx, in logical units
  bool clipped = false;
  QRegion clip;  // device pixels, when clipped
};

struct DeviceContext : KernelObject {
  enum class Kind { Window, Paint, Memory, Printer };
  Kind kind = Kind::Memory;
  std::shared_ptr<Window> window;  // Window and Paint
  bool wholeWindow = false;  // a Window context of GetWindowDC: the non-client area too
  std::shared_ptr<GdiBitmap> bitmap;  // Memory
  std::shared_ptr<PrinterDevice> printer;  // Printer
  HBITMAP bitmapHandle = 0;
  DeviceContextState state;
  std::vector<DeviceContextState> saved;

  // The image drawn on: never null for a live context but a printer's outside its pages. A
  // printer's recorded page becomes dots for it (see PrinterPage): callers that need only the
  // surface's extent ask Surface().
  QImage* Target();
  // The rectangle of device pixels drawn on; empty where Target() would be null.
  QRect Surface() const;
  // Whether drawing goes into a printer's recorded page, where only copies of the pen, brush,
  // text and pictures can be recorded: an operation that reads the dots asks Target() first.
  bool Records() const;
  // Dots per inch of the device, which the metric and English mapping modes count in.
  int DotsPerInchX() const;
  int DotsPerInchY() const;
  // What may be drawn, in device pixels: the target, the WM_PAINT region, the clipping.
  QRegion DrawableRegion();
  // Logical to device.
  QTransform Transform() const;
  QPoint ToDevice(int x, int y) const;
  QRect ToDeviceRect(int left, int top, int right, int bottom) const;  // normalised
  // The device length of a logical length along x and y.
  double ScaleX() const;
  double ScaleY() const;
  // Opens a painter on the target with the clipping and the raster operation of the state; on a
  // recorded page, a raster operation other than a copy makes the page dots first.
  bool Begin(QPainter& painter, bool forPen);
  // The same for a fill or a copy that GDI draws whatever the raster operation of the state.
  bool BeginCopy(QPainter& painter);
  // After drawing into `deviceRect`: shows it on the window at once.
  void Touched(const QRect& deviceRect);
};

std::shared_ptr<DeviceContext> FindDeviceContext(HDC dc);
// Makes the context of a window's WM_PAINT, drawing into the paint region only.
HDC CreatePaintContext(const std::shared_ptr<Window>& window);
// Makes a context of the given kind with the default drawing state.
std::shared_ptr<DeviceContext> NewDeviceContext(DeviceContext::Kind kind);
// The QFont of the selected font at the context's scale.
QFont FontOfContext(const DeviceContext& dc);
