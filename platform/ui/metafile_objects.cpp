// Metafile handles: making them from checked bytes, copying, deleting and playing them.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/metafile.h"
#include "platform/ui/metafile_play.h"
#include "platform/ui/metafile_records.h"

namespace {

struct MetafileObject : GdiObject {
  MetafileObject() : GdiObject(OBJ_METAFILE) {}
  std::vector<BYTE> bytes;  // header first, up to and with the end record
};

// One handle type for two sources. The header answers GetEnhMetaFileHeader in both cases;
// windowsMetafile decides which record player reads the bytes, so the flag and the bytes must be
// set together.
struct EnhancedMetafileObject : GdiObject {
  EnhancedMetafileObject() : GdiObject(OBJ_ENHMETAFILE) {}
  ENHMETAHEADER header{};
  // Either the records of an enhanced metafile, or a Windows metafile played in the frame.
  bool windowsMetafile = false;
  std::vector<BYTE> bytes;
  int mapMode = MM_ANISOTROPIC;  // of a Windows metafile
  MetafileWindow window;         // of a Windows metafile
};

// The size of a reference device: pixels and millimetres.
struct ReferenceDevice {
  SIZEL pixels;
  SIZEL millimetres;
};

// Measures the given context, or the screen when it is 0, and then releases what it borrowed. Each
// size is at least 1, since SetWinMetaFileBits divides by them.
ReferenceDevice ReferenceOf(HDC dc) {
  bool own = dc == 0;
  if (own) dc = GetDC(0);
  ReferenceDevice device;
  device.pixels = SIZEL{std::max(1, GetDeviceCaps(dc, HORZRES)), std::max(1, GetDeviceCaps(dc, VERTRES))};
  device.millimetres = SIZEL{std::max(1, GetDeviceCaps(dc, HORZSIZE)), std::max(1, GetDeviceCaps(dc, VERTSIZE))};
  if (own) ReleaseDC(0, dc);
  return device;
}

// 1920 pixels over 508 mm give 96 dots per inch; a size of zero or less falls back to 96.
double DotsPerInch(LONG pixels, LONG millimetres) {
  return millimetres > 0 && pixels > 0 ? pixels * 25.4 / millimetres : 96.0;
}

// Steps from record to record by the size each one carries, in 16-bit words. It checks nothing
// itself: the bytes must have passed CheckWindowsMetafile, so that the steps end exactly at
// `length` and the unsigned subtraction does not wrap. The shortest record, 6 bytes, is a size and
// a function number, so the end record counts too.
size_t CountRecords(const BYTE* data, size_t length) {
  size_t count = 0;
  for (size_t at = sizeof(METAHEADER); length - at >= 6; ++count) {
    DWORD words;
    std::memcpy(&words, data + at, sizeof words);
    at += size_t(words) * 2;
  }
  return count;
}

// Where the context's logical rectangle lies on its device, as doubles.
QRectF DeviceRectOf(const DeviceContext& dc, const RECT& rect) {
  QTransform t = dc.Transform();
  QPointF a = t.map(QPointF(rect.left, rect.top)), b = t.map(QPointF(rect.right, rect.bottom));
  return QRectF(a, b);  // may be mirrored; the player maps onto it as it is
}

}  // namespace

HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data) {
  size_t length = CheckWindowsMetafile(data, size);
  if (length == 0) {
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  auto metafile = std::make_shared<MetafileObject>();
  metafile->bytes.assign(data, data + length);
  return AddHandle(metafile);
}

UINT GetMetaFileBitsEx(HMETAFILE handle, UINT size, LPVOID data) {
  std::shared_ptr<MetafileObject> metafile = FindGdiObject<MetafileObject>(handle);
  if (!metafile || metafile->kind != OBJ_METAFILE) return 0;
  UINT length = UINT(metafile->bytes.size());
  if (data == nullptr) return length;
  // All or nothing: a short buffer is left untouched.
  if (size < length) return 0;
  std::memcpy(data, metafile->bytes.data(), length);
  return length;
}

HMETAFILE CopyMetaFileA(HMETAFILE handle, LPCSTR file) {
  std::shared_ptr<MetafileObject> metafile = FindGdiObject<MetafileObject>(handle);
  if (!metafile || metafile->kind != OBJ_METAFILE || file != nullptr) return 0;
  auto copy = std::make_shared<MetafileObject>();
  // The copy has bytes of its own, so either handle can be deleted without touching the other.
  copy->bytes = metafile->bytes;
  return AddHandle(copy);
}

BOOL DeleteMetaFile(HMETAFILE handle) {
  std::shared_ptr<MetafileObject> metafile = FindGdiObject<MetafileObject>(handle);
  if (!metafile || metafile->kind != OBJ_METAFILE) return FALSE;
  // A playback under way holds its own shared_ptr, so the bytes last until it returns.
  RemoveHandle(handle);
  return TRUE;
}

BOOL PlayMetaFile(HDC dc, HMETAFILE handle) {
  std::shared_ptr<MetafileObject> metafile = FindGdiObject<MetafileObject>(handle);
  std::shared_ptr<DeviceContext> context = FindDeviceContext(dc);
  if (!metafile || metafile->kind != OBJ_METAFILE || !context) return FALSE;
  // The records work on the context's own mapping, as the caller left it.
  const DeviceContextState& s = context->state;
  // These values are copied out before the player exists, because its constructor sets the context
  // to MM_TEXT with zero origins and `s` refers to the live state.
  MetafileMapping mapping;
  mapping.mode = s.mapMode;
  mapping.windowOrg = QPointF(s.windowOrg.x, s.windowOrg.y);
  mapping.viewportOrg = QPointF(s.viewportOrg.x, s.viewportOrg.y);
  mapping.windowExt = QSizeF(s.windowExt.cx, s.windowExt.cy);
  mapping.viewportExt = QSizeF(s.viewportExt.cx, s.viewportExt.cy);
  mapping.dpiX = context->DotsPerInchX();
  mapping.dpiY = context->DotsPerInchY();
  // The identity base leaves the result in the context's own pixels, and `true` keeps the pen,
  // brush, font and colours the caller selected. The player's destructor puts the context back on
  // return.
  MetafilePlayer player(dc, mapping, QTransform(), true);
  return PlayWindowsMetafileRecords(player, metafile->bytes.data(), metafile->bytes.size()) ? TRUE : FALSE;
}

HENHMETAFILE SetWinMetaFileBits(UINT size, const BYTE* data, HDC reference, const METAFILEPICT* picture) {
  size_t length = CheckWindowsMetafile(data, size);
  if (length == 0 || (reference != 0 && !FindDeviceContext(reference))) {
    SetLastError(length == 0 ? ERROR_INVALID_DATA : ERROR_INVALID_HANDLE);
    return 0;
  }
  auto metafile = std::make_shared<EnhancedMetafileObject>();
  metafile->windowsMetafile = true;
  metafile->bytes.assign(data, data + length);
  metafile->window = FindMetafileWindow(data, length);
  // Any mapping mode but MM_ISOTROPIC, and a missing picture, counts as MM_ANISOTROPIC.
  metafile->mapMode = picture != nullptr && picture->mm == MM_ISOTROPIC ? MM_ISOTROPIC : MM_ANISOTROPIC;
  ReferenceDevice device = ReferenceOf(reference);
  ENHMETAHEADER& h = metafile->header;
  h.iType = EMR_HEADER;
  h.nSize = sizeof(ENHMETAHEADER);
  if (picture != nullptr && picture->xExt > 0 && picture->yExt > 0) {
    h.rclFrame = RECTL{0, 0, picture->xExt, picture->yExt};
  } else {
    // No size suggested: the picture fills the reference device.
    h.rclFrame = RECTL{0, 0, device.millimetres.cx * 100, device.millimetres.cy * 100};
  }
  if (!metafile->window.hasExtent) {
    // Without a window of its own the metafile counts in the reference device's pixels.
    double dpiX = DotsPerInch(device.pixels.cx, device.millimetres.cx);
    double dpiY = DotsPerInch(device.pixels.cy, device.millimetres.cy);
    // The frame is in 0.01 mm, 2540 to the inch: a frame 5080 wide at 96 dots per inch gives an
    // extent of 192. The lower bound of 1 keeps the extent usable as a divisor.
    metafile->window.extent = QSizeF(std::max(1.0, h.rclFrame.right * dpiX / 2540.0),
                                     std::max(1.0, h.rclFrame.bottom * dpiY / 2540.0));
  }
  // On a device of 1920 pixels and 508 mm a frame 5080 wide covers 192 pixels; the bounds are
  // inclusive, so right becomes 191.
  LONG widthPixels = LONG(h.rclFrame.right * double(device.pixels.cx) / (device.millimetres.cx * 100.0));
  LONG heightPixels = LONG(h.rclFrame.bottom * double(device.pixels.cy) / (device.millimetres.cy * 100.0));
  h.rclBounds = RECTL{0, 0, std::max<LONG>(0, widthPixels - 1), std::max<LONG>(0, heightPixels - 1)};
  h.dSignature = ENHMETA_SIGNATURE;
  h.nVersion = 0x10000;
  h.nBytes = sizeof(ENHMETAHEADER);
  // The added one is the header, which counts as a record of an enhanced metafile.
  h.nRecords = DWORD(CountRecords(data, length) + 1);
  METAHEADER wmf;
  std::memcpy(&wmf, data, sizeof wmf);
  // One more than the object table, as index 0 is reserved in enhanced metafiles; the cap keeps
  // 65535 objects from wrapping to 0.
  h.nHandles = WORD(std::min<int>(wmf.mtNoObjects + 1, 0xFFFF));
  h.szlDevice = device.pixels;
  h.szlMillimeters = device.millimetres;
  h.szlMicrometers = SIZEL{device.millimetres.cx * 1000, device.millimetres.cy * 1000};
  return AddHandle(metafile);
}

HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* data) {
  size_t length = CheckEnhancedMetafile(data, size);
  if (length == 0) {
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  auto metafile = std::make_shared<EnhancedMetafileObject>();
  metafile->bytes.assign(data, data + length);
  DWORD headerSize;
  std::memcpy(&headerSize, data + offsetof(ENHMETAHEADER, nSize), sizeof headerSize);
  // A header may be shorter than the structure, in which case the remaining fields stay zero; a
  // longer one is cut to the fields known here.
  std::memcpy(&metafile->header, data, std::min<size_t>(headerSize, sizeof(ENHMETAHEADER)));
  return AddHandle(metafile);
}

UINT GetEnhMetaFileHeader(HENHMETAFILE handle, UINT size, ENHMETAHEADER* header) {
  std::shared_ptr<EnhancedMetafileObject> metafile = FindGdiObject<EnhancedMetafileObject>(handle);
  if (!metafile || metafile->kind != OBJ_ENHMETAFILE) return 0;
  if (header == nullptr) return sizeof(ENHMETAHEADER);
  UINT bytes = std::min<UINT>(size, sizeof(ENHMETAHEADER));
  std::memcpy(header, &metafile->header, bytes);
  return bytes;
}

HENHMETAFILE CopyEnhMetaFileA(HENHMETAFILE handle, LPCSTR file) {
  std::shared_ptr<EnhancedMetafileObject> metafile = FindGdiObject<EnhancedMetafileObject>(handle);
  if (!metafile || metafile->kind != OBJ_ENHMETAFILE || file != nullptr) return 0;
  auto copy = std::make_shared<EnhancedMetafileObject>(*metafile);
  return AddHandle(copy);
}

BOOL DeleteEnhMetaFile(HENHMETAFILE handle) {
  std::shared_ptr<EnhancedMetafileObject> metafile = FindGdiObject<EnhancedMetafileObject>(handle);
  if (!metafile || metafile->kind != OBJ_ENHMETAFILE) return FALSE;
  RemoveHandle(handle);
  return TRUE;
}

BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE handle, const RECT* rect) {
  std::shared_ptr<EnhancedMetafileObject> metafile = FindGdiObject<EnhancedMetafileObject>(handle);
  std::shared_ptr<DeviceContext> context = FindDeviceContext(dc);
  if (!metafile || metafile->kind != OBJ_ENHMETAFILE || !context || rect == nullptr) return FALSE;
  const ENHMETAHEADER& h = metafile->header;
  // Taken before the player is built, while the context still has the caller's mapping.
  QRectF target = DeviceRectOf(*context, *rect);
  MetafileMapping mapping;
  mapping.dpiX = DotsPerInch(h.szlDevice.cx, h.szlMillimeters.cx);
  mapping.dpiY = DotsPerInch(h.szlDevice.cy, h.szlMillimeters.cy);
  if (metafile->windowsMetafile) {
    // The metafile's window is stretched over the rectangle.
    mapping.mode = metafile->mapMode;
    mapping.windowOrg = metafile->window.hasOrigin ? metafile->window.origin : QPointF(0, 0);
    // Window onto viewport: a window extent of 1000 and a target 500 wide scale by 0.5, and a
    // mirrored target gives a negative extent that flips the picture.
    mapping.windowExt = metafile->window.extent;
    mapping.viewportOrg = target.topLeft();
    mapping.viewportExt = target.size();
    // An empty target has nothing to show, which counts as success.
    if (target.width() == 0 || target.height() == 0) return TRUE;
    MetafilePlayer player(dc, mapping, QTransform(), false);
    return PlayWindowsMetafileRecords(player, metafile->bytes.data(), metafile->bytes.size()) ? TRUE : FALSE;
  }
  // The frame, in the reference device's pixels, is stretched over the rectangle.
  double fx = double(h.szlDevice.cx) / std::max(1.0, h.szlMillimeters.cx * 100.0);
  double fy = double(h.szlDevice.cy) / std::max(1.0, h.szlMillimeters.cy * 100.0);
  QRectF frame(QPointF(h.rclFrame.left * fx, h.rclFrame.top * fy), QPointF(h.rclFrame.right * fx, h.rclFrame.bottom * fy));
  if (frame.width() == 0 || frame.height() == 0) {
    // The frame is empty, so the bounds serve; they are inclusive, hence the added 1.
    frame = QRectF(QPointF(h.rclBounds.left, h.rclBounds.top), QPointF(h.rclBounds.right + 1, h.rclBounds.bottom + 1));
  }
  if (frame.width() == 0 || frame.height() == 0) return TRUE;
  double sx = target.width() / frame.width(), sy = target.height() / frame.height();
  // Puts the frame's corner on the target's: a frame from 100 to 300 on a target from 50 to 450
  // gives scale 2 and offset -150, so 100 lands on 50 and 300 on 450.
  QTransform base(sx, 0, 0, sy, target.left() - frame.left() * sx, target.top() - frame.top() * sy);
  MetafilePlayer player(dc, mapping, base, false);
  return PlayEnhancedMetafileRecords(player, metafile->bytes.data(), metafile->bytes.size()) ? TRUE : FALSE;
}
