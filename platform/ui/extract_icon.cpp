#include <string>
#include <vector>

#include "platform/base/modules.h"
#include "platform/base/resources.h"
#include "platform/ui/icons.h"

namespace {

struct IconName {
  int id;  // -1 for a name in text
  std::string text;
  LPCSTR Name() const { return id >= 0 ? MAKEINTRESOURCEA(id) : text.c_str(); }
};

BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
  auto* names = reinterpret_cast<std::vector<IconName>*>(param);
  names->push_back(IS_INTRESOURCE(name) ? IconName{int(uintptr_t(name)), {}} : IconName{-1, name});
  return TRUE;
}

HICON IconOf(HMODULE module, UINT index) {
  std::vector<IconName> names;
  EnumResourceNamesA(module, RT_GROUP_ICON, CollectName, reinterpret_cast<LONG_PTR>(&names));
  if (index == UINT(-1)) return HICON(uintptr_t(names.size()));
  if (index >= names.size()) return 0;
  return HICON(LoadImageA(module, names[index].Name(), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
}

}  // namespace

HICON ExtractIconA(HINSTANCE, LPCSTR file, UINT index) {
  if (file == nullptr || file[0] == '\0') return 0;
  if (HMODULE loaded = GetModuleHandleA(file); loaded != 0) return IconOf(loaded, index);
  // The loader refuses programs, so only a library's code is ever run here.
  HMODULE library = LoadLibraryA(file);
  if (library == 0) return 0;
  HICON icon = IconOf(library, index);
  FreeLibrary(library);
  return icon;
}
