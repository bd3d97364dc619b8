// Reads the records of a CSV or text file (or of bytes in memory) one at a time, in code page
// 932 whatever the file's encoding: a UTF-8 file, with or without its byte-order mark, is
// told from a Shift-JIS one and converted, and the characters Shift-JIS lacks are counted.
// Only one piece of the file is held at a time, so a file of any size can be read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "exchange/csv/csv_encoding.h"
#include "exchange/csv/csv_error.h"
#include "exchange/csv/csv_splitter.h"
#include "platform/base/types.h"

class CsvReader {
 public:
  // `separator` is ',' or a tab; `encoding` kCsvEncodingUndecided tells it from the bytes.
  explicit CsvReader(char separator, CsvEncoding encoding = kCsvEncodingUndecided);
  ~CsvReader();
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // Opens the file (code page 932 name) for reading; false with error() kCsvOpenFailed.
  bool Open(const char* path);
  // Reads `bytes` instead of a file; they must outlive the reader.
  void OpenBytes(std::string_view bytes);

  // The next record; false at the end of the data or on a fault, which error() then tells.
  bool Next(CsvRecord* record);

  const CsvError& error() const { return error_; }
  // The encoding told so far (undecided while only ASCII was read).
  CsvEncoding encoding() const { return encoding_; }
  // Characters of a UTF-8 file that code page 932 cannot hold, each read as "?".
  size_t lackingCharacters() const { return lacking_; }
  // Bytes taken from the data so far and all of it, for a progress display.
  uint64_t bytesRead() const { return bytesRead_; }
  uint64_t totalBytes() const { return totalBytes_; }

 private:
  bool Fill();
  void Decide(std::string_view piece, bool more);

  CsvSplitter splitter_;
  CsvEncoding encoding_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::unique_ptr<char[]> buffer_;
  std::string_view pending_;
  bool atStart_ = true;
  bool atEnd_ = false;
  bool finished_ = false;
  size_t lacking_ = 0;
  uint64_t bytesRead_ = 0;
  uint64_t totalBytes_ = 0;
  CsvError error_;
};
