// The picture button that adds an address item on the form editors (it has no text to carry
// its access key): an item's dotted frame with its handles, pressed in while held down.
#pragma once

#include "platform/ui/controls.h"

void DrawAddItemButton(const DRAWITEMSTRUCT& item);
