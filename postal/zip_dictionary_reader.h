// Reading zipdic7.dat into memory, with every count, size, offset and range checked against
// the file, so that a damaged file loads nothing and nothing is read outside it.
#pragma once

#include <string>

#include "postal/zip_dictionary.h"

// The largest dictionary file accepted.
inline constexpr uint64_t kLargestZipDictionary = uint64_t(1) << 30;

// Reads the string tables, the per-prefecture tables, the ranges and the entry count of the
// file at `path` into `dictionary` and remembers where the entries begin. After each read the
// progress bar (0: none) is set to the share of the file read so far, in percent. False when
// the file cannot be opened, is empty or too large, ends early or runs on past its entries,
// has a string offset outside its area or a string area that does not end in a NUL, or a
// range that is not first <= last + 1 <= total.
bool ReadZipDictionaryFile(const std::string& path, HWND progress, ZipDictionary* dictionary);
