/*
 * Builds menus and accelerator tables from resource blocks that hold ready structures. Menus are
 * made anew on each call by walking the template recursively, while accelerator tables are kept in
 * a map under a lock and handed out again.
 */
#include "platform/ui/resource_menus.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/base/last_error.h"

namespace {

bool AppendItems(HMENU menu, const std::vector<MenuTemplateItem>& items) {
  for (const MenuTemplateItem& item : items) {
    if (item.flags & MF_POPUP) {
      HMENU popup = CreatePopupMenu();
      // The popup is filled before it is attached, and its handle takes the place of the item id.
      // If either step fails it still belongs to this call and is destroyed here, while the caller
      // disposes of `menu`.
      if (popup == 0 || !AppendItems(popup, item.items) ||
          !AppendMenuA(menu, item.flags, UINT_PTR(popup), item.text)) {
        if (popup != 0) DestroyMenu(popup);
        return false;
      }
    } else if (!AppendMenuA(menu, item.flags, item.id, (item.flags & MF_SEPARATOR) ? nullptr : item.text)) {
      return false;
    }
  }
  return true;
}

// `size` is written only when the resource is found, so callers set it to 0 first.
const void* Block(HINSTANCE instance, LPCSTR name, LPCSTR type, DWORD* size, HRSRC* resource = nullptr) {
  HRSRC found = FindResourceA(instance, name, type);
  if (found == 0) return nullptr;
  if (resource != nullptr) *resource = found;
  *size = SizeofResource(instance, found);
  return LockResource(LoadResource(instance, found));
}

}  // namespace

HMENU LoadMenuIndirectA(const MenuTemplate* menu) {
  if (menu == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  HMENU bar = CreateMenu();
  if (bar == 0) return 0;
  if (!AppendItems(bar, menu->items)) {
    DestroyMenu(bar);
    return 0;
  }
  return bar;
}

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name) {
  DWORD size = 0;
  const void* block = Block(instance, name, RT_MENU, &size);
  if (block == nullptr) return 0;
  return LoadMenuIndirectA(static_cast<const MenuTemplate*>(block));
}

HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name) {
  DWORD size = 0;
  HRSRC resource = 0;
  const void* block = Block(instance, name, RT_ACCELERATOR, &size, &resource);
  if (block == nullptr) return 0;
  if (size < sizeof(ACCEL)) {
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  // One table per resource, made on first use; a reloaded library's resource has a new handle.
  static std::mutex lock;
  // Allocated and never freed, so the map stays usable while other static objects are destroyed at
  // exit.
  static auto* tables = new std::map<HRSRC, HACCEL>;
  std::lock_guard guard(lock);
  HACCEL& table = (*tables)[resource];
  // A count of 0 means the kept table no longer exists, for instance because the program destroyed
  // it, so it is made again.
  if (table == 0 || CopyAcceleratorTableA(table, nullptr, 0) == 0) {
    table = CreateAcceleratorTableA(static_cast<const ACCEL*>(block), int(size / sizeof(ACCEL)));
  }
  return table;
}
