/*
 * Loads a printer driver's library, looks up its two entries and uses them to pass a job's copies
 * on. A failed load or a lacking entry leaves null members, so loaded() and each entry are tested
 * before use. The entries are valid only while the PrinterDriver object lives, as its destructor
 * frees the library.
 */
#include "util/print/printer_driver.h"

#include <vector>

#include "platform/base/modules.h"

bool ReadPrinterNames(HGLOBAL devNames, PrinterNames* names) {
  return ReadDevNamesBlock(devNames, &names->driver, &names->device, &names->port);
}

PrinterDriver::PrinterDriver(const std::string& driver) {
  if (driver.empty() || driver.find_first_of("/\\:") != std::string::npos) return;
  library_ = LoadLibraryA((driver + ".DRV").c_str());
  if (library_ == 0) return;
  extDeviceMode_ = reinterpret_cast<LPFNDEVMODE>(GetProcAddress(library_, "ExtDeviceMode"));
  deviceCapabilities_ = reinterpret_cast<LPFNDEVCAPS>(GetProcAddress(library_, "DeviceCapabilities"));
}

PrinterDriver::~PrinterDriver() {
  if (library_ != 0) FreeLibrary(library_);
}

int PrinterDriver::MostCopies(const PrinterNames& names) const {
  if (deviceCapabilities_ == nullptr) return -1;
  // The entries take writable names, as the drivers' own declarations have them.
  std::string device = names.device, port = names.port;
  return int(deviceCapabilities_(device.data(), port.data(), DC_COPIES, nullptr, nullptr));
}

bool HandCopiesToDriver(HWND owner, const PrinterNames& names, DEVMODEA* devMode, int* copies) {
  // Set before the driver is loaded, so these fields stay set even when false is returned.
  devMode->dmFields |= kDriverMergedFields;
  PrinterDriver driver(names.driver);
  if (!driver.loaded()) return false;
  // With 3 copies wanted and a driver that makes up to 99, dmCopies becomes 3 and *copies 1. An
  // answer of 1 or -1 leaves *copies at 3.
  if (driver.MostCopies(names) > 1) {
    devMode->dmFields |= DM_COPIES;
    devMode->dmCopies = short(copies != nullptr ? *copies : 1);
    if (copies != nullptr) *copies = 1;
  }
  if (LPFNDEVMODE merge = driver.extDeviceMode()) {
    std::string device = names.device, port = names.port;
    // Mode 0 only asks for the buffer size the driver needs. The comparison is signed so that a
    // negative error result fails it.
    const LONG size = LONG(merge(owner, driver.module(), nullptr, device.data(), port.data(), nullptr, nullptr, 0));
    if (size >= LONG(sizeof(DEVMODEA))) {
      // What the driver makes of the settings is not kept: the device mode itself prints.
      std::vector<char> merged(size_t(size), 0);
      merge(owner, driver.module(), reinterpret_cast<DEVMODEA*>(merged.data()), device.data(), port.data(), devMode,
            nullptr, DM_IN_BUFFER | DM_OUT_BUFFER);
    }
  }
  return true;
}
