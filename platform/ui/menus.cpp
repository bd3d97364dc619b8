#include "platform/ui/menus.h"

#include <QAction>
#include <QMenu>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/ui/control_support.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/owner_drawn_menu.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/top_level_frame.h"
#include "platform/ui/window.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/window_styles.h"

namespace {

struct MenuItem {
  UINT flags = 0;
  UINT_PTR id = 0;  // the sub-menu's handle for MF_POPUP
  std::string text;
  ULONG_PTR data = 0;  // what an owner-drawn item's owner gets with it
};

struct Menu : KernelObject {
  std::vector<MenuItem> items;
  bool popup = false;
};

std::shared_ptr<Menu> Find(HMENU menu) { return FindHandleAs<Menu>(menu); }

// The item addressed by position or by command id (searching sub-menus); null when none.
MenuItem* Locate(HMENU handle, UINT item, UINT flags, std::shared_ptr<Menu>* owner = nullptr) {
  std::shared_ptr<Menu> menu = Find(handle);
  if (!menu) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (item >= menu->items.size()) return nullptr;
    if (owner != nullptr) *owner = menu;
    return &menu->items[item];
  }
  for (MenuItem& m : menu->items) {
    if (!(m.flags & MF_POPUP) && m.id == item) {
      if (owner != nullptr) *owner = menu;
      return &m;
    }
    if (m.flags & MF_POPUP) {
      if (MenuItem* inner = Locate(HMENU(m.id), item, flags, owner)) return inner;
    }
  }
  return nullptr;
}

// Whether `sub` is, or holds at any depth, `menu`.
bool Holds(HMENU sub, const Menu* menu) {
  std::shared_ptr<Menu> m = Find(sub);
  if (!m) return false;
  if (m.get() == menu) return true;
  for (const MenuItem& item : m->items) {
    if ((item.flags & MF_POPUP) && Holds(HMENU(item.id), menu)) return true;
  }
  return false;
}

// A sub-menu may be any live menu that does not hold the menu it goes into, which would make
// the menu its own ancestor.
bool UsableSubMenu(const Menu* menu, UINT_PTR sub) { return Find(HMENU(sub)) && !Holds(HMENU(sub), menu); }

MenuItem MakeItem(UINT flags, UINT_PTR id, LPCSTR text) {
  MenuItem item;
  item.flags = flags & ~MF_BYPOSITION;
  item.id = id;
  if (flags & MF_OWNERDRAW) item.data = ULONG_PTR(text);
  else if (!(flags & MF_SEPARATOR) && text != nullptr) item.text = text;
  return item;
}

// Builds the Qt menu of a menu handle, the owner asked first (WM_INITMENUPOPUP) so that it can
// set the items; a sub-menu is asked for and built again each time it opens. The chosen action
// carries the item's id.
void Fill(QMenu& qmenu, HMENU handle, HWND owner, bool notify, int index) {
  if (notify && owner != 0 && Find(handle)) {
    SendMessageA(owner, WM_INITMENUPOPUP, WPARAM(handle), MAKELPARAM(index, 0));
  }
  std::shared_ptr<Menu> menu = Find(handle);
  if (!menu) return;
  // A copy: the owner may change the menu while it is shown.
  const std::vector<MenuItem> items = menu->items;
  int position = 0;
  for (const MenuItem& item : items) {
    if (item.flags & MF_SEPARATOR) {
      qmenu.addSeparator();
    } else if (item.flags & MF_POPUP) {
      QMenu* sub = qmenu.addMenu(QtText(item.text));
      HMENU subHandle = HMENU(item.id);
      Fill(*sub, subHandle, owner, false, position);
      if (notify) {
        QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, subHandle, owner, position] {
          sub->clear();
          Fill(*sub, subHandle, owner, true, position);
        });
      }
      sub->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    } else {
      QAction* action = (item.flags & MF_OWNERDRAW) ? AddOwnerDrawnItem(qmenu, handle, owner, UINT(item.id), item.data)
                                                    : qmenu.addAction(QtText(item.text));
      action->setData(QVariant::fromValue<qulonglong>(item.id));
      action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
      if (item.flags & MF_CHECKED) {
        action->setCheckable(true);
        action->setChecked(true);
      }
      if (item.flags & MF_DEFAULT) qmenu.setDefaultAction(action);
    }
    ++position;
  }
}

}  // namespace

HMENU CreateMenu() { return AddHandle(std::make_shared<Menu>()); }

HMENU CreatePopupMenu() {
  auto menu = std::make_shared<Menu>();
  menu->popup = true;
  return AddHandle(menu);
}

BOOL DestroyMenu(HMENU handle) {
  std::shared_ptr<Menu> menu = Find(handle);
  if (!menu) return FailWith(ERROR_INVALID_HANDLE);
  for (const MenuItem& item : menu->items) {
    if (item.flags & MF_POPUP) DestroyMenu(HMENU(item.id));
  }
  RemoveHandle(handle);
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return Find(menu) ? TRUE : FALSE; }

BOOL AppendMenuA(HMENU handle, UINT flags, UINT_PTR id, LPCSTR text) {
  std::shared_ptr<Menu> menu = Find(handle);
  if (!menu) return FailWith(ERROR_INVALID_HANDLE);
  if ((flags & MF_POPUP) && !UsableSubMenu(menu.get(), id)) return FailWith(ERROR_INVALID_HANDLE);
  menu->items.push_back(MakeItem(flags, id, text));
  return TRUE;
}

BOOL InsertMenuA(HMENU handle, UINT position, UINT flags, UINT_PTR id, LPCSTR text) {
  std::shared_ptr<Menu> menu = Find(handle);
  if (!menu) return FailWith(ERROR_INVALID_HANDLE);
  if ((flags & MF_POPUP) && !UsableSubMenu(menu.get(), id)) return FailWith(ERROR_INVALID_HANDLE);
  size_t at = menu->items.size();
  if (position != UINT(-1)) {
    if (flags & MF_BYPOSITION) {
      at = std::min<size_t>(position, menu->items.size());
    } else {
      for (size_t i = 0; i < menu->items.size(); ++i) {
        if (menu->items[i].id == position) at = i;
      }
    }
  }
  menu->items.insert(menu->items.begin() + long(at), MakeItem(flags, id, text));
  return TRUE;
}

BOOL ModifyMenuA(HMENU handle, UINT position, UINT flags, UINT_PTR id, LPCSTR text) {
  std::shared_ptr<Menu> owner;
  MenuItem* item = Locate(handle, position, flags, &owner);
  if (item == nullptr) return FALSE;
  bool same = (item->flags & MF_POPUP) && (flags & MF_POPUP) && id == item->id;
  if ((flags & MF_POPUP) && !same && !UsableSubMenu(owner.get(), id)) return FailWith(ERROR_INVALID_HANDLE);
  // The sub-menu an item opened goes with it, unless the item opens it still.
  if ((item->flags & MF_POPUP) && !same) {
    HMENU old = HMENU(item->id);
    *item = MakeItem(flags, id, text);
    DestroyMenu(old);
    return TRUE;
  }
  *item = MakeItem(flags, id, text);
  return TRUE;
}

BOOL RemoveMenu(HMENU handle, UINT position, UINT flags) {
  std::shared_ptr<Menu> owner;
  MenuItem* item = Locate(handle, position, flags, &owner);
  if (item == nullptr) return FALSE;
  owner->items.erase(owner->items.begin() + (item - owner->items.data()));
  return TRUE;
}

BOOL DeleteMenu(HMENU handle, UINT position, UINT flags) {
  MenuItem* item = Locate(handle, position, flags);
  if (item == nullptr) return FALSE;
  if (item->flags & MF_POPUP) DestroyMenu(HMENU(item->id));
  return RemoveMenu(handle, position, flags);
}

int GetMenuItemCount(HMENU handle) {
  std::shared_ptr<Menu> menu = Find(handle);
  return menu ? int(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU handle, int position) {
  std::shared_ptr<Menu> menu = Find(handle);
  if (!menu || position < 0 || size_t(position) >= menu->items.size()) return UINT(-1);
  const MenuItem& item = menu->items[size_t(position)];
  if (item.flags & MF_POPUP) return UINT(-1);
  return (item.flags & MF_SEPARATOR) ? 0 : UINT(item.id);
}

HMENU GetSubMenu(HMENU handle, int position) {
  std::shared_ptr<Menu> menu = Find(handle);
  if (!menu || position < 0 || size_t(position) >= menu->items.size()) return 0;
  const MenuItem& item = menu->items[size_t(position)];
  return (item.flags & MF_POPUP) ? HMENU(item.id) : 0;
}

UINT EnableMenuItem(HMENU handle, UINT position, UINT flags) {
  MenuItem* item = Locate(handle, position, flags);
  if (item == nullptr) return UINT(-1);
  UINT previous = item->flags & (MF_GRAYED | MF_DISABLED);
  item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return previous;
}

DWORD CheckMenuItem(HMENU handle, UINT position, UINT flags) {
  MenuItem* item = Locate(handle, position, flags);
  if (item == nullptr) return DWORD(-1);
  DWORD previous = item->flags & MF_CHECKED;
  item->flags = (item->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return previous;
}

UINT GetMenuState(HMENU handle, UINT position, UINT flags) {
  MenuItem* item = Locate(handle, position, flags);
  return item != nullptr ? item->flags : UINT(-1);
}

int GetMenuStringA(HMENU handle, UINT position, LPSTR buffer, int size, UINT flags) {
  MenuItem* item = Locate(handle, position, flags);
  if (item == nullptr) return 0;
  if (buffer == nullptr || size <= 0) return int(item->text.size());
  return int(CopyOut(item->text, buffer, size_t(size)));
}

UINT RunPopupMenu(HMENU handle, UINT flags, QPoint at, HWND owner, int index,
                  const std::function<void(QMenu&)>& prepare) {
  EnsureApplication();
  QMenu qmenu;
  Fill(qmenu, handle, owner, !(flags & TPM_NONOTIFY), index);
  if (prepare) prepare(qmenu);
  QSize size = qmenu.sizeHint();
  if (flags & TPM_RIGHTALIGN) at.rx() -= size.width();
  else if (flags & TPM_CENTERALIGN) at.rx() -= size.width() / 2;
  if (flags & TPM_BOTTOMALIGN) at.ry() -= size.height();
  else if (flags & TPM_VCENTERALIGN) at.ry() -= size.height() / 2;
  QAction* chosen = qmenu.exec(at);
  return chosen != nullptr ? UINT(chosen->data().toULongLong()) : 0;
}

BOOL TrackPopupMenu(HMENU handle, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  if (!Find(handle)) return FailWith(ERROR_INVALID_HANDLE);
  UINT id = RunPopupMenu(handle, flags, QPoint(x, y), owner, 0);
  if (flags & TPM_RETURNCMD) return BOOL(id);
  if (id != 0 && owner != 0 && !(flags & TPM_NONOTIFY)) PostMessageA(owner, WM_COMMAND, MAKEWPARAM(int(id), 0), 0);
  return id != 0 ? TRUE : FALSE;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || window->parent != 0) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  window->id = LONG_PTR(menu);
  // The bar takes its height from the client area (of a window the layer draws a frame for).
  if (window->widget && window->Outer()) {
    PlaceWindow(*window, window->Outer()->geometry());
    ReportGeometry(window);
  }
  return TRUE;
}

HMENU GetMenu(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  return window && window->parent == 0 ? HMENU(window->id) : 0;
}

BOOL DrawMenuBar(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FALSE;
  InvalidateNonClient(*window);
  return TRUE;
}
