/*
 * Remembers the focus window across a modal run and tests it afterwards, since it may have been
 * destroyed meanwhile.
 */
#include "util/dialogs/base_dialog.h"

INT_PTR CBaseDialog::DoModal() {
  HWND focus = ::GetFocus();
  INT_PTR result = CDialog::DoModal();
  if (focus != 0 && IsWindow(focus)) ::SetFocus(focus);
  return result;
}
