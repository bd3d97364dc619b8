// Menus and accelerator tables from a module's resources. A menu resource (RT_MENU) is a
// MenuTemplate written in C++; an accelerator resource (RT_ACCELERATOR) an array of ACCEL.
#pragma once

#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/menus.h"

// One item of a menu template: a command (id and text), a separator (MF_SEPARATOR) or a
// sub-menu (MF_POPUP with its items); `flags` may add MF_GRAYED, MF_CHECKED and the like.
struct MenuTemplateItem {
  UINT flags;
  UINT id;
  const char* text;  // code page 932
  std::vector<MenuTemplateItem> items = {};
};

struct MenuTemplate {
  std::vector<MenuTemplateItem> items;  // the bar's titles, or a menu's items
};

// A new menu (a bar) built from the template; the caller owns it (DestroyMenu), as it owns
// one it made itself.
VRN_API HMENU LoadMenuIndirectA(const MenuTemplate* menu);
// The RT_MENU resource as a new menu; 0 with ERROR_RESOURCE_NAME_NOT_FOUND for none.
VRN_API HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);
// The RT_ACCELERATOR resource as a table. The table is the module's: loading it again gives
// the same handle, and it need not be destroyed.
VRN_API HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);
