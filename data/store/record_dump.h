// Dump lines of records for the debug log.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

// The dump line of a record (null allowed) after a prefix: a prefix that ends with a line feed
// is followed by 15 blanks, any other by one blank. Records marked secret show no content.
// The caller's prefix is not changed. Cut to `size` bytes at a character boundary.
void FormatRecordDump(int type, const void* record, const char* prefix, char* line, size_t size);
// With the log on, writes the dump line of a record; 1 when written, else 0.
VRN_API int Debug_RecDump(int type, const void* record, const char* prefix);
