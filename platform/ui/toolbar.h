// The toolbar control ("ToolbarWindow32"): a row of buttons, each showing one picture of the
// toolbar's bitmaps and standing for a command. A click on an enabled button sends the owner
// (TB_SETPARENT, else the parent) WM_COMMAND with the command id, BN_CLICKED and the toolbar's
// handle; a check button toggles first, a check-group button checks itself and clears the
// others of its group. With TBSTYLE_TOOLTIPS the toolbar keeps a tooltip with one tool per
// button and passes the tooltip's TTN_NEEDTEXTA (idFrom: the command id) on to the owner.
// Pictures are cut from bitmaps at the bitmap size; light grey (C0C0C0) in them is left
// transparent. A disabled or indeterminate button shows its picture greyed.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/window_messages.h"

inline constexpr const char* TOOLBARCLASSNAMEA = "ToolbarWindow32";

// Common control styles: without CCS_NORESIZE the toolbar sizes itself to its buttons across
// its parent's top (TB_AUTOSIZE); CCS_NOPARENTALIGN keeps it where it was put.
inline constexpr DWORD CCS_TOP = 0x0001;
inline constexpr DWORD CCS_NOMOVEY = 0x0002;
inline constexpr DWORD CCS_BOTTOM = 0x0003;
inline constexpr DWORD CCS_NORESIZE = 0x0004;
inline constexpr DWORD CCS_NOPARENTALIGN = 0x0008;
inline constexpr DWORD CCS_NODIVIDER = 0x0040;

// Toolbar styles.
inline constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;  // buttons show an edge only while pressed or checked

// Button styles (TBBUTTON::fsStyle).
inline constexpr BYTE TBSTYLE_BUTTON = 0x00;
inline constexpr BYTE TBSTYLE_SEP = 0x01;  // a gap of iBitmap pixels (0: the standard 8)
inline constexpr BYTE TBSTYLE_CHECK = 0x02;
inline constexpr BYTE TBSTYLE_GROUP = 0x04;
inline constexpr BYTE TBSTYLE_CHECKGROUP = TBSTYLE_GROUP | TBSTYLE_CHECK;

// Button states (TBBUTTON::fsState).
inline constexpr BYTE TBSTATE_CHECKED = 0x01;
inline constexpr BYTE TBSTATE_PRESSED = 0x02;
inline constexpr BYTE TBSTATE_ENABLED = 0x04;
inline constexpr BYTE TBSTATE_HIDDEN = 0x08;
inline constexpr BYTE TBSTATE_INDETERMINATE = 0x10;

struct TBBUTTON {
  int iBitmap;  // picture index; a separator's width
  int idCommand;
  BYTE fsState;
  BYTE fsStyle;
  BYTE bReserved[6];
  DWORD_PTR dwData;
  INT_PTR iString;
};
using LPTBBUTTON = TBBUTTON*;
using LPCTBBUTTON = const TBBUTTON*;

// TB_ADDBITMAP: with a null hInst, nID is the bitmap handle.
struct TBADDBITMAP {
  HINSTANCE hInst;
  UINT_PTR nID;
};
using LPTBADDBITMAP = TBADDBITMAP*;

// Messages. "id" is a command id; results are TRUE or FALSE unless said otherwise.
inline constexpr UINT TB_ENABLEBUTTON = WM_USER + 1;   // wParam id, lParam TRUE to enable
inline constexpr UINT TB_CHECKBUTTON = WM_USER + 2;    // wParam id, lParam TRUE to check
inline constexpr UINT TB_PRESSBUTTON = WM_USER + 3;
inline constexpr UINT TB_HIDEBUTTON = WM_USER + 4;
inline constexpr UINT TB_INDETERMINATE = WM_USER + 5;
inline constexpr UINT TB_ISBUTTONENABLED = WM_USER + 9;
inline constexpr UINT TB_ISBUTTONCHECKED = WM_USER + 10;
inline constexpr UINT TB_ISBUTTONPRESSED = WM_USER + 11;
inline constexpr UINT TB_ISBUTTONHIDDEN = WM_USER + 12;
inline constexpr UINT TB_ISBUTTONINDETERMINATE = WM_USER + 13;
inline constexpr UINT TB_SETSTATE = WM_USER + 17;      // wParam id, lParam the TBSTATE_ bits
inline constexpr UINT TB_GETSTATE = WM_USER + 18;      // the TBSTATE_ bits, -1 for no such button
inline constexpr UINT TB_ADDBITMAP = WM_USER + 19;     // wParam pictures in it, lParam TBADDBITMAP*; the first index, -1
inline constexpr UINT TB_ADDBUTTONSA = WM_USER + 20;   // wParam count, lParam TBBUTTON array
inline constexpr UINT TB_INSERTBUTTONA = WM_USER + 21; // wParam index, lParam TBBUTTON*
inline constexpr UINT TB_DELETEBUTTON = WM_USER + 22;  // wParam index
inline constexpr UINT TB_GETBUTTON = WM_USER + 23;     // wParam index, lParam TBBUTTON* out
inline constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
inline constexpr UINT TB_COMMANDTOINDEX = WM_USER + 25;  // the index, -1 for no such button
inline constexpr UINT TB_GETITEMRECT = WM_USER + 29;   // wParam index, lParam RECT* out (client)
inline constexpr UINT TB_BUTTONSTRUCTSIZE = WM_USER + 30;
inline constexpr UINT TB_SETBUTTONSIZE = WM_USER + 31;  // lParam MAKELPARAM(width, height)
inline constexpr UINT TB_SETBITMAPSIZE = WM_USER + 32;  // lParam MAKELPARAM(width, height)
inline constexpr UINT TB_AUTOSIZE = WM_USER + 33;
inline constexpr UINT TB_GETTOOLTIPS = WM_USER + 35;
inline constexpr UINT TB_SETTOOLTIPS = WM_USER + 36;
inline constexpr UINT TB_SETPARENT = WM_USER + 37;      // the previous owner
inline constexpr UINT TB_SETCMDID = WM_USER + 42;       // wParam index, lParam the new id
inline constexpr UINT TB_CHANGEBITMAP = WM_USER + 43;   // wParam id, lParam picture index
inline constexpr UINT TB_GETBITMAP = WM_USER + 44;      // the picture index, -1 for no such button
inline constexpr UINT TB_REPLACEBITMAP = WM_USER + 46;  // lParam TBREPLACEBITMAP*: new pictures for all
inline constexpr UINT TB_SETINDENT = WM_USER + 47;      // wParam pixels before the first button
inline constexpr UINT TB_GETBUTTONSIZE = WM_USER + 58;  // MAKELONG(width, height)

struct TBREPLACEBITMAP {
  HINSTANCE hInstOld;
  UINT_PTR nIDOld;
  HINSTANCE hInstNew;
  UINT_PTR nIDNew;  // with a null hInstNew, the bitmap handle
  int nButtons;     // pictures in the new bitmap
};

// The space above and below the buttons inside the toolbar.
inline constexpr int kToolbarMargin = 2;

// Registers the class; RegisterStandardControls calls it.
void RegisterToolbarClass();
