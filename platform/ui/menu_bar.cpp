#include "platform/ui/menu_bar.h"

#include <string>

#include "platform/base/cp932.h"
#include "platform/ui/menus.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_messages.h"

namespace {

std::string TitleOf(HMENU bar, int position) {
  int length = GetMenuStringA(bar, UINT(position), nullptr, 0, MF_BYPOSITION);
  if (length <= 0) return {};
  std::string text(size_t(length) + 1, '\0');
  GetMenuStringA(bar, UINT(position), text.data(), length + 1, MF_BYPOSITION);
  text.resize(size_t(length));
  return text;
}

// The access key of a title: the character after a single "&" ("&&" is an ampersand).
char AccessKeyOf(const std::string& title) {
  for (size_t i = 0; i < title.size(); ++i) {
    if (IsCp932LeadByte(BYTE(title[i])) && i + 1 < title.size()) {
      ++i;
    } else if (title[i] == '&' && i + 1 < title.size()) {
      if (title[i + 1] != '&') return title[i + 1];
      ++i;
    }
  }
  return 0;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

BOOL OpenMenuBarItem(HWND frame, int position) {
  HMENU bar = GetMenu(frame);
  if (bar == 0 || position < 0 || position >= GetMenuItemCount(bar)) return FALSE;
  SendMessageA(frame, WM_INITMENU, WPARAM(bar), 0);
  UINT state = GetMenuState(bar, UINT(position), MF_BYPOSITION);
  if (state == UINT(-1) || (state & (MF_GRAYED | MF_DISABLED))) return FALSE;
  UINT id = 0;
  if (HMENU sub = GetSubMenu(bar, position)) {
    POINT corner{0, 0};
    ClientToScreen(frame, &corner);
    id = RunPopupMenu(sub, TPM_LEFTALIGN | TPM_TOPALIGN, QPoint(corner.x, corner.y), frame, position);
  } else {
    id = GetMenuItemID(bar, position);
  }
  if (id == 0 || id == UINT(-1)) return FALSE;
  PostMessageA(frame, WM_COMMAND, MAKEWPARAM(int(id), 0), 0);
  return TRUE;
}

int MenuBarItemOfKey(HMENU bar, char key) {
  int count = GetMenuItemCount(bar);
  for (int i = 0; i < count; ++i) {
    char access = AccessKeyOf(TitleOf(bar, i));
    if (access != 0 && Upper(access) == Upper(key)) return i;
  }
  return -1;
}
