// Many addresses with every text at its limit and every character that a bare field could not
// carry go out as lines that Python's csv reads to the very texts stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "exchange/export/text_export.h"
#include "exchange/tests/csv/python_csv.h"
#include "platform/base/native_path.h"
#include "testsupport/new_data_file.h"
#include "testsupport/stored_addresses.h"

namespace {

// `size` - 1 bytes of text for a field of `size` bytes: a tag, then the pieces in turn, cut at
// a character boundary (a double-byte piece that does not fit is left out).
template <size_t N>
void Fill(char (&field)[N], const std::string& tag, const std::vector<std::string>& pieces) {
  std::string text = tag;
  for (size_t i = 0; text.size() < N - 1; ++i) {
    const std::string& piece = pieces[i % pieces.size()];
    if (text.size() + piece.size() > N - 1) {
      if (piece.size() == 1) break;
      text += "x";
      continue;
    }
    text += piece;
  }
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

class ManyAddressesTest : public NewDataFileTest {};

TEST_F(ManyAddressesTest, PythonReadsEveryStoredTextBack) {
  if (FindPython().empty()) GTEST_SKIP() << "python3 is not installed";
  const std::vector<std::string> pieces = {"漢字", ",", "\"", "ﾊﾝｶｸ", "\r\n", "表", "|", " ", "ソ"};
  const int count = 400;
  std::vector<AddressRecord> stored;
  for (int i = 0; i < count; ++i) {
    AddressRecord record{};
    record.division = 1 + i % 2;
    record.form = kJapaneseForm;
    char tag[16];
    std::snprintf(tag, sizeof tag, "%04d", i);
    Fill(record.name, tag, pieces);
    Fill(record.reading, tag, {"ｱｲｳ", "ｴｵ"});
    Fill(record.address, tag, pieces);
    Fill(record.notes, tag, pieces);
    Fill(record.companyName, tag, pieces);
    Fill(record.department, tag, pieces);
    Fill(record.maidenName, tag, pieces);
    StoreAddress(&record);
    stored.push_back(record);
  }
  DataPrefs* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ExchangeFieldTableSet tables(prefs, 0);
  TextExportRequest request;
  request.kind = kExchangeAddress;
  request.options = {',', false, false, false};
  const int ids[] = {6, 7, 9, 20, 10, 15, 51};
  for (int id : ids) {
    ExportColumn column;
    column.ids[column.count++] = id;
    request.layout.push_back(column);
  }
  request.path = SystemPath(scratch_.Path("many.csv"));
  ASSERT_EQ(ExportTextFile(tables, prefs, request, nullptr).lines, count);
  CsvRecords python;
  ASSERT_TRUE(ReadWithPython(scratch_.Path("many.csv"), "cp932", ',', scratch_.Path("python.txt"), &python));
  ASSERT_EQ(python.size(), size_t(count));
  // The readings begin with the number, so the file is in the order stored.
  for (int i = 0; i < count; ++i) {
    const AddressRecord& r = stored[size_t(i)];
    std::vector<std::string> expected = {r.name, r.reading, r.address, r.notes, r.companyName, r.department,
                                         r.maidenName};
    EXPECT_EQ(python[size_t(i)], expected) << i;
  }
}

}  // namespace
