// Display names of record types and names of find types, as the messages and the log show them.
#pragma once

#include "platform/base/types.h"

// The display name of a record type. A local-only type (above 1000, other than 10051) names
// its base type; a type without a name gives its decimal text in a buffer of the calling thread
// that the next such call overwrites.
VRN_API const char* GetRecName(int type);
// The name of a find type; a number without a name gives its decimal text likewise.
VRN_API const char* GetFindName(int type);
