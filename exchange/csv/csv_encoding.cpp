/*
 * Tells UTF-8 from code page 932 by the bytes and converts UTF-8 fields; pure ASCII decides
 * nothing and is left as it is.
 */
#include "exchange/csv/csv_encoding.h"

#include "platform/base/text_encoding.h"

namespace {

bool HasNonAscii(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// The length of `bytes` without a UTF-8 sequence that its end cuts short.
size_t WithoutCutEnd(std::string_view bytes) {
  size_t size = bytes.size();
  // Looks back for the last lead byte: in "a\xE3\x81" E3 stands 2 from the end but needs 3 bytes,
  // so the length drops from 3 to 1.
  for (size_t back = 1; back <= 3 && back <= size; ++back) {
    unsigned char c = static_cast<unsigned char>(bytes[size - back]);
    if ((c & 0xC0) == 0x80) continue;
    size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return length > back ? size - back : size;
  }
  return size;
}

}  // namespace

CsvEncoding GuessCsvEncoding(std::string_view bytes, bool more) {
  if (!IsWellFormedUtf8(bytes, more)) return kCsvEncodingCp932;
  std::string_view whole = more ? bytes.substr(0, WithoutCutEnd(bytes)) : bytes;
  return HasNonAscii(whole) ? kCsvEncodingUtf8 : kCsvEncodingUndecided;
}

void ConvertCsvField(CsvEncoding encoding, std::string* field, size_t* lacking) {
  if (encoding != kCsvEncodingUtf8 || !HasNonAscii(*field)) return;
  *field = Utf8ToCp932Counting(*field, lacking);
}
