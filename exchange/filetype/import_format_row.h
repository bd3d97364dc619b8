// One row of the file-type table: a type the library reads and writes itself, an import
// preset for another program's CSV files, or a converter plug-in.
#pragma once

#include <cstddef>

inline constexpr size_t kFormatTextSize = 260;

#pragma pack(push, 1)
struct ImportFormatRow {
  // File name of the converter plug-in, looked for in the program folder; empty for the types
  // the library handles itself.
  char libraryName[kFormatTextSize];
  char label[kFormatTextSize];
  // The file-dialog filter: description and pattern between vertical bars, ended by two
  // ("ｶﾝﾏﾃｷｽﾄ(*.CSV)|*.CSV||"); empty when the type needs no file.
  char filter[kFormatTextSize];
  // Full path of the import preset the type applies; empty if none.
  char presetPath[kFormatTextSize];
};
#pragma pack(pop)
static_assert(sizeof(ImportFormatRow) == 1040);
static_assert(offsetof(ImportFormatRow, label) == 260);
static_assert(offsetof(ImportFormatRow, filter) == 520);
static_assert(offsetof(ImportFormatRow, presetPath) == 780);

// Index of the rows the dialog always lists.
inline constexpr int kFormatDataFile = 0;
inline constexpr int kFormatCommaText = 1;
inline constexpr int kFormatTabText = 2;
// The first row of the presets of other programs (3 to 7) and of the fixed converters (8 to 11).
inline constexpr int kFormatFirstPreset = 3;
inline constexpr int kFormatFirstFixedConverter = 8;
inline constexpr int kFormatFixedRows = 12;
