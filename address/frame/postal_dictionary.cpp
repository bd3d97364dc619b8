#include "address/frame/postal_dictionary.h"

#include "address/data/address_book.h"
#include "platform/afx/cwinapp.h"
#include "postal/postdic7.h"

namespace {
bool taken = false;
}  // namespace

int LoadPostalDictionary(HWND progress) {
  int loaded = InitZipAdrsData7(AfxGetInstanceHandle(), progress);
  // A failed load has already given its reference back.
  if (loaded == 1) taken = true;
  SetZipDictionaryLoaded(loaded);
  return loaded;
}

void ReleasePostalDictionary() {
  if (!taken) return;
  FreeZipAdrsData7();
  taken = false;
}
