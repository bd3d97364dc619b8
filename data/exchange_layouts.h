// The exchange layouts of desk mail and the record clipboard: the record of the data file with
// the keys of its division, category and telephone-type tables replaced by their names (which
// mean something in another file), and without the source key and synchronisation bytes.
// Each struct is the fixed part; a schedule, period schedule, to-do, repeat master or memo goes
// on with its text as the stored record does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/core/rec_key.h"

// Every name travels NUL-terminated in a field of this size; telephone types in their own.
inline constexpr size_t kExchangeNameBytes = 32;
inline constexpr size_t kExchangeTelTypeNameBytes = 12;
inline constexpr int kAddressTelephones = 8;
// A telephone without a type travels as this one byte in its type name.
inline constexpr uint8_t kNoTelTypeMark = 0xFF;
// The division of the memo that follows the company division's owner, and its name.
inline constexpr uint32_t kShopMemoDivision = 0xFFFFFF;
inline constexpr char kShopMemoDivisionName[] = "社名・店名";

#pragma pack(push, 1)
struct ExchangeScheduleRecord {
  RecKey key;
  uint8_t secret;
  uint8_t byte9;
  char division[32];
  uint8_t date[6];
  uint8_t startTime[4];
  uint8_t endTime[4];
  char category[32];
  RecKey repeatKey;
  uint8_t alarm[4];  // on, unit, amount
  RecKey soundKey;
  uint8_t alarmMoment[10];
  uint16_t screenState;
  uint16_t mark;
  int32_t updateTime;
  int32_t updateUser;
};
static_assert(sizeof(ExchangeScheduleRecord) == 130);
static_assert(offsetof(ExchangeScheduleRecord, division) == 10 &&
              offsetof(ExchangeScheduleRecord, date) == 42 &&
              offsetof(ExchangeScheduleRecord, category) == 56 &&
              offsetof(ExchangeScheduleRecord, repeatKey) == 88 &&
              offsetof(ExchangeScheduleRecord, soundKey) == 100 &&
              offsetof(ExchangeScheduleRecord, screenState) == 118 &&
              offsetof(ExchangeScheduleRecord, updateTime) == 122);

struct ExchangePeriodScheduleRecord {
  RecKey key;
  uint8_t secret;
  uint8_t byte9;
  char division[32];
  uint8_t dates[12];
  char category[32];
  RecKey repeatKey;
  uint8_t alarm[4];
  RecKey soundKey;
  uint8_t alarmMoment[10];
  uint8_t unused116[10];
  uint16_t screenState;
  uint16_t mark;
  int32_t updateTime;
  int32_t updateUser;
};
static_assert(sizeof(ExchangePeriodScheduleRecord) == 138);
static_assert(offsetof(ExchangePeriodScheduleRecord, dates) == 42 &&
              offsetof(ExchangePeriodScheduleRecord, category) == 54 &&
              offsetof(ExchangePeriodScheduleRecord, repeatKey) == 86 &&
              offsetof(ExchangePeriodScheduleRecord, soundKey) == 98 &&
              offsetof(ExchangePeriodScheduleRecord, alarmMoment) == 106 &&
              offsetof(ExchangePeriodScheduleRecord, screenState) == 126 &&
              offsetof(ExchangePeriodScheduleRecord, updateTime) == 130);

struct ExchangeToDoRecord {
  RecKey key;
  uint8_t secret;
  uint8_t byte9;
  char division[32];
  uint8_t startDate[8];  // the state word and its date
  uint8_t dueDates[12];
  uint8_t startTime[4];
  uint8_t endTime[4];
  char category[32];
  int16_t priority;
  uint8_t flags[4];
  char person[32];
  RecKey repeatKey;
  uint8_t alarmOn;
  uint8_t unused149[2];
  uint8_t alarmUnit;
  int16_t alarmAmount;
  RecKey soundKey;
  uint8_t alarmMoment[10];
  uint16_t screenState;
  uint16_t mark;
  int32_t updateTime;
  int32_t updateUser;
};
static_assert(sizeof(ExchangeToDoRecord) == 184);
static_assert(offsetof(ExchangeToDoRecord, startDate) == 42 &&
              offsetof(ExchangeToDoRecord, dueDates) == 50 &&
              offsetof(ExchangeToDoRecord, startTime) == 62 &&
              offsetof(ExchangeToDoRecord, category) == 70 &&
              offsetof(ExchangeToDoRecord, priority) == 102 &&
              offsetof(ExchangeToDoRecord, person) == 108 &&
              offsetof(ExchangeToDoRecord, repeatKey) == 140 &&
              offsetof(ExchangeToDoRecord, alarmUnit) == 151 &&
              offsetof(ExchangeToDoRecord, soundKey) == 154 &&
              offsetof(ExchangeToDoRecord, alarmMoment) == 162 &&
              offsetof(ExchangeToDoRecord, screenState) == 172 &&
              offsetof(ExchangeToDoRecord, updateTime) == 176);

struct ExchangeRepeatRecord {
  RecKey key;
  uint8_t secret;
  uint8_t byte9;
  uint16_t entryKind;
  char division[32];
  uint8_t entryDates[12];
  uint8_t range[12];
  uint8_t startTime[4];
  uint8_t endTime[4];
  char category[32];
  int16_t priority;
  uint8_t flags[4];
  char person[32];
  uint16_t repeatKind;
  uint16_t interval;
  uint8_t rule[50];
  uint8_t alarm[4];
  RecKey soundKey;
  uint16_t screenState;
  int32_t updateTime;
  int32_t updateUser;
};
static_assert(sizeof(ExchangeRepeatRecord) == 222);
static_assert(offsetof(ExchangeRepeatRecord, division) == 12 &&
              offsetof(ExchangeRepeatRecord, entryDates) == 44 &&
              offsetof(ExchangeRepeatRecord, range) == 56 &&
              offsetof(ExchangeRepeatRecord, category) == 76 &&
              offsetof(ExchangeRepeatRecord, priority) == 108 &&
              offsetof(ExchangeRepeatRecord, person) == 114 &&
              offsetof(ExchangeRepeatRecord, repeatKind) == 146 &&
              offsetof(ExchangeRepeatRecord, rule) == 150 &&
              offsetof(ExchangeRepeatRecord, alarm) == 200 &&
              offsetof(ExchangeRepeatRecord, soundKey) == 204 &&
              offsetof(ExchangeRepeatRecord, screenState) == 212 &&
              offsetof(ExchangeRepeatRecord, updateTime) == 214);

struct ExchangeHolidayRecord {
  RecKey key;
  uint16_t kind;
  uint32_t date;
  char division[32];
  uint8_t alarmKey[10];
  uint16_t word56;
  int32_t updateTime;
  uint32_t value62;
  uint8_t body[314];  // the year's masks or the rule, as stored from 38
};
static_assert(sizeof(ExchangeHolidayRecord) == 380);
static_assert(offsetof(ExchangeHolidayRecord, division) == 14 &&
              offsetof(ExchangeHolidayRecord, alarmKey) == 46 &&
              offsetof(ExchangeHolidayRecord, word56) == 56 &&
              offsetof(ExchangeHolidayRecord, updateTime) == 58 &&
              offsetof(ExchangeHolidayRecord, body) == 66);

struct ExchangeAddressRecord {
  RecKey key;
  uint8_t secret;
  uint8_t byte9;
  char division[32];
  uint16_t form;
  char classes[3][32];
  uint32_t value140;
  uint8_t unused144[8];
  uint16_t word152;
  uint16_t word154;
  uint16_t mark;
  uint8_t unused158[2];
  int32_t updateTime;
  int32_t updateUser;
  char name[32];
  char reading[40];
  char homePostalCode[20];
  char homeAddress[192];
  char homeTelephones[kAddressTelephones][64];
  char homeTelTypeNames[kAddressTelephones][12];
  uint32_t homeTelTypes[kAddressTelephones];
  char notes[512];
  uint8_t bytes1604[20];
  uint8_t birthDate[6];
  uint16_t bloodType;
  char companyName[80];
  char companyReading[40];
  uint8_t bytes1752[20];
  char companyAddress[192];
  char workTelephones[kAddressTelephones][64];
  char workTelTypeNames[kAddressTelephones][12];
  uint32_t workTelTypes[kAddressTelephones];
  char extension[10];
  char department[80];
  char title[64];
  uint16_t addressToUse;
  char honorific[8];
  uint8_t unused2768[68];
};
static_assert(sizeof(ExchangeAddressRecord) == 2836);
static_assert(offsetof(ExchangeAddressRecord, classes) == 44 &&
              offsetof(ExchangeAddressRecord, value140) == 140 &&
              offsetof(ExchangeAddressRecord, word152) == 152 &&
              offsetof(ExchangeAddressRecord, mark) == 156 &&
              offsetof(ExchangeAddressRecord, updateTime) == 160 &&
              offsetof(ExchangeAddressRecord, name) == 168 &&
              offsetof(ExchangeAddressRecord, reading) == 200 &&
              offsetof(ExchangeAddressRecord, homePostalCode) == 240 &&
              offsetof(ExchangeAddressRecord, homeAddress) == 260 &&
              offsetof(ExchangeAddressRecord, homeTelephones) == 452 &&
              offsetof(ExchangeAddressRecord, homeTelTypeNames) == 964 &&
              offsetof(ExchangeAddressRecord, homeTelTypes) == 1060 &&
              offsetof(ExchangeAddressRecord, notes) == 1092 &&
              offsetof(ExchangeAddressRecord, bytes1604) == 1604 &&
              offsetof(ExchangeAddressRecord, birthDate) == 1624 &&
              offsetof(ExchangeAddressRecord, companyName) == 1632 &&
              offsetof(ExchangeAddressRecord, companyReading) == 1712 &&
              offsetof(ExchangeAddressRecord, companyAddress) == 1772 &&
              offsetof(ExchangeAddressRecord, workTelephones) == 1964 &&
              offsetof(ExchangeAddressRecord, workTelTypeNames) == 2476 &&
              offsetof(ExchangeAddressRecord, workTelTypes) == 2572 &&
              offsetof(ExchangeAddressRecord, extension) == 2604 &&
              offsetof(ExchangeAddressRecord, department) == 2614 &&
              offsetof(ExchangeAddressRecord, title) == 2694 &&
              offsetof(ExchangeAddressRecord, addressToUse) == 2758 &&
              offsetof(ExchangeAddressRecord, honorific) == 2760);

struct ExchangeMemoRecord {
  RecKey key;
  uint8_t secret;
  uint8_t byte9;
  char division[32];
  uint8_t bytes42[4];  // container byte, 15, node kind, 17
  RecKey chain[5];     // next, previous, first child, last child, owner
  uint8_t format[2];
  uint16_t form;
  int32_t updateTime;
  uint32_t value94;
  char title[128];
};
static_assert(sizeof(ExchangeMemoRecord) == 226);
static_assert(offsetof(ExchangeMemoRecord, bytes42) == 42 &&
              offsetof(ExchangeMemoRecord, chain) == 46 &&
              offsetof(ExchangeMemoRecord, format) == 86 &&
              offsetof(ExchangeMemoRecord, form) == 88 &&
              offsetof(ExchangeMemoRecord, updateTime) == 90 &&
              offsetof(ExchangeMemoRecord, title) == 98);
#pragma pack(pop)
