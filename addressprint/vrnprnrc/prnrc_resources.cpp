// The library's pictures, made by code when it is loaded and kept as its
// "METAFILE" resources in Japanese, and the lookup callers bind.
#include <memory>
#include <vector>

#include "addressprint/vrnprnrc/vrnprnrc.h"
#include "platform/base/modules.h"
#include "platform/base/resources.h"
#include "tools/templates/template_pictures.h"

namespace {

std::vector<ResourceEntry> Pictures() {
  std::vector<ResourceEntry> entries;
  for (int id : TemplatePictureIds()) {
    auto bytes = std::make_shared<std::vector<uint8_t>>(TemplatePicture(id));
    ResourceEntry entry{kMetafileResourceType, MAKEINTRESOURCEA(id), bytes->data(), DWORD(bytes->size()),
                        MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)};
    entry.owned = bytes;
    entries.push_back(entry);
  }
  return entries;
}

const ModuleResources kPictures(Pictures(), {});

}  // namespace

const BYTE* GetMetaFileResource(DWORD id) {
  // Only integer ids: a larger value would be taken as the address of a name.
  if (id > 0xFFFF) return nullptr;
  HMODULE module = ModuleOfAddress(&kPictures);
  HRSRC found = FindResourceExA(module, kMetafileResourceType, MAKEINTRESOURCEA(int(id)),
                                MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
  if (found == 0) return nullptr;
  return static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
}
