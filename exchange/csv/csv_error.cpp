/*
 * Turns a CsvError into the user's message, with the system code for open and read faults and the
 * record's line for the others.
 */
#include "exchange/csv/csv_error.h"

#include <cstdio>

#include "exchange/csv/csv_limits.h"

std::string CsvErrorText(const CsvError& error) {
  char text[256];
  // uint64_t may be unsigned long on some platforms; the copy has exactly the type %llu expects.
  unsigned long long line = error.line;
  switch (error.kind) {
    case kCsvNoError:
      // Returns directly because nothing has been written to the buffer for this kind.
      return std::string();
    case kCsvOpenFailed:
      std::snprintf(text, sizeof text, "ﾌｧｲﾙを開けません。\n(内部ｺｰﾄﾞ=%u)", unsigned(error.systemCode));
      break;
    case kCsvReadFailed:
      std::snprintf(text, sizeof text, "ﾌｧｲﾙの読み込みに失敗しました。\n(内部ｺｰﾄﾞ=%u)", unsigned(error.systemCode));
      break;
    case kCsvFieldTooLong:
      std::snprintf(text, sizeof text, "%llu行目からのﾃﾞｰﾀに長すぎる項目があります。\n1項目は%uﾊﾞｲﾄまでです。", line,
                    unsigned(kMaxCsvFieldBytes));
      break;
    case kCsvRecordTooLong:
      std::snprintf(text, sizeof text, "%llu行目からのﾃﾞｰﾀが長すぎます。\n1件は%uﾊﾞｲﾄまでです。", line,
                    unsigned(kMaxCsvRecordBytes));
      break;
    case kCsvTooManyFields:
      std::snprintf(text, sizeof text, "%llu行目からのﾃﾞｰﾀの項目が多すぎます。\n1件は%u項目までです。", line,
                    unsigned(kMaxCsvFields));
      break;
    case kCsvUnclosedQuote:
      std::snprintf(text, sizeof text, "%llu行目で始まる項目の「\"」が閉じられていません。", line);
      break;
  }
  return text;
}
