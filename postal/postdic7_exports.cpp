// The library's load and release: each caller names its own module, in whose folder
// zipdic7.dat lies.
#include "platform/base/modules.h"
#include "postal/postdic7.h"
#include "postal/zip_dictionary.h"

int InitZipAdrsData7(HMODULE module, HWND progress) { return InitZipDictionary(GetModuleFolder(module), progress); }

int FreeZipAdrsData7() { return FreeZipDictionary(); }
