/*
 * Serves the world clock's tables from one hand-kept list. The countries are stored ready in the
 * exported layout, while the city records are computed from kCities on the first request, with
 * offsets turned from UTC to Japan time. Zone names have no place in the exported record, so the
 * lookup by id reads kCities itself. The returned tables and texts are static storage: callers
 * keep the pointers but free nothing.
 */
#include "alarm/companion/world_cities.h"

namespace {

struct City {
  uint16_t id;
  uint16_t country;
  const char* name;
  const char* zone;
  int offsetMinutes;  // standard time from UTC
};

constexpr int kJapanMinutes = 9 * 60;

const CountryInf kCountries[] = {
    {1, "日本"},           {2, "韓国"},         {3, "中国"},         {4, "台湾"},
    {5, "タイ"},           {6, "シンガポール"}, {7, "インド"},       {8, "アラブ首長国連邦"},
    {9, "イギリス"},       {10, "フランス"},    {11, "ドイツ"},      {12, "イタリア"},
    {13, "スペイン"},      {14, "ロシア"},      {15, "エジプト"},    {16, "アメリカ"},
    {17, "カナダ"},        {18, "メキシコ"},    {19, "ブラジル"},    {20, "チリ"},
    {21, "オーストラリア"}, {22, "ニュージーランド"}, {kEndOfCityTable, ""},
};

// The second number must be an id of kCountries; nothing checks it. Cities may share a zone, as 12
// and 13 do, but an id must be unique because the zone lookup stops at the first match.
const City kCities[] = {
    {1, 1, "東京", "Asia/Tokyo", 540},
    {2, 2, "ソウル", "Asia/Seoul", 540},
    {3, 3, "北京", "Asia/Shanghai", 480},
    {4, 3, "香港", "Asia/Hong_Kong", 480},
    {5, 4, "台北", "Asia/Taipei", 480},
    {6, 5, "バンコク", "Asia/Bangkok", 420},
    {7, 6, "シンガポール", "Asia/Singapore", 480},
    {8, 7, "ニューデリー", "Asia/Kolkata", 330},
    {9, 8, "ドバイ", "Asia/Dubai", 240},
    {10, 9, "ロンドン", "Europe/London", 0},
    {11, 10, "パリ", "Europe/Paris", 60},
    {12, 11, "ベルリン", "Europe/Berlin", 60},
    {13, 11, "フランクフルト", "Europe/Berlin", 60},
    {14, 12, "ローマ", "Europe/Rome", 60},
    {15, 13, "マドリード", "Europe/Madrid", 60},
    {16, 14, "モスクワ", "Europe/Moscow", 180},
    {17, 15, "カイロ", "Africa/Cairo", 120},
    {18, 16, "ニューヨーク", "America/New_York", -300},
    {19, 16, "ワシントン", "America/New_York", -300},
    {20, 16, "シカゴ", "America/Chicago", -360},
    {21, 16, "デンバー", "America/Denver", -420},
    {22, 16, "ロサンゼルス", "America/Los_Angeles", -480},
    {23, 16, "サンフランシスコ", "America/Los_Angeles", -480},
    {24, 16, "ホノルル", "Pacific/Honolulu", -600},
    {25, 16, "アンカレジ", "America/Anchorage", -540},
    {26, 17, "トロント", "America/Toronto", -300},
    {27, 17, "バンクーバー", "America/Vancouver", -480},
    {28, 18, "メキシコシティ", "America/Mexico_City", -360},
    {29, 19, "サンパウロ", "America/Sao_Paulo", -180},
    {30, 20, "サンティアゴ", "America/Santiago", -240},
    {31, 21, "シドニー", "Australia/Sydney", 600},
    {32, 21, "パース", "Australia/Perth", 480},
    {33, 22, "オークランド", "Pacific/Auckland", 720},
};

constexpr size_t kCityCount = sizeof kCities / sizeof kCities[0];

struct CityRecords {
  CityInf records[kCityCount + 1];
  // Zeroing everything first supplies the NUL after each name, which the copy below does not
  // write.
  CityRecords() : records{} {
    for (size_t n = 0; n < kCityCount; ++n) {
      const City& city = kCities[n];
      CityInf& record = records[n];
      record.cityId = city.id;
      record.countryId = city.country;
      // At most 31 bytes are copied, so the last byte of the field stays zero.
      for (size_t i = 0; i + 1 < sizeof record.name && city.name[i] != '\0'; ++i) record.name[i] = city.name[i];
      const int fromJapan = city.offsetMinutes - kJapanMinutes;
      // The record's fields are unsigned, so the sign goes to `west` and the rest is a plain
      // distance. New Delhi: 330 - 540 = -210, giving west 1, 3 hours, 30 minutes. Sydney: 600 -
      // 540 = 60, giving west 0, 1 hour.
      const int distance = fromJapan < 0 ? -fromJapan : fromJapan;
      record.west = fromJapan < 0 ? 1 : 0;
      record.hours = uint16_t(distance / 60);
      record.minutes = uint16_t(distance % 60);
    }
    records[kCityCount].cityId = kEndOfCityTable;
  }
};

// Built on the first call and kept for the life of the process, so later calls return the same
// records.
const CityRecords& Cities() {
  static const CityRecords cities;
  return cities;
}

}  // namespace

extern "C" const CountryInf* GetCountryInf() { return kCountries; }

extern "C" const CityInf* GetCityInf() { return Cities().records; }

// kCities has no end record, so kEndOfCityTable itself also gives null.
extern "C" const char* GetCityTimeZone(uint16_t cityId) {
  for (const City& city : kCities)
    if (city.id == cityId) return city.zone;
  return nullptr;
}
