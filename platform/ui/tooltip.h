// Tooltips ("tooltips_class32"): a pop-up window that shows a short text (code page 932) for
// the tool under the mouse. A tool is a whole window (TTF_IDISHWND, its handle as the id) or a
// rectangle of a window's client area. The control learns where the mouse is from the messages
// relayed to it (TTM_RELAYEVENT) or, with TTF_SUBCLASS, from the tool window's own; after the
// initial delay it shows the tip and hides it after the auto-pop delay, on a click, or when
// the mouse leaves the tool. A tool whose text is LPSTR_TEXTCALLBACKA is asked for it each
// time with TTN_NEEDTEXTA, a WM_NOTIFY to the tool's window.
#pragma once

#include <cstddef>

#include "platform/ui/controls.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/window_messages.h"

inline constexpr const char* TOOLTIPS_CLASSA = "tooltips_class32";

// Styles.
inline constexpr DWORD TTS_ALWAYSTIP = 0x01;
inline constexpr DWORD TTS_NOPREFIX = 0x02;  // keeps '&' (else removed, "&&" shown as "&")

// Tool flags.
inline constexpr UINT TTF_IDISHWND = 0x0001;
inline constexpr UINT TTF_CENTERTIP = 0x0002;  // the tip centred below the tool, not the mouse
inline constexpr UINT TTF_SUBCLASS = 0x0010;
inline constexpr UINT TTF_DI_SETITEM = 0x8000;  // TTN_NEEDTEXTA: keep the answer as the tool's text

// Messages.
inline constexpr UINT TTM_ACTIVATE = WM_USER + 1;
inline constexpr UINT TTM_SETDELAYTIME = WM_USER + 3;
inline constexpr UINT TTM_ADDTOOLA = WM_USER + 4;
inline constexpr UINT TTM_DELTOOLA = WM_USER + 5;
inline constexpr UINT TTM_NEWTOOLRECTA = WM_USER + 6;
inline constexpr UINT TTM_RELAYEVENT = WM_USER + 7;
inline constexpr UINT TTM_GETTOOLINFOA = WM_USER + 8;
inline constexpr UINT TTM_SETTOOLINFOA = WM_USER + 9;
inline constexpr UINT TTM_HITTESTA = WM_USER + 10;
inline constexpr UINT TTM_GETTEXTA = WM_USER + 11;
inline constexpr UINT TTM_UPDATETIPTEXTA = WM_USER + 12;
inline constexpr UINT TTM_GETTOOLCOUNT = WM_USER + 13;
inline constexpr UINT TTM_GETCURRENTTOOLA = WM_USER + 15;
inline constexpr UINT TTM_SETTIPBKCOLOR = WM_USER + 19;
inline constexpr UINT TTM_SETTIPTEXTCOLOR = WM_USER + 20;
inline constexpr UINT TTM_GETDELAYTIME = WM_USER + 21;
inline constexpr UINT TTM_GETTIPBKCOLOR = WM_USER + 22;
inline constexpr UINT TTM_GETTIPTEXTCOLOR = WM_USER + 23;
inline constexpr UINT TTM_SETMAXTIPWIDTH = WM_USER + 24;
inline constexpr UINT TTM_GETMAXTIPWIDTH = WM_USER + 25;
inline constexpr UINT TTM_POP = WM_USER + 28;
inline constexpr UINT TTM_UPDATE = WM_USER + 29;
inline constexpr UINT TTM_POPUP = WM_USER + 34;  // shows the tip of the tool under the mouse now

// TTM_SETDELAYTIME and TTM_GETDELAYTIME (milliseconds; -1 restores the default).
inline constexpr WPARAM TTDT_AUTOMATIC = 0;
inline constexpr WPARAM TTDT_RESHOW = 1;
inline constexpr WPARAM TTDT_AUTOPOP = 2;
inline constexpr WPARAM TTDT_INITIAL = 3;

// Notifications (NMHDR::code), sent to the tool's window.
inline constexpr UINT TTN_FIRST = 0u - 520u;
inline constexpr UINT TTN_GETDISPINFOA = TTN_FIRST - 0;
inline constexpr UINT TTN_NEEDTEXTA = TTN_GETDISPINFOA;
inline constexpr UINT TTN_NEEDTEXT = TTN_NEEDTEXTA;
inline constexpr UINT TTN_SHOW = TTN_FIRST - 1;
inline constexpr UINT TTN_POP = TTN_FIRST - 2;

// The text of a tool that is asked for each time it shows.
inline const LPSTR LPSTR_TEXTCALLBACKA = reinterpret_cast<LPSTR>(intptr_t(-1));

struct TOOLINFOA {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;      // the window that holds the tool and hears its notifications
  UINT_PTR uId;   // the tool's id, or with TTF_IDISHWND the tool window's handle
  RECT rect;      // client coordinates of `hwnd`; unused with TTF_IDISHWND
  HINSTANCE hinst;
  LPSTR lpszText;
  LPARAM lParam;
  void* lpReserved;
};
using LPTOOLINFOA = TOOLINFOA*;
using TOOLINFO = TOOLINFOA;
using LPTTTOOLINFOA = TOOLINFOA*;
// A TOOLINFOA from before lParam was added is accepted too.
inline constexpr UINT TTTOOLINFOA_V1_SIZE = UINT(offsetof(TOOLINFOA, lParam));

struct TTHITTESTINFOA {
  HWND hwnd;
  POINT pt;
  TOOLINFOA ti;
};

// TTN_NEEDTEXTA: the answer goes into szText, or lpszText points at a text of the caller's.
struct NMTTDISPINFOA {
  NMHDR hdr;
  LPSTR lpszText;
  char szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
};
using LPNMTTDISPINFOA = NMTTDISPINFOA*;
using TOOLTIPTEXTA = NMTTDISPINFOA;
using TOOLTIPTEXT = NMTTDISPINFOA;
using LPTOOLTIPTEXT = NMTTDISPINFOA*;

// Registers the class; RegisterStandardControls calls it.
void RegisterTooltipClass();
