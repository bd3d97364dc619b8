/*
 * Loads a bitmap file into a global memory block that the caller owns on success. The file header
 * is tested first, then the remaining bytes are read and checked as a packed DIB, and a form the
 * drawing functions do not take is converted into a second block. A failure frees the current
 * block and returns null.
 */
#include <cstring>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "util/dib/dib_helpers.h"

namespace {

// "BM" read as a little-endian 16-bit number.
constexpr WORD kBitmapFileType = 0x4D42;

}  // namespace

HGLOBAL LoadDIBFromFile(HANDLE file) {
  DWORD high = 0;
  // INVALID_FILE_SIZE can also be a genuine low half of a length, so the last error, cleared
  // beforehand, tells the two apart.
  SetLastError(NO_ERROR);
  DWORD length = GetFileSize(file, &high);
  if ((length == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) || high != 0) return 0;
  BITMAPFILEHEADER header{};
  DWORD read = 0;
  if (!ReadFile(file, &header, sizeof header, &read, nullptr) || read < sizeof header ||
      header.bfType != kBitmapFileType || length < sizeof header) {
    return 0;
  }
  // The block has the length of the whole file, 14 bytes more than the DIB needs; the checks below
  // therefore use `rest`, the bytes really read.
  HGLOBAL block = GlobalAlloc(GHND, length);
  if (block == 0) return 0;
  void* dib = GlobalLock(block);
  DWORD rest = length - DWORD(sizeof header);
  read = 0;
  bool whole = dib != nullptr && ReadFile(file, dib, rest, &read, nullptr) && read == rest;
  bool complete = whole && DibFitsBlock(dib, rest);
  // The drawing functions find bit-field pixels past the masks only in the plain form.
  std::vector<BYTE> plain;
  if (whole && NeedsPlainDibForm(dib, rest)) {
    plain = PlainDibForm(dib, rest);
    // An empty conversion result thus ends in failure, while a filled one is checked again after
    // the copy.
    complete = false;
  }
  if (dib != nullptr) GlobalUnlock(block);
  if (!plain.empty()) {
    GlobalFree(block);
    block = GlobalAlloc(GHND, plain.size());
    void* copy = block != 0 ? GlobalLock(block) : nullptr;
    if (copy == nullptr) {
      if (block != 0) GlobalFree(block);
      return 0;
    }
    std::memcpy(copy, plain.data(), plain.size());
    complete = DibFitsBlock(copy, plain.size());
    GlobalUnlock(block);
  }
  if (!complete) {
    GlobalFree(block);
    return 0;
  }
  return block;
}
