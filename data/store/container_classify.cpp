/*
 * Tells file formats apart by the magic text at the start, then by a version dword whose place
 * depends on that magic. The input is first copied into a zeroed buffer, so short files need no
 * separate length checks.
 */
#include "data/store/container_classify.h"

#include <cstring>

#include "data/store/container_format.h"

namespace {

// The device-maker version dword is the furthest field read: offset 30 plus 4 bytes gives 34.
constexpr size_t kLookedAt = kMareskVersionOffset + 4;

uint8_t FoldCase(uint8_t byte) { return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte; }

bool StartsWithIgnoringCase(const uint8_t* bytes, const char* text, size_t length) {
  for (size_t i = 0; i < length; ++i)
    if (FoldCase(bytes[i]) != FoldCase(static_cast<uint8_t>(text[i]))) return false;
  return true;
}

// Copying avoids an unaligned read, since offset 30 is not a multiple of 4.
DWORD DwordAt(const uint8_t* bytes, size_t offset) {
  DWORD value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

}  // namespace

int16_t CheckFileVersion(const void* header, size_t length) {
  uint8_t bytes[kLookedAt] = {};
  std::memcpy(bytes, header, length < kLookedAt ? length : kLookedAt);

  // This test must come before the container one, because the longer magic begins with the same 14
  // characters and would match there too.
  if (StartsWithIgnoringCase(bytes, kMareskMagic, kMareskMagicLength)) {
    DWORD version = DwordAt(bytes, kMareskVersionOffset);
    if (version == 0x00020000) return kFormatMaresk20;
    if (version == 0x00020001) return kFormatMaresk21;
    return kFormatMareskOther;
  }
  if (!StartsWithIgnoringCase(bytes, kContainerMagic, kContainerMagicLength)) return kFormatUnknown;

  DWORD version = DwordAt(bytes, 20);
  DWORD major = version >> 16;
  DWORD minor = version & 0xFFFF;
  // Version 4.0 with another header size counts as newer, since the fixed layout would not fit it.
  if (major == 4 && minor == 0) {
    return DwordAt(bytes, 24) == kContainerHeaderSize ? kFormatCurrent : kFormatNewer;
  }
  if (major == 0 && minor == 9) return kFormatVer1;
  if (major == 2 && (minor == 0 || minor == 5)) return kFormatVer2;
  // For example, 0x00040001 is newer and 0x00020005 is version 2, while 0x00030002 matches no case
  // and ends as unknown.
  if (major > 4 || (major == 4 && minor > 0)) return kFormatNewer;
  if (major == 3 && (minor == 0 || minor == 1)) return kFormatVer3;
  return kFormatUnknown;
}
