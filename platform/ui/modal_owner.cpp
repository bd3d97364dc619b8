#include "platform/ui/modal_owner.h"

#include "platform/ui/window_activation.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_tree.h"

ModalOwner::ModalOwner(HWND owner) {
  if (owner == 0 || !IsWindow(owner)) return;
  HWND top = GetAncestor(owner, GA_ROOT);
  if (top != 0 && IsWindowEnabled(top)) {
    EnableWindow(top, FALSE);
    disabled_ = top;
  }
}

ModalOwner::~ModalOwner() {
  if (disabled_ != 0 && IsWindow(disabled_)) EnableWindow(disabled_, TRUE);
  ReturnActivationToQt();
}
