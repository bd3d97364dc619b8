// Picking an illustration for the canvas: the picture viewer on the album "スタンプ" (the folder
// "STAMP" under the program folder), the picked picture taken as the canvas keeps it.
#pragma once

#include <string>

#include "platform/base/types.h"

struct PickedIllustration {
  std::string picture;  // a placeable metafile or a packed DIB
  bool metafile = false;
};

// False when nothing was picked (cancelled, refused, or the program folder unknown, which is
// told with a message).
bool PickIllustrationFile(HWND owner, PickedIllustration* out);
