#include "platform/ui/window_attributes.h"

#include <unistd.h>

#include <cstring>
#include <functional>

#include "platform/base/last_error.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_registry.h"
#include "platform/ui/window_styles.h"

namespace {

template <class T>
bool ExtraSlot(Window& window, int index, T** slot) {
  if (index < 0 || size_t(index) + sizeof(T) > window.extraBytes.size()) return false;
  *slot = reinterpret_cast<T*>(window.extraBytes.data() + index);
  return true;
}

template <class T>
T ReadExtra(Window& window, int index, bool* ok) {
  T* slot = nullptr;
  *ok = ExtraSlot(window, index, &slot);
  if (!*ok) return 0;
  T value;
  std::memcpy(&value, slot, sizeof value);
  return value;
}

template <class T>
T WriteExtra(Window& window, int index, T value, bool* ok) {
  T* slot = nullptr;
  *ok = ExtraSlot(window, index, &slot);
  if (!*ok) return 0;
  T old;
  std::memcpy(&old, slot, sizeof old);
  std::memcpy(slot, &value, sizeof value);
  return old;
}

// The fields every window has; false for an index that is not one of them.
bool ReadField(Window& window, int index, LONG_PTR* value) {
  switch (index) {
    case GWLP_WNDPROC: *value = reinterpret_cast<LONG_PTR>(window.proc); return true;
    case GWLP_HINSTANCE: *value = LONG_PTR(window.instance); return true;
    case GWLP_HWNDPARENT: *value = LONG_PTR(window.parent != 0 ? window.parent : window.owner); return true;
    case GWLP_ID: *value = window.id; return true;
    case GWL_STYLE: *value = LONG_PTR(LONG(window.style)); return true;
    case GWL_EXSTYLE: *value = LONG_PTR(LONG(window.exStyle)); return true;
    case GWLP_USERDATA: *value = window.userData; return true;
    default: return false;
  }
}

bool WriteField(Window& window, int index, LONG_PTR value) {
  switch (index) {
    case GWLP_WNDPROC: window.proc = reinterpret_cast<WNDPROC>(value); return true;
    case GWLP_HINSTANCE: window.instance = HINSTANCE(value); return true;
    case GWLP_ID: window.id = value; return true;
    case GWL_STYLE: {
      DWORD visible = window.style & WS_VISIBLE;
      window.style = (DWORD(value) & ~WS_VISIBLE) | visible;
      return true;
    }
    case GWL_EXSTYLE: window.exStyle = DWORD(value); return true;
    case GWLP_USERDATA: window.userData = value; return true;
    case GWLP_HWNDPARENT:
      if (window.parent == 0) {
        window.owner = HWND(value);
        std::shared_ptr<Window> owner = FindWindowObject(window.owner);
        if (window.widget) StayAboveOwner(window.Outer(), owner && owner->widget ? owner->Outer() : nullptr);
      }
      return true;
    default: return false;
  }
}

}  // namespace

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  LONG_PTR value = 0;
  if (index < 0) {
    if (ReadField(*window, index, &value)) return value;
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  bool ok = false;
  value = ReadExtra<LONG_PTR>(*window, index, &ok);
  if (!ok) SetLastError(ERROR_INVALID_INDEX);
  return value;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (index < 0) {
    LONG_PTR old = 0;
    if (!ReadField(*window, index, &old) || !WriteField(*window, index, value)) {
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
    }
    SetLastError(ERROR_SUCCESS);
    return old;
  }
  bool ok = false;
  LONG_PTR old = WriteExtra<LONG_PTR>(*window, index, value, &ok);
  if (!ok) SetLastError(ERROR_INVALID_INDEX);
  return old;
}

LONG GetWindowLongA(HWND hwnd, int index) {
  if (index == GWL_WNDPROC) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  if (index < 0) return LONG(GetWindowLongPtrA(hwnd, index));
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  bool ok = false;
  LONG value = ReadExtra<LONG>(*window, index, &ok);
  if (!ok) SetLastError(ERROR_INVALID_INDEX);
  return value;
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
  if (index == GWL_WNDPROC) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  if (index < 0) return LONG(SetWindowLongPtrA(hwnd, index, LONG_PTR(value)));
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  bool ok = false;
  LONG old = WriteExtra<LONG>(*window, index, value, &ok);
  if (!ok) SetLastError(ERROR_INVALID_INDEX);
  return old;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!FindWindowObject(hwnd)) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  return SendMessageA(hwnd, WM_SETTEXT, 0, LPARAM(text != nullptr ? text : "")) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  if (!FindWindowObject(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return int(SendMessageA(hwnd, WM_GETTEXT, WPARAM(size), LPARAM(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
  if (!FindWindowObject(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return int(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  BOOL wasDisabled = window->enabled ? FALSE : TRUE;
  bool now = enable != FALSE;
  if (window->enabled == now) return wasDisabled;
  window->enabled = now;
  if (now) window->style &= ~WS_DISABLED;
  else window->style |= WS_DISABLED;
  // The whole window: a disabled window's frame, caption and scroll bars take no input either.
  if (window->widget) window->Outer()->setEnabled(now);
  SendMessageA(hwnd, WM_ENABLE, now ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  return window && window->enabled ? TRUE : FALSE;
}

BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE value) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || name == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  window->properties[name] = value;
  return TRUE;
}

HANDLE GetPropA(HWND hwnd, LPCSTR name) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || name == nullptr) return 0;
  auto it = window->properties.find(name);
  return it == window->properties.end() ? 0 : it->second;
}

HANDLE RemovePropA(HWND hwnd, LPCSTR name) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || name == nullptr) return 0;
  auto it = window->properties.find(name);
  if (it == window->properties.end()) return 0;
  HANDLE value = it->second;
  window->properties.erase(it);
  return value;
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    // A window of another process: its threads are not known here, its process stands in.
    DWORD remote = RemoteWindowProcessId(hwnd);
    if (remote != 0 && processId != nullptr) *processId = remote;
    return remote;
  }
  if (processId != nullptr) *processId = DWORD(getpid());
  // The id GetCurrentThreadId gives on that thread, so that callers can tell whether they run
  // on a window's thread.
  return window->threadId;
}
