// Python's csv module, an independent reader and writer, agrees with ours: it reads the files
// we write to the same fields, and the files it writes (its byte-order mark, line ends and
// quoting) read to the fields it was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/csv/csv_reader.h"
#include "exchange/csv/csv_writer.h"
#include "exchange/tests/csv/python_csv.h"
#include "testsupport/scratch_folder.h"

namespace {

using Records = CsvRecords;

// Values that test every rule: separators, quotes, line breaks, blanks, half-width kana,
// double-byte texts whose trail bytes look like a backslash or a bar, Windows' wave dash.
Records Sample() {
  return {
      {"plain", "a,b", "say \"hi\"", "\"", "line\r\nbreak", "", "tab\tin", " blank "},
      {"\x93\xfa\x96\x7b\x8c\xea", "\xc3\xde\xb0\xc0", "\x95\x5c\x8e\xa6", "\x83\x7c\x83\x43\x83\x93\x83\x67", "\x81\x60",
       "\x87\x40"},
      {"\x8f\x5a\x8f\x8a,\"\x93\x8c\x8b\x9e\"\r\n\x8d\x60\x8b\xe6", "x"},
  };
}

class PythonCsv : public ::testing::Test {
 protected:
  void SetUp() override {
    if (FindPython().empty()) GTEST_SKIP() << "python3 is not installed";
  }
  ScratchFolder scratch_;
};

TEST_F(PythonCsv, ReadsOurFilesToTheSameFields) {
  const Records records = Sample();
  for (char separator : {',', '\t'}) {
    for (bool quoteEvery : {false, true}) {
      CsvLineWriter writer(separator, quoteEvery);
      for (const auto& record : records) {
        for (const std::string& field : record) writer.AddField(field);
        writer.EndLine();
      }
      ASSERT_TRUE(WriteWholeFile(scratch_.Path("ours.csv"), writer.text()));
      Records read;
      ASSERT_TRUE(ReadWithPython(scratch_.Path("ours.csv"), "cp932", separator, scratch_.Path("read.txt"), &read));
      EXPECT_EQ(read, records) << quoteEvery;
    }
  }
}

struct PythonFile {
  const char* encoding;
  const char* separator;
  const char* quoting;
  const char* lineEnd;
  bool lastLineEndCut;
};

TEST_F(PythonCsv, FilesItWritesReadToTheFieldsItWasGiven) {
  const PythonFile files[] = {
      {"cp932", "comma", "minimal", "crlf", false},
      {"utf-8-sig", "comma", "minimal", "crlf", false},
      {"utf-8", "comma", "all", "lf", true},
      {"utf-8-sig", "tab", "minimal", "lf", false},
      {"cp932", "comma", "all", "cr", true},
      {"cp932", "tab", "minimal", "crlf", true},
  };
  const Records records = Sample();
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("records.txt"), HexRecords(records)));
  for (const PythonFile& f : files) {
    std::string what = std::string(f.encoding) + " " + f.separator + " " + f.quoting + " " + f.lineEnd;
    ASSERT_EQ(RunPythonCsv({"write", scratch_.Path("records.txt"), f.encoding, f.separator, f.quoting, f.lineEnd,
                         scratch_.Path("theirs.csv")}),
              0)
        << what;
    std::string bytes = ReadWholeFile(scratch_.Path("theirs.csv"));
    if (f.lastLineEndCut) {
      while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
      ASSERT_TRUE(WriteWholeFile(scratch_.Path("theirs.csv"), bytes));
    }
    CsvReader reader(std::string(f.separator) == "comma" ? ',' : '\t');
    ASSERT_TRUE(reader.Open(scratch_.Path("theirs.csv").c_str()));
    Records read;
    CsvRecord record;
    while (reader.Next(&record)) read.push_back(record.fields);
    EXPECT_EQ(reader.error().kind, kCsvNoError) << what;
    EXPECT_EQ(read, records) << what;
    EXPECT_EQ(reader.lackingCharacters(), 0u) << what;
    EXPECT_EQ(reader.encoding(), std::string(f.encoding) == "cp932" ? kCsvEncodingCp932 : kCsvEncodingUtf8) << what;
  }
}

}  // namespace
