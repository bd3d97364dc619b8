// The owner of a modal Qt window of the layer's (a common dialog, a message box), disabled while
// the window runs as DialogBoxParamA does, so that the owner's window gets no input meanwhile.
#pragma once

#include "platform/ui/ui_types.h"

class ModalOwner {
 public:
  // Disables the top-level window of `owner` (0: none) when it is enabled.
  explicit ModalOwner(HWND owner);
  // Enables it again if this disabled it, and gives the active window and the focus back to
  // Qt, which leaves none active when its modal window closes.
  ~ModalOwner();
  ModalOwner(const ModalOwner&) = delete;
  ModalOwner& operator=(const ModalOwner&) = delete;

 private:
  HWND disabled_ = 0;
};
