// The input context behind HIMC, for the layer's own sources: the open status and modes the
// windows set, and the composition and result that the Qt input-method events last brought.
#pragma once

#include <memory>
#include <string>

#include "platform/base/handle_table.h"
#include "platform/ui/input_method.h"

struct InputContext : KernelObject {
  HIMC handle = 0;
  bool open = true;
  bool enabled = true;  // WINNLSEnableIME
  DWORD conversion = 0x0009;  // native, full width
  DWORD sentence = 0x0008;    // phrase prediction
  bool composing = false;
  // Code page 932 texts; readings as half-width katakana.
  std::string composition;
  std::string compositionReading;
  int cursor = 0;  // byte offset in the composition
  std::string result;
  std::string resultReading;
  // The composition (UTF-8) that last held no kanji: the reading of what is being converted;
  // after a part result, the part of it left for the rest (empty when that is not known).
  std::string pendingReading;
  HWND imeWindow = 0;
  bool statusWindowShown = true;

  // Whether the desktop's input method may compose for this context's windows now.
  bool Composes() const { return open && enabled; }
};

// The context of the calling thread, made on first use.
std::shared_ptr<InputContext> ThreadInputContext();
// The context of a handle, or null.
std::shared_ptr<InputContext> FindInputContext(HIMC handle);
// Tells Qt that the focus window's input method state changed (enabled, hints).
void InputMethodStateChanged();
// The default processing of the input-method messages (DefWindowProcA calls it): the result
// of WM_IME_COMPOSITION becomes WM_IME_CHAR, and WM_IME_CHAR becomes WM_CHAR bytes.
bool IsInputMethodMessage(UINT message);
LRESULT DefInputMethodProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
