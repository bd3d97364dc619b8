// Accelerator tables: keyboard shortcuts that become WM_COMMAND messages before the key reaches
// any window, as a frame's menu shortcuts do.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

// One shortcut: with FVIRTKEY `key` is a virtual key and FSHIFT, FCONTROL and FALT must match
// the modifiers held exactly; without it `key` is a character code of WM_CHAR.
struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};
using LPACCEL = ACCEL*;

// A table holding a copy of `count` entries; 0 with ERROR_INVALID_PARAMETER for none.
VRN_API HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count);
VRN_API BOOL DestroyAcceleratorTable(HACCEL table);
// Copies up to `count` entries out; with no buffer returns the table's entry count.
VRN_API int CopyAcceleratorTableA(HACCEL table, LPACCEL entries, int count);
// When `message` is a key that the table binds, sends WM_COMMAND (command id, 1) to `window`
// and returns TRUE; the caller then does not dispatch the message. A command whose item in the
// window's menu is disabled is swallowed without a WM_COMMAND.
VRN_API int TranslateAcceleratorA(HWND window, HACCEL table, const MSG* message);
