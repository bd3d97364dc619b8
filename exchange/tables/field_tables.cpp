/*
 * Holds the column tables of CSV and text exchange: constant ones for five kinds, and an address
 * table built for each set because its telephone columns depend on the preferences and the server.
 * The constructor starts from the fixed address rows, picks the matching telephone types and lays
 * two columns for each behind them. Table hands out a bare pointer without a length, and RowCount
 * finds the length by walking to the end row, so a table must keep that row. The address rows live
 * in the set itself, so a pointer to them must not outlive it.
 */
#include "exchange/tables/field_tables.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "data/settings/data_prefs.h"
#include "platform/base/global_memory.h"

namespace {

// Copies at most 31 bytes of the heading; a longer one is cut, and the zeroed row keeps a NUL
// behind it.
constexpr ExchangeFieldRow Row(const char* heading, int16_t id, int32_t coded = 0, int32_t limit = 0) {
  ExchangeFieldRow row{};
  for (size_t i = 0; heading[i] != '\0' && i + 1 < sizeof row.heading; ++i) row.heading[i] = heading[i];
  row.id = id;
  row.coded = coded;
  row.limit = limit;
  return row;
}

// In this table and those below, a row's id must equal its position, so a new column means
// renumbering the rows behind it.
const ExchangeFieldRow kScheduleTable[] = {
    Row("区分", 0, 1), Row("ｼｰｸﾚｯﾄ", 1, 1), Row("日付", 2), Row("開始時間", 3), Row("終了時間", 4),
    Row("分類", 5),    Row("要件", 6),      Row("", 0),
};
const ExchangeFieldRow kPeriodTable[] = {
    Row("区分", 0, 1), Row("ｼｰｸﾚｯﾄ", 1, 1), Row("期間", 2), Row("分類", 3), Row("要件", 4), Row("", 0),
};
const ExchangeFieldRow kToDoTable[] = {
    Row("区分", 0, 1),       Row("ｼｰｸﾚｯﾄ", 1, 1),  Row("期限", 2),           Row("開始時間", 3),
    Row("終了時間", 4),      Row("分類", 5),       Row("優先順位", 6),       Row("担当者", 7),
    Row("終了", 8, 1),       Row("終了日", 9),     Row("終了時非表示", 10, 1), Row("期限切れ時非表示", 11, 1),
    Row("要件", 12),         Row("", 0),
};
const ExchangeFieldRow kMemoTable[] = {
    Row("区分", 0, 1), Row("ｼｰｸﾚｯﾄ", 1, 1), Row("ﾀｲﾌﾟ", 2, 1), Row("階層", 3, 1),
    Row("属性", 4, 1), Row("ﾀｲﾄﾙ", 5),      Row("内容", 6),     Row("", 0),
};
const ExchangeFieldRow kAnniversaryTable[] = {
    Row("区分", 0, 1),       Row("月日", 1),           Row("年月日", 2),         Row("休日指定", 3, 1),
    Row("振替対象", 4, 1),   Row("指定方法", 5),       Row("曜日指定の週", 6),   Row("曜日指定の曜日", 7),
    Row("自動計算のﾀｲﾌﾟ", 8), Row("内容", 9),           Row("指定年", 10),        Row("", 0),
};

const char* const kDigits[] = {"１", "２", "３", "４", "５", "６"};

// The order of the pushes makes the ids: 21 rows listed here (0 to 20), five series of six (21 to
// 50) and three single rows (51 to 53) give the 54 of kAddressFixedColumns. The third 敬称 column,
// for example, is 21 + 2 * 6 + 2 = 35.
std::vector<ExchangeFieldRow> FixedAddressRows() {
  std::vector<ExchangeFieldRow> rows = {
      Row("区分", 0, 1),      Row("ｼｰｸﾚｯﾄ", 1, 1),     Row("ﾌｫｰﾏｯﾄ", 2, 1),   Row("分類１", 3),
      Row("分類２", 4),       Row("分類３", 5),        Row("名前", 6, 0, 32),  Row("ﾌﾘｶﾞﾅ", 7, 0, 40),
      Row("〒番号7桁", 8, 0, 20), Row("住所", 9, 0, 128), Row("会社名", 10, 0, 80), Row("ｶﾅ会社名", 11, 0, 40),
      Row("会社〒番号7桁", 12, 0, 20), Row("会社住所", 13, 0, 128), Row("内線番号", 14, 0, 10),
      Row("所属", 15, 0, 80), Row("役職", 16, 0, 64),  Row("生年月日", 17, 0, 32), Row("宛先", 18, 1),
      Row("敬称", 19, 0, 8),  Row("備考", 20, 0, 512),
  };
  struct Series {
    const char* stem;
    int32_t coded;
    int32_t limit;
  };
  const Series series[] = {{"連名", 0, 32}, {"続柄", 0, 16}, {"敬称", 0, 8}, {"生年月日", 0, 32}, {"印刷有無", 1, 0}};
  for (const Series& s : series) {
    for (const char* digit : kDigits) {
      char heading[32];
      std::snprintf(heading, sizeof heading, "%s%s", s.stem, digit);
      // The size before the push is the new row's position, which keeps id and index equal.
      rows.push_back(Row(heading, int16_t(rows.size()), s.coded, s.limit));
    }
  }
  rows.push_back(Row("旧姓", 51, 0, 20));
  rows.push_back(Row("発行履歴", 52, 0, 114));
  rows.push_back(Row("血液型", 53, 1));
  return rows;
}

}  // namespace

ExchangeFieldTableSet::ExchangeFieldTableSet(const DataPrefs* prefs, int server) : address_(FixedAddressRows()) {
  std::vector<std::pair<DWORD, std::string>> types;
  if (prefs != nullptr && prefs->telTypeCount > 0 && prefs->telTypes != 0) {
    const auto* items = static_cast<const TelTypeItem*>(GlobalLock(prefs->telTypes));
    if (items != nullptr) {
      for (int i = 0; i < prefs->telTypeCount; ++i) {
        DWORD key = items[i].key;
        // A key of 0x01000005 has 1 in its top 8 bits and is taken for server 1 only; a zero key
        // is passed over even for server 0.
        if (key == 0 || int(key >> 24) != server) continue;
        // One byte longer than the stored name and zeroed, so a name that fills its whole field
        // still ends in a NUL.
        char name[sizeof items[i].name + 1] = {};
        std::memcpy(name, items[i].name, sizeof items[i].name);
        types.emplace_back(key, name);
      }
      GlobalUnlock(prefs->telTypes);
    }
  }
  int n = int(types.size());
  // Makes room for both telephone groups at once, as they are filled by index. With two types the
  // home columns are 54 and 55, the company columns 56 and 57, and the end row lands at 58.
  address_.resize(size_t(kAddressFixedColumns + 2 * n));
  for (int j = 0; j < n; ++j) {
    char heading[64];
    std::snprintf(heading, sizeof heading, "TEL(%s)", types[size_t(j)].second.c_str());
    address_[size_t(kAddressFirstTelColumn + j)] = Row(heading, int16_t(kAddressFirstTelColumn + j), 0, kTelColumnLimit);
    std::snprintf(heading, sizeof heading, "会社TEL(%s)", types[size_t(j)].second.c_str());
    address_[size_t(kAddressFirstTelColumn + n + j)] =
        Row(heading, int16_t(kAddressFirstTelColumn + n + j), 0, kTelColumnLimit);
    telColumns_.push_back({types[size_t(j)].first, j});
  }
  address_.push_back(Row("", 0));
}

const ExchangeFieldRow* ExchangeFieldTableSet::Table(int kind) const {
  switch (kind) {
    case kExchangeSchedule: return kScheduleTable;
    case kExchangePeriodSchedule: return kPeriodTable;
    case kExchangeToDo: return kToDoTable;
    case kExchangeAddress: return address_.data();
    case kExchangeMemo: return kMemoTable;
    case kExchangeAnniversary: return kAnniversaryTable;
    default: return nullptr;
  }
}

// The end test needs both heading and id, since the first real row also has id 0. An unknown kind
// has no table and counts 0 rows.
int ExchangeFieldTableSet::RowCount(int kind) const {
  const ExchangeFieldRow* table = Table(kind);
  int count = 0;
  while (table != nullptr && (table[count].heading[0] != '\0' || table[count].id != 0)) ++count;
  return count;
}
