// The library's own string table: the names the programs of the system find each other by.
#pragma once

#include "platform/base/types.h"

// The text of a string id of the library, or null for an id the table does not hold.
const char* LibraryString(UINT id);
