#include "address/frame/postal_dictionary.h"

#include "address/data/address_book.h"
#include "platform/afx/module_state.h"
#include "postal/postdic7.h"

namespace {
bool tried = false;
bool taken = false;
}  // namespace

int LoadPostalDictionary(HWND progress) {
  if (tried) return taken ? 1 : 0;
  tried = true;
  int loaded = InitZipAdrsData7(AfxGetStaticModuleState()->ModuleHandle(), progress);
  // A failed load has already given its reference back.
  taken = loaded == 1;
  SetZipDictionaryLoaded(loaded);
  return loaded;
}

bool PostalDictionaryTried() { return tried; }

void ReleasePostalDictionary() {
  if (taken) FreeZipAdrsData7();
  if (tried) SetZipDictionaryLoaded(0);
  taken = false;
  tried = false;
}
