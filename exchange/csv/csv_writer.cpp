/*
 * Appends to one growing buffer, where text_ and lineStart_ together tell whether the current line
 * holds any bytes yet.
 */
#include "exchange/csv/csv_writer.h"

bool CsvFieldNeedsQuotes(std::string_view value, char separator) {
  for (char c : value) {
    if (c == separator || c == '"' || static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

void CsvLineWriter::AddField(std::string_view value) {
  if (fieldsInLine_ > 0) text_.push_back(separator_);
  ++fieldsInLine_;
  lastFieldEmpty_ = value.empty();
  if (!quoteEvery_ && !CsvFieldNeedsQuotes(value, separator_)) {
    text_.append(value);
    return;
  }
  text_.push_back('"');
  for (char c : value) {
    if (c == '"') text_.push_back('"');
    text_.push_back(c);
  }
  text_.push_back('"');
}

void CsvLineWriter::EndLine() {
  if (fieldsInLine_ == 0) return;
  // With quoting on, the empty field already stands as "" and text_ has grown past lineStart_, so
  // no second pair is added.
  if (fieldsInLine_ == 1 && lastFieldEmpty_ && text_.size() == lineStart_) text_.append("\"\"");
  text_.append("\r\n");
  lineStart_ = text_.size();
  fieldsInLine_ = 0;
}

void CsvLineWriter::Clear() {
  text_.clear();
  lineStart_ = 0;
  fieldsInLine_ = 0;
}
