// The window of an ActiveX control stand-in. A control that shows something answers
// IControlWindow, and CWnd::CreateControl has it make its own window as a child of the
// container; a control without it gets a plain child window of the class library, which the
// container may hide, move and destroy like any other.
#pragma once

#include "platform/base/com_base.h"
#include "platform/ui/ui_types.h"

inline constexpr IID IID_IControlWindow = {0x7C3A1F40, 0x5B2E, 0x4D8A, {0x9F, 0x61, 0x0E, 0x2B, 0x4C, 0x7D, 0x9A, 0x13}};

class IControlWindow : public IUnknown {
 public:
  // Makes the control's window: a child of `parent` at `rect` (parent's client coordinates)
  // with `style` (WS_CHILD included) and control id `id`, into `*window`. The window lives
  // until the container destroys it; the control object is released after that.
  virtual HRESULT CreateControlWindow(HWND parent, const RECT& rect, DWORD style, UINT id, HWND* window) = 0;

 protected:
  ~IControlWindow() = default;
};
