// The reader splits every way a file may end its lines and quote its fields into the same
// records, refuses what passes its limits with the line at fault, and reads UTF-8 and
// Shift-JIS files alike into code page 932.
#include "exchange/csv/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/csv/csv_limits.h"
#include "testsupport/scratch_folder.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

// What one reading left behind. The records delivered before an error stay in it, so a test can
// check both.
struct ReadOutcome {
  Records records;
  CsvError error;
  CsvEncoding encoding = kCsvEncodingUndecided;
  size_t lacking = 0;
};

ReadOutcome ReadAll(CsvReader& reader) {
  ReadOutcome outcome;
  CsvRecord record;
  while (reader.Next(&record)) outcome.records.push_back(record.fields);
  // Next returns false at the end of the input as well as on an error, so only the error kind,
  // asked after the loop, tells the two apart.
  outcome.error = reader.error();
  outcome.encoding = reader.encoding();
  outcome.lacking = reader.lackingCharacters();
  return outcome;
}

ReadOutcome ReadBytes(const std::string& bytes, char separator = ',') {
  CsvReader reader(separator);
  reader.OpenBytes(bytes);
  return ReadAll(reader);
}

ReadOutcome ReadFile(const std::string& path, char separator = ',') {
  CsvReader reader(separator);
  // A fatal assertion cannot be used in a function that returns a value. A failed open is
  // therefore only recorded, and the reading goes on.
  EXPECT_TRUE(reader.Open(path.c_str()));
  return ReadAll(reader);
}

// One row of the table below; `what` is added to each failure message, as all rows run through the
// same loop.
struct SplitCase {
  const char* what;
  std::string bytes;
  char separator;
  Records records;
};

TEST(CsvReader, SplitsRecordsAndFields) {
  // Line breaks inside quotes come out as CR LF whatever the file used. An empty line gives no
  // record, while a line of two quotes gives one empty field. The Shift-JIS case uses trail bytes
  // 5C and 7C, which look like a backslash and a bar. The control-byte literal is split after \x01
  // because the hex escape would otherwise take the b as a further digit.
  const SplitCase cases[] = {
      {"CR LF", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
      {"LF, last line unended", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
      {"CR", "a,b\rc,d\r", ',', {{"a", "b"}, {"c", "d"}}},
      {"mixed line ends", "a\r\nb\nc\rd", ',', {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"separator and quote inside quotes", "\"a,b\",\"c\"\"d\"\r\n", ',', {{"a,b", "c\"d"}}},
      {"CR LF inside quotes", "\"x\r\ny\",z\r\n", ',', {{"x\r\ny", "z"}}},
      {"LF inside quotes becomes CR LF", "\"x\ny\"\n", ',', {{"x\r\ny"}}},
      {"CR inside quotes becomes CR LF", "\"x\ry\"\r", ',', {{"x\r\ny"}}},
      {"two line breaks inside quotes", "\"x\n\ny\"", ',', {{"x\r\n\r\ny"}}},
      {"empty lines are no records", "\r\n\r\na\r\n\n\r\r\n", ',', {{"a"}}},
      {"empty fields", ",,\r\n", ',', {{"", "", ""}}},
      {"one empty quoted field", "\"\"\r\n", ',', {{""}}},
      {"quote inside an unquoted field", "ab\"cd,e", ',', {{"ab\"cd", "e"}}},
      {"text after a closing quote", "\"ab\"cd,e", ',', {{"abcd", "e"}}},
      {"control bytes dropped, tab kept", "a\x01" "b\x7f,c\td", ',', {{"ab\x7f", "c\td"}}},
      {"tab separated", "a\tb,c\r\n\"d\te\"\tf", '\t', {{"a", "b,c"}, {"d\te", "f"}}},
      {"Shift-JIS trail bytes are no separators", "\x95\x5c,\x83\x7c\r\n", ',', {{"\x95\x5c", "\x83\x7c"}}},
      {"half-width kana", "\xb6\xc5,\xc3\xde\xb0\xc0", ',', {{"\xb6\xc5", "\xc3\xde\xb0\xc0"}}},
      {"nothing", "", ',', {}},
  };
  for (const SplitCase& c : cases) {
    ReadOutcome outcome = ReadBytes(c.bytes, c.separator);
    EXPECT_EQ(outcome.error.kind, kCsvNoError) << c.what;
    EXPECT_EQ(outcome.records, c.records) << c.what;
  }
}

TEST(CsvReader, TellsTheLineEachRecordBeginsOn) {
  CsvReader reader(',');
  reader.OpenBytes("a\r\n\"b\r\nc\"\r\n\r\nd\ne");
  CsvRecord record;
  std::vector<uint64_t> lines;
  while (reader.Next(&record)) lines.push_back(record.line);
  EXPECT_EQ(lines, (std::vector<uint64_t>{1, 2, 5, 6}));
}

TEST(CsvReader, RefusesAnUnclosedQuoteAfterTheRecordsBeforeIt) {
  ReadOutcome outcome = ReadBytes("a,b\r\nc,\"de\r\nf,g\r\n");
  EXPECT_EQ(outcome.records, (Records{{"a", "b"}}));
  EXPECT_EQ(outcome.error.kind, kCsvUnclosedQuote);
  EXPECT_EQ(outcome.error.line, 2u);
  EXPECT_NE(CsvErrorText(outcome.error).find("2"), std::string::npos);
}

// A record that keeps to the limits or breaks one of them, with the error expected; kCsvNoError
// marks the cases that must pass.
struct LimitCase {
  const char* what;
  std::string bytes;
  CsvErrorKind error;
};

TEST(CsvReader, RefusesRecordsPastTheLimits) {
  std::string fieldAtLimit(kMaxCsvFieldBytes, 'x');
  std::string record;
  // Each field stays one byte below the field limit, so only the length of the whole record can be
  // refused.
  for (int i = 0; i < 9; ++i) record += std::string(kMaxCsvFieldBytes - 1, 'y') + ",";
  // Commas inside the quoted field are field bytes, not separators, so that case must fail on
  // length and not on the number of fields. Dropped control bytes count towards the field limit
  // too. A line of n commas holds n + 1 fields, which is why kMaxCsvFields - 1 commas are still
  // accepted.
  const LimitCase cases[] = {
      {"a field at the limit", "a\r\n" + fieldAtLimit + "\r\n", kCsvNoError},
      {"a 10 MB field", "a\r\n" + std::string(10 * 1024 * 1024, 'x') + "\r\n", kCsvFieldTooLong},
      {"a 10 MB quoted field", "a\r\n\"" + std::string(10 * 1024 * 1024, ',') + "\"", kCsvFieldTooLong},
      {"a field of dropped bytes", "a\r\n" + std::string(kMaxCsvFieldBytes + 1, '\x01'), kCsvFieldTooLong},
      {"a record of nine large fields", "a\r\n" + record, kCsvRecordTooLong},
      {"fields at the limit", "a\r\n" + std::string(kMaxCsvFields - 1, ','), kCsvNoError},
      {"one field more", "a\r\n" + std::string(kMaxCsvFields, ','), kCsvTooManyFields},
  };
  for (const LimitCase& c : cases) {
    ReadOutcome outcome = ReadBytes(c.bytes);
    EXPECT_EQ(outcome.error.kind, c.error) << c.what;
    ASSERT_FALSE(outcome.records.empty()) << c.what;
    EXPECT_EQ(outcome.records[0], (std::vector<std::string>{"a"})) << c.what;
    if (c.error == kCsvNoError) {
      EXPECT_EQ(outcome.records.size(), 2u) << c.what;
    } else {
      EXPECT_EQ(outcome.records.size(), 1u) << c.what;
      EXPECT_EQ(outcome.error.line, 2u) << c.what;
      EXPECT_FALSE(CsvErrorText(outcome.error).empty()) << c.what;
    }
  }
}

// `lacking` is the number of characters expected to be replaced by a question mark.
struct EncodingCase {
  const char* what;
  std::string bytes;
  Records records;
  CsvEncoding encoding;
  size_t lacking;
};

TEST(CsvReader, ReadsUtf8AndShiftJisIntoCodePage932) {
  // The emoji and the two accented letters make the count of 3. Pure ASCII reads the same either
  // way, so its encoding stays undecided, whereas the byte-order mark settles UTF-8 even with no
  // record behind it. The mark must also be gone before the first field is looked at, or that
  // field's opening quote would not be at its start.
  const EncodingCase cases[] = {
      {"UTF-8 with its mark", "\xEF\xBB\xBF\xE6\x97\xA5\xE6\x9C\xAC,\xEF\xBD\xB6\r\n",
       {{"\x93\xfa\x96\x7b", "\xb6"}}, kCsvEncodingUtf8, 0},
      {"UTF-8 without a mark", "a,\xE6\x97\xA5\xE6\x9C\xAC\n", {{"a", "\x93\xfa\x96\x7b"}}, kCsvEncodingUtf8, 0},
      {"characters Shift-JIS lacks", "\xF0\x9F\x98\x80,\xC3\xA9t\xC3\xA9\r\n", {{"?", "?t?"}}, kCsvEncodingUtf8, 3},
      {"Shift-JIS", "\x93\xfa\x96\x7b,\xb6\xc5\r\n", {{"\x93\xfa\x96\x7b", "\xb6\xc5"}}, kCsvEncodingCp932, 0},
      {"only ASCII", "a,b\r\n", {{"a", "b"}}, kCsvEncodingUndecided, 0},
      {"only the mark", "\xEF\xBB\xBF", {}, kCsvEncodingUtf8, 0},
      {"the mark and a quoted first field", "\xEF\xBB\xBF\"a,b\",c", {{"a,b", "c"}}, kCsvEncodingUtf8, 0},
  };
  for (const EncodingCase& c : cases) {
    ReadOutcome outcome = ReadBytes(c.bytes);
    EXPECT_EQ(outcome.error.kind, kCsvNoError) << c.what;
    EXPECT_EQ(outcome.records, c.records) << c.what;
    EXPECT_EQ(outcome.encoding, c.encoding) << c.what;
    EXPECT_EQ(outcome.lacking, c.lacking) << c.what;
  }
}

TEST(CsvReader, ReadsAFileInPiecesAsAWhole) {
  ScratchFolder scratch;
  // Line ends, quotes and characters cut by the ends of the pieces the file is read in: the
  // first non-ASCII character lies far beyond the first piece.
  std::string bytes;
  Records expected;
  for (int i = 0; bytes.size() < 3 * 256 * 1024; ++i) {
    std::string number = std::to_string(i);
    // For i = 7 the record is 7 and a quoted field of q7, a line break, a doubled quote and x.
    // Reading it back leaves a single quote.
    bytes += number + ",\"q" + number + "\r\n\"\"x\"\r\n";
    expected.push_back({number, "q" + number + "\r\n\"x"});
  }
  bytes += "\xE6\x97\xA5,end";
  expected.push_back({"\x93\xfa", "end"});
  // Up to three leading line feeds give no records but move every later byte, so the ends of the
  // pieces fall on different parts of the records in each round.
  for (size_t shift = 0; shift < 4; ++shift) {
    std::string shifted = std::string(shift, '\n') + bytes;
    ASSERT_TRUE(WriteWholeFile(scratch.Path("pieces.csv"), shifted));
    ReadOutcome outcome = ReadFile(scratch.Path("pieces.csv"));
    EXPECT_EQ(outcome.error.kind, kCsvNoError) << shift;
    EXPECT_EQ(outcome.encoding, kCsvEncodingUtf8) << shift;
    ASSERT_EQ(outcome.records.size(), expected.size()) << shift;
    EXPECT_EQ(outcome.records, expected) << shift;
  }
}

TEST(CsvReader, ReadsACrLfCutByTheEndOfAPiece) {
  ScratchFolder scratch;
  const size_t piece = 256 * 1024;
  // With the CR behind it this fills 256 * 1024 bytes exactly, and the LF opens the next piece.
  // The number has to match the reader's piece size, or the pair is no longer cut.
  std::string first(piece - 1, 'a');
  ASSERT_TRUE(WriteWholeFile(scratch.Path("cut.csv"), first + "\r\nb\r\n"));
  ReadOutcome outcome = ReadFile(scratch.Path("cut.csv"));
  EXPECT_EQ(outcome.records, (Records{{first}, {"b"}}));
  CsvReader reader(',');
  reader.Open(scratch.Path("cut.csv").c_str());
  CsvRecord record;
  ASSERT_TRUE(reader.Next(&record));
  ASSERT_TRUE(reader.Next(&record));
  EXPECT_EQ(record.line, 2u);
  EXPECT_EQ(reader.bytesRead(), reader.totalBytes());
}

TEST(CsvReader, TellsAFileThatCannotBeOpened) {
  ScratchFolder scratch;
  CsvReader reader(',');
  EXPECT_FALSE(reader.Open(scratch.Path("missing.csv").c_str()));
  EXPECT_EQ(reader.error().kind, kCsvOpenFailed);
  EXPECT_NE(reader.error().systemCode, 0u);
  CsvRecord record;
  // Next must also be callable after a failed open, and simply deliver nothing.
  EXPECT_FALSE(reader.Next(&record));
}

}  // namespace
