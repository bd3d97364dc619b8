/*
 * Ties menu handles to CMenu objects through two maps: a permanent one for objects that hold their
 * menu, and a temporary one for wrappers that FromHandle makes for other handles. Attach and
 * Detach keep the permanent map in step with m_hMenu, and creating, loading and destroying go
 * through them. OwnerDraw searches the permanent map for the object that is to draw or measure an
 * item.
 */
#include "platform/afx/cmenu.h"

#include <map>
#include <memory>

#include "platform/afx/cwnd.h"
#include "platform/afx/module_state.h"

namespace {

// Built on the first call, so it is ready however early a static object attaches a menu.
std::map<HMENU, CMenu*>& Permanent() {
  static std::map<HMENU, CMenu*> map;
  return map;
}

std::map<HMENU, std::unique_ptr<CMenu>>& Temporary() {
  static std::map<HMENU, std::unique_ptr<CMenu>> map;
  return map;
}

// Whether the menu holds, at its own level, an owner-drawn item with this id.
bool HoldsOwnerDrawnItem(HMENU menu, UINT id) {
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (GetMenuItemID(menu, i) == id && (GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_OWNERDRAW)) return true;
  }
  return false;
}

}  // namespace

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }

BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::Attach(HMENU menu) {
  // A zero handle is what a failed create or load gives, so those calls return FALSE through this
  // test too.
  if (menu == 0 || m_hMenu != 0) return FALSE;
  m_hMenu = menu;
  Permanent()[menu] = this;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU menu = m_hMenu;
  if (menu != 0) Permanent().erase(menu);
  m_hMenu = 0;
  return menu;
}

BOOL CMenu::DestroyMenu() {
  if (m_hMenu == 0) return FALSE;
  // Detach runs first: the map entry is gone and m_hMenu is 0 before the handle dies, so the
  // destructor finds nothing to destroy again.
  return ::DestroyMenu(Detach());
}

CMenu* CMenu::FromHandlePermanent(HMENU menu) {
  auto found = Permanent().find(menu);
  return found != Permanent().end() ? found->second : nullptr;
}

CMenu* CMenu::FromHandle(HMENU menu) {
  if (menu == 0) return nullptr;
  if (CMenu* permanent = FromHandlePermanent(menu)) return permanent;
  // The first request makes an empty slot; later ones get the same object back until
  // DeleteTempMap.
  std::unique_ptr<CMenu>& temporary = Temporary()[menu];
  if (!temporary) {
    temporary = std::make_unique<CMenu>();
    temporary->m_hMenu = menu;  // not held: the temporary never destroys it
  }
  return temporary.get();
}

void CMenu::DeleteTempMap() {
  // Zeroing the handle first keeps ~CMenu from destroying menus the temporaries do not own.
  for (auto& [menu, object] : Temporary()) object->m_hMenu = 0;
  Temporary().clear();
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  int length = ::GetMenuStringA(m_hMenu, item, nullptr, 0, flags);
  if (length <= 0) {
    text.Empty();
    return 0;
  }
  ::GetMenuStringA(m_hMenu, item, text.GetBufferSetLength(length), length + 1, flags);
  text.ReleaseBuffer(length);
  return length;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->m_hWnd : 0, rect);
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CMenu::OwnerDraw(UINT message, LPARAM lParam, LRESULT* result) {
  if (lParam == 0) return FALSE;
  if (message == WM_DRAWITEM) {
    auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
    if (item->CtlType != ODT_MENU) return FALSE;
    CMenu* menu = FromHandlePermanent(HMENU(item->hwndItem));
    if (menu == nullptr) return FALSE;
    menu->DrawItem(item);
  } else if (message == WM_MEASUREITEM) {
    // The measure message names no menu: the object is the one holding the item.
    auto* item = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
    if (item->CtlType != ODT_MENU) return FALSE;
    CMenu* menu = nullptr;
    for (const auto& [handle, object] : Permanent()) {
      // Only a menu's own level is searched, so a sub-menu's item is found only if an object holds
      // that sub-menu itself.
      if (HoldsOwnerDrawnItem(handle, item->itemID)) {
        menu = object;
        break;
      }
    }
    if (menu == nullptr) return FALSE;
    menu->MeasureItem(item);
  } else {
    return FALSE;
  }
  *result = TRUE;
  return TRUE;
}

BOOL CMenu::LoadMenu(UINT id) {
  LPCSTR name = MAKEINTRESOURCEA(int(id));
  return Attach(::LoadMenuA(AfxFindResourceHandle(name, RT_MENU), name));
}
