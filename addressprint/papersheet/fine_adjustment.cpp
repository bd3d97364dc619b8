/*
 * Wraps the modal adjustment between hiding and reshowing an image window that is already on
 * screen, and reports its result as a bool.
 */
#include "addressprint/papersheet/fine_adjustment.h"

#include "addressprint/image/address_image_wnd.h"
#include "addressprint/image/image_messages.h"
#include "platform/ui/ui.h"

bool AdjustFormInImageWindow(CWnd* owner, FormContext* form, const LayoutSwitches* switches) {
  CAddressImageWnd* open = CAddressImageWnd::Current();
  // A window that exists but is hidden counts as not shown, so it stays hidden afterwards.
  const bool shown = open != nullptr && ::IsWindowVisible(open->m_hWnd);
  if (shown) open->ShowWindow(SW_HIDE);
  const bool adjusted = CAddressImageWnd::FineAdjust(owner, form, switches) == IDOK;
  // The open window may have gone meanwhile.
  if (shown && (open = CAddressImageWnd::Current()) != nullptr) {
    open->ShowWindow(SW_SHOW);
    open->SendMessage(WM_ADRS_IMAGE_REFRESH, 0, 0);
  }
  return adjusted;
}
