/*
 * Cuts bytes into records with a state machine that keeps its place between calls, so a record, a
 * quoted field or a CR LF pair may span pieces. Take gathers bytes in field_, EndField moves them
 * to fields_, and EndRecord hands those over at a line break outside quotes. Finish closes a last
 * record that has none. After a fault both Take and Finish keep failing.
 */
#include "exchange/csv/csv_splitter.h"

#include "exchange/csv/csv_limits.h"

CsvSplitter::CsvSplitter(char separator) : separator_(separator) {}

CsvSplitter::Result CsvSplitter::Fail(CsvErrorKind kind) {
  error_.kind = kind;
  error_.line = recordLine_;
  return kFailed;
}

bool CsvSplitter::Count(size_t bytes) {
  fieldBytes_ += bytes;
  recordBytes_ += bytes;
  if (fieldBytes_ > kMaxCsvFieldBytes) {
    Fail(kCsvFieldTooLong);
    return false;
  }
  if (recordBytes_ > kMaxCsvRecordBytes) {
    Fail(kCsvRecordTooLong);
    return false;
  }
  return true;
}

bool CsvSplitter::EndField() {
  // Checked before adding, so a record of exactly kMaxCsvFields fields passes and one more fails.
  if (fields_.size() >= kMaxCsvFields) {
    Fail(kCsvTooManyFields);
    return false;
  }
  fields_.push_back(std::move(field_));
  field_.clear();
  fieldBytes_ = 0;
  state_ = kFieldStart;
  return true;
}

CsvSplitter::Result CsvSplitter::EndRecord(CsvRecord* record) {
  if (!EndField()) return kFailed;
  record->fields.swap(fields_);
  record->line = recordLine_;
  fields_.clear();
  recordBytes_ = 0;
  recordStarted_ = false;
  return kRecord;
}

CsvSplitter::Result CsvSplitter::Take(std::string_view* input, CsvRecord* record) {
  if (error_.kind != kCsvNoError) return kFailed;
  const char* p = input->data();
  const char* end = p + input->size();
  while (p < end) {
    char c = *p++;
    // The CR has already ended the line, so an LF right after it is dropped, even as the first
    // byte of the next piece.
    if (lfAfterCr_) {
      lfAfterCr_ = false;
      if (c == '\n') continue;
    }
    if (c == '\r' || c == '\n') {
      lfAfterCr_ = c == '\r';
      ++line_;
      if (state_ == kQuoted) {
        // A line break inside quotes belongs to the field, as CR LF.
        if (!Count(1)) return kFailed;
        field_.append("\r\n");
        continue;
      }
      // Blank lines give no record: "a\n\nb" yields two, not three.
      if (!recordStarted_) {
        recordLine_ = line_;
        continue;
      }
      *input = std::string_view(p, end - p);
      Result result = EndRecord(record);
      recordLine_ = line_;
      return result;
    }
    if (!recordStarted_) {
      recordStarted_ = true;
      recordLine_ = line_;
    }
    // Quotes and dropped bytes count too, so that no field or record of any bytes grows
    // past the limits unnoticed.
    if (!Count(1)) return kFailed;
    switch (state_) {
      case kFieldStart:
        if (c == '"') {
          state_ = kQuoted;
          continue;
        }
        state_ = kUnquoted;
        [[fallthrough]];
      case kUnquoted:
        if (c == separator_) {
          if (!EndField()) return kFailed;
          continue;
        }
        break;
      case kQuoted:
        if (c == '"') {
          state_ = kQuoteInQuoted;
          continue;
        }
        break;
      // A quote inside quotes is either doubled or the closing one: "a""b" gives a"b, while text
      // after a closing quote is kept, so "a"b gives ab.
      case kQuoteInQuoted:
        if (c == '"') {
          state_ = kQuoted;
          break;
        }
        if (c == separator_) {
          if (!EndField()) return kFailed;
          continue;
        }
        state_ = kUnquoted;
        break;
    }
    // Control characters other than tab are left out of the field, though Count has already
    // included them.
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') continue;
    field_.push_back(c);
  }
  *input = std::string_view(end, 0);
  return kNeedMore;
}

CsvSplitter::Result CsvSplitter::Finish(CsvRecord* record) {
  if (error_.kind != kCsvNoError) return kFailed;
  // A field closed by the very last byte is in kQuoteInQuoted, not kQuoted, and so ends normally.
  if (state_ == kQuoted) return Fail(kCsvUnclosedQuote);
  if (!recordStarted_) return kEnd;
  return EndRecord(record);
}
