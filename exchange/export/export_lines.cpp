#include "exchange/export/export_lines.h"

#include <cstdio>

#include "data/core/sjis_bytes.h"

namespace {

// A value cut inside a double-byte character loses the lone lead byte at its end.
std::string WholeCharacters(const std::string& value) {
  return value.substr(0, CharBoundaryWithin(value.c_str(), value.size()));
}

}  // namespace

ExportLines::ExportLines(const ExchangeFieldTableSet& tables, int kind, std::vector<ExportColumn> layout,
                         ExportOptions options)
    : tables_(tables), kind_(kind), options_(options), writer_(options.separator, options.quote),
      headerDue_(options.header) {
  // The layout ends at the first column without a field.
  for (const ExportColumn& column : layout) {
    if (column.count <= 0 || int(layout_.size()) >= kMaxExportColumns) break;
    layout_.push_back(column);
  }
}

std::string ExportLines::Column(const ExportColumn& column, const std::vector<std::string>& values) const {
  const char* joiner = kind_ == kExchangeAddress ? "|" : " ";
  std::string text;
  for (int j = 0; j < column.count && j < kMaxFieldsPerColumn; ++j) {
    if (j > 0) text += joiner;
    int id = column.ids[j];
    if (id >= 0 && size_t(id) < values.size()) text += WholeCharacters(values[size_t(id)]);
  }
  return text;
}

void ExportLines::AddRecord(const std::vector<std::string>& values) {
  if (layout_.empty()) return;
  // A record of nothing but empty columns still makes its line (one empty column is written
  // as ""), so that every record counted is one that a reader finds.
  std::vector<std::string> columns;
  for (const ExportColumn& column : layout_) columns.push_back(Column(column, values));
  if (headerDue_) {
    headerDue_ = false;
    const ExchangeFieldRow* table = tables_.Table(kind_);
    int rows = tables_.RowCount(kind_);
    if (options_.rowNumbers) writer_.AddField("行番号");
    const char* joiner = kind_ == kExchangeAddress ? "|" : " ";
    for (const ExportColumn& column : layout_) {
      std::string names;
      for (int j = 0; j < column.count && j < kMaxFieldsPerColumn; ++j) {
        if (j > 0) names += joiner;
        if (column.ids[j] >= 0 && column.ids[j] < rows) names += table[column.ids[j]].heading;
      }
      writer_.AddField(names);
    }
    writer_.EndLine();
  }
  if (options_.rowNumbers) {
    char number[16];
    std::snprintf(number, sizeof number, "%05d", lineCount_ + 1);
    writer_.AddField(number);
  }
  for (const std::string& column : columns) writer_.AddField(column);
  writer_.EndLine();
  ++lineCount_;
}
