// The table of file types that the file-type dialog lists, kept by the library between
// dialogs and built anew at the start of each. A row's index is the item data of its list
// entry.
#pragma once

#include <vector>

#include "exchange/filetype/import_format_row.h"

class ImportFormatTable {
 public:
  ImportFormatTable() { Reset(); }

  // Back to four zeroed rows.
  void Reset();
  // Stores `row` at `index`, growing the table with zeroed rows when the index lies past its
  // end (by an eighth of its size, at least 4 and at most 1,024 rows, and as far as needed).
  void Store(int index, const ImportFormatRow& row);
  // The row at `index`; null past the end.
  const ImportFormatRow* Row(int index) const;
  int size() const { return int(rows_.size()); }

 private:
  std::vector<ImportFormatRow> rows_;
};

// The table's fixed row `index` (0 to 11): library name, label and filter, the preset path
// empty. `presetFile` gets the preset file the row needs (rows 3 to 7), else empty.
ImportFormatRow FixedFormatRow(int index, const char** presetFile);

// Copies `text` into a field of a row, cut to fit with its NUL.
void SetFormatText(char (&field)[kFormatTextSize], const char* text);
