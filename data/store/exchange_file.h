// The exchange file: a second container opened beside the data file (file kind 2) to carry
// records from one data file to another. An import unpacks an existing exchange file into
// working files of its own; an export builds new working files that the close packs into the
// exchange file. Only one exchange file is open at a time, and the data file is left alone.
#pragma once

#include "platform/base/types.h"

// Directions of the open exchange file.
inline constexpr int kNoExchange = 0;
inline constexpr int kExchangeImport = 1;
inline constexpr int kExchangeExport = 2;

// Type 99 opens the whole file: `path` (extension dropped, normalised as data-file paths are)
// is unpacked for an import, or names the file an export will write; the exchange file gets
// default data-file preferences of its own, which an import fills from the file's header.
// Any other type opens that type of the open exchange file. FALSE for a direction other than
// import or export, while another exchange file is open, or when the file cannot be unpacked
// (a damaged one: file error 1101) or prepared; nothing then stays open.
VRN_API BOOL OpenIEPortFile(int16_t type, const char* path, int16_t direction);
// Type 99 closes the whole file: after an export the records are first written to the
// exchange file's path, whose header carries the exchange preferences (the result is that
// write's, FALSE also when the types cannot be closed; FALSE after an import); the working
// files, preferences and header go. Any other type releases that type (FALSE).
VRN_API BOOL CloseIEPortFile(int16_t type);

// The direction of the open exchange file, kNoExchange when none is open.
int GetIEPortDirection();
