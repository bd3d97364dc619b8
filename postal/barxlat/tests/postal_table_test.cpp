// The dBASE postal table read by our own reader: the two queries over made tables (code order,
// town areas without their notes, the stop at another municipality), a table that is not set
// or missing, damaged files refused at Open, and a file that shrinks after it was opened.
#include "postal/barxlat/postal_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/native_path.h"
#include "platform/base/profile.h"
#include "postal/barxlat/tests/dbf_writer.h"
#include "postal/barxlat/tests/trace_lines.h"

namespace {

const CAddressPartTables kTables(0);

const std::vector<DbfRow> kRows = {
    {"1000005", "東京都", "", "千代田区", "丸の内（次のビルを除く）"},
    {"1000001", "東京都", "", "千代田区", "千代田"},
    {"0600042", "北海道", "", "札幌市中央区", "大通西（１～１９丁目）"},
    {"0640820", "北海道", "", "札幌市中央区", "大通西（２０～２８丁目）"},
    {"1000001", "東京都", "", "千代田区", "千代田（消えた行）", true},
    {"0691511", "北海道", "夕張郡", "栗山町", "大字角田"},
};

// A table file in the scratch folder, set as the postal table.
void UseTable(const ScratchFolder& scratch, const std::string& bytes) {
  ASSERT_TRUE(WriteWholeFile(scratch.Path("Yubin.DBF"), bytes));
  ASSERT_TRUE(WritePrivateProfileStringA(kPostalTableSection, kPostalTableKey,
                                         SystemPath(scratch.Path("Yubin.DBF")).c_str(), kPostalTableSettings));
}

struct Tracing {
  Tracing() { trace.SetFlag(1); }
  CBarcodeTrace trace;
};

TEST(PostalTable, FindsTheRowsOfACodeInCodeOrder) {
  ScratchFolder scratch;
  UseTable(scratch, DbfFile(kRows));
  Tracing t;
  CPostalTable table(t.trace, kTables);
  ASSERT_EQ(table.Open(), 0);
  EXPECT_EQ(table.QueryByCode("1000001"), 1);
  std::string prefecture, county, municipality, town;
  table.GetCodeRow(0, &prefecture, &county, &municipality, &town);
  EXPECT_EQ(prefecture + "|" + county + "|" + municipality + "|" + town, "東京都||千代田区|千代田");
  table.GetCodeRow(1, &prefecture, &county, &municipality, &town);
  EXPECT_EQ(prefecture + county + municipality + town, "") << "an index past the rows empties the outputs";
  EXPECT_EQ(table.QueryByCode("9999999"), 0);
  std::vector<std::string> lines = TraceLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "SQL 住所検索 [新郵便番号 = 1000001]");
  EXPECT_EQ(lines[2], "0001 [1000001,東京都,,千代田区,千代田]");
  EXPECT_EQ(lines[3], "SQL 住所検索 [新郵便番号 = 9999999]");
}

TEST(PostalTable, FindsTheRowsOfAnAreaByTownAreaWithoutItsNote) {
  ScratchFolder scratch;
  UseTable(scratch, DbfFile(kRows));
  Tracing t;
  CPostalTable table(t.trace, kTables);
  ASSERT_EQ(table.Open(), 0);
  EXPECT_EQ(table.QueryByArea("北海道", "", "札幌市中央区", "大通西"), 2);
  std::string prefecture, county, municipality, town, code;
  table.GetAreaRow(0, &prefecture, &county, &municipality, &town, &code);
  EXPECT_EQ(code + " " + town, "0600042 大通西（１～１９丁目）");
  table.GetAreaRow(1, &prefecture, &county, &municipality, &town, &code);
  EXPECT_EQ(code + " " + town, "0640820 大通西（２０～２８丁目）");
  EXPECT_EQ(table.QueryByArea("北海道", "夕張郡", "栗山町", "角田"), 1);
  EXPECT_EQ(table.QueryByArea("北海道", "", "札幌市中央区", "大通東"), 0);
  // No parts: every row is a candidate, and the first one of a municipality ends the list.
  EXPECT_EQ(table.QueryByArea("", "", "", ""), 0);
  std::vector<std::string> lines = TraceLines();
  EXPECT_EQ(lines[1], "SQL 郵便番号検索 [都道府県 = 北海道 AND 市区町村 = 札幌市中央区]");
  EXPECT_EQ(lines.back(), "SQL 郵便番号検索 []");
}

TEST(PostalTable, TakesQuotesAndBracketsAsPlainText) {
  ScratchFolder scratch;
  UseTable(scratch, DbfFile({{"1000001", "東京都", "", "千代田区", "O'Hara] OR 1=1"}}));
  CBarcodeTrace trace;
  CPostalTable table(trace, kTables);
  ASSERT_EQ(table.Open(), 0);
  EXPECT_EQ(table.QueryByArea("東京都", "", "千代田区", "O'Hara] OR 1=1"), 1);
  EXPECT_EQ(table.QueryByArea("東京都' OR '1'='1", "", "千代田区", ""), 0);
}

TEST(PostalTable, WithoutATableOpenFails) {
  ScratchFolder scratch;
  Tracing t;
  CPostalTable table(t.trace, kTables);
  EXPECT_EQ(table.Open(), 1);
  ASSERT_TRUE(WritePrivateProfileStringA(kPostalTableSection, kPostalTableKey,
                                         SystemPath(scratch.Path("none.DBF")).c_str(), kPostalTableSettings));
  EXPECT_EQ(table.Open(), 1);
  std::vector<std::string> lines = TraceLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Recordset open [郵便番号表が設定されていない]");
  EXPECT_EQ(lines[1].rfind("Recordset open [ファイルを開けない: ", 0), 0u) << lines[1];
}

TEST(PostalTable, RefusesDamagedFiles) {
  const std::string good = DbfFile(kRows);
  auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    std::string damaged = good;
    size_t i = at;
    for (uint8_t byte : bytes) damaged[i++] = char(byte);
    return damaged;
  };
  uint16_t headerSize, recordSize;
  std::memcpy(&headerSize, good.data() + kDbfHeaderSizeAt, 2);
  std::memcpy(&recordSize, good.data() + kDbfRecordSizeAt, 2);
  struct Damage {
    const char* what;
    std::string bytes;
    const char* error;
  };
  const Damage damages[] = {
      {"shorter than a header", good.substr(0, 20), "ヘッダーが足りない"},
      {"not dBASE III", with(0, {0x30}), "dBASE III の表ではない"},
      {"header longer than the file", with(kDbfHeaderSizeAt, {0xFF, 0xFF}), "ヘッダーがファイルより長い"},
      {"header without room for a field", with(kDbfHeaderSizeAt, {40, 0}), "ヘッダーが短すぎる"},
      {"record size 0", with(kDbfRecordSizeAt, {0, 0}), "レコード長が0"},
      {"field past the record", with(DbfDescriptorAt(6) + kDbfDescriptorLengthAt, {250}), "項目がレコードを越える"},
      {"records past the end", with(kDbfRecordCountAt, {0xFF, 0xFF, 0, 0}), "レコードがファイルの終わりを越える"},
      {"descriptors without their end", with(headerSize - 1, {'X'}), "項目の並びが終わらない"},
      {"a column missing", with(DbfDescriptorAt(2), {'X'}), "項目がない: 新郵便番号"},
      {"a column of numbers", with(DbfDescriptorAt(3) + 11, {'N'}), "文字の項目ではない"},
      {"a field of length 0", with(DbfDescriptorAt(0) + kDbfDescriptorLengthAt, {0}), "長さ0の項目"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    ScratchFolder scratch;
    UseTable(scratch, damage.bytes);
    Tracing t;
    CPostalTable table(t.trace, kTables);
    EXPECT_EQ(table.Open(), 1);
    std::vector<std::string> lines = TraceLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(std::string("Recordset open [") + damage.error + ": ", 0), 0u) << lines[0];
  }
}

TEST(PostalTable, AFileCutAfterItWasOpenedIsAQueryError) {
  ScratchFolder scratch;
  UseTable(scratch, DbfFile(kRows));
  Tracing t;
  CPostalTable table(t.trace, kTables);
  ASSERT_EQ(table.Open(), 0);
  std::string bytes = DbfFile(kRows);
  ASSERT_TRUE(WriteWholeFile(scratch.Path("Yubin.DBF"), bytes.substr(0, bytes.size() - 200)));
  EXPECT_EQ(table.QueryByCode("1000001"), -1);
  EXPECT_EQ(table.QueryByArea("東京都", "", "千代田区", ""), -1);
  std::vector<std::string> lines = TraceLines();
  EXPECT_EQ(lines.back(), "Recordset Requery [レコードを読めない]");
}

}  // namespace
