// CMenu: a menu handle as an object. A derived menu draws its owner-drawn items itself: the
// window that runs it passes WM_MEASUREITEM and WM_DRAWITEM (ODT_MENU) on to the object.
#pragma once

#include "platform/afx/cstring.h"
#include "platform/ui/ui.h"

class CWnd;

class CMenu {
 public:
  CMenu() = default;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  // Destroys the menu it still holds.
  virtual ~CMenu();

  HMENU m_hMenu = 0;
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return GetSafeHmenu(); }

  // Make a menu and hold it (the object becomes the one FromHandle finds).
  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  // Holds an existing menu / lets it go without destroying it.
  BOOL Attach(HMENU menu);
  HMENU Detach();
  BOOL DestroyMenu();
  // Holds the menu resource of the current resource module (AfxFindResourceHandle).
  BOOL LoadMenu(UINT id);

  // The object holding a menu; for a menu no object holds, a temporary one that lives until
  // DeleteTempMap. Null for 0.
  static CMenu* FromHandle(HMENU menu);
  static CMenu* FromHandlePermanent(HMENU menu);
  static void DeleteTempMap();

  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCSTR text = nullptr) { return ::AppendMenuA(m_hMenu, flags, id, text); }
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, LPCSTR text = nullptr) {
    return ::InsertMenuA(m_hMenu, position, flags, id, text);
  }
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR id = 0, LPCSTR text = nullptr) {
    return ::ModifyMenuA(m_hMenu, position, flags, id, text);
  }
  BOOL RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
  BOOL DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }
  UINT EnableMenuItem(UINT item, UINT flags) { return ::EnableMenuItem(m_hMenu, item, flags); }
  UINT CheckMenuItem(UINT item, UINT flags) { return UINT(::CheckMenuItem(m_hMenu, item, flags)); }
  UINT GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
  int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
  UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
  int GetMenuString(UINT item, LPSTR text, int size, UINT flags) const {
    return ::GetMenuStringA(m_hMenu, item, text, size, flags);
  }
  int GetMenuString(UINT item, CString& text, UINT flags) const;
  CMenu* GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }
  // Runs the menu as a popup at a screen point; commands go to `owner`.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

  // The drawing and size of owner-drawn items; the defaults do nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT item);

  // For a window's WM_DRAWITEM / WM_MEASUREITEM of a menu item: calls the members of the
  // object holding the item's menu. FALSE when the message is not for such an item.
  static BOOL OwnerDraw(UINT message, LPARAM lParam, LRESULT* result);
};
