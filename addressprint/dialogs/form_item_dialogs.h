// The item dialogs a layout canvas runs, for the hosts that edit forms.
#pragma once

#include "addressprint/canvas/canvas.h"

class FormItemDialogs : public CanvasItemDialogs {
 public:
  bool EditItemKind(CWnd* owner, int* kind, int* vertical, bool allowVertical) override;
  bool EditItemText(CWnd* owner, char* text, int* vertical) override;
};
