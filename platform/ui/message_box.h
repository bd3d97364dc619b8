// Message boxes. Every box a program or library asks goes to one responder: a Qt message box
// in the programs, a scripted one in tests (which also records what was asked), the default
// button's answer when there is no display.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui_types.h"

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_ICONMASK = 0xF0;
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_DEFMASK = 0xF00;
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_SETFOREGROUND = 0x10000;
inline constexpr UINT MB_TOPMOST = 0x40000;

struct MessageBoxQuestion {
  HWND owner = 0;
  std::string text;     // code page 932
  std::string caption;  // code page 932
  UINT type = MB_OK;
};

// Answers a question with the id of the button chosen (IDOK, IDCANCEL, IDYES...).
using MessageBoxResponder = std::function<int(const MessageBoxQuestion&)>;

// Installs the responder of the process and returns the one it replaces. An empty responder
// restores the standard one: the Qt box when there is a display, else the default button.
MessageBoxResponder SetMessageBoxResponder(MessageBoxResponder responder);
// Shows a real Qt message box: caption, text, icon, the button set and the default button of
// `type`; the owner is disabled while it is up.
int QtMessageBox(const MessageBoxQuestion& question);
// The button a box of `type` answers with when nobody chooses: its default button.
int DefaultMessageBoxAnswer(UINT type);

// Asks the responder; a null caption is "エラー", as Win32 has it.
VRN_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
VRN_API BOOL MessageBeep(UINT type);
