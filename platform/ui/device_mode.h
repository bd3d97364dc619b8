// Printer settings as the Parts pass them around: DEVMODEA (the paper, orientation, copies and
// resolution asked of a printer) and DEVNAMES (which printer), both usually in movable global
// blocks, and the spooler's calls that merge a DEVMODEA with what a printer can do.
#pragma once

#include <cstddef>
#include <string>

#include "platform/ui/paper_sizes.h"
#include "platform/ui/ui_types.h"

inline constexpr int CCHDEVICENAME = 32;
inline constexpr int CCHFORMNAME = 32;
inline constexpr WORD DM_SPECVERSION = 0x0401;

// dmFields: which members of a DEVMODEA count.
inline constexpr DWORD DM_ORIENTATION = 0x00000001;
inline constexpr DWORD DM_PAPERSIZE = 0x00000002;
inline constexpr DWORD DM_PAPERLENGTH = 0x00000004;
inline constexpr DWORD DM_PAPERWIDTH = 0x00000008;
inline constexpr DWORD DM_SCALE = 0x00000010;
inline constexpr DWORD DM_COPIES = 0x00000100;
inline constexpr DWORD DM_DEFAULTSOURCE = 0x00000200;
inline constexpr DWORD DM_PRINTQUALITY = 0x00000400;
inline constexpr DWORD DM_COLOR = 0x00000800;
inline constexpr DWORD DM_DUPLEX = 0x00001000;
inline constexpr DWORD DM_YRESOLUTION = 0x00002000;
inline constexpr DWORD DM_TTOPTION = 0x00004000;
inline constexpr DWORD DM_COLLATE = 0x00008000;
inline constexpr DWORD DM_FORMNAME = 0x00010000;

inline constexpr short DMORIENT_PORTRAIT = 1;
inline constexpr short DMORIENT_LANDSCAPE = 2;
inline constexpr short DMCOLOR_MONOCHROME = 1;
inline constexpr short DMCOLOR_COLOR = 2;
inline constexpr short DMDUP_SIMPLEX = 1;
inline constexpr short DMBIN_AUTO = 7;
inline constexpr short DMTT_BITMAP = 1;
// Negative dmPrintQuality values name a quality instead of a resolution.
inline constexpr short DMRES_DRAFT = -1;
inline constexpr short DMRES_LOW = -2;
inline constexpr short DMRES_MEDIUM = -3;
inline constexpr short DMRES_HIGH = -4;

// DocumentPropertiesA and ExtDeviceMode modes.
inline constexpr DWORD DM_UPDATE = 1;
inline constexpr DWORD DM_COPY = 2;
inline constexpr DWORD DM_PROMPT = 4;
inline constexpr DWORD DM_MODIFY = 8;
inline constexpr DWORD DM_OUT_BUFFER = DM_COPY;
inline constexpr DWORD DM_IN_PROMPT = DM_PROMPT;
inline constexpr DWORD DM_IN_BUFFER = DM_MODIFY;

// DeviceCapabilitiesA.
inline constexpr WORD DC_COPIES = 18;

#pragma pack(push, 1)
struct DEVMODEA {
  BYTE dmDeviceName[CCHDEVICENAME];
  WORD dmSpecVersion;
  WORD dmDriverVersion;
  WORD dmSize;         // bytes of this structure
  WORD dmDriverExtra;  // private bytes after it (none here)
  DWORD dmFields;
  short dmOrientation;
  short dmPaperSize;
  short dmPaperLength;  // 0.1 mm
  short dmPaperWidth;   // 0.1 mm
  short dmScale;
  short dmCopies;
  short dmDefaultSource;
  short dmPrintQuality;  // dots per inch, or a DMRES_ value
  short dmColor;
  short dmDuplex;
  short dmYResolution;
  short dmTTOption;
  short dmCollate;
  BYTE dmFormName[CCHFORMNAME];
  WORD dmLogPixels;
  DWORD dmBitsPerPel;
  DWORD dmPelsWidth;
  DWORD dmPelsHeight;
  DWORD dmNup;
  DWORD dmDisplayFrequency;
  DWORD dmICMMethod;
  DWORD dmICMIntent;
  DWORD dmMediaType;
  DWORD dmDitherType;
  DWORD dmReserved1;
  DWORD dmReserved2;
  DWORD dmPanningWidth;
  DWORD dmPanningHeight;
};
#pragma pack(pop)
static_assert(sizeof(DEVMODEA) == 156);
static_assert(offsetof(DEVMODEA, dmFields) == 40 && offsetof(DEVMODEA, dmOrientation) == 44);
static_assert(offsetof(DEVMODEA, dmPaperSize) == 46 && offsetof(DEVMODEA, dmCopies) == 54);
static_assert(offsetof(DEVMODEA, dmFormName) == 70 && offsetof(DEVMODEA, dmLogPixels) == 102);
using LPDEVMODEA = DEVMODEA*;
using PDEVMODEA = DEVMODEA*;

// Followed by the NUL-terminated driver, device and port names, at offsets in bytes from its
// start.
struct DEVNAMES {
  WORD wDriverOffset;
  WORD wDeviceOffset;
  WORD wOutputOffset;
  WORD wDefault;  // DN_DEFAULTPRN: these are the default printer's names
};
static_assert(sizeof(DEVNAMES) == 8);
using LPDEVNAMES = DEVNAMES*;
inline constexpr WORD DN_DEFAULTPRN = 0x0001;

// The driver name every printer of the layer carries in its DEVNAMES. A program that loads
// the driver library by it ("winspool.DRV") finds the entries below under "ExtDeviceMode"
// and "DeviceCapabilities".
inline constexpr const char* kPrinterDriverName = "winspool";
using LPFNDEVMODE = UINT (*)(HWND owner, HMODULE module, LPDEVMODEA output, LPSTR device, LPSTR port,
                             LPDEVMODEA input, LPSTR profile, UINT mode);
using LPFNDEVCAPS = DWORD (*)(LPSTR device, LPSTR port, UINT capability, LPSTR output, LPDEVMODEA devMode);

// Merges `input` (with DM_IN_BUFFER) into the printer's settings and writes the result to
// `output` (with DM_OUT_BUFFER), keeping only what the printer can do. Mode 0 returns the
// bytes a DEVMODEA of this printer takes. The printer is named by `deviceName` (`printer` is
// not used: printers are known by name). Returns IDOK, or a negative value for an unknown
// printer or a damaged `input`.
VRN_API LONG DocumentPropertiesA(HWND owner, HANDLE printer, LPSTR deviceName, PDEVMODEA output,
                                 PDEVMODEA input, DWORD mode);
// What the printer named `device` can do: DC_COPIES gives the most copies it makes of a page
// by itself (1 when the program must draw each copy). -1 for an unknown printer or question.
VRN_API int DeviceCapabilitiesA(LPCSTR device, LPCSTR port, WORD capability, LPSTR output,
                                const DEVMODEA* devMode);

// A movable global block holding a copy of `devMode` (0 when out of memory).
HGLOBAL MakeDevModeBlock(const DEVMODEA& devMode);
// A movable global block holding a DEVNAMES with the three names (code page 932).
HGLOBAL MakeDevNamesBlock(const std::string& driver, const std::string& device,
                          const std::string& port, bool isDefault);
// Reads the names of a DEVNAMES block; false when the block is missing or its offsets or names
// run outside it.
bool ReadDevNamesBlock(HGLOBAL block, std::string* driver, std::string* device, std::string* port);
// Copies the DEVMODEA of a block; false when the block is missing or shorter than its dmSize.
bool ReadDevModeBlock(HGLOBAL block, DEVMODEA* devMode);
