// Windows metafiles and enhanced metafiles: pictures kept as the drawing calls that make them,
// played through the layer's GDI onto any device context, so that they come out sharp at a
// printer's resolution. Metafile bytes are foreign input: every header and record is checked,
// a damaged metafile is refused, and a record that does not hold what it needs ends playback.
#pragma once

#include "platform/ui/ui_types.h"

using HMETAFILE = HANDLE;
using HENHMETAFILE = HANDLE;

inline constexpr DWORD OBJ_METAFILE = 9;
inline constexpr DWORD OBJ_ENHMETAFILE = 13;

// A Windows metafile as the clipboard and the picture calls describe it: its mapping mode and
// its size (0.01 mm for MM_ANISOTROPIC and MM_ISOTROPIC; 0 or less: no size is suggested).
struct METAFILEPICT {
  LONG mm;
  LONG xExt;
  LONG yExt;
  HMETAFILE hMF;
};
static_assert(sizeof(METAFILEPICT) == 16);
using LPMETAFILEPICT = METAFILEPICT*;

#pragma pack(push, 1)
// The header a Windows metafile begins with; sizes in 16-bit words.
struct METAHEADER {
  WORD mtType;        // 1 in memory, 2 on disk
  WORD mtHeaderSize;  // 9
  WORD mtVersion;     // 0x0100 or 0x0300
  DWORD mtSize;       // the whole metafile
  WORD mtNoObjects;   // slots of its object table
  DWORD mtMaxRecord;
  WORD mtNoParameters;
};
#pragma pack(pop)
static_assert(sizeof(METAHEADER) == 18);

struct RECTL {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
struct SIZEL {
  LONG cx;
  LONG cy;
};

// The first record of an enhanced metafile.
struct ENHMETAHEADER {
  DWORD iType;  // EMR_HEADER
  DWORD nSize;
  RECTL rclBounds;  // what the picture covers, in the reference device's pixels (inclusive)
  RECTL rclFrame;   // the picture's frame, in 0.01 mm (inclusive)
  DWORD dSignature;
  DWORD nVersion;
  DWORD nBytes;
  DWORD nRecords;
  WORD nHandles;
  WORD sReserved;
  DWORD nDescription;
  DWORD offDescription;
  DWORD nPalEntries;
  SIZEL szlDevice;       // the reference device, in pixels
  SIZEL szlMillimeters;  // and in millimetres
  DWORD cbPixelFormat;
  DWORD offPixelFormat;
  DWORD bOpenGL;
  SIZEL szlMicrometers;
};
static_assert(sizeof(ENHMETAHEADER) == 108);
inline constexpr DWORD EMR_HEADER = 1;
inline constexpr DWORD ENHMETA_SIGNATURE = 0x464D4520;

// A metafile made from the bytes of a Windows metafile (its header first; the placeable header
// that files may carry is not part of them). 0 for damaged bytes.
VRN_API HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data);
// Copies the metafile's bytes to `data` when it holds `size` bytes; returns the metafile's
// size in bytes (`data` null: the size only), 0 when it does not fit or the handle is wrong.
VRN_API UINT GetMetaFileBitsEx(HMETAFILE metafile, UINT size, LPVOID data);
// A copy in memory; a file name is not taken (0).
VRN_API HMETAFILE CopyMetaFileA(HMETAFILE metafile, LPCSTR file);
VRN_API BOOL DeleteMetaFile(HMETAFILE metafile);
// Plays the records onto the context as they stand: its mapping is the metafile's, so a caller
// sets MM_ANISOTROPIC and the viewport to place the picture, and the metafile's own window
// records set the window. The context is left as it was. FALSE when a record is damaged
// (what came before it is drawn).
VRN_API BOOL PlayMetaFile(HDC dc, HMETAFILE metafile);

// An enhanced metafile that plays the Windows metafile `data` in the frame `picture` gives (its
// size; without one, the metafile's own window extent at the screen's resolution). 0 for
// damaged bytes or a reference context that is not one.
VRN_API HENHMETAFILE SetWinMetaFileBits(UINT size, const BYTE* data, HDC reference,
                                        const METAFILEPICT* picture);
// An enhanced metafile from its bytes; 0 when they are damaged.
VRN_API HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* data);
// Copies the header (at most `size` bytes) to `header`; returns its size (null: the size only).
VRN_API UINT GetEnhMetaFileHeader(HENHMETAFILE metafile, UINT size, ENHMETAHEADER* header);
// A copy in memory; a file name is not taken (0).
VRN_API HENHMETAFILE CopyEnhMetaFileA(HENHMETAFILE metafile, LPCSTR file);
VRN_API BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);
// Plays the picture with its frame stretched onto `rect` (logical units of the context). The
// context is left as it was. FALSE when a record is damaged (what came before it is drawn).
VRN_API BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT* rect);
