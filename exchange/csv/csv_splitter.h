// Splits the bytes of a CSV or text file into records of fields, as they arrive piece by piece.
// CR LF, LF and CR each end a record; the last record needs no line end. A field enclosed in
// double quotes may hold the separator, doubled quotes and line breaks; a line break inside
// one comes out as CR LF, whatever the file used. Outside quotes a quote is an ordinary byte,
// and after a closing quote the rest of the field is taken as it stands, as other programs'
// readers do. Bytes below 0x20 other than the tab and line breaks inside quotes are dropped.
// Splitting works on bytes: neither Shift-JIS trail bytes nor UTF-8 ever take the value of a
// quote, a separator or a line end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv/csv_error.h"

struct CsvRecord {
  std::vector<std::string> fields;
  // The physical line (from 1) where the record begins.
  uint64_t line = 0;
};

class CsvSplitter {
 public:
  enum Result { kRecord, kNeedMore, kEnd, kFailed };

  explicit CsvSplitter(char separator);

  // Takes bytes from the front of `input` until a record ends (kRecord: `record` holds it and
  // `input` the bytes after it), the input is used up (kNeedMore) or a limit is passed
  // (kFailed: error() tells which). Lines holding nothing are no records.
  Result Take(std::string_view* input, CsvRecord* record);
  // At the end of the data: the record the last line holds without a line end (kRecord), none
  // left (kEnd), or kFailed when the data ends inside a quoted field.
  Result Finish(CsvRecord* record);

  const CsvError& error() const { return error_; }

 private:
  enum State { kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted };

  Result EndRecord(CsvRecord* record);
  bool EndField();
  // Counts bytes of the field and the record; false (and the error set) past a limit.
  bool Count(size_t bytes);
  Result Fail(CsvErrorKind kind);

  char separator_;
  State state_ = kFieldStart;
  // A CR ended the last record or line break: an LF right after it belongs to it.
  bool lfAfterCr_ = false;
  // Whether the record has any byte at all (an empty line is no record).
  bool recordStarted_ = false;
  std::vector<std::string> fields_;
  std::string field_;
  size_t fieldBytes_ = 0;
  size_t recordBytes_ = 0;
  uint64_t line_ = 1;
  uint64_t recordLine_ = 1;
  CsvError error_;
};
