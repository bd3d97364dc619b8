// Which encoding a CSV or text file is in: the system's own files are Shift-JIS (code page
// 932), other programs write UTF-8, with or without a byte-order mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum CsvEncoding {
  kCsvEncodingUndecided = 0,  // automatic: told from the bytes as they come
  kCsvEncodingCp932,
  kCsvEncodingUtf8,
};

// The UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Tells the encoding from bytes of the file: UTF-8 when they hold characters beyond ASCII and
// all of them are well-formed UTF-8, code page 932 when they are not; undecided when they hold
// no such character yet. With `more` the bytes are a piece with more to come, and a character
// the piece's end cuts short decides nothing.
CsvEncoding GuessCsvEncoding(std::string_view bytes, bool more);

// Turns a field of the file in `encoding` into code page 932 in place, adding to `lacking` the
// characters code page 932 cannot hold (each became "?").
void ConvertCsvField(CsvEncoding encoding, std::string* field, size_t* lacking);
