// The pictures of the stamps: the module's built-in 32 x 32 bitmaps, sorted into 13 icon
// categories, and the icons the user registered (record type 6).
#pragma once

#include <vector>

#include "platform/ui/ui_types.h"

inline constexpr int kStampCategoryCount = 13;
inline constexpr int kBuiltInStampSize = 32;

// The resource ids of a category's built-in bitmaps (1 to 13) in palette order, ended by 0;
// null for another category.
const int* StampBitmapList(int category);
// The icon category's name in the category combo box (1 to 13).
const char* StampCategoryName(int category);
