// The list item of a dictionary entry: "%3.3lu-%4.4lu : " and the entry's address, its
// prefecture and level strings 1 to 5 joined without separators.
#pragma once

#include <string>

#include "postal/zip_dictionary_format.h"

// The item of entry `i` of the current block; false when one of its strings is missing.
bool FormatZipEntry(uint32_t i, std::string* item);
