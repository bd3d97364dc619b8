/*
 * Both checks validate the header, then walk the records by their declared sizes until the end
 * record, looking at the framing but not at the records' parameters.
 */
#include "platform/ui/metafile_records.h"

size_t CheckWindowsMetafile(const BYTE* data, size_t size) {
  if (data == nullptr || size < sizeof(METAHEADER)) return 0;
  METAHEADER header;
  std::memcpy(&header, data, sizeof header);
  if ((header.mtType != 1 && header.mtType != 2) || header.mtHeaderSize != sizeof(METAHEADER) / 2 ||
      (header.mtVersion != 0x0100 && header.mtVersion != 0x0300)) {
    return 0;
  }
  // The size the header gives must lie within the bytes there are.
  size_t length = size_t(header.mtSize) * 2;
  if (length < sizeof(METAHEADER) || length > size) return 0;
  size_t at = sizeof(METAHEADER);
  while (length - at >= 6) {
    DWORD words;
    WORD function;
    std::memcpy(&words, data + at, sizeof words);
    std::memcpy(&function, data + at + 4, sizeof function);
    // The size counts 16-bit words, including the three read here, so a smaller one is refused and
    // each step moves on. Halving the bytes left avoids overflow from doubling `words`: with 10
    // left, 5 passes and 6 fails.
    if (words < 3 || words > (length - at) / 2) return 0;
    at += size_t(words) * 2;
    if (function == META_EOF) return at;
  }
  return 0;  // no end record
}

size_t CheckEnhancedMetafile(const BYTE* data, size_t size) {
  if (data == nullptr || size < kSmallestEnhancedHeader) return 0;
  ENHMETAHEADER header{};
  // A short header may end here, so later fields stay zero.
  std::memcpy(&header, data, kSmallestEnhancedHeader);
  if (header.iType != EMR_HEADER || header.dSignature != ENHMETA_SIGNATURE || header.nSize < kSmallestEnhancedHeader ||
      header.nSize % 4 != 0 || header.nBytes > size || header.nBytes < header.nSize || header.nBytes % 4 != 0 ||
      header.nHandles == 0) {
    return 0;
  }
  size_t length = header.nBytes;
  // Starts at 0 because the header is itself a record, stepped over by its own size.
  size_t at = 0;
  while (length - at >= 8) {
    DWORD type, bytes;
    std::memcpy(&type, data + at, sizeof type);
    std::memcpy(&bytes, data + at + 4, sizeof bytes);
    if (bytes < 8 || bytes % 4 != 0 || bytes > length - at) return 0;
    at += bytes;
    if (type == EMR_EOF) return at;
  }
  return 0;  // no end record
}
