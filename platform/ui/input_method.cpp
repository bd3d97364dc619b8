// The input method manager's calls on the thread's input context, the default input method
// window, and the default processing that turns a result into characters.
#include "platform/ui/input_method.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/base/cp932.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/input_context.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window.h"
#include "platform/ui/window_class.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_styles.h"

namespace {

constexpr const char* kImeWindowClass = "IME";

std::vector<DWORD> SingleClause(const std::string& text) {
  return {0, DWORD(text.size())};
}

// Copies `bytes` bytes as ImmGetCompositionStringA does: the size asked for with no buffer.
LONG CopyComposition(const void* data, size_t bytes, LPVOID buffer, DWORD bufferBytes) {
  if (bufferBytes == 0) return LONG(bytes);
  if (buffer == nullptr) return IMM_ERROR_GENERAL;
  size_t n = std::min<size_t>(bytes, bufferBytes);
  if (n > 0) std::memcpy(buffer, data, n);
  return LONG(n);
}

void NotifyFocusWindow(WPARAM change) {
  HWND focus = GetFocus();
  if (focus != 0) SendMessageA(focus, WM_IME_NOTIFY, change, 0);
}

LRESULT ImeWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_IME_CONTROL) {
    std::shared_ptr<InputContext> context = ThreadInputContext();
    // The desktop shows its own status area; the layer only keeps what was asked.
    if (wParam == IMC_CLOSESTATUSWINDOW) context->statusWindowShown = false;
    if (wParam == IMC_OPENSTATUSWINDOW) context->statusWindowShown = true;
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Posts the characters of a result as WM_IME_CHAR: a double-byte character as lead * 256 +
// trail, as a window of code page 932 receives it.
void PostResultCharacters(HWND hwnd, const std::string& result) {
  for (size_t i = 0; i < result.size();) {
    auto lead = static_cast<unsigned char>(result[i]);
    if (IsCp932LeadByte(lead) && i + 1 < result.size()) {
      auto trail = static_cast<unsigned char>(result[i + 1]);
      PostMessageA(hwnd, WM_IME_CHAR, WPARAM((lead << 8) | trail), 1);
      i += 2;
    } else {
      PostMessageA(hwnd, WM_IME_CHAR, WPARAM(lead), 1);
      ++i;
    }
  }
}

}  // namespace

std::shared_ptr<InputContext> ThreadInputContext() {
  thread_local std::shared_ptr<InputContext> context;
  if (!context) {
    context = std::make_shared<InputContext>();
    context->handle = AddHandle(context);
  }
  return context;
}

std::shared_ptr<InputContext> FindInputContext(HIMC handle) {
  return handle != 0 ? FindHandleAs<InputContext>(handle) : nullptr;
}

bool IsInputMethodMessage(UINT message) {
  switch (message) {
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_REPORT:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case WM_IME_CONTROL:
    case WM_IME_CHAR:
      return true;
    default:
      return false;
  }
}

LRESULT DefInputMethodProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_IME_COMPOSITION && (DWORD(lParam) & GCS_RESULTSTR)) {
    PostResultCharacters(hwnd, ThreadInputContext()->result);
  } else if (message == WM_IME_CHAR) {
    // Lead byte first, then the trail byte, as TranslateMessage would give them.
    if (wParam > 0xFF) PostMessageA(hwnd, WM_CHAR, (wParam >> 8) & 0xFF, lParam);
    PostMessageA(hwnd, WM_CHAR, wParam & 0xFF, lParam);
  }
  return 0;
}

HIMC ImmGetContext(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || window->thread != std::this_thread::get_id()) return 0;
  return ThreadInputContext()->handle;
}

BOOL ImmReleaseContext(HWND, HIMC context) { return FindInputContext(context) ? TRUE : FALSE; }

BOOL ImmGetOpenStatus(HIMC handle) {
  std::shared_ptr<InputContext> context = FindInputContext(handle);
  return context && context->open ? TRUE : FALSE;
}

BOOL ImmSetOpenStatus(HIMC handle, BOOL open) {
  std::shared_ptr<InputContext> context = FindInputContext(handle);
  if (!context) return FALSE;
  if (context->open == (open != FALSE)) return TRUE;
  context->open = open != FALSE;
  InputMethodStateChanged();
  NotifyFocusWindow(IMN_SETOPENSTATUS);
  return TRUE;
}

BOOL ImmGetConversionStatus(HIMC handle, LPDWORD conversion, LPDWORD sentence) {
  std::shared_ptr<InputContext> context = FindInputContext(handle);
  if (!context) return FALSE;
  if (conversion != nullptr) *conversion = context->conversion;
  if (sentence != nullptr) *sentence = context->sentence;
  return TRUE;
}

BOOL ImmSetConversionStatus(HIMC handle, DWORD conversion, DWORD sentence) {
  std::shared_ptr<InputContext> context = FindInputContext(handle);
  if (!context) return FALSE;
  bool conversionChanged = context->conversion != conversion;
  bool sentenceChanged = context->sentence != sentence;
  context->conversion = conversion;
  context->sentence = sentence;
  if (conversionChanged) {
    InputMethodStateChanged();
    NotifyFocusWindow(IMN_SETCONVERSIONMODE);
  }
  if (sentenceChanged) NotifyFocusWindow(IMN_SETSENTENCEMODE);
  return TRUE;
}

LONG ImmGetCompositionStringA(HIMC handle, DWORD index, LPVOID buffer, DWORD bufferBytes) {
  std::shared_ptr<InputContext> context = FindInputContext(handle);
  if (!context) return IMM_ERROR_GENERAL;
  const std::string* text = nullptr;
  switch (index) {
    case GCS_COMPSTR: text = &context->composition; break;
    case GCS_COMPREADSTR: text = &context->compositionReading; break;
    case GCS_RESULTSTR: text = &context->result; break;
    case GCS_RESULTREADSTR: text = &context->resultReading; break;
    case GCS_CURSORPOS: return context->cursor;
    case GCS_RESULTCLAUSE:
    case GCS_RESULTREADCLAUSE: {
      const std::string& of = index == GCS_RESULTCLAUSE ? context->result : context->resultReading;
      if (of.empty()) return 0;
      std::vector<DWORD> clauses = SingleClause(of);
      return CopyComposition(clauses.data(), clauses.size() * sizeof(DWORD), buffer, bufferBytes);
    }
    default: return IMM_ERROR_GENERAL;
  }
  return CopyComposition(text->data(), text->size(), buffer, bufferBytes);
}

HWND ImmGetDefaultIMEWnd(HWND hwnd) {
  if (hwnd != 0 && !FindWindowObject(hwnd)) return 0;
  std::shared_ptr<InputContext> context = ThreadInputContext();
  if (context->imeWindow != 0 && IsWindow(context->imeWindow)) return context->imeWindow;
  static std::once_flag registered;
  std::call_once(registered, [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ImeWindowProc;
    wc.lpszClassName = kImeWindowClass;
    RegisterBuiltInClass(wc, nullptr);
  });
  context->imeWindow = CreateWindowExA(0, kImeWindowClass, "Default IME", WS_POPUP, 0, 0, 0, 0, 0, 0, 0, nullptr);
  return context->imeWindow;
}

BOOL WINNLSEnableIME(HWND, BOOL enable) {
  std::shared_ptr<InputContext> context = ThreadInputContext();
  BOOL previous = context->enabled ? TRUE : FALSE;
  context->enabled = enable != FALSE;
  if (previous != enable) InputMethodStateChanged();
  return previous;
}
