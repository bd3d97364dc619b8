// The driver entries of every printer: the spooler's device-mode calls under the names a
// driver library gives them.
#include "platform/ui/device_mode.h"

// ExtDeviceMode: DocumentPropertiesA for the printer named `device`; returns IDOK, the size
// of a DEVMODEA for mode 0, or a negative value (as UINT) for an unknown printer.
VRN_API UINT ExtDeviceMode(HWND owner, HMODULE, LPDEVMODEA output, LPSTR device, LPSTR, LPDEVMODEA input,
                           LPSTR, UINT mode) {
  return UINT(DocumentPropertiesA(owner, 0, device, output, input, mode));
}

// DeviceCapabilities: DeviceCapabilitiesA; -1 (as DWORD) for what it cannot tell.
VRN_API DWORD DeviceCapabilities(LPSTR device, LPSTR port, UINT capability, LPSTR output, LPDEVMODEA devMode) {
  return DWORD(DeviceCapabilitiesA(device, port, WORD(capability), output, devMode));
}
