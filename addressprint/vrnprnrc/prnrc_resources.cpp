// The library's pictures, drawn at build time and kept as its "METAFILE" resources in
// Japanese, and the lookup callers bind.
#include <vector>

#include "addressprint/vrnprnrc/vrnprnrc.h"
#include "generated/template_pictures.h"
#include "platform/base/modules.h"
#include "platform/base/resources.h"

namespace {

std::vector<ResourceEntry> Pictures() {
  std::vector<ResourceEntry> entries;
  for (const TemplatePictureBytes& picture : kTemplatePictures)
    entries.push_back(ResourceEntry{kMetafileResourceType, MAKEINTRESOURCEA(picture.id), picture.bytes,
                                    DWORD(picture.size), MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)});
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
