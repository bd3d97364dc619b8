// Why reading a CSV or text file stopped, and the text that tells the user.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/types.h"

enum CsvErrorKind {
  kCsvNoError = 0,
  kCsvOpenFailed,      // the file could not be opened (systemCode)
  kCsvReadFailed,      // reading it failed (systemCode)
  kCsvFieldTooLong,    // a field past kMaxCsvFieldBytes
  kCsvRecordTooLong,   // a record past kMaxCsvRecordBytes
  kCsvTooManyFields,   // a record of more than kMaxCsvFields fields
  kCsvUnclosedQuote,   // the file ends inside a quoted field
};

struct CsvError {
  CsvErrorKind kind = kCsvNoError;
  // The physical line (from 1) where the record at fault begins.
  uint64_t line = 0;
  // The operating system's code of a failed open or read.
  DWORD systemCode = 0;
};

// The message for `error` (code page 932), one or two sentences naming the line; empty for
// kCsvNoError.
std::string CsvErrorText(const CsvError& error);
