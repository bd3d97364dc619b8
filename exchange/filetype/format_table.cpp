/*
 * Keeps the constant list of built-in file types and the growing table that the dialog fills from
 * it. FixedFormatRow copies a list entry into a row of fixed-size buffers, and Store puts a row at
 * the index its caller chose. A pointer from Row goes stale when the table is reset or grows.
 */
#include "exchange/filetype/format_table.h"

#include <algorithm>
#include <cstring>

#include "data/core/sjis_bytes.h"

namespace {

constexpr int kInitialRows = 4;
constexpr int kLeastGrowth = 4;
constexpr int kMostGrowth = 1024;

struct FixedRow {
  const char* library;
  const char* label;
  const char* filter;
  const char* preset;
};

// The order is tied to the kFormat… indices: 0 to 2 are the library's own types, 3 to 7 need a
// preset file, 8 to 11 name a converter library.
const FixedRow kFixedRows[kFormatFixedRows] = {
    {"", "VRNﾃﾞｰﾀﾌｧｲﾙ", "VRNﾃﾞｰﾀ(*.VR4)|*.VR4||", nullptr},
    {"", "ｶﾝﾏﾃｷｽﾄﾌｧｲﾙ", "ｶﾝﾏﾃｷｽﾄ(*.CSV)|*.CSV||", nullptr},
    {"", "ﾀﾌﾞﾃｷｽﾄﾌｧｲﾙ", "ﾀﾌﾞﾃｷｽﾄ(*.TXT)|*.TXT||", nullptr},
    {"", "筆まめ8.0 CSVﾌｧｲﾙ", "筆まめ8.0(*.CSV)|*.CSV||", "筆まめ8.IMP"},
    {"", "筆まめ9.0 CSVﾌｧｲﾙ", "筆まめ9.0(*.CSV)|*.CSV||", "筆まめ9.IMP"},
    {"", "筆まめ10.0 CSVﾌｧｲﾙ", "筆まめ10.0(*.CSV)|*.CSV||", "筆まめ10.IMP"},
    // The 11.0 files have the 10.0 layout.
    {"", "筆まめ11.0 CSVﾌｧｲﾙ", "筆まめ11.0(*.CSV)|*.CSV||", "筆まめ10.IMP"},
    {"", "OutlookExpress4,5 CSVﾌｧｲﾙ", "OutlookExpress4,5(*.CSV)|*.CSV||", "OLEXP45.IMP"},
    {"IMPAGD2.DLL", "ｵｰｶﾞﾅｲｻﾞｰ2ﾌｧｲﾙ", "ｵｰｶﾞﾅｲｻﾞｰ2(*.OR2)|*.OR2||", nullptr},
    {"IMPGRT7.DLL", "筆まめ7.0ﾌｧｲﾙ", "筆まめ7.0(*.FWA)|*.FWA||", nullptr},
    {"IMPGRT6.DLL", "筆まめ6.0ﾌｧｲﾙ", "筆まめ6.0(*.FWA)|*.FWA||", nullptr},
    {"IMPGRT5.DLL", "筆まめ1.0ﾌｧｲﾙ", "筆まめ1.0(*.FWA)|*.FWA||", nullptr},
};

}  // namespace

void SetFormatText(char (&field)[kFormatTextSize], const char* text) {
  // The parameter is a reference to the array, so sizeof gives the full 260 bytes and not a
  // pointer's size.
  CopyTextCut(field, text != nullptr ? text : "", sizeof field);
}

void ImportFormatTable::Reset() { rows_.assign(kInitialRows, ImportFormatRow{}); }

void ImportFormatTable::Store(int index, const ImportFormatRow& row) {
  if (index < 0) return;
  while (size_t(index) >= rows_.size()) {
    // With 4 rows an eighth is 0, raised to 4; storing at index 12 grows the table 4, 8, 12, 16.
    int growth = std::clamp(int(rows_.size()) / 8, kLeastGrowth, kMostGrowth);
    rows_.resize(rows_.size() + size_t(growth), ImportFormatRow{});
  }
  rows_[size_t(index)] = row;
}

const ImportFormatRow* ImportFormatTable::Row(int index) const {
  return index >= 0 && size_t(index) < rows_.size() ? &rows_[size_t(index)] : nullptr;
}

ImportFormatRow FixedFormatRow(int index, const char** presetFile) {
  ImportFormatRow row{};
  *presetFile = nullptr;
  // An index out of range gives a zeroed row and a null preset.
  if (index < 0 || index >= kFormatFixedRows) return row;
  const FixedRow& fixed = kFixedRows[index];
  SetFormatText(row.libraryName, fixed.library);
  SetFormatText(row.label, fixed.label);
  SetFormatText(row.filter, fixed.filter);
  *presetFile = fixed.preset;
  return row;
}
