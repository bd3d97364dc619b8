#include "platform/ui/accelerators.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/menus.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window_messages.h"

namespace {

struct AcceleratorTable : KernelObject {
  std::vector<ACCEL> entries;
};

constexpr BYTE kModifierFlags = FSHIFT | FCONTROL | FALT;

bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

BYTE HeldModifiers() {
  return BYTE((Down(VK_SHIFT) ? FSHIFT : 0) | (Down(VK_CONTROL) ? FCONTROL : 0) |
              (Down(VK_MENU) ? FALT : 0));
}

bool Matches(const ACCEL& entry, const MSG& message, BYTE held) {
  bool keyMessage = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  bool charMessage = message.message == WM_CHAR || message.message == WM_SYSCHAR;
  if (entry.fVirt & FVIRTKEY) {
    return keyMessage && entry.key == WORD(message.wParam) && (entry.fVirt & kModifierFlags) == held;
  }
  // A character shortcut: Alt must match, the character itself carries Shift and Ctrl.
  return charMessage && entry.key == WORD(message.wParam & 0xFF) &&
         ((entry.fVirt & FALT) != 0) == ((held & FALT) != 0);
}

// The pop-ups from the menu bar down to the one that holds the command, each with its position
// in its parent; empty when no item of the menu carries the command.
bool FindPopupsOf(HMENU menu, UINT command, std::vector<std::pair<HMENU, int>>& chain, int depth = 0) {
  if (depth > 8) return false;  // menus nest a few levels; a loop of pop-ups ends here
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    HMENU popup = GetSubMenu(menu, i);
    if (popup == 0) {
      if (depth > 0 && GetMenuItemID(menu, i) == command) return true;
      continue;
    }
    chain.emplace_back(popup, i);
    if (FindPopupsOf(popup, command, chain, depth + 1)) return true;
    chain.pop_back();
  }
  return false;
}

// As though the menu were about to show: the window sets the states of the items that lead to
// the command, which it last set when the menu was shown and which may have changed since.
void AskMenuStates(HWND window, HMENU bar, UINT command) {
  if (bar == 0 || !IsWindowEnabled(window) || GetCapture() != 0) return;
  std::vector<std::pair<HMENU, int>> chain;
  if (!FindPopupsOf(bar, command, chain)) return;
  SendMessageA(window, WM_INITMENU, WPARAM(bar), 0);
  for (const auto& [popup, position] : chain) {
    if (!IsMenu(popup)) return;  // the window rebuilt its menu
    SendMessageA(window, WM_INITMENUPOPUP, WPARAM(popup), MAKELPARAM(position, 0));
  }
}

}  // namespace

HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count) {
  if (entries == nullptr || count <= 0) {
    FailWith(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto table = std::make_shared<AcceleratorTable>();
  table->entries.assign(entries, entries + count);
  return AddHandle(table);
}

BOOL DestroyAcceleratorTable(HACCEL handle) {
  if (!FindHandleAs<AcceleratorTable>(handle)) return FailWith(ERROR_INVALID_HANDLE);
  RemoveHandle(handle);
  return TRUE;
}

int CopyAcceleratorTableA(HACCEL handle, LPACCEL entries, int count) {
  std::shared_ptr<AcceleratorTable> table = FindHandleAs<AcceleratorTable>(handle);
  if (!table) {
    FailWith(ERROR_INVALID_HANDLE);
    return 0;
  }
  int size = int(table->entries.size());
  if (entries == nullptr) return size;
  int copied = count < size ? count : size;
  for (int i = 0; i < copied; ++i) entries[i] = table->entries[size_t(i)];
  return copied;
}

int TranslateAcceleratorA(HWND window, HACCEL handle, const MSG* message) {
  std::shared_ptr<AcceleratorTable> table = FindHandleAs<AcceleratorTable>(handle);
  if (!table || message == nullptr || window == 0) return 0;
  BYTE held = HeldModifiers();
  for (const ACCEL& entry : table->entries) {
    if (!Matches(entry, *message, held)) continue;
    AskMenuStates(window, GetMenu(window), entry.cmd);
    UINT state = GetMenuState(GetMenu(window), entry.cmd, MF_BYCOMMAND);
    if (state != UINT(-1) && (state & (MF_GRAYED | MF_DISABLED))) return 1;
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
    return 1;
  }
  return 0;
}
