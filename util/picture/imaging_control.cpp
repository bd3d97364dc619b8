/*
 * Implements an automation object that holds one picture and changes it on request. Load,
 * LoadMemory, SetBitmap and Capture replace the picture; StretchIntensity, Size and ColorRes alter
 * it; Render, GetBitmap and SaveMemory put it out as drawing, packed DIB or JPEG. The methods
 * share image_, the pixels, and bits_, the colour depth the picture counts as, which can differ
 * from the format of the pixels. One of the replacing methods has to succeed before the altering
 * and output methods work; until then these fail with kErrorNoPicture.
 */
#include "util/picture/imaging_control.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/base/com_library.h"
#include "platform/base/dispatch_object.h"
#include "platform/base/global_memory.h"
#include "platform/base/native_path.h"
#include "platform/ui/device_context.h"
#include "platform/ui/dib.h"
#include "platform/ui/gdi_bitmaps.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "util/picture/packed_picture.h"

const GUID CLSID_ImagingControl = {0x5C1E6D2A, 0x3B47, 0x4F0E, {0x9A, 0x61, 0x27, 0x0D, 0x84, 0xB3, 0x5E, 0x19}};

namespace {

// Pictures larger than this are refused before they are decoded.
constexpr int kLargestSide = 32768;
// At four bytes a pixel, this bounds a decoded picture to 256 MB.
constexpr qint64 kLargestPixels = 64LL * 1024 * 1024;

// The control's own error numbers.
constexpr WORD kErrorNoPicture = 1;
constexpr WORD kErrorFile = 2;
constexpr WORD kErrorFormat = 3;
constexpr WORD kErrorArgument = 4;
constexpr WORD kErrorMemory = 5;

// Both limits count: 32768 by 2048 is exactly the largest area and passes, 32768 by 2049 is
// refused, as is a side of zero or less.
bool SizeAccepted(int width, int height) {
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide &&
         qint64(width) * height <= kLargestPixels;
}

// A picture file's bytes decoded: bitmap files by the checked DIB reader, the rest by Qt's
// readers once their header has given an acceptable size.
QImage DecodePicture(const QByteArray& bytes) {
  if (bytes.startsWith("BM")) return ImageFromBitmapFile(bytes.constData(), size_t(bytes.size()));
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QSize size = reader.size();
  // A reader that cannot tell the size in advance gives an invalid one; such a picture is decoded
  // first and then checked below.
  if (size.isValid() && !SizeAccepted(size.width(), size.height())) return {};
  QImage image = reader.read();
  if (image.isNull() || !SizeAccepted(image.width(), image.height())) return {};
  return image;
}

// Anything not palette-based counts as 24 bits here, whatever depth the source had.
int BitsOf(const QImage& image) { return image.format() == QImage::Format_Indexed8 ? 8 : 24; }

// Each colour channel stretched over the whole range, from the darkest to the lightest value
// the picture holds.
QImage StretchIntensity(const QImage& source) {
  // In this format every pixel is one QRgb, which the line pointers below rely on; palette indices
  // could not be stretched this way.
  QImage image = source.convertToFormat(QImage::Format_RGB32);
  int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      int c[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
      for (int i = 0; i < 3; ++i) {
        low[i] = std::min(low[i], c[i]);
        high[i] = std::max(high[i], c[i]);
      }
    }
  }
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      int c[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
      for (int i = 0; i < 3; ++i) {
        // A channel with a single value stays as it is, which also avoids dividing by zero. With a
        // range of 50 to 200, 50 becomes 0, 125 becomes 127 and 200 becomes 255.
        if (high[i] > low[i]) c[i] = (c[i] - low[i]) * 255 / (high[i] - low[i]);
      }
      line[x] = qRgb(c[0], c[1], c[2]);
    }
  }
  return image;
}

class ImagingControl : public DispatchObject {
 public:
  ImagingControl() {
    AddProperty(kImagingBitmapWidth, "BitmapWidth", [this](DispatchCall& call) {
      // A null QImage measures 0 by 0, so the size properties give 0 rather than an error when
      // there is no picture.
      return Float(call, float(image_.width())); }, nullptr);
    AddProperty(kImagingBitmapHeight, "BitmapHeight", [this](DispatchCall& call) {
      return Float(call, float(image_.height())); }, nullptr);
    AddMethod(kImagingStretchIntensity, "StretchIntensity", 0, [this](DispatchCall& call) {
      if (image_.isNull()) return call.Fail(kErrorNoPicture, "no picture");
      // bits_ is kept although the pixels are now 32-bit, so GetBitmap still asks for the earlier
      // depth.
      image_ = StretchIntensity(image_);
      return Done(call);
    });
    AddMethod(kImagingRender, "Render", 5, [this](DispatchCall& call) { return Render(call); });
    AddMethod(kImagingSize, "Size", 3, [this](DispatchCall& call) { return Resize(call); });
    AddMethod(kImagingLoad, "Load", 4, [this](DispatchCall& call) { return Load(call); });
    AddMethod(kImagingSetBitmap, "SetBitmap", 1, [this](DispatchCall& call) { return SetBitmap(call); });
    AddMethod(kImagingGetBitmap, "GetBitmap", 0, [this](DispatchCall& call) { return GetBitmap(call); });
    AddMethod(kImagingColorRes, "ColorRes", 4, [this](DispatchCall& call) { return ColorRes(call); });
    AddMethod(kImagingCapture, "Capture", 5, [this](DispatchCall& call) { return Capture(call); });
    AddMethod(kImagingSaveMemory, "SaveMemory", 5, [this](DispatchCall& call) { return SaveMemory(call); });
    AddMethod(kImagingLoadMemory, "LoadMemory", 4, [this](DispatchCall& call) { return LoadMemory(call); });
  }

 private:
  static HRESULT Float(DispatchCall& call, float value) {
    call.Result().vt = VT_R4;
    call.Result().fltVal = value;
    return S_OK;
  }
  static HRESULT Done(DispatchCall& call) {
    call.Result().vt = VT_I4;
    call.Result().lVal = 0;
    return S_OK;
  }
  // Stores a decoded picture. A null image fails before either member changes, so the previous
  // picture survives a failed load. The depth is read first because the move empties `image`.
  HRESULT Take(DispatchCall& call, QImage image, const char* failure) {
    if (image.isNull()) return call.Fail(kErrorFormat, failure);
    bits_ = BitsOf(image);
    image_ = std::move(image);
    return Done(call);
  }

  HRESULT Load(DispatchCall& call) {
    std::string path;
    if (FAILED(call.GetText(0, &path))) return call.error();
    std::ifstream in(NativePath(path.c_str()), std::ios::binary);
    if (!in) return call.Fail(kErrorFile, "the picture file cannot be opened");
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Take(call, DecodePicture(QByteArray(bytes.data(), qsizetype(bytes.size()))), "not a picture it can read");
  }

  // The block is only read: it is unlocked again but not freed, so it stays with the caller.
  HRESULT LoadMemory(DispatchCall& call) {
    LONG handle = 0, length = 0;
    if (FAILED(call.GetLong(0, &handle)) || FAILED(call.GetLong(3, &length))) return call.error();
    HGLOBAL block = HGLOBAL(handle);
    const char* data = static_cast<const char*>(GlobalLock(block));
    if (data == nullptr) return call.Fail(kErrorArgument, "no picture data");
    // A global block can be larger than was asked for, so the caller's length cuts it, and the
    // block's size in turn limits the length. A negative length counts as 0.
    size_t size = std::min<size_t>(GlobalSize(block), length < 0 ? 0 : size_t(length));
    // This QByteArray constructor copies the bytes, so nothing points into the block once it is
    // unlocked.
    QImage image = DecodePicture(QByteArray(data, qsizetype(size)));
    GlobalUnlock(block);
    return Take(call, std::move(image), "not a picture it can read");
  }

  HRESULT SetBitmap(DispatchCall& call) {
    LONG handle = 0;
    if (FAILED(call.GetLong(0, &handle))) return call.error();
    HGLOBAL block = HGLOBAL(handle);
    QImage image = ImageFromDibBlock(block);
    if (image.isNull()) return call.Fail(kErrorFormat, "not a bitmap it can read");
    const auto* header = static_cast<const DWORD*>(GlobalLock(block));
    // The depth comes from the DIB header rather than from BitsOf, so that 1, 4 or 16 bits are not
    // turned into 8 or 24. ImageFromDibBlock has accepted the block before its layout is read.
    DibLayout layout;
    ReadDibLayout(header, GlobalSize(block), &layout);
    GlobalUnlock(block);
    image_ = std::move(image);
    bits_ = layout.bitCount;
    return Done(call);
  }

  HRESULT GetBitmap(DispatchCall& call) {
    if (image_.isNull()) return call.Fail(kErrorNoPicture, "no picture");
    HGLOBAL block = PackedDibFromImage(image_, bits_);
    if (block == 0) return call.Fail(kErrorMemory, "out of memory");
    call.Result().vt = VT_I4;
    // The result is the handle of the new block instead of the usual 0. It is not kept here, so
    // freeing it falls to the caller.
    call.Result().lVal = LONG(block);
    return S_OK;
  }

  HRESULT Resize(DispatchCall& call) {
    float width = 0, height = 0;
    if (FAILED(call.GetFloat(0, &width)) || FAILED(call.GetFloat(1, &height))) return call.error();
    if (image_.isNull()) return call.Fail(kErrorNoPicture, "no picture");
    // Rounds to the nearest pixel: 99.5 becomes 100, while 0.4 becomes 0 and is refused by the
    // size check.
    int w = int(width + 0.5f), h = int(height + 0.5f);
    if (!SizeAccepted(w, h)) return call.Fail(kErrorArgument, "size out of range");
    // Smooth scaling blends neighbouring pixels into colours a palette may lack, hence the
    // conversion. bits_ stays, so a later GetBitmap asks for the old depth.
    image_ = image_.convertToFormat(QImage::Format_RGB32).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Done(call);
  }

  HRESULT ColorRes(DispatchCall& call) {
    LONG bits = 0, palette = 0, dither = 0;
    if (FAILED(call.GetLong(0, &bits)) || FAILED(call.GetLong(1, &palette)) || FAILED(call.GetLong(2, &dither)))
      return call.error();
    if (image_.isNull()) return call.Fail(kErrorNoPicture, "no picture");
    // Each depth starts from 32-bit pixels. 24 and 32 differ only in the bits_ they leave behind,
    // and an unsupported depth returns before anything changes.
    switch (bits) {
      case 1: case 4: case 8:
        image_ = ReduceColors(image_.convertToFormat(QImage::Format_RGB32), int(bits), dither != 0);
        break;
      case 16: case 24: case 32:
        image_ = image_.convertToFormat(QImage::Format_RGB32);
        if (bits == 16) image_ = Quantize555(image_);
        break;
      default:
        return call.Fail(kErrorArgument, "colour resolution out of range");
    }
    bits_ = int(bits);
    return Done(call);
  }

  // Clears the low three bits of each colour, leaving the 32 levels a 16-bit picture with five
  // bits a channel can hold: 0xD7 becomes 0xD0. The pixels stay 32-bit.
  static QImage Quantize555(QImage image) {
    for (int y = 0; y < image.height(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) line[x] &= 0xFFF8F8F8;
    }
    return image;
  }

  HRESULT Render(DispatchCall& call) {
    LONG dc = 0;
    float f[4];
    if (FAILED(call.GetLong(0, &dc))) return call.error();
    for (UINT i = 0; i < 4; ++i) {
      if (FAILED(call.GetFloat(i + 1, &f[i]))) return call.error();
    }
    if (image_.isNull()) return call.Fail(kErrorNoPicture, "no picture");
    // Palette depths are drawn with their palette; 16 and 32 bits are drawn from a 24-bit copy.
    HGLOBAL block = PackedDibFromImage(image_, bits_ <= 8 ? bits_ : 24);
    if (block == 0) return call.Fail(kErrorMemory, "out of memory");
    const auto* info = static_cast<const BITMAPINFO*>(GlobalLock(block));
    DibLayout layout;
    ReadDibLayout(info, GlobalSize(block), &layout);
    // The pixels follow the header and the colour table: with a 40-byte header and 256 colours of
    // 4 bytes they start at 1064.
    const BYTE* pixels = reinterpret_cast<const BYTE*>(info) + layout.headerBytes + layout.colorCount * layout.paletteBytes;
    // The position is cut to whole units and the size rounded: a left of 10.7 gives 10, a width of
    // 20.7 gives 21.
    StretchDIBits(HDC(dc), int(f[0]), int(f[1]), int(f[2] + 0.5f), int(f[3] + 0.5f), 0, 0, image_.width(),
                  image_.height(), pixels, info, DIB_RGB_COLORS, SRCCOPY);
    GlobalUnlock(block);
    GlobalFree(block);
    return Done(call);
  }

  // Copies the whole bitmap selected into the device context and then cuts the wanted part out of
  // it. The current picture is replaced only when every step has worked.
  HRESULT Capture(DispatchCall& call) {
    LONG dc = 0, left = 0, top = 0, width = 0, height = 0;
    if (FAILED(call.GetLong(0, &dc)) || FAILED(call.GetLong(1, &left)) || FAILED(call.GetLong(2, &top)) ||
        FAILED(call.GetLong(3, &width)) || FAILED(call.GetLong(4, &height)))
      return call.error();
    HGDIOBJ bitmap = GetCurrentObject(HDC(dc), OBJ_BITMAP);
    BITMAP shape{};
    if (bitmap == 0 || GetObjectA(bitmap, sizeof shape, &shape) == 0) return call.Fail(kErrorArgument, "nothing to capture");
    if (!SizeAccepted(shape.bmWidth, shape.bmHeight)) return call.Fail(kErrorArgument, "nothing to capture");
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shape.bmWidth;
    // A negative height asks for the rows from the top down, the order QImage stores them in; a
    // positive one would turn the picture upside down.
    info.bmiHeader.biHeight = -shape.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    // 32-bit rows need no padding in a DIB or a QImage, so GetDIBits can write straight into the
    // image.
    QImage whole(shape.bmWidth, shape.bmHeight, QImage::Format_RGB32);
    if (GetDIBits(HDC(dc), bitmap, 0, UINT(shape.bmHeight), whole.bits(), &info, DIB_RGB_COLORS) == 0)
      return call.Fail(kErrorArgument, "nothing to capture");
    // Qt fills parts outside the bitmap with black. A width and height that are both 0 make a null
    // rectangle, for which it copies the whole bitmap.
    QImage part = whole.copy(int(left), int(top), int(width), int(height));
    if (part.isNull()) return call.Fail(kErrorArgument, "nothing to capture");
    image_ = std::move(part);
    bits_ = 24;
    return Done(call);
  }

  // Returns the JPEG through two references, the block's handle in argument 0 and its length in
  // argument 4. Both are written only at the end, so a failed call leaves the caller's variables
  // alone.
  HRESULT SaveMemory(DispatchCall& call) {
    auto* handle = static_cast<LONG*>(call.Reference(0, VT_I4));
    if (handle == nullptr) return call.error();
    LONG format = 0, quality = 0;
    if (FAILED(call.GetLong(1, &format)) || FAILED(call.GetLong(3, &quality))) return call.error();
    auto* length = static_cast<LONG*>(call.Reference(4, VT_I4));
    if (length == nullptr) return call.error();
    if (image_.isNull()) return call.Fail(kErrorNoPicture, "no picture");
    if (format != kImagingFormatJpeg) return call.Fail(kErrorArgument, "file format not supported");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A quality of 2 becomes 98 for Qt and 20 becomes 80; from 99 upwards the clamp holds it at 1.
    QImageWriter writer(&buffer, "jpg");
    // The control's quality counts compression up from 2 (best); Qt's counts quality down.
    writer.setQuality(std::clamp(100 - int(quality), 1, 100));
    if (!writer.write(image_.convertToFormat(QImage::Format_RGB32))) return call.Fail(kErrorFormat, "cannot compress");
    // The block passes to the caller. Its real size may exceed the request, so the exact length
    // goes back separately, as LoadMemory expects it.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, SIZE_T(bytes.size()));
    if (block == 0) return call.Fail(kErrorMemory, "out of memory");
    std::memcpy(GlobalLock(block), bytes.constData(), size_t(bytes.size()));
    GlobalUnlock(block);
    *handle = LONG(block);
    *length = LONG(bytes.size());
    return Done(call);
  }

  QImage image_;
  // Set whenever a picture is taken in and by ColorRes; it is the depth GetBitmap asks for.
  int bits_ = 24;
};

// Constructed during static initialisation, this object ties the class id and the program id to
// the function that creates the control.
ComClassRegistration registration(CLSID_ImagingControl, kImagingControlProgId, CreateDispatchObject<ImagingControl>);

}  // namespace
