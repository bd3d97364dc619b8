// The folder tree's pictures: bitmap 133 of the memo module, five 16 x 16 pictures on white,
// which the image list leaves out. An item's picture is also its kind.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT kMemoTreeBitmap = 133;

enum MemoTreeImage : int {
  kTextMemoImage = 0,
  kPictureMemoImage = 1,
  kClosedFolderImage = 2,
  kOpenFolderImage = 3,
  kNoImage = 4,  // what GetItemKind answers for no item
};
