// The readers of outside bytes as one export each, so that damaged input can be fed to them
// from outside the library.
#include "exchange/csv/csv_reader.h"
#include "exchange/vrnimexp.h"

long long ExchangeReadCsvBytes(const char* bytes, size_t size, char separator) {
  CsvReader reader(separator);
  reader.OpenBytes(std::string_view(bytes != nullptr ? bytes : "", bytes != nullptr ? size : 0));
  CsvRecord record;
  long long records = 0;
  while (reader.Next(&record)) ++records;
  return reader.error().kind == kCsvNoError ? records : -1 - (long long)reader.error().kind;
}
