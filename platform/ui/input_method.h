// The input method manager over the desktop's input method (IBus, Fcitx, reached through Qt).
// Each thread has one input context, shared by its windows. While the user composes, the
// window with the keyboard gets WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION for every change
// and for the result, and WM_IME_ENDCOMPOSITION; the default processing of the result makes
// WM_IME_CHAR and then WM_CHAR bytes in code page 932, so windows that ignore the input method
// still receive the text. After a result the window also gets WM_IME_REPORT with IR_STRINGEX.
//
// The reading of a result is what the user typed before converting, as the composition showed
// it (the last composition without kanji), given as half-width katakana like the Japanese
// input methods of the system report it: typing やまだ and converting to 山田 gives the result
// 山田 with the reading ﾔﾏﾀﾞ. A result gets a reading only where the typed kana can be its
// reading in one way alone (reading_split.h); otherwise, as for a prediction chosen after part
// of the word or a composition the window never saw, it has none (GCS_RESULTREADSTR is empty).
#pragma once

#include "platform/ui/ui_types.h"

using HIMC = HANDLE;

inline constexpr UINT WM_IME_STARTCOMPOSITION = 0x010D;
inline constexpr UINT WM_IME_ENDCOMPOSITION = 0x010E;
inline constexpr UINT WM_IME_COMPOSITION = 0x010F;
inline constexpr UINT WM_IME_REPORT = 0x0280;
inline constexpr UINT WM_IME_SETCONTEXT = 0x0281;
inline constexpr UINT WM_IME_NOTIFY = 0x0282;
inline constexpr UINT WM_IME_CONTROL = 0x0283;
inline constexpr UINT WM_IME_CHAR = 0x0286;

// What changed, in WM_IME_COMPOSITION's lParam, and what ImmGetCompositionStringA reads.
inline constexpr DWORD GCS_COMPREADSTR = 0x0001;
inline constexpr DWORD GCS_COMPSTR = 0x0008;
inline constexpr DWORD GCS_CURSORPOS = 0x0080;
inline constexpr DWORD GCS_RESULTREADSTR = 0x0200;
inline constexpr DWORD GCS_RESULTREADCLAUSE = 0x0400;
inline constexpr DWORD GCS_RESULTSTR = 0x0800;
inline constexpr DWORD GCS_RESULTCLAUSE = 0x1000;

inline constexpr LONG IMM_ERROR_NODATA = -1;
inline constexpr LONG IMM_ERROR_GENERAL = -2;

// Conversion and sentence modes.
inline constexpr DWORD IME_CMODE_ALPHANUMERIC = 0x0000;
inline constexpr DWORD IME_CMODE_NATIVE = 0x0001;
inline constexpr DWORD IME_CMODE_KATAKANA = 0x0002;
inline constexpr DWORD IME_CMODE_FULLSHAPE = 0x0008;
inline constexpr DWORD IME_CMODE_ROMAN = 0x0010;
inline constexpr DWORD IME_SMODE_NONE = 0x0000;
inline constexpr DWORD IME_SMODE_PHRASEPREDICT = 0x0008;

// WM_IME_NOTIFY's wParam.
inline constexpr WPARAM IMN_SETCONVERSIONMODE = 0x0006;
inline constexpr WPARAM IMN_SETSENTENCEMODE = 0x0007;
inline constexpr WPARAM IMN_SETOPENSTATUS = 0x0008;

// WM_IME_CONTROL to the default input method window.
inline constexpr WPARAM IMC_CLOSESTATUSWINDOW = 0x0021;
inline constexpr WPARAM IMC_OPENSTATUSWINDOW = 0x0022;

// WM_IME_REPORT: wParam IR_STRINGEX, lParam a global memory block holding a STRINGEXSTRUCT
// followed by the result and its reading (NUL-terminated, offsets from the block's start).
// The block is the layer's and is freed when the message returns.
inline constexpr WPARAM IR_STRINGEX = 0x0180;

#pragma pack(push, 1)
struct STRINGEXSTRUCT {
  DWORD dwSize;              // bytes of the whole block
  DWORD uDeterminePos;       // the result text
  DWORD uDetermineDelimPos;  // its clause offsets (DWORDs, ending with the text's length); 0 if none
  DWORD uYomiPos;            // the reading; 0 if none
  DWORD uYomiDelimPos;       // the reading's clause offsets; 0 if none
};
#pragma pack(pop)
static_assert(sizeof(STRINGEXSTRUCT) == 20);
static_assert(offsetof(STRINGEXSTRUCT, uYomiPos) == 12);

// The input context of the window's thread; 0 for no window of this process. Every call
// that takes the context is paired with ImmReleaseContext.
VRN_API HIMC ImmGetContext(HWND window);
VRN_API BOOL ImmReleaseContext(HWND window, HIMC context);
// Whether the input method composes (open) or keys go straight to the window (closed).
// Changing it tells the focus window by WM_IME_NOTIFY.
VRN_API BOOL ImmGetOpenStatus(HIMC context);
VRN_API BOOL ImmSetOpenStatus(HIMC context, BOOL open);
// The conversion mode (IME_CMODE_...) and sentence mode (IME_SMODE_...). The desktop's input
// method is asked for Latin input while the mode is not native.
VRN_API BOOL ImmGetConversionStatus(HIMC context, LPDWORD conversion, LPDWORD sentence);
VRN_API BOOL ImmSetConversionStatus(HIMC context, DWORD conversion, DWORD sentence);
// The composition (GCS_COMPSTR, GCS_COMPREADSTR, GCS_CURSORPOS) or the last result
// (GCS_RESULTSTR, GCS_RESULTREADSTR, and their clauses as DWORD offsets) in code page 932,
// without a NUL. Copies at most `bufferBytes` bytes and returns the bytes copied; with
// `bufferBytes` 0 returns the bytes needed. GCS_CURSORPOS returns the caret's byte offset.
// IMM_ERROR_GENERAL for a bad context or index.
VRN_API LONG ImmGetCompositionStringA(HIMC context, DWORD index, LPVOID buffer, DWORD bufferBytes);
// The thread's default input method window, which answers WM_IME_CONTROL.
VRN_API HWND ImmGetDefaultIMEWnd(HWND window);
// Enables or disables the input method for the calling thread (the window is not needed);
// returns the previous state. While disabled nothing composes, whatever the open status.
VRN_API BOOL WINNLSEnableIME(HWND window, BOOL enable);
