// The printer driver a printer's DEVNAMES names, loaded by its library name (the driver name
// and ".DRV") for its ExtDeviceMode and DeviceCapabilities, so that a job can let the driver
// make its copies. The driver is the one of the printer the user chose, whatever its name,
// found as every library is (the program's folder first); a name with a folder in it loads
// nothing, since the names come from settings blocks that other programs may have written.
#pragma once

#include <string>

#include "platform/base/types.h"
#include "platform/ui/device_mode.h"

// The three names of a DEVNAMES block.
struct PrinterNames {
  std::string driver;
  std::string device;
  std::string port;
};

// The names of a DEVNAMES block; false when it is missing or its offsets or names run outside it.
VRN_SHARED bool ReadPrinterNames(HGLOBAL devNames, PrinterNames* names);

// The fields a driver merges from a device mode when it makes the copies: orientation, paper
// size and width, scale, copies, default source, print quality, colour, duplex, y resolution
// and TrueType option.
inline constexpr DWORD kDriverMergedFields = 0x7F1B;

// The driver library of `driver`, loaded for as long as the object lives.
class VRN_SHARED PrinterDriver {
 public:
  explicit PrinterDriver(const std::string& driver);
  ~PrinterDriver();
  PrinterDriver(const PrinterDriver&) = delete;
  PrinterDriver& operator=(const PrinterDriver&) = delete;

  bool loaded() const { return library_ != 0; }
  HMODULE module() const { return library_; }
  // The driver's entries; null when it has none of the name (or is not loaded).
  LPFNDEVMODE extDeviceMode() const { return extDeviceMode_; }
  LPFNDEVCAPS deviceCapabilities() const { return deviceCapabilities_; }
  // The most copies of a page the driver makes by itself for the device (DC_COPIES); -1 when it
  // cannot tell.
  int MostCopies(const PrinterNames& names) const;

 private:
  HMODULE library_ = 0;
  LPFNDEVMODE extDeviceMode_ = nullptr;
  LPFNDEVCAPS deviceCapabilities_ = nullptr;
};

// Hands a job's copies to the printer's driver: `devMode` takes kDriverMergedFields, and when
// the driver makes more than one copy of a page by itself, DM_COPIES with `*copies` (1 when
// `copies` is null), `*copies` then becoming 1 so that each sheet is drawn once. A driver with
// ExtDeviceMode is let merge the device mode, as it checks what it is given. False when the
// driver library cannot be loaded: the copies are then the program's to make.
VRN_SHARED bool HandCopiesToDriver(HWND owner, const PrinterNames& names, DEVMODEA* devMode, int* copies);
