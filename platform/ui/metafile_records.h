// The records of Windows metafiles and enhanced metafiles: their function numbers, a reader
// that never reads past a record's end, and the checks of a whole metafile's framing.
#pragma once

#include <cstddef>
#include <cstring>

#include "platform/ui/metafile.h"

// Windows metafile record functions (the low byte numbers the call, the high byte is the
// usual count of its parameter words).
inline constexpr WORD META_EOF = 0x0000;
inline constexpr WORD META_SAVEDC = 0x001E;
inline constexpr WORD META_REALIZEPALETTE = 0x0035;
inline constexpr WORD META_SETPALENTRIES = 0x0037;
inline constexpr WORD META_CREATEPALETTE = 0x00F7;
inline constexpr WORD META_SETBKMODE = 0x0102;
inline constexpr WORD META_SETMAPMODE = 0x0103;
inline constexpr WORD META_SETROP2 = 0x0104;
inline constexpr WORD META_SETRELABS = 0x0105;
inline constexpr WORD META_SETPOLYFILLMODE = 0x0106;
inline constexpr WORD META_SETSTRETCHBLTMODE = 0x0107;
inline constexpr WORD META_SETTEXTCHAREXTRA = 0x0108;
inline constexpr WORD META_RESTOREDC = 0x0127;
inline constexpr WORD META_INVERTREGION = 0x012A;
inline constexpr WORD META_PAINTREGION = 0x012B;
inline constexpr WORD META_SELECTCLIPREGION = 0x012C;
inline constexpr WORD META_SELECTOBJECT = 0x012D;
inline constexpr WORD META_SETTEXTALIGN = 0x012E;
inline constexpr WORD META_RESIZEPALETTE = 0x0139;
inline constexpr WORD META_DIBCREATEPATTERNBRUSH = 0x0142;
inline constexpr WORD META_SETLAYOUT = 0x0149;
inline constexpr WORD META_DELETEOBJECT = 0x01F0;
inline constexpr WORD META_CREATEPATTERNBRUSH = 0x01F9;
inline constexpr WORD META_SETBKCOLOR = 0x0201;
inline constexpr WORD META_SETTEXTCOLOR = 0x0209;
inline constexpr WORD META_SETTEXTJUSTIFICATION = 0x020A;
inline constexpr WORD META_SETWINDOWORG = 0x020B;
inline constexpr WORD META_SETWINDOWEXT = 0x020C;
inline constexpr WORD META_SETVIEWPORTORG = 0x020D;
inline constexpr WORD META_SETVIEWPORTEXT = 0x020E;
inline constexpr WORD META_OFFSETWINDOWORG = 0x020F;
inline constexpr WORD META_OFFSETVIEWPORTORG = 0x0211;
inline constexpr WORD META_LINETO = 0x0213;
inline constexpr WORD META_MOVETO = 0x0214;
inline constexpr WORD META_OFFSETCLIPRGN = 0x0220;
inline constexpr WORD META_FILLREGION = 0x0228;
inline constexpr WORD META_SETMAPPERFLAGS = 0x0231;
inline constexpr WORD META_SELECTPALETTE = 0x0234;
inline constexpr WORD META_CREATEPENINDIRECT = 0x02FA;
inline constexpr WORD META_CREATEFONTINDIRECT = 0x02FB;
inline constexpr WORD META_CREATEBRUSHINDIRECT = 0x02FC;
inline constexpr WORD META_POLYGON = 0x0324;
inline constexpr WORD META_POLYLINE = 0x0325;
inline constexpr WORD META_SCALEWINDOWEXT = 0x0410;
inline constexpr WORD META_SCALEVIEWPORTEXT = 0x0412;
inline constexpr WORD META_EXCLUDECLIPRECT = 0x0415;
inline constexpr WORD META_INTERSECTCLIPRECT = 0x0416;
inline constexpr WORD META_ELLIPSE = 0x0418;
inline constexpr WORD META_RECTANGLE = 0x041B;
inline constexpr WORD META_SETPIXEL = 0x041F;
inline constexpr WORD META_FRAMEREGION = 0x0429;
inline constexpr WORD META_TEXTOUT = 0x0521;
inline constexpr WORD META_POLYPOLYGON = 0x0538;
inline constexpr WORD META_ROUNDRECT = 0x061C;
inline constexpr WORD META_PATBLT = 0x061D;
inline constexpr WORD META_ESCAPE = 0x0626;
inline constexpr WORD META_CREATEREGION = 0x06FF;
inline constexpr WORD META_ARC = 0x0817;
inline constexpr WORD META_PIE = 0x081A;
inline constexpr WORD META_CHORD = 0x0830;
inline constexpr WORD META_DIBBITBLT = 0x0940;
inline constexpr WORD META_EXTTEXTOUT = 0x0A32;
inline constexpr WORD META_DIBSTRETCHBLT = 0x0B41;
inline constexpr WORD META_SETDIBTODEV = 0x0D33;
inline constexpr WORD META_STRETCHDIB = 0x0F43;

// Enhanced metafile record types.
inline constexpr DWORD EMR_POLYBEZIER = 2;
inline constexpr DWORD EMR_POLYGON = 3;
inline constexpr DWORD EMR_POLYLINE = 4;
inline constexpr DWORD EMR_POLYBEZIERTO = 5;
inline constexpr DWORD EMR_POLYLINETO = 6;
inline constexpr DWORD EMR_POLYPOLYLINE = 7;
inline constexpr DWORD EMR_POLYPOLYGON = 8;
inline constexpr DWORD EMR_SETWINDOWEXTEX = 9;
inline constexpr DWORD EMR_SETWINDOWORGEX = 10;
inline constexpr DWORD EMR_SETVIEWPORTEXTEX = 11;
inline constexpr DWORD EMR_SETVIEWPORTORGEX = 12;
inline constexpr DWORD EMR_SETBRUSHORGEX = 13;
inline constexpr DWORD EMR_EOF = 14;
inline constexpr DWORD EMR_SETPIXELV = 15;
inline constexpr DWORD EMR_SETMAPPERFLAGS = 16;
inline constexpr DWORD EMR_SETMAPMODE = 17;
inline constexpr DWORD EMR_SETBKMODE = 18;
inline constexpr DWORD EMR_SETPOLYFILLMODE = 19;
inline constexpr DWORD EMR_SETROP2 = 20;
inline constexpr DWORD EMR_SETSTRETCHBLTMODE = 21;
inline constexpr DWORD EMR_SETTEXTALIGN = 22;
inline constexpr DWORD EMR_SETTEXTCOLOR = 24;
inline constexpr DWORD EMR_SETBKCOLOR = 25;
inline constexpr DWORD EMR_MOVETOEX = 27;
inline constexpr DWORD EMR_EXCLUDECLIPRECT = 29;
inline constexpr DWORD EMR_INTERSECTCLIPRECT = 30;
inline constexpr DWORD EMR_SCALEVIEWPORTEXTEX = 31;
inline constexpr DWORD EMR_SCALEWINDOWEXTEX = 32;
inline constexpr DWORD EMR_SAVEDC = 33;
inline constexpr DWORD EMR_RESTOREDC = 34;
inline constexpr DWORD EMR_SETWORLDTRANSFORM = 35;
inline constexpr DWORD EMR_MODIFYWORLDTRANSFORM = 36;
inline constexpr DWORD EMR_SELECTOBJECT = 37;
inline constexpr DWORD EMR_CREATEPEN = 38;
inline constexpr DWORD EMR_CREATEBRUSHINDIRECT = 39;
inline constexpr DWORD EMR_DELETEOBJECT = 40;
inline constexpr DWORD EMR_ELLIPSE = 42;
inline constexpr DWORD EMR_RECTANGLE = 43;
inline constexpr DWORD EMR_ROUNDRECT = 44;
inline constexpr DWORD EMR_ARC = 45;
inline constexpr DWORD EMR_CHORD = 46;
inline constexpr DWORD EMR_PIE = 47;
inline constexpr DWORD EMR_SELECTPALETTE = 48;
inline constexpr DWORD EMR_CREATEPALETTE = 49;
inline constexpr DWORD EMR_LINETO = 54;
inline constexpr DWORD EMR_GDICOMMENT = 70;
inline constexpr DWORD EMR_EXTSELECTCLIPRGN = 75;
inline constexpr DWORD EMR_BITBLT = 76;
inline constexpr DWORD EMR_STRETCHBLT = 77;
inline constexpr DWORD EMR_SETDIBITSTODEVICE = 80;
inline constexpr DWORD EMR_STRETCHDIBITS = 81;
inline constexpr DWORD EMR_EXTCREATEFONTINDIRECTW = 82;
inline constexpr DWORD EMR_EXTTEXTOUTA = 83;
inline constexpr DWORD EMR_EXTTEXTOUTW = 84;
inline constexpr DWORD EMR_POLYBEZIER16 = 85;
inline constexpr DWORD EMR_POLYGON16 = 86;
inline constexpr DWORD EMR_POLYLINE16 = 87;
inline constexpr DWORD EMR_POLYBEZIERTO16 = 88;
inline constexpr DWORD EMR_POLYLINETO16 = 89;
inline constexpr DWORD EMR_POLYPOLYLINE16 = 90;
inline constexpr DWORD EMR_POLYPOLYGON16 = 91;
inline constexpr DWORD EMR_CREATEMONOBRUSH = 93;
inline constexpr DWORD EMR_CREATEDIBPATTERNBRUSHPT = 94;
inline constexpr DWORD EMR_EXTCREATEPEN = 95;

// The smallest enhanced metafile header: up to szlMillimeters.
inline constexpr size_t kSmallestEnhancedHeader = offsetof(ENHMETAHEADER, cbPixelFormat);

// Reads the fields of one record; a read past its end gives zeros and marks the reader
// failed, so a handler reads what it needs and then asks ok().
class RecordReader {
 public:
  RecordReader(const BYTE* data, size_t size) : data_(data), size_(size) {}

  template <class T>
  T Get() {
    T value{};
    if (size_ - at_ < sizeof(T)) {
      failed_ = true;
      at_ = size_;
      return value;
    }
    std::memcpy(&value, data_ + at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  // `bytes` bytes from here, or null (failed) when the record has fewer.
  const BYTE* Take(size_t bytes) {
    if (size_ - at_ < bytes) {
      failed_ = true;
      at_ = size_;
      return nullptr;
    }
    const BYTE* p = data_ + at_;
    at_ += bytes;
    return p;
  }
  // Whether `count` items of `bytes` bytes each follow.
  bool Holds(size_t count, size_t bytes) const { return bytes == 0 || count <= (size_ - at_) / bytes; }
  size_t remaining() const { return size_ - at_; }
  size_t position() const { return at_; }
  const BYTE* data() const { return data_; }
  size_t size() const { return size_; }
  bool ok() const { return !failed_; }
  void Fail() { failed_ = true; }

 private:
  const BYTE* data_;
  size_t size_;
  size_t at_ = 0;
  bool failed_ = false;
};

// The length in bytes of the Windows metafile at `data` (`size` bytes there) up to and with its
// end record, or 0 when its header or the framing of a record is damaged.
size_t CheckWindowsMetafile(const BYTE* data, size_t size);
// The same for an enhanced metafile.
size_t CheckEnhancedMetafile(const BYTE* data, size_t size);
