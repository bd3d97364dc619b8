// Builds the lines of a CSV or text export, one record at a time: the header line with the
// first record that produces one, the row number, the fields of each column joined (by a
// blank; for addresses by "|"), every column enclosed where the options or its text ask for
// it (CsvLineWriter).
#pragma once

#include <string>
#include <vector>

#include "exchange/csv/csv_writer.h"
#include "exchange/export/export_layout.h"
#include "exchange/tables/field_tables.h"

class ExportLines {
 public:
  ExportLines(const ExchangeFieldTableSet& tables, int kind, std::vector<ExportColumn> layout, ExportOptions options);

  // Adds the line of a record whose values are `values` (indexed by field id; an id past the
  // end writes nothing).
  void AddRecord(const std::vector<std::string>& values);

  // The text built so far, and the records written.
  const std::string& text() const { return writer_.text(); }
  int lineCount() const { return lineCount_; }

 private:
  std::string Column(const ExportColumn& column, const std::vector<std::string>& values) const;

  const ExchangeFieldTableSet& tables_;
  int kind_;
  std::vector<ExportColumn> layout_;
  ExportOptions options_;
  CsvLineWriter writer_;
  bool headerDue_;
  int lineCount_ = 0;
};
