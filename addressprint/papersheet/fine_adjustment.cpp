#include "addressprint/papersheet/fine_adjustment.h"

#include "addressprint/image/address_image_wnd.h"
#include "platform/ui/ui.h"

bool AdjustFormInImageWindow(HWND, FormContext*, const int*) {
  CAddressImageWnd* window = CAddressImageWnd::Current();
  const bool shown = window != nullptr && ::IsWindowVisible(window->m_hWnd);
  if (shown) window->ShowWindow(SW_HIDE);
  // The image window has no fine-adjustment mode yet: the items stay as they are.
  if (shown) window->ShowWindow(SW_SHOW);
  return false;
}
