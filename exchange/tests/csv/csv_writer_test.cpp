// The writer encloses what a bare field could not carry, with quoting asked for or not, and
// what it writes reads back as the same fields.
#include "exchange/csv/csv_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/csv/csv_reader.h"

namespace {

// The fields of one line, the writer's two settings and the exact bytes expected, line end
// included.
struct LineCase {
  const char* what;
  std::vector<std::string> fields;
  char separator;
  bool quoteEvery;
  std::string line;
};

TEST(CsvLineWriter, EnclosesWhatABareFieldCannotCarry) {
  // A single empty field is written as two quotes even without quoting, because a bare empty line
  // would read back as no record; two empty fields need none, as the comma already marks them. A
  // tab is enclosed in a comma file too, but a comma in a tab file stays bare.
  const LineCase cases[] = {
      {"plain", {"a", "b"}, ',', false, "a,b\r\n"},
      {"quoting asked for", {"a", ""}, ',', true, "\"a\",\"\"\r\n"},
      {"separator", {"a,b", "c"}, ',', false, "\"a,b\",c\r\n"},
      {"quote, doubled", {"say \"hi\""}, ',', false, "\"say \"\"hi\"\"\"\r\n"},
      {"quote, doubled with quoting on", {"\""}, ',', true, "\"\"\"\"\r\n"},
      {"line break", {"x\r\ny", "z"}, ',', false, "\"x\r\ny\",z\r\n"},
      {"tab in a comma file", {"a\tb"}, ',', false, "\"a\tb\"\r\n"},
      {"comma in a tab file", {"a,b", "c"}, '\t', false, "a,b\tc\r\n"},
      {"tab in a tab file", {"a\tb", "c"}, '\t', false, "\"a\tb\"\tc\r\n"},
      {"one empty field", {""}, ',', false, "\"\"\r\n"},
      {"empty fields", {"", ""}, ',', false, ",\r\n"},
      {"Shift-JIS trail bytes like a backslash", {"\x95\x5c", "\x83\x7c"}, ',', false, "\x95\x5c,\x83\x7c\r\n"},
  };
  for (const LineCase& c : cases) {
    // The text grows over all lines of a writer, so each case needs its own.
    CsvLineWriter writer(c.separator, c.quoteEvery);
    for (const std::string& field : c.fields) writer.AddField(field);
    writer.EndLine();
    EXPECT_EQ(writer.text(), c.line) << c.what;
  }
}

// EndLine without a field before it adds nothing, not even a line end. An added empty field does
// count, so the last line holds two quotes.
TEST(CsvLineWriter, WritesNothingForALineOfNoField) {
  CsvLineWriter writer(',', true);
  writer.EndLine();
  EXPECT_EQ(writer.text(), "");
  writer.AddField("a");
  writer.EndLine();
  writer.AddField("");
  writer.EndLine();
  EXPECT_EQ(writer.text(), "\"a\"\r\n\"\"\r\n");
}

TEST(CsvLineWriter, WritesWhatTheReaderReadsBack) {
  // Line breaks within these fields have to be CR LF: the reader turns a lone CR or LF into that
  // pair, so such a field would not come back unchanged.
  const std::vector<std::vector<std::string>> records = {
      {"", "a", "b,c", "\"", "\"\"", "line\r\nbreak", "\r\n", "tab\there", " space "},
      {""},
      {"\x93\xfa\x96\x7b\x8c\xea", "\xb6\xc5", "\x95\x5c\x8e\xa6", "\x81\x60"},
  };
  for (char separator : {',', '\t'}) {
    for (bool quoteEvery : {false, true}) {
      CsvLineWriter writer(separator, quoteEvery);
      for (const auto& record : records) {
        for (const std::string& field : record) writer.AddField(field);
        writer.EndLine();
      }
      CsvReader reader(separator);
      reader.OpenBytes(writer.text());
      CsvRecord read;
      for (const auto& record : records) {
        ASSERT_TRUE(reader.Next(&read)) << quoteEvery;
        EXPECT_EQ(read.fields, record) << quoteEvery;
      }
      // A further record here would mean that a line break inside a field had ended its record.
      EXPECT_FALSE(reader.Next(&read));
      EXPECT_EQ(reader.error().kind, kCsvNoError);
    }
  }
}

}  // namespace
