#include "platform/ui/menu_bar.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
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

// The rectangles of the frame's titles in screen coordinates; none when it shows no bar.
std::vector<RECT> TitlesOnScreen(HWND frame) {
  std::shared_ptr<Window> window = FindWindowObject(frame);
  if (!window || TopLevelFrameOf(*window) == nullptr || !HasMenuBar(*window)) return {};
  RECT outer;
  GetWindowRect(frame, &outer);
  NonClientLayout layout = DefaultNonClientLayout(window->style, window->exStyle, true, outer.right - outer.left,
                                                  outer.bottom - outer.top);
  std::vector<RECT> titles = MenuBarTitles(GetMenu(frame), layout.menuBar);
  for (RECT& title : titles) OffsetRect(&title, outer.left, outer.top);
  return titles;
}

// Shows a title pressed while its menu is open, or raised while the keyboard selects it.
void MarkTitle(HWND frame, int Window::*mark, int position) {
  std::shared_ptr<Window> window = FindWindowObject(frame);
  if (!window || (*window).*mark == position) return;
  (*window).*mark = position;
  InvalidateNonClient(*window);
}

bool OpensAMenu(HMENU bar, int position) {
  UINT state = GetMenuState(bar, UINT(position), MF_BYPOSITION);
  return state != UINT(-1) && !(state & (MF_GRAYED | MF_DISABLED)) && GetSubMenu(bar, position) != 0;
}

// Watches the pointer while a title's menu (or one of its sub-menus) is open, as the bar does
// where the programs come from: moved over another title that opens a menu, or pressed on any
// other title, the open menus close and that title is the one to go on with; pressed on the
// open title, they close, unless the pointer has only just opened it by moving there (a press
// on another title comes after the move that took the pointer to it). Qt hands the pointer's
// events to the open menu meanwhile.
class BarPointer : public QObject {
 public:
  BarPointer(QMenu& top, HWND frame, int open, bool openedByPress, TitleSwitch* next)
      : QObject(&top), top_(top), frame_(frame), open_(open), openedByPress_(openedByPress), next_(next) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* target, QEvent* e) override {
    bool press = e->type() == QEvent::MouseButtonPress;
    if (!press && e->type() != QEvent::MouseMove) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    if (widget == nullptr || qobject_cast<QMenu*>(widget->window()) == nullptr) return false;
    QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
    int title = MenuBarTitleAt(frame_, POINT{at.x(), at.y()});
    if (title < 0) return false;
    if (title == open_) {
      if (!press) return false;
      if (!openedByPress_) {
        openedByPress_ = true;  // the next press closes it
        return true;
      }
    } else if (!press && !OpensAMenu(GetMenu(frame_), title)) {
      return false;
    } else {
      *next_ = TitleSwitch{title, press};
    }
    // Every open level closes, the deepest first.
    while (QWidget* open = QApplication::activePopupWidget()) {
      open->close();
      if (open == &top_) break;
    }
    return true;
  }

 private:
  QMenu& top_;
  HWND frame_;
  int open_;
  bool openedByPress_;
  TitleSwitch* next_;
};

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

int MenuBarTitleAt(HWND frame, POINT screen) {
  std::vector<RECT> titles = TitlesOnScreen(frame);
  for (size_t i = 0; i < titles.size(); ++i) {
    if (PtInRect(&titles[i], screen)) return int(i);
  }
  return -1;
}

RECT MenuBarTitleOnScreen(HWND frame, int position) {
  std::vector<RECT> titles = TitlesOnScreen(frame);
  return position >= 0 && position < int(titles.size()) ? titles[size_t(position)] : RECT{};
}

UINT RunMenuBarTitle(HWND frame, int position, const std::function<void(QMenu&)>& prepare, TitleSwitch* pointer) {
  const bool openedByPress = pointer == nullptr || pointer->pressed;
  if (pointer != nullptr) *pointer = TitleSwitch{};
  HMENU bar = GetMenu(frame);
  UINT state = GetMenuState(bar, UINT(position), MF_BYPOSITION);
  if (state == UINT(-1) || (state & (MF_GRAYED | MF_DISABLED))) return 0;
  HMENU sub = GetSubMenu(bar, position);
  if (sub == 0) {
    UINT id = GetMenuItemID(bar, position);
    return id == UINT(-1) ? 0 : id;
  }
  // Below its title in the bar; below the client area's corner when no bar is shown.
  RECT title = MenuBarTitleOnScreen(frame, position);
  POINT corner{title.left, title.bottom};
  if (IsRectEmpty(&title)) {
    corner = POINT{0, 0};
    ClientToScreen(frame, &corner);
  }
  MarkTitle(frame, &Window::openMenuTitle, position);
  UINT id = RunPopupMenu(sub, TPM_LEFTALIGN | TPM_TOPALIGN, QPoint(corner.x, corner.y), frame, position,
                         [&](QMenu& menu) {
                           if (pointer != nullptr) new BarPointer(menu, frame, position, openedByPress, pointer);
                           if (prepare) prepare(menu);
                         });
  MarkTitle(frame, &Window::openMenuTitle, -1);
  return id;
}

void SelectMenuBarTitle(HWND frame, int position) { MarkTitle(frame, &Window::selectedMenuTitle, position); }

BOOL OpenMenuBarItem(HWND frame, int position) {
  HMENU bar = GetMenu(frame);
  if (bar == 0 || position < 0 || position >= GetMenuItemCount(bar)) return FALSE;
  SendMessageA(frame, WM_INITMENU, WPARAM(bar), 0);
  UINT id = 0;
  // The pointer may take the bar from title to title while their menus are open.
  for (TitleSwitch pointer{position, true}; pointer.to >= 0;) id = RunMenuBarTitle(frame, pointer.to, {}, &pointer);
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
