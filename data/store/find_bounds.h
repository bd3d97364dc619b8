// The key range of a find: the find argument turned into the lower and upper bound of the
// pair's key, as two record images.
#pragma once

#include "platform/base/types.h"

// Fills the key fields of the two zero-filled images (each of the type's fixed record size)
// from `argument` by the pair's range rules and encodes their numeric key parts for the
// logical file of the `selector`'s table. A to-do find by date takes the range of the current
// day pass, MEMO_FND the next key of the memo-tree walk. NEXT_FND does nothing. 1 done; 0 when
// the type is not stored or the encoding fails (the engine's code is the file error).
int BuildFindRange(int type, int findType, const void* argument, void* startImage,
                   void* endImage, int selector);
