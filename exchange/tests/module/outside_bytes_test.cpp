// The CSV reader open to outside bytes through the library's export takes damaged and random
// input without fault: every run ends with a count of records or a named error.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "exchange/csv/csv_error.h"
#include "exchange/vrnimexp.h"

namespace {

TEST(OutsideBytes, CsvReaderCountsRecordsOrNamesItsError) {
  EXPECT_EQ(ExchangeReadCsvBytes("a,b\r\nc\n\"d\r\ne\"", 14, ','), 3);
  EXPECT_EQ(ExchangeReadCsvBytes("a\t\"b", 4, '\t'), -1 - kCsvUnclosedQuote);
  EXPECT_EQ(ExchangeReadCsvBytes(nullptr, 5, ','), 0);
  EXPECT_EQ(ExchangeReadCsvBytes("", 0, ','), 0);
}

TEST(OutsideBytes, CsvReaderTakesDamagedBytes) {
  const std::string valid =
      "\xEF\xBB\xBF\"\xE6\x97\xA5\xE6\x9C\xAC\",\"a\"\"b\",\"line\r\nbreak\"\r\n\x93\xfa,\xb6\xc5,\t\x01\r";
  std::mt19937 random(20261229);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes = valid;
    int changes = 1 + int(random() % 6);
    for (int i = 0; i < changes; ++i) {
      size_t at = random() % (bytes.size() + 1);
      switch (random() % 3) {
        case 0:
          if (at < bytes.size()) bytes[at] = char(random());
          break;
        case 1:
          bytes.insert(at, 1, "\",\r\n\xEF\x93"[random() % 6]);
          break;
        default:
          if (at < bytes.size()) bytes.erase(at, 1 + random() % 4);
          break;
      }
    }
    long long result = ExchangeReadCsvBytes(bytes.data(), bytes.size(), round % 2 ? ',' : '\t');
    EXPECT_TRUE((result >= 0 && result <= (long long)bytes.size() + 1) || result == -1 - kCsvUnclosedQuote)
        << round << " " << result;
  }
}

}  // namespace
