// The column layout and options of one CSV or text export: up to 500 columns of 1 to 3 field
// ids each, ended by the first column without a field, as the export presets store them.
#pragma once

#include <string>
#include <vector>

inline constexpr int kMaxExportColumns = 500;
inline constexpr int kMaxFieldsPerColumn = 3;

struct ExportColumn {
  int count = 0;
  int ids[kMaxFieldsPerColumn] = {-1, -1, -1};
};

struct ExportOptions {
  char separator = ',';  // ',' or a tab
  bool header = false;
  bool rowNumbers = false;
  bool quote = false;
};
