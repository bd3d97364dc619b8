// The bitmap file a picture record of the file-link kind names. The path comes from the record,
// which a server, a paste or another user's file may have written: only an absolute path to a
// regular file (no folder, device or pipe) of at most kMostLinkedBitmapBytes is read, and only
// as a bitmap file whose bitmap lies inside the bytes read.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/types.h"

inline constexpr size_t kMostLinkedBitmapBytes = 64u << 20;

enum class LinkedBitmapResult {
  kRead,
  kNotReadable,  // missing, not absolute, not a regular file, too large or not opened
  kNotABitmap,   // read, but no whole bitmap file
};

// The size of the regular file at the absolute path; -1 when there is none (missing, not
// absolute, a folder, a device or a pipe).
long long RegularFileSize(const char* path);
// The whole regular file at the absolute path, when it holds at most `limit` bytes.
bool ReadRegularFile(const char* path, size_t limit, std::vector<BYTE>* bytes);
// The packed bitmap of the file (without its file header) in a new movable block in `*bitmap`.
LinkedBitmapResult ReadLinkedBitmap(const char* path, HGLOBAL* bitmap);
