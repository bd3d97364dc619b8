// The animation control ("SysAnimate32"): plays a silent AVI clip (uncompressed or RLE8
// frames) from a module's "AVI" resource or a file, frame by frame on a timer. With
// ACS_TRANSPARENT the clip's background (the colour of the first frame's top-left pixel) takes
// the colour the parent sets in WM_CTLCOLORSTATIC, or shows the parent where it answers with a
// hollow brush. The parent hears ACN_START and ACN_STOP as WM_COMMAND.
#pragma once

#include "platform/ui/ui_types.h"
#include "platform/ui/window_messages.h"

inline constexpr const char* ANIMATE_CLASSA = "SysAnimate32";

// Styles.
inline constexpr DWORD ACS_CENTER = 0x0001;  // the clip in the middle; else the control takes its size
inline constexpr DWORD ACS_TRANSPARENT = 0x0002;
inline constexpr DWORD ACS_AUTOPLAY = 0x0004;  // plays, repeating, as soon as a clip is open

// Messages.
// wParam the module of an "AVI" resource (0: the program), lParam its number
// (MAKEINTRESOURCEA) or name, or a file's path; null closes the clip. TRUE when a clip is open.
inline constexpr UINT ACM_OPENA = WM_USER + 100;
inline constexpr UINT ACM_OPEN = ACM_OPENA;
// wParam how many times (-1: until stopped), lParam MAKELONG(first frame, last frame; -1 the
// clip's last). The same first and last frame shows that frame.
inline constexpr UINT ACM_PLAY = WM_USER + 101;
inline constexpr UINT ACM_STOP = WM_USER + 102;
// TRUE while a play runs.
inline constexpr UINT ACM_ISPLAYING = WM_USER + 104;

// Notifications (WM_COMMAND codes).
inline constexpr WORD ACN_START = 1;
inline constexpr WORD ACN_STOP = 2;

// Registers the class; RegisterStandardControls calls it.
void RegisterAnimateClass();
