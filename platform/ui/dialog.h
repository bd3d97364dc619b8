// Dialogs built from templates declared in C++ beside each dialog's code: modal
// (DialogBoxParamA) and modeless (CreateDialogParamA), the dialog manager's keys (Tab, Enter,
// Escape, arrows in radio groups, F1) and the helpers for dialog items.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/message_box.h"
#include "platform/base/resources.h"
#include "platform/ui/ui_types.h"

inline constexpr int IDCLOSE = 8;
inline constexpr int IDHELP = 9;

inline constexpr DWORD DS_ABSALIGN = 0x01;
inline constexpr DWORD DS_3DLOOK = 0x04;
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_CONTROL = 0x400;
inline constexpr DWORD DS_CENTER = 0x800;

// Window bytes of a dialog: the message result, the dialog procedure, the user's value.
inline constexpr int DWLP_MSGRESULT = 0;
inline constexpr int DWLP_DLGPROC = int(sizeof(LONG_PTR));
inline constexpr int DWLP_USER = int(2 * sizeof(LONG_PTR));
inline constexpr int DLGWINDOWEXTRA = int(3 * sizeof(LONG_PTR));

inline constexpr UINT DM_GETDEFID = 0x0400;
inline constexpr UINT DM_SETDEFID = 0x0401;
inline constexpr WORD DC_HASDEFID = 0x534B;

inline constexpr int HELPINFO_WINDOW = 1;
struct HELPINFO {
  UINT cbSize;
  int iContextType;
  int iCtrlId;
  HANDLE hItemHandle;
  DWORD_PTR dwContextId;
  POINT MousePos;
};
using LPHELPINFO = HELPINFO*;

// One control of a template; position and size in dialog units. As in a resource script,
// a control is visible unless it says `hidden`.
struct DialogItemTemplate {
  int id;
  const char* className;  // "Button", "Edit", "Static", "ListBox", "ComboBox"...
  const char* text;       // code page 932
  DWORD style;            // WS_CHILD and WS_VISIBLE are implied
  short x, y, cx, cy;
  DWORD exStyle = 0;
  bool hidden = false;
};

struct DialogTemplate {
  DWORD style;
  short x, y, cx, cy;  // dialog units
  const char* caption;
  std::vector<DialogItemTemplate> items;  // in tab order
  const char* fontFace = nullptr;  // code page 932; null: the default dialog font
  WORD pointSize = 9;
  DWORD exStyle = 0;
};

// Adds a template to the program's own resources under a number (MAKEINTRESOURCEA) or a name;
// the template must live as long as the program. Replaces a template of the same name.
// A library lists its templates as RT_DIALOG entries of its ModuleResources instead.
void RegisterDialogTemplate(LPCSTR name, const DialogTemplate* dialog);

// Gives the thread's modal dialog loops a look at each message before the dialog manager:
// a filter that returns true has handled it. The class library routes PreTranslateMessage here.
void SetModalMessageFilter(std::function<bool(HWND dialog, MSG& message)> filter);

// Runs a modal dialog from a template of the module `instance` (0: the program): the owner is
// disabled meanwhile, WM_INITDIALOG gets `param`, and the call returns what EndDialog was
// given (-1 when the module has no such template or the dialog could not be made).
VRN_API INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner,
                                DLGPROC procedure, LPARAM param);
VRN_API INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const DialogTemplate* dialog,
                                        HWND owner, DLGPROC procedure, LPARAM param);
// Makes a modeless dialog, shown when its template has WS_VISIBLE; 0 on failure.
VRN_API HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner,
                                DLGPROC procedure, LPARAM param);
VRN_API HWND CreateDialogIndirectParamA(HINSTANCE instance, const DialogTemplate* dialog,
                                        HWND owner, DLGPROC procedure, LPARAM param);
// Ends a modal dialog with a result; its loop returns once the current message is handled.
VRN_API BOOL EndDialog(HWND dialog, INT_PTR result);
// Handles a message meant for the dialog or one of its controls, with the dialog keys; TRUE
// when it did (the message is then dispatched already).
VRN_API BOOL IsDialogMessageA(HWND dialog, LPMSG message);
// The dialog class's default handling of messages its procedure leaves.
VRN_API LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

VRN_API UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);
VRN_API BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
// The item's text read as a decimal number; *ok tells whether it was one that fits.
VRN_API UINT GetDlgItemInt(HWND dialog, int id, BOOL* ok, BOOL isSigned);
VRN_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
VRN_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
VRN_API UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks one radio button of the range first..last and unchecks the others.
VRN_API BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
VRN_API LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam,
                                    LPARAM lParam);
// The next (or previous) control with WS_TABSTOP that is visible and enabled, wrapping round.
VRN_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) control of the control's group, wrapping round within it.
VRN_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Converts a rectangle from the dialog's units to pixels.
VRN_API BOOL MapDialogRect(HWND dialog, LPRECT rect);
// The dialog units of the default dialog font: width in the low word, height in the high.
VRN_API LONG GetDialogBaseUnits();
