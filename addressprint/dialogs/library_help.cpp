#include "addressprint/dialogs/library_help.h"

#include "platform/base/modules.h"

std::string LibraryHelpFile() {
  return GetModuleFolder(ModuleOfAddress(reinterpret_cast<const void*>(&LibraryHelpFile))) + "vornap.chm";
}
