/*
 * Keeps the table of window classes and answers questions about the class of a live window. Both
 * registration routes end in Register, which checks the description, refuses a taken name and adds
 * a shared WindowClass under the table's lock. Window creation looks classes up through
 * FindWindowClass and counts its windows in windowCount, which UnregisterClassA consults before it
 * removes an entry. The class long calls read and write the one description that the windows of a
 * class share.
 */
#include "platform/ui/window_class.h"

#include <mutex>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/ui/window.h"
#include "platform/ui/window_styles.h"

namespace {

// `lock` guards the list and the atom counter. The entries are shared pointers, so one that was
// looked up stays valid after it leaves the list.
struct ClassTable {
  std::mutex lock;
  std::vector<std::shared_ptr<WindowClass>> classes;
  ATOM nextAtom = 0xC000;
};

ClassTable& Classes() {
  static ClassTable* table = new ClassTable;  // never destroyed: windows outlive static order
  return *table;
}

// Folds only a to z, so "Button" equals "BUTTON". Both strings must end together, so "Edit" does
// not match "EditBox".
bool SameName(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = char(y - 'a' + 'A');
    if (x != y) return false;
  }
  return i == a.size() && b[i] == '\0';
}

ATOM Register(const WNDCLASSA& description, WidgetFactory factory, StyleAdjuster adjustStyle = nullptr) {
  if (description.lpszClassName == nullptr || description.lpszClassName[0] == '\0' ||
      description.lpfnWndProc == nullptr || description.cbWndExtra < 0 ||
      description.cbClsExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  ClassTable& table = Classes();
  std::lock_guard guard(table.lock);
  // The search and the insertion stay under one lock, so two threads cannot both register the same
  // name.
  for (auto& c : table.classes) {
    if (SameName(c->name, description.lpszClassName)) {
      SetLastError(ERROR_CLASS_ALREADY_EXISTS);
      return 0;
    }
  }
  auto c = std::make_shared<WindowClass>();
  c->name = description.lpszClassName;
  c->description = description;
  c->description.lpszClassName = nullptr;  // the caller's string need not outlive the call
  c->description.lpszMenuName = nullptr;
  // Atoms count up from 0xC000 and are not reused after a class is removed; a refused registration
  // takes none.
  c->atom = table.nextAtom++;
  c->widgetFactory = std::move(factory);
  c->adjustStyle = adjustStyle;
  table.classes.push_back(c);
  return c->atom;
}

}  // namespace

std::shared_ptr<WindowClass> FindWindowClass(const char* name) {
  if (name == nullptr) return nullptr;
  ClassTable& table = Classes();
  std::lock_guard guard(table.lock);
  for (auto& c : table.classes) {
    if (SameName(c->name, name)) return c;
  }
  return nullptr;
}

ATOM RegisterBuiltInClass(const WNDCLASSA& description, WidgetFactory factory, StyleAdjuster adjustStyle) {
  return Register(description, std::move(factory), adjustStyle);
}

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
  if (windowClass == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Register(*windowClass, nullptr);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
  ClassTable& table = Classes();
  std::lock_guard guard(table.lock);
  for (auto it = table.classes.begin(); it != table.classes.end(); ++it) {
    if (!SameName((*it)->name, className)) continue;
    if ((*it)->windowCount > 0) return FailWith(ERROR_CLASS_HAS_WINDOWS);
    table.classes.erase(it);
    return TRUE;
  }
  return FailWith(ERROR_CLASS_DOES_NOT_EXIST);
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* windowClass) {
  std::shared_ptr<WindowClass> c = FindWindowClass(className);
  if (!c || windowClass == nullptr) return FailWith(ERROR_CLASS_DOES_NOT_EXIST);
  *windowClass = c->description;
  // The stored description has no name pointer, so the caller gets back the string it passed in.
  windowClass->lpszClassName = className;
  return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || buffer == nullptr || size <= 0) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const std::string& name = window->windowClass->name;
  // One byte is kept for the terminator: for "BUTTON" and a size of 5, n is 4 and the buffer
  // receives "BUTT".
  int n = std::min<int>(int(name.size()), size - 1);
  name.copy(buffer, size_t(n));
  buffer[n] = '\0';
  return n;
}

namespace {

// The field of the class description an index names; null for an index the layer does not keep.
HANDLE* ClassField(WNDCLASSA& description, int index) {
  // Returning the address lets GetClassLongA and SetClassLongA share one list of supported
  // indexes.
  switch (index) {
    case GCL_HBRBACKGROUND: return &description.hbrBackground;
    case GCL_HCURSOR: return &description.hCursor;
    default: return nullptr;
  }
}

}  // namespace

DWORD GetClassLongA(HWND hwnd, int index) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  HANDLE* field = ClassField(window->windowClass->description, index);
  if (field == nullptr) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  return *field;
}

DWORD SetClassLongA(HWND hwnd, int index, LONG value) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  HANDLE* field = ClassField(window->windowClass->description, index);
  if (field == nullptr) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  HANDLE previous = *field;
  *field = HANDLE(value);
  // A previous value of 0 is a valid result; clearing the last error lets the caller tell it from
  // a failure.
  SetLastError(ERROR_SUCCESS);
  return previous;
}
