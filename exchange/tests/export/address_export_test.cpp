// Addresses go out in the order of their readings with every column: their joint names, their
// issue history of five years and every telephone type's numbers, and Python's csv reads the
// file to the same fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/tel_type_table.h"
#include "exchange/csv/csv_reader.h"
#include "exchange/export/address_values.h"
#include "exchange/export/text_export.h"
#include "exchange/tests/csv/python_csv.h"
#include "platform/base/native_path.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "testsupport/stored_addresses.h"

namespace {

// Stores addresses in a new data file, exports them to a scratch file and reads that file back.
class AddressExportTest : public NewDataFileTest {
 protected:
  DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

  // The smallest record the tests need; everything not set here is zero, so the address is not
  // secret and has no telephone numbers.
  AddressRecord Address(const char* name, const char* reading) {
    AddressRecord record{};
    record.division = 1;
    record.form = kJapaneseForm;
    std::strcpy(record.name, name);
    std::strcpy(record.reading, reading);
    return record;
  }

  // The layout is left empty, and each test must add its columns before exporting.
  TextExportRequest Request() {
    TextExportRequest request;
    request.kind = kExchangeAddress;
    request.options = {',', true, false, false};
    request.path = SystemPath(scratch_.Path("addresses.csv"));
    return request;
  }

  // The heading line comes back as record 0, and the addresses follow from 1.
  std::vector<std::vector<std::string>> ReadBack(const std::string& path) {
    std::vector<std::vector<std::string>> records;
    CsvReader reader(',');
    EXPECT_TRUE(reader.Open(path.c_str()));
    CsvRecord record;
    while (reader.Next(&record)) records.push_back(record.fields);
    EXPECT_EQ(reader.error().kind, kCsvNoError);
    return records;
  }
};

TEST_F(AddressExportTest, WritesEveryColumnInTheOrderOfTheReadings) {
  // Holds the clock in 2026, the year of the history stored below.
  FixedClock clock("2026-06-10 09:00:00");
  DWORD home = GetTelTypeKey("自宅", 0);
  DWORD mobile = GetTelTypeKey("携帯", 1);
  ASSERT_NE(home, 0u);
  ASSERT_NE(mobile, 0u);
  // Stored first although its reading sorts last, so the order in the file cannot simply be the
  // order of storing.
  AddressRecord second = Address("鈴木一郎", "ｽｽﾞｷ");
  StoreAddress(&second);
  AddressRecord first = Address("青木花子", "ｱｵｷ");
  // Holds a line break, quotes and a comma, so the field survives only if writer and reader agree
  // on quoting.
  std::strcpy(first.address, "東京都千代田区1-1\r\n\"ﾊｲﾂ\",101");
  std::strcpy(first.notes, "備考, その1");
  // The two home numbers sit in slots 0 and 5 with the mobile number between them. The columns
  // must therefore gather numbers by type and not by slot, and join those of one type with a bar.
  std::strcpy(first.phones[0], "03-1111-2222");
  first.phoneTypes[0] = int32_t(home);
  std::strcpy(first.phones[3], "090-1234-5678");
  first.phoneTypes[3] = int32_t(mobile);
  std::strcpy(first.phones[5], "03-3333-4444");
  first.phoneTypes[5] = int32_t(home);
  std::strcpy(first.workPhones[1], "06-5555-6666");
  first.workPhoneTypes[1] = int32_t(mobile);
  first.birthday = {1980, 4, 1};
  StoreAddress(&first);
  StoreJointNames(first.key, 2);
  HistoryRecord year = StoreHistory(first.key, kIssueHistoryRow, 2026);
  (void)year;
  // The set takes the telephone types over when it is built, so it has to come after the
  // GetTelTypeKey calls above.
  ExchangeFieldTableSet tables(Prefs(), 0);
  TextExportRequest request = Request();
  // One column for each id, in id order, which makes the index of a field in the file equal to its
  // column id.
  for (int id = 0; id < tables.RowCount(kExchangeAddress); ++id) {
    ExportColumn column;
    column.ids[column.count++] = id;
    request.layout.push_back(column);
  }
  TextExportOutcome outcome = ExportTextFile(tables, Prefs(), request, nullptr);
  ASSERT_EQ(outcome.error, 0u);
  // The count covers addresses only; with the heading line the file has three records.
  EXPECT_EQ(outcome.lines, 2);
  auto records = ReadBack(request.path);
  ASSERT_EQ(records.size(), 3u);
  const std::vector<std::string>& header = records[0];
  ASSERT_EQ(header.size(), size_t(54 + 2 * tables.telTypeCount()));
  // The place of a telephone column depends on how many types there are, so it is found by
  // heading. A missing heading is recorded as a failure and index 0 is returned, which lets the
  // remaining checks run.
  auto at = [&](const std::string& heading) {
    for (size_t i = 0; i < header.size(); ++i) {
      if (header[i] == heading) return i;
    }
    ADD_FAILURE() << "no column " << heading;
    return size_t(0);
  };
  const std::vector<std::string>& a = records[1];
  ASSERT_EQ(a.size(), header.size());
  EXPECT_EQ(a[6], "青木花子") << "the reading ｱｵｷ comes before ｽｽﾞｷ";
  EXPECT_EQ(a[9], "東京都千代田区1-1\r\n\"ﾊｲﾂ\",101");
  EXPECT_EQ(a[17], "1980-04-01");
  EXPECT_EQ(a[20], "備考, その1");
  // The joint name columns begin at 21. Two names were stored, so the third column, 23, is empty.
  // The later series follow in sixes: the first 敬称 is 21 + 2 * 6 = 33 and the first 生年月日 21 + 3 *
  // 6 = 39.
  EXPECT_EQ(a[21], "連名1");
  EXPECT_EQ(a[22], "連名2");
  EXPECT_EQ(a[23], "");
  EXPECT_EQ(a[33], "様");
  EXPECT_EQ(a[39], "1980-02-01");
  // Only the six characters up to the slash after the year are compared.
  EXPECT_EQ(a[52].substr(0, 6), ",2026/") << a[52];
  EXPECT_EQ(a[at("TEL(自宅)")], "03-1111-2222|03-3333-4444");
  EXPECT_EQ(a[at("TEL(携帯)")], "090-1234-5678");
  EXPECT_EQ(a[at("会社TEL(自宅)")], "");
  EXPECT_EQ(a[at("会社TEL(携帯)")], "06-5555-6666");
  EXPECT_EQ(records[2][6], "鈴木一郎");
  // Returns instead of skipping, since the checks above have already run and count without Python.
  if (FindPython().empty()) return;
  std::vector<std::vector<std::string>> python;
  ASSERT_TRUE(ReadWithPython(scratch_.Path("addresses.csv"), "cp932", ',', scratch_.Path("python.txt"), &python));
  EXPECT_EQ(python, records);
}

// The secret address must be missing from the file, so one line is counted for two stored
// addresses.
TEST_F(AddressExportTest, JoinsTheFieldsOfAColumnByBarsAndHidesSecrets) {
  AddressRecord secret = Address("秘密", "ﾋﾐﾂ");
  secret.secret = 1;
  StoreAddress(&secret);
  AddressRecord shop = Address("山田商店", "ﾔﾏﾀﾞ");
  shop.division = 0;
  StoreAddress(&shop);
  ExchangeFieldTableSet tables(Prefs(), 0);
  TextExportRequest request = Request();
  ExportColumn column;
  // Three ids in one column: their headings are joined by bars just as their values are. Id 0 is a
  // coded column, and division 0 goes out as the text 社名・店名.
  column.count = 3;
  column.ids[0] = 0;
  column.ids[1] = 6;
  column.ids[2] = 7;
  request.layout = {column};
  ASSERT_EQ(ExportTextFile(tables, Prefs(), request, nullptr).lines, 1);
  // Compares the raw bytes of the file, so the line ends and the absence of quotes are checked as
  // well.
  EXPECT_EQ(ReadWholeFile(scratch_.Path("addresses.csv")), "区分|名前|ﾌﾘｶﾞﾅ\r\n社名・店名|山田商店|ﾔﾏﾀﾞ\r\n");
}

}  // namespace
