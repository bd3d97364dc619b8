/*
 * Answers printer queries and converts printer settings and names to and from global memory
 * blocks. The two query calls look the printer up by name first and give -1 when it isn't found;
 * settings then start from that printer's defaults, take in the caller's DEVMODEA and are written
 * back out as a new one. The Make functions return an unlocked block that the caller owns, and the
 * Read functions check sizes and offsets before copying anything out.
 */
#include "platform/ui/device_mode.h"

#include <algorithm>
#include <cstring>

#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/printer_settings.h"

namespace {

std::string DeviceNameOf(LPCSTR name) {
  return name != nullptr ? std::string(name, strnlen(name, 256)) : std::string();
}

}  // namespace

LONG DocumentPropertiesA(HWND, HANDLE, LPSTR deviceName, PDEVMODEA output, PDEVMODEA input, DWORD mode) {
  PrinterDescription printer;
  if (!FindPrinter(DeviceNameOf(deviceName), &printer)) return -1;
  // The size query touches neither buffer, but it still needs a known printer.
  if (mode == 0) return LONG(sizeof(DEVMODEA));
  PrinterSettings settings = DefaultSettings(printer);
  if ((mode & DM_IN_BUFFER) && input != nullptr && !ApplyDevMode(printer, *input, &settings)) return -1;
  if ((mode & DM_OUT_BUFFER) != 0) {
    if (output == nullptr) return -1;
    *output = DevModeOf(printer, settings);
  }
  return IDOK;
}

int DeviceCapabilitiesA(LPCSTR device, LPCSTR, WORD capability, LPSTR, const DEVMODEA*) {
  PrinterDescription printer;
  if (!FindPrinter(DeviceNameOf(device), &printer)) return -1;
  switch (capability) {
    case DC_COPIES: return printer.maxCopies;
    default: return -1;
  }
}

HGLOBAL MakeDevModeBlock(const DEVMODEA& devMode) {
  HGLOBAL block = GlobalAlloc(GHND, sizeof(DEVMODEA));
  if (block == 0) return 0;
  std::memcpy(GlobalLock(block), &devMode, sizeof devMode);
  GlobalUnlock(block);
  return block;
}

HGLOBAL MakeDevNamesBlock(const std::string& driver, const std::string& device,
                          const std::string& port, bool isDefault) {
  // The 3 counts the terminating NULs. Names of 8, 5 and 4 bytes take 8 + 17 + 3 = 28 bytes and
  // start at offsets 8, 17 and 23.
  size_t bytes = sizeof(DEVNAMES) + driver.size() + device.size() + port.size() + 3;
  if (bytes > 0xFFFF) return 0;  // offsets are 16 bits
  HGLOBAL block = GlobalAlloc(GHND, bytes);
  if (block == 0) return 0;
  auto* base = static_cast<char*>(GlobalLock(block));
  auto* names = reinterpret_cast<DEVNAMES*>(base);
  size_t at = sizeof(DEVNAMES);
  auto put = [&](const std::string& text) {
    WORD offset = WORD(at);
    std::memcpy(base + at, text.c_str(), text.size() + 1);
    at += text.size() + 1;
    return offset;
  };
  names->wDriverOffset = put(driver);
  names->wDeviceOffset = put(device);
  names->wOutputOffset = put(port);
  names->wDefault = isDefault ? DN_DEFAULTPRN : 0;
  GlobalUnlock(block);
  return block;
}

bool ReadDevNamesBlock(HGLOBAL block, std::string* driver, std::string* device, std::string* port) {
  size_t size = GlobalSize(block);
  if (size < sizeof(DEVNAMES)) return false;
  const auto* base = static_cast<const char*>(GlobalLock(block));
  if (base == nullptr) return false;
  DEVNAMES names;
  std::memcpy(&names, base, sizeof names);
  // An offset must lie past the header and inside the block, and the NUL must come before the
  // block ends. A null `text` checks the name without copying it.
  auto read = [&](WORD offset, std::string* text) {
    if (offset < sizeof(DEVNAMES) || offset >= size) return false;
    const void* end = std::memchr(base + offset, '\0', size - offset);
    if (end == nullptr) return false;
    if (text != nullptr) text->assign(base + offset, static_cast<const char*>(end));
    return true;
  };
  // Stops at the first bad name, so outputs before it may already be filled when the result is
  // false.
  bool ok = read(names.wDriverOffset, driver) && read(names.wDeviceOffset, device) &&
            read(names.wOutputOffset, port);
  GlobalUnlock(block);
  return ok;
}

bool ReadDevModeBlock(HGLOBAL block, DEVMODEA* devMode) {
  size_t size = GlobalSize(block);
  // At least 44 bytes (40 + 4), so that dmSize and dmFields can be read.
  if (size < offsetof(DEVMODEA, dmFields) + sizeof(DWORD)) return false;
  const auto* base = static_cast<const BYTE*>(GlobalLock(block));
  if (base == nullptr) return false;
  WORD declared;
  std::memcpy(&declared, base + offsetof(DEVMODEA, dmSize), sizeof declared);
  bool ok = declared <= size;
  if (ok) {
    *devMode = DEVMODEA{};
    // A declared size of 124 copies 124 bytes and leaves the other 32 zero; one of 200 is cut to
    // 156, and dmSize is set to match.
    std::memcpy(devMode, base, std::min<size_t>(declared, sizeof(DEVMODEA)));
    devMode->dmSize = WORD(std::min<size_t>(declared, sizeof(DEVMODEA)));
  }
  GlobalUnlock(block);
  return ok;
}
