// Builds the lines of a CSV or text file: fields joined by the separator, each line ended by
// CR LF. A field is enclosed in double quotes, with every quote inside doubled, when quoting
// is asked for, and always when it holds the separator, a quote, a line break or another byte
// below 0x20: bare, such a field would split or end the record for every reader.
#pragma once

#include <string>
#include <string_view>

class CsvLineWriter {
 public:
  CsvLineWriter(char separator, bool quoteEveryField) : separator_(separator), quoteEvery_(quoteEveryField) {}

  // Adds one field to the line being built.
  void AddField(std::string_view value);
  // Ends the line with CR LF. A line of one empty field is written as "" so that a reader
  // finds the record; a line of no field gets nothing.
  void EndLine();
  // The lines built since the last Clear.
  const std::string& text() const { return text_; }
  void Clear();

 private:
  char separator_;
  bool quoteEvery_;
  std::string text_;
  size_t lineStart_ = 0;
  size_t fieldsInLine_ = 0;
  bool lastFieldEmpty_ = false;
};

// Whether `value` must be enclosed in quotes to be read back as one field.
bool CsvFieldNeedsQuotes(std::string_view value, char separator);
