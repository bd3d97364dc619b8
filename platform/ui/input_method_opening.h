// Opening and closing the input method for a text field, as the dialogs' fields do when they
// get or lose the focus: fields for Japanese text open it in the conversion mode they need,
// fields for numbers and codes close it. Each call takes the window's input context and
// releases it again; a window without one (not a window of the calling thread, or one already
// destroyed) is left alone and the call answers false.
#pragma once

#include "platform/ui/input_method.h"

// A change of the conversion mode: the bits of `clear` off, then those of `set` on. The
// sentence mode is kept.
struct ConversionChange {
  DWORD clear;
  DWORD set;
};

// The bits that choose the characters typed: native or Latin, katakana or hiragana, full or
// half width.
inline constexpr DWORD kConversionCharacterBits = IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE;
// Every bit of the conversion mode, for a change that starts from Latin input.
inline constexpr DWORD kWholeConversionMode = ~DWORD{0};

// The modes the fields ask for: names in hiragana, readings in half-width katakana.
inline constexpr ConversionChange kHiraganaFullWidth{kConversionCharacterBits, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE};
inline constexpr ConversionChange kKatakanaHalfWidth{kConversionCharacterBits, IME_CMODE_NATIVE | IME_CMODE_KATAKANA};

// Opens the input method (nothing changes when it is open already).
VRN_API bool OpenInputMethod(HWND window);
// Opens the input method and then changes its conversion mode as `change` says.
VRN_API bool OpenInputMethodInMode(HWND window, ConversionChange change);
// Closes the input method (nothing changes when it is closed already).
VRN_API bool CloseInputMethod(HWND window);
// The input method's own key: closes the input method where it is open and the desktop's input
// method shows it so, and opens it otherwise (also where the desktop's still shows the user's
// own setting, which is what the user sees and toggles).
VRN_API bool ToggleInputMethod(HWND window);
