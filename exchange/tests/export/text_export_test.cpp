// The CSV and text export writes the records in scope as lines that Python's csv reads to the
// same fields, with the header, row numbers and quoting asked for, hides what the user may
// not see, and replaces the target in one step: a failed write leaves the old file.
#include "exchange/export/text_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "exchange/csv/csv_reader.h"
#include "exchange/export/export_lines.h"
#include "exchange/export/record_values.h"
#include "exchange/tests/csv/python_csv.h"
#include "platform/base/native_path.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "testsupport/write_faults.h"

namespace {

// Stores a few records, runs the export to one target file and compares the file with exact bytes,
// with the library's own CSV reader and with Python's. Column() builds one output column from
// field ids, and the requests are made of such columns. The last two tests go below the file
// level: one calls the functions that turn a record into values or refuse it, the other feeds
// ready values to the line builder, so neither needs a data file.
ExportColumn Column(std::initializer_list<int> ids) {
  ExportColumn column;
  for (int id : ids) column.ids[column.count++] = id;
  return column;
}

class TextExportTest : public NewDataFileTest {
 protected:
  DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }
  // The request gets the path through SystemPath(), while the checks open the same file by the
  // scratch folder's own path.
  std::string Target() { return SystemPath(scratch_.Path("out.csv")); }
};

TEST_F(TextExportTest, WritesHeaderRowNumbersAndTheColumnsAsked) {
  ASSERT_FALSE(WriteNewEntry(kScheduleType, {2026, 6, 10}, "会議, \"第一\"").empty());
  ASSERT_FALSE(WriteNewEntry(kScheduleType, {2026, 6, 11}, "ﾃﾞｰﾀ\r\n整理", 2).empty());
  ExchangeFieldTableSet tables(Prefs(), 0);
  TextExportRequest request;
  request.kind = kExchangeSchedule;
  // The options are, in order, the separator, the header line, the row numbers and quotes around
  // every column.
  request.options = {',', true, true, false};
  // The second column joins the date and the start time with a space. These entries have no start
  // time, yet the space stays, which is why the expected text holds "2026-06-10 " with a blank at
  // its end.
  request.layout = {Column({0}), Column({2, 3}), Column({6})};
  request.path = Target();
  TextExportOutcome outcome = ExportTextFile(tables, Prefs(), request, nullptr);
  EXPECT_EQ(outcome.error, 0u);
  EXPECT_EQ(outcome.lines, 2);
  // The row number comes ahead of the layout's columns and has its own heading. A space alone does
  // not bring quotes; the comma, the quotes and the line break in the last column do.
  EXPECT_EQ(ReadWholeFile(scratch_.Path("out.csv")),
            "行番号,区分,日付 開始時間,要件\r\n"
            "00001,個人,2026-06-10 ,\"会議, \"\"第一\"\"\"\r\n"
            "00002,会社,2026-06-11 ,\"ﾃﾞｰﾀ\r\n整理\"\r\n");
  CsvReader reader(',');
  ASSERT_TRUE(reader.Open(request.path.c_str()));
  CsvRecord record;
  ASSERT_TRUE(reader.Next(&record));
  // The first call took the header line, so this one reads the first record over it.
  ASSERT_TRUE(reader.Next(&record));
  EXPECT_EQ(record.fields, (std::vector<std::string>{"00001", "個人", "2026-06-10 ", "会議, \"第一\""}));
}

TEST_F(TextExportTest, QuotesEveryColumnWhenAskedAndNothingWithoutRecords) {
  ExchangeFieldTableSet tables(Prefs(), 0);
  TextExportRequest request;
  request.kind = kExchangePeriodSchedule;
  request.options = {'\t', true, true, true};
  request.layout = {Column({2}), Column({4})};
  request.path = Target();
  TextExportOutcome outcome = ExportTextFile(tables, Prefs(), request, nullptr);
  EXPECT_EQ(outcome.lines, 0);
  EXPECT_EQ(ReadWholeFile(scratch_.Path("out.csv")), "") << "no record: no header either";
  ASSERT_FALSE(WriteNewEntry(kPeriodScheduleType, {2026, 6, 10}, "出張").empty());
  // The same request goes to the same path again and replaces the empty file of the first run.
  outcome = ExportTextFile(tables, Prefs(), request, nullptr);
  EXPECT_EQ(outcome.lines, 1);
  std::string text = ReadWholeFile(scratch_.Path("out.csv"));
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "\"行番号\"\t\"期間\"\t\"要件\"");
  EXPECT_NE(text.find("\"00001\"\t\"2026-06-10"), std::string::npos) << text;
}

TEST_F(TextExportTest, AFailedWriteLeavesTheOldFile) {
  ASSERT_FALSE(WriteNewEntry(kScheduleType, {2026, 6, 10}, "会議").empty());
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("out.csv"), "the old file"));
  ExchangeFieldTableSet tables(Prefs(), 0);
  TextExportRequest request;
  // Kind and options keep their defaults, which here give schedules with no header, no row numbers
  // and bare fields.
  request.layout = {Column({6})};
  request.path = Target();
  {
    // The fault lasts only as long as this block. Fired() shows that the export did reach the
    // failing write, so the old text below survived a real attempt and not an export that never
    // started.
    FailingWrite failing({"out.csv"}, 1);
    TextExportOutcome outcome = ExportTextFile(tables, Prefs(), request, nullptr);
    EXPECT_TRUE(failing.Fired());
    EXPECT_NE(outcome.error, 0u);
  }
  EXPECT_EQ(ReadWholeFile(scratch_.Path("out.csv")), "the old file");
  // With the fault gone the unchanged request succeeds, so the failed attempt left nothing behind
  // that blocks the next one.
  TextExportOutcome outcome = ExportTextFile(tables, Prefs(), request, nullptr);
  EXPECT_EQ(outcome.error, 0u);
  EXPECT_EQ(ReadWholeFile(scratch_.Path("out.csv")), "会議\r\n");
}

TEST_F(TextExportTest, ACancelStillWritesWhatWasBuilt) {
  for (int day = 1; day <= 3; ++day) ASSERT_FALSE(WriteNewEntry(kScheduleType, {2026, 6, uint16_t(day)}, "x").empty());
  ExchangeFieldTableSet tables(Prefs(), 0);
  TextExportRequest request;
  request.layout = {Column({2})};
  request.path = Target();
  int asked = 0;
  // The callback says stop on its second call. Two of the three records are built by then, and
  // both still reach the file.
  TextExportOutcome outcome = ExportTextFile(tables, Prefs(), request, [&] { return ++asked == 2; });
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(outcome.lines, 2);
  EXPECT_EQ(ReadWholeFile(scratch_.Path("out.csv")), "2026-06-01\r\n2026-06-02\r\n");
}

TEST_F(TextExportTest, PythonReadsEveryKindToTheSameFields) {
  if (FindPython().empty()) GTEST_SKIP() << "python3 is not installed";
  ASSERT_FALSE(WriteNewEntry(kScheduleType, {2026, 6, 10}, "会議, \"第一\"\r\n\xb6\xc5").empty());
  ASSERT_FALSE(WriteNewEntry(kPeriodScheduleType, {2026, 6, 10}, "出張\t大阪").empty());
  ASSERT_FALSE(WriteNewEntry(kTodoType, {2026, 6, 12}, "報告書\"").empty());
  ExchangeFieldTableSet tables(Prefs(), 0);
  // Three kinds, two separators and both quoting modes make twelve exports, each over the file of
  // the one before.
  for (int kind : {kExchangeSchedule, kExchangePeriodSchedule, kExchangeToDo}) {
    for (char separator : {',', '\t'}) {
      for (bool quote : {false, true}) {
        TextExportRequest request;
        request.kind = kind;
        request.options = {separator, true, true, quote};
        for (int id = 0; id < tables.RowCount(kind); ++id) request.layout.push_back(Column({id}));
        // After one column for each field comes a column that joins the first, the second and the
        // last, so joined values also pass through both readers.
        request.layout.push_back(Column({0, 1, tables.RowCount(kind) - 1}));
        request.path = Target();
        ASSERT_EQ(ExportTextFile(tables, Prefs(), request, nullptr).lines, 1) << kind;
        // The library's reader and Python's read the same file and must agree field by field,
        // header included.
        CsvRecords ours, python;
        CsvReader reader(separator);
        ASSERT_TRUE(reader.Open(request.path.c_str()));
        CsvRecord record;
        while (reader.Next(&record)) ours.push_back(record.fields);
        ASSERT_TRUE(ReadWithPython(scratch_.Path("out.csv"), "cp932", separator, scratch_.Path("python.txt"), &python));
        EXPECT_EQ(python, ours) << kind << " " << quote;
        ASSERT_EQ(ours.size(), 2u);
        // The row number and the joined column add two to the field count: a schedule with 7
        // fields gives 9.
        EXPECT_EQ(ours[1].size(), size_t(tables.RowCount(kind) + 2));
      }
    }
  }
}

TEST(RecordValues, HideSecretsAndDivisionsTheUserDoesNotSee) {
  DataPrefs prefs{};
  ScheduleRecord record{};
  record.division = 1;
  // The start is unset and the end is set, so the two checks below show that each time is written
  // on its own account.
  record.startTime = kNoRecordTime;
  record.endTime = {10, 0};
  std::vector<std::string> values;
  ASSERT_TRUE(ScheduleValues(record, &prefs, &values));
  EXPECT_EQ(values[3], "") << "no start time";
  EXPECT_EQ(values[4], "10:00");
  record.secret = 1;
  EXPECT_FALSE(ScheduleValues(record, &prefs, &values));
  prefs.showSecret = 1;
  EXPECT_TRUE(ScheduleValues(record, &prefs, &values));
  // Secrets are shown by now, so this refusal comes from the division alone.
  record.division = 7;
  EXPECT_FALSE(ScheduleValues(record, &prefs, &values)) << "a group not in the list";
  ToDoRecord todo{};
  todo.startTime = kNoRecordTime;
  todo.endTime = kNoRecordTime;
  todo.division = 2;
  ASSERT_TRUE(ToDoValues(todo, &prefs, &values));
  EXPECT_EQ(values[3], "00:00") << "a to-do writes its unset time";
  HolidayRecord year{};
  year.kind = kHolidayYearRecord;
  EXPECT_FALSE(AnniversaryValues(year, &prefs, &values));
}

TEST(ExportLines, RowNumbersOnlyCountWrittenLinesAndAddressFieldsJoinByBars) {
  ExchangeFieldTableSet tables(nullptr, 0);
  ExportLines schedule(tables, kExchangeSchedule, {Column({2, 6})}, {',', false, true, false});
  // A record's values are indexed by field id: the date stands at 2 and the subject at 6, the two
  // ids that the layout joins.
  schedule.AddRecord({"", "", "2026-06-10", "", "", "", "a"});
  schedule.AddRecord({"", "", "2026-06-11", "", "", "", "b"});
  EXPECT_EQ(schedule.text(), "00001,2026-06-10 a\r\n00002,2026-06-11 b\r\n");
  // The second column has no ids, so the layout stops there and field 9 is written neither in the
  // header nor in the record.
  ExportLines address(tables, kExchangeAddress, {Column({6, 7}), ExportColumn{}, Column({9})}, {',', true, false, false});
  // An address has 54 fields when there are no preferences to add telephone columns.
  std::vector<std::string> values(54);
  values[6] = "山田";
  values[7] = "ﾔﾏﾀﾞ";
  values[9] = "東京\x93";  // cut inside a double-byte character
  address.AddRecord(values);
  EXPECT_EQ(address.text(), "名前|ﾌﾘｶﾞﾅ\r\n山田|ﾔﾏﾀﾞ\r\n") << "the layout ends at its first empty column";
  ExportLines empty(tables, kExchangeSchedule, {Column({6})}, {',', false, false, false});
  // The one field is written as a pair of quotes because a bare empty line would not read back as
  // a record with one field; Python's csv returns an empty list for it.
  empty.AddRecord({"", "", "", "", "", "", ""});
  EXPECT_EQ(empty.text(), "\"\"\r\n") << "a record of one empty column is still a record";
  EXPECT_EQ(empty.lineCount(), 1);
}

}  // namespace
