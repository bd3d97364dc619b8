// The stored holiday record (record type 5): one year record per calendar year with its days
// off, and one rule record per holiday or anniversary.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"


// Record kinds (the word at 8).
inline constexpr uint16_t kHolidayYearRecord = 0;
inline constexpr uint16_t kHolidayRuleRecord = 1;

// Target kinds of a rule.
inline constexpr uint8_t kRuleFixedDate = 0;  // or an equinox day
inline constexpr uint8_t kRuleNthWeekday = 1;
inline constexpr uint8_t kRuleFixedThenNthWeekday = 2;  // the n-th weekday from the start year on

inline constexpr uint8_t kNoEquinox = 0;
inline constexpr uint8_t kVernalEquinox = 1;
inline constexpr uint8_t kAutumnalEquinox = 2;

// Bit 0 of the year record's flags: the substitute days apply in that year.
inline constexpr uint16_t kYearSubstituteDays = 0x0001;

// The years that have year records.
inline constexpr int kFirstHolidayYear = 1987;
inline constexpr int kLastHolidayYear = 2032;

#pragma pack(push, 1)
struct HolidayYearBody {
  uint16_t weeklyDaysOff;  // bit 0 Sunday to bit 6 Saturday
  uint32_t monthMasks[12];  // bit d-1: day d is a day off
  uint16_t flags;
  uint8_t reserved[262];
};
static_assert(sizeof(HolidayYearBody) == 314);

struct HolidayRuleBody {
  char name[32];
  uint8_t holiday;     // 1: a holiday marked in the calendars; 0: an anniversary
  uint8_t substitute;  // 1: a national holiday, which moves to a substitute day from a Sunday
  uint8_t startYear;   // first year of the n-th weekday of kRuleFixedThenNthWeekday, minus 2000
  uint8_t targetKind;
  uint16_t week;     // 1 to 5
  uint16_t weekday;  // 1 Sunday to 7 Saturday
  uint8_t equinox;
  uint8_t reserved79;
  uint8_t alarmOn;
  uint8_t alarmUnit;
  int16_t alarmAmount;
  RecKey soundKey;  // of the sound-file record; zero for none
  char voiceFile[260];
};
static_assert(sizeof(HolidayRuleBody) == 314);

// The two kinds share the type and its head; each has a struct of its own, so that a record is
// only ever written and read as the one kind it is (one body member, no union whose member
// would switch). A record found by type alone is read as a HolidayRecord for its head, and a
// year record is copied into a HolidayYearRecord.
struct HolidayRecord {
  RecKey key;
  uint16_t kind;
  uint32_t date;      // a rule's month << 16 | day; a year record's year
  uint32_t division;  // 0 every division, 1 personal, 2 company, else a group key
  uint8_t head18[12];
  int32_t updateTime;  // kept by the data library
  uint8_t head34[4];
  HolidayRuleBody rule;
};

struct HolidayYearRecord {
  RecKey key;
  uint16_t kind;
  uint32_t date;  // the year
  uint32_t division;
  uint8_t head18[12];
  int32_t updateTime;
  uint8_t head34[4];
  HolidayYearBody year;
};
#pragma pack(pop)

static_assert(sizeof(HolidayRecord) == 352 && sizeof(HolidayYearRecord) == 352);
static_assert(offsetof(HolidayRecord, kind) == 8 && offsetof(HolidayRecord, date) == 10);
static_assert(offsetof(HolidayRecord, division) == 14 && offsetof(HolidayRecord, updateTime) == 30);
static_assert(offsetof(HolidayRecord, rule.name) == 38 && offsetof(HolidayRecord, rule.holiday) == 70);
static_assert(offsetof(HolidayRecord, rule.startYear) == 72 && offsetof(HolidayRecord, rule.week) == 74);
static_assert(offsetof(HolidayRecord, rule.equinox) == 78 && offsetof(HolidayRecord, rule.alarmOn) == 80);
static_assert(offsetof(HolidayRecord, rule.soundKey) == 84 && offsetof(HolidayRecord, rule.voiceFile) == 92);
static_assert(offsetof(HolidayYearRecord, kind) == 8 && offsetof(HolidayYearRecord, date) == 10);
static_assert(offsetof(HolidayYearRecord, division) == 14 && offsetof(HolidayYearRecord, updateTime) == 30);
static_assert(offsetof(HolidayYearRecord, year.weeklyDaysOff) == 38 && offsetof(HolidayYearRecord, year.monthMasks) == 40);
static_assert(offsetof(HolidayYearRecord, year.flags) == 88);

inline int RuleMonth(const HolidayRecord& rule) { return static_cast<int>(rule.date >> 16); }
inline int RuleDay(const HolidayRecord& rule) { return static_cast<int>(rule.date & 0xFFFF); }
