// Emptying one record type of the open data file.
#pragma once

#include "platform/base/types.h"

// Deletes the type's working files and builds them again with only their initial records.
// FALSE with a message, and nothing changed, while server communication runs.
VRN_API BOOL ClearAllDBData(int16_t type);
