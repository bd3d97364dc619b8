// Whether a stored memo or picture record carries a large-object stub in place of its body.
#pragma once

#include "platform/base/types.h"

// True for a memo or picture record of the store's stub length whose variable part begins with
// the stub marker.
bool HoldsLargeObjectStub(int type, const void* record, DWORD length);
