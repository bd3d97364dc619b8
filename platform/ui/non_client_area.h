// The non-client area of a top-level window as Windows lays it out by default: the sizing or
// dialog frame (or a thin border), the caption with its buttons, the menu bar and a client
// edge, from the window's styles and the system metrics. WM_NCCALCSIZE, WM_NCHITTEST and
// WM_NCPAINT answer from it, and GetWindowRect and GetClientRect differ by it.
#pragma once

#include "platform/ui/ui_types.h"

struct NonClientLayout {
  int frame = 0;       // the band of the frame or border on each side
  int edge = 0;        // a client edge inside it
  RECT caption{};      // window coordinates; empty when there is none
  RECT icon{};         // the window's icon at the caption's left (the system menu's place)
  RECT closeButton{};  // caption buttons, empty when the styles give none
  RECT maximizeButton{};
  RECT minimizeButton{};
  RECT menuBar{};
  RECT client{};
};

// Whether a top-level window of these styles has a non-client area at all.
bool HasNonClientArea(DWORD style, DWORD exStyle, bool menu);
// The layout for a window `width` by `height` pixels. With WS_MINIMIZE the window is a caption
// bar: no menu bar and an empty client area.
NonClientLayout DefaultNonClientLayout(DWORD style, DWORD exStyle, bool menu, int width, int height);
// The window size that gives a client area of the size asked for.
SIZE WindowSizeForClient(DWORD style, DWORD exStyle, bool menu, int clientWidth, int clientHeight);
// The default answer to WM_NCHITTEST for a point in window coordinates (HT... codes): the
// client area, the caption and its buttons, the menu bar, the sizing edges and corners of a
// sizing frame, and the border; a minimised window's frame is caption.
LRESULT HitTestNonClient(const NonClientLayout& layout, DWORD style, DWORD exStyle, POINT point, SIZE window);
