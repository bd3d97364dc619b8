#include "platform/ui/menu_bar.h"

#include <string>

#include "platform/ui/access_keys.h"
#include "platform/ui/gdi.h"
#include "platform/ui/menu_bar_layout.h"
#include "platform/ui/menus.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/non_client_area.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/rect.h"
#include "platform/ui/top_level_frame.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_lifetime.h"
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

// Space on either side of a title's text.
constexpr int kTitlePadding = 6;

// The title's rectangle in screen coordinates, or an empty one when the frame shows no bar.
RECT TitleOnScreen(HWND frame, int position) {
  std::shared_ptr<Window> window = FindWindowObject(frame);
  if (!window || TopLevelFrameOf(*window) == nullptr) return RECT{};
  RECT outer;
  GetWindowRect(frame, &outer);
  NonClientLayout layout = DefaultNonClientLayout(window->style, window->exStyle, HasMenuBar(*window), outer.right - outer.left,
                                                  outer.bottom - outer.top);
  std::vector<RECT> titles = MenuBarTitles(GetMenu(frame), layout.menuBar);
  if (position < 0 || position >= int(titles.size())) return RECT{};
  RECT r = titles[size_t(position)];
  OffsetRect(&r, outer.left, outer.top);
  return r;
}

// Shows a title pressed while its menu is open, or raised while the keyboard selects it.
void MarkTitle(HWND frame, int Window::*mark, int position) {
  std::shared_ptr<Window> window = FindWindowObject(frame);
  if (!window || (*window).*mark == position) return;
  (*window).*mark = position;
  InvalidateNonClient(*window);
}

}  // namespace

HFONT MenuFont() { return HFONT(GetStockObject(DEFAULT_GUI_FONT)); }

std::vector<RECT> MenuBarTitles(HMENU bar, const RECT& area) {
  std::vector<RECT> titles;
  int count = bar != 0 ? GetMenuItemCount(bar) : 0;
  HDC dc = GetDC(0);
  HGDIOBJ old = SelectObject(dc, MenuFont());
  int x = area.left;
  for (int i = 0; i < count; ++i) {
    std::string title = TitleOf(bar, i);
    RECT text{0, 0, 0, 0};
    DrawTextA(dc, title.c_str(), int(title.size()), &text, DT_SINGLELINE | DT_CALCRECT);
    int width = text.right + 2 * kTitlePadding;
    titles.push_back(RECT{x, area.top, x + width, area.bottom});
    x += width;
  }
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  return titles;
}

UINT RunMenuBarTitle(HWND frame, int position, const std::function<void(QMenu&)>& prepare) {
  HMENU bar = GetMenu(frame);
  UINT state = GetMenuState(bar, UINT(position), MF_BYPOSITION);
  if (state == UINT(-1) || (state & (MF_GRAYED | MF_DISABLED))) return 0;
  HMENU sub = GetSubMenu(bar, position);
  if (sub == 0) {
    UINT id = GetMenuItemID(bar, position);
    return id == UINT(-1) ? 0 : id;
  }
  // Below its title in the bar; below the client area's corner when no bar is shown.
  RECT title = TitleOnScreen(frame, position);
  POINT corner{title.left, title.bottom};
  if (IsRectEmpty(&title)) {
    corner = POINT{0, 0};
    ClientToScreen(frame, &corner);
  }
  MarkTitle(frame, &Window::openMenuTitle, position);
  UINT id = RunPopupMenu(sub, TPM_LEFTALIGN | TPM_TOPALIGN, QPoint(corner.x, corner.y), frame, position, prepare);
  MarkTitle(frame, &Window::openMenuTitle, -1);
  return id;
}

void SelectMenuBarTitle(HWND frame, int position) { MarkTitle(frame, &Window::selectedMenuTitle, position); }

BOOL OpenMenuBarItem(HWND frame, int position) {
  HMENU bar = GetMenu(frame);
  if (bar == 0 || position < 0 || position >= GetMenuItemCount(bar)) return FALSE;
  SendMessageA(frame, WM_INITMENU, WPARAM(bar), 0);
  UINT id = RunMenuBarTitle(frame, position, {});
  if (id == 0) return FALSE;
  PostMessageA(frame, WM_COMMAND, MAKEWPARAM(int(id), 0), 0);
  return TRUE;
}

int MenuBarItemOfKey(HMENU bar, char key) {
  int count = GetMenuItemCount(bar);
  for (int i = 0; i < count; ++i) {
    if (IsAccessKey(AccessKeyOf(TitleOf(bar, i)), key)) return i;
  }
  return -1;
}
