// Questions to the user. MessageBoxA and MessageBeep go to one pluggable responder: a real
// dialog in the programs (installed by the window layer), a scripted one in tests. With none
// installed the default button answers and the box is written to standard error.
#pragma once

#include <string>

#include "platform/base/types.h"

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

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// One question as the caller asked it; texts are code page 932.
struct MessageBoxRequest {
  HWND owner = 0;
  std::string text;
  std::string caption;
  UINT type = MB_OK;
};

class QuestionResponder {
 public:
  virtual ~QuestionResponder();
  // Shows or answers the question; returns the id of the button pressed (IDOK ...).
  virtual int Answer(const MessageBoxRequest& request) = 0;
  // A beep of the given MessageBeep type.
  virtual void Beep(UINT type);
};

// Installs the responder for the whole process and returns the one it replaces (null for
// none). The caller keeps ownership.
QuestionResponder* SetQuestionResponder(QuestionResponder* responder);
QuestionResponder* GetQuestionResponder();

// The buttons of a box type in order, and how many there are (at most 3).
int MessageBoxButtons(UINT type, int buttons[3]);
// The id of the default button of a box type (MB_DEFBUTTONn, falling back to the first).
int DefaultAnswer(UINT type);

VRN_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
VRN_API BOOL MessageBeep(UINT type);
