// What vrnimexp exports.
#pragma once

#include <cstddef>

#include "platform/ui/ui_types.h"

extern "C" {

// FileImportExport (owner window, type, argument): type 1 imports, 2 exports, 3 checks for
// duplicates, 4 reads and 5 writes a settings file; 6 offers the queued message `argument`
// (MSG*) to the library's modeless windows. Results: for 1 the reload flags of the modules
// whose data changed, for 2 0 or an error code, for 6 non-zero when the message was taken;
// 0 for any other type.
int FileImportExport(HWND owner, int type, LPARAM argument);

// Reads `size` bytes as a CSV (separator ',') or text (separator '\t') file and returns the
// number of records read, or -1 minus the error kind (CsvErrorKind) when reading stopped: the
// reader of outside bytes, open to being fed damaged input.
long long ExchangeReadCsvBytes(const char* bytes, size_t size, char separator);

}
