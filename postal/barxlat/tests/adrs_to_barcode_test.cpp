// AdrsToBarCode through the library loaded by name and freed after each call: the argument
// checks with their trace, the trace file's place, the dictionary of the whole country, folders
// without the dictionary library or its file, and the dBASE postal table as second source.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/base/folders.h"
#include "postal/user_dictionary.h"
#include "postal/barxlat/tests/barcode_library.h"
#include "postal/barxlat/tests/trace_lines.h"

namespace {

const char kSeparator[] = "-----------------------------------";

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines) {
    if (l == line) return true;
  }
  return false;
}

// A scratch folder with barxlat alone in a folder of its own: no dictionary library beside it.
struct Alone {
  ScratchFolder scratch;
  std::string folder = LibraryFolder(scratch.Path("lib"), false, false);
};

TEST(AdrsToBarCode, ChecksItsArgumentsAndTracesWhy) {
  Alone alone;
  std::string kanji254, kanji256;
  for (int i = 0; i < 127; ++i) kanji254 += "町";
  kanji256 = kanji254 + "町";
  struct Case {
    const char* what;
    const char* code;
    const char* address;
    bool buffer;
    int result;
    std::vector<std::string> lines;  // the trace from its start
  };
  const Case cases[] = {
      {"no code", nullptr, "千代田", true, 1, {kSeparator, "郵便番号のﾎﾟｲﾝﾀがNULL"}},
      {"no address", "1000001", nullptr, true, 1, {kSeparator, "住所のﾎﾟｲﾝﾀがNULL"}},
      {"no buffer", "1000001", "千代田", false, 1, {kSeparator, "ﾊﾞｰｺｰﾄﾞのﾎﾟｲﾝﾀがNULL"}},
      {"five digits", "100-01", "千代田", true, 1,
       {kSeparator, "引数① [100-01]", "引数② [千代田]", "郵便番号ﾁｪｯｸ [10001]", "郵便番号が７桁でない"}},
      {"eight digits", "1000-0001", "千代田", true, 1,
       {kSeparator, "引数① [1000-0001]", "引数② [千代田]", "郵便番号ﾁｪｯｸ [10000001]", "郵便番号が７桁でない"}},
      {"only blanks", "100-0001", " 　\t\r", true, 1,
       {kSeparator, "引数① [100-0001]", "引数② [ 　\t\r]", "郵便番号ﾁｪｯｸ [1000001]", "住所ﾁｪｯｸ []",
        "住所が空文字列"}},
      {"one blank byte", "1000001", " ", true, 0,
       {kSeparator, "引数① [1000001]", "引数② [ ]", "郵便番号ﾁｪｯｸ [1000001]", "住所ﾁｪｯｸ [ ]", "住所全角 [　]"}},
      {"254 bytes", "1000001", kanji254.c_str(), true, 0,
       {kSeparator, "引数① [1000001]", "引数② [" + kanji254 + "]", "郵便番号ﾁｪｯｸ [1000001]",
        "住所ﾁｪｯｸ [" + kanji254 + "]", "住所全角 [" + kanji254 + "]"}},
      {"256 bytes", "1000001", kanji256.c_str(), true, 1,
       {kSeparator, "引数① [1000001]", "引数② [" + kanji256 + "]", "郵便番号ﾁｪｯｸ [1000001]",
        "住所ﾁｪｯｸ [" + kanji256 + "]", "住所文字列長が規定を超えている"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove(BarcodeTracePath().c_str());
    Conversion conversion = ConvertIn(alone.folder, c.code, c.address, 1, c.buffer);
    EXPECT_EQ(conversion.result, c.result);
    EXPECT_EQ(conversion.barcode.empty(), c.result == 1) << "the buffer is written for a barcode only";
    std::vector<std::string> lines = TraceLines();
    ASSERT_GE(lines.size(), c.lines.size());
    lines.resize(c.lines.size());
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(AdrsToBarCode, HoldsTheFullWidthFormOfTheLongestAddress) {
  Alone alone;
  // 255 single bytes become 510 bytes of full-width text.
  std::string singles(255, '1');
  std::string wide;
  for (int i = 0; i < 255; ++i) wide += "１";
  Conversion conversion = ConvertIn(alone.folder, "1000001", singles.c_str(), 1);
  EXPECT_EQ(conversion.result, 0);
  EXPECT_TRUE(Contains(TraceLines(), "住所全角 [" + wide + "]"));
  // Far too long to be one number: the digits are cut like any text.
  EXPECT_EQ(conversion.barcode, "!100000111111111111114\"");
}

TEST(AdrsToBarCode, WritesTheTraceOnlyWhenAskedAndOnlyToTheUsersFolder) {
  Alone alone;
  std::string here = alone.scratch.Path("here");
  std::filesystem::create_directories(here);
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(here.c_str()), 0);
  Conversion quiet = ConvertIn(alone.folder, "1000001", "千代田１－１", 0);
  EXPECT_EQ(quiet.result, 0);
  EXPECT_FALSE(std::filesystem::exists(BarcodeTracePath()));
  Conversion traced = ConvertIn(alone.folder, "1000001", "千代田１－１", 1);
  EXPECT_EQ(traced.barcode, quiet.barcode);
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_FALSE(std::filesystem::exists(here + "/barxlat.LOG"));
  struct stat status;
  ASSERT_EQ(stat(BarcodeTracePath().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(BarcodeTracePath().rfind(DataFolder(), 0), 0u);
}

TEST(AdrsToBarCode, ChecksAgainstTheDictionaryOfTheWholeCountry) {
  ScratchFolder scratch;
  const std::string built = ProgramFolder();
  struct Case {
    const char* code;
    const char* address;
    int result;
    const char* barcode;
    const char* line;  // a line the trace must hold
  };
  const Case cases[] = {
      {"100-0001", "東京都千代田区千代田１－１", 0, "!10000011-1&&&&&&&&&&)\"", "<<< VRN3 >>>"},
      {"1000001", "東京都 千代田区 千代田 1-1", 0, "!10000011-1&&&&&&&&&&)\"", "<<< VRN3 >>>"},
      {"060-0001", "東京都千代田区千代田１－１", 2, "", "都道府県名不一致 [東京都]"},
      {"100-0002", "東京都千代田区千代田１－１", 2, "", "町域名不一致 []"},
      {"099-9999", "東京都千代田区千代田１－１", 11, "!09999991-1&&&&&&&&&&3\"",
       "郵便番号から住所を取得できない [0999999]"},
      {"060-0042", "北海道札幌市中央区大通西５丁目１１", 0, "!06000425-11&&&&&&&&&(\"", "<<< VRN3 >>>"},
      // The table gives 大通西 two codes without the ranges that tell them apart: the first
      // listed does not take the address from the second.
      {"064-0820", "北海道札幌市中央区大通西２５丁目", 0, "!064082025&&&&&&&&&&&9\"", "*** 住所から取得した住所 ***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.address);
    std::remove(BarcodeTracePath().c_str());
    Conversion conversion = ConvertIn(built, c.code, c.address, 1);
    EXPECT_EQ(conversion.result, c.result);
    EXPECT_EQ(conversion.barcode, c.barcode);
    std::vector<std::string> lines = TraceLines();
    EXPECT_TRUE(Contains(lines, c.line));
    EXPECT_FALSE(Contains(lines, "<<< No DIC >>>"));
  }
}

TEST(AdrsToBarCode, ChecksAnAddressWhoseFullWidthFormOutgrowsTheDictionarysLimit) {
  ScratchFolder scratch;
  // 226 bytes as written, 426 once full width: more than the dictionary splits.
  std::string address = "東京都千代田区千代田１－１" + std::string(200, 'B');
  Conversion conversion = ConvertIn(ProgramFolder(), "100-0001", address.c_str(), 1);
  EXPECT_EQ(conversion.result, 0);
  EXPECT_EQ(conversion.barcode, "!10000011-1&&&&&&&&&&)\"");
  EXPECT_TRUE(Contains(TraceLines(), "市 [千代田区]"));
}

TEST(AdrsToBarCode, TakesTheDictionarysEntriesNotTheUsersOwn) {
  ScratchFolder scratch;
  // The user's own entry for 100-00, listed before the dictionary's for 100-0001.
  UserZipRecord record{};
  record.code = 10000;
  std::strcpy(record.address, "東京都千代田区丸の内");
  uint32_t count = 1;
  std::string file(reinterpret_cast<const char*>(&count), sizeof count);
  file.append(reinterpret_cast<const char*>(&record), sizeof record);
  ASSERT_TRUE(WriteWholeFile(ConfigFolder() + "/ZIPUSER.DIC", file));
  Conversion conversion = ConvertIn(ProgramFolder(), "100-0001", "東京都千代田区千代田１－１", 1);
  EXPECT_EQ(conversion.result, 0);
  EXPECT_EQ(conversion.barcode, "!10000011-1&&&&&&&&&&)\"");
  EXPECT_FALSE(Contains(TraceLines(), "域 [丸の内]"));
}

TEST(AdrsToBarCode, WithoutTheDictionaryBuildsFromItsOwnTables) {
  ScratchFolder scratch;
  struct Case {
    const char* what;
    bool library;
    bool file;
  };
  // The dictionary file alone is no use: the library is looked for beside barxlat only.
  const Case cases[] = {{"no dictionary library", false, true}, {"no dictionary file", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove(BarcodeTracePath().c_str());
    std::string folder = LibraryFolder(scratch.Path(c.what), c.library, c.file);
    // Any address: there is nothing to check it against.
    Conversion conversion = ConvertIn(folder, "060-0001", "東京都千代田区千代田１－１", 1);
    EXPECT_EQ(conversion.result, 0);
    EXPECT_EQ(conversion.barcode, "!06000011-1&&&&&&&&&&$\"");
    std::vector<std::string> lines = TraceLines();
    const std::vector<std::string> expected = {
        "<<< VRN3 >>>", "VRN3データの初期化エラー", "<<< Yubin.DBF >>>",
        "Recordset open [郵便番号表が設定されていない]", "Yubin.DBFの初期化エラー", "<<< No DIC >>>",
        "*** 引数の住所 ***", "県 [東京都]", "郡 []", "市 [千代田区]", "域 [千代田１－１]", "他 []"};
    auto start = std::find(lines.begin(), lines.end(), "<<< VRN3 >>>");
    ASSERT_LE(size_t(lines.end() - start), lines.size());
    ASSERT_GE(size_t(lines.end() - start), expected.size());
    EXPECT_EQ(std::vector<std::string>(start, start + long(expected.size())), expected);
  }
}

}  // namespace
