// The second process of the dictionary's end: a program that starts the address module, loads
// the postal dictionary and leaves giving it back to the module's end.
#include "address/frame/postal_dictionary.h"
#include "testsupport/helper_command.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

HELPER_COMMAND(keep_dictionary) {
  (void)args;
  WindowProc(0, 0, 0, 0);  // the module's start, as the host's first call makes it
  return LoadPostalDictionary(0) == 1 ? 0 : 3;
}
