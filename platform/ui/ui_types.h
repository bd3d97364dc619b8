// Types of the window layer: geometry, colours, the GDI and window handles, messages and the
// callbacks that receive them. Handles are 32-bit values like every handle of the system.
#pragma once

#include "platform/base/types.h"

using HDC = HANDLE;
using HGDIOBJ = HANDLE;
using HPEN = HANDLE;
using HBRUSH = HANDLE;
using HFONT = HANDLE;
using HBITMAP = HANDLE;
using HRGN = HANDLE;
using HPALETTE = HANDLE;
using HMENU = HANDLE;
using HICON = HANDLE;
using HCURSOR = HANDLE;
using HACCEL = HANDLE;

// 0x00bbggrr.
using COLORREF = DWORD;
using LPCOLORREF = COLORREF*;

inline constexpr COLORREF RGB(int r, int g, int b) {
  return COLORREF(BYTE(r)) | (COLORREF(BYTE(g)) << 8) | (COLORREF(BYTE(b)) << 16);
}
inline constexpr BYTE GetRValue(COLORREF c) { return BYTE(c); }
inline constexpr BYTE GetGValue(COLORREF c) { return BYTE(c >> 8); }
inline constexpr BYTE GetBValue(COLORREF c) { return BYTE(c >> 16); }
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

struct POINT {
  LONG x;
  LONG y;
};
using LPPOINT = POINT*;
using PPOINT = POINT*;

struct SIZE {
  LONG cx;
  LONG cy;
};
using LPSIZE = SIZE*;

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;
static_assert(sizeof(RECT) == 16 && sizeof(POINT) == 8 && sizeof(SIZE) == 8);

// Mouse coordinates packed into an LPARAM, signed 16 bits each.
inline constexpr LPARAM MAKELPARAM(int low, int high) {
  return LPARAM(MAKELONG(WORD(low), WORD(high)));
}
inline constexpr WPARAM MAKEWPARAM(int low, int high) {
  return WPARAM(MAKELONG(WORD(low), WORD(high)));
}
inline constexpr LRESULT MAKELRESULT(int low, int high) {
  return LRESULT(MAKELONG(WORD(low), WORD(high)));
}
inline constexpr int GET_X_LPARAM(LPARAM l) { return SHORT(LOWORD(l)); }
inline constexpr int GET_Y_LPARAM(LPARAM l) { return SHORT(HIWORD(l)); }

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
using LPMSG = MSG*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
