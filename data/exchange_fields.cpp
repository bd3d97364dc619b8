#include "data/exchange_fields.h"

#include <iterator>

#include "data/core/record_type_numbers.h"
#include "data/exchange_layouts.h"

namespace {

using K = ExchangeFieldKind;

constexpr ExchangeField Copy(size_t exchangeAt, uint16_t fileAt, uint16_t bytes) {
  return {K::kCopy, uint16_t(exchangeAt), fileAt, bytes, 0, 0};
}
constexpr ExchangeField Keys(size_t exchangeAt, uint16_t fileAt, uint16_t bytes) {
  return {K::kKeys, uint16_t(exchangeAt), fileAt, bytes, 0, 0};
}
constexpr ExchangeField Division(size_t exchangeAt, uint16_t fileAt) {
  return {K::kDivision, uint16_t(exchangeAt), fileAt, 4, 0, 0};
}
constexpr ExchangeField Category(size_t exchangeAt, uint16_t fileAt, int table) {
  return {K::kCategory, uint16_t(exchangeAt), fileAt, 4, 0, table};
}
constexpr ExchangeField TelType(size_t nameAt, size_t typeAt, uint16_t fileAt) {
  return {K::kTelType, uint16_t(nameAt), fileAt, 4, uint16_t(typeAt), 0};
}

// The head every entry and address starts with: key, secret byte, byte 9.
#define ENTRY_HEAD(R)                      \
  Copy(offsetof(R, key), 0, 8), Copy(offsetof(R, secret), 8, 1), Keys(offsetof(R, byte9), 9, 1)

using S = ExchangeScheduleRecord;
constexpr ExchangeField kSchedule[] = {
    ENTRY_HEAD(S),
    Division(offsetof(S, division), 10),
    Copy(offsetof(S, date), 22, 6),
    Copy(offsetof(S, startTime), 28, 4),
    Copy(offsetof(S, endTime), 32, 4),
    Category(offsetof(S, category), 36, 1),
    Keys(offsetof(S, repeatKey), 40, 8),
    Copy(offsetof(S, alarm), 48, 4),
    Keys(offsetof(S, soundKey), 52, 8),
    Copy(offsetof(S, alarmMoment), 60, 10),
    Keys(offsetof(S, screenState), 70, 2),
    Copy(offsetof(S, mark), 72, 2),
    Copy(offsetof(S, updateTime), 74, 4),
    Copy(offsetof(S, updateUser), 78, 4),
};

using P = ExchangePeriodScheduleRecord;
constexpr ExchangeField kPeriod[] = {
    ENTRY_HEAD(P),
    Division(offsetof(P, division), 10),
    Copy(offsetof(P, dates), 22, 12),
    Category(offsetof(P, category), 34, 2),
    Keys(offsetof(P, repeatKey), 38, 8),
    Copy(offsetof(P, alarm), 46, 4),
    Keys(offsetof(P, soundKey), 50, 8),
    Copy(offsetof(P, alarmMoment), 58, 10),
    Keys(offsetof(P, screenState), 78, 2),
    Copy(offsetof(P, mark), 80, 2),
    Copy(offsetof(P, updateTime), 82, 4),
    Copy(offsetof(P, updateUser), 86, 4),
};

using T = ExchangeToDoRecord;
constexpr ExchangeField kToDo[] = {
    ENTRY_HEAD(T),
    Division(offsetof(T, division), 10),
    Copy(offsetof(T, startDate), 22, 8),
    Copy(offsetof(T, dueDates), 30, 12),
    Copy(offsetof(T, startTime), 42, 4),
    Copy(offsetof(T, endTime), 46, 4),
    Category(offsetof(T, category), 50, 3),
    Copy(offsetof(T, priority), 54, 2),
    Copy(offsetof(T, flags), 56, 4),
    Copy(offsetof(T, person), 60, 32),
    Keys(offsetof(T, repeatKey), 92, 8),
    Copy(offsetof(T, alarmOn), 100, 1),
    Copy(offsetof(T, alarmUnit), 103, 1),
    Copy(offsetof(T, alarmAmount), 104, 2),
    Keys(offsetof(T, soundKey), 106, 8),
    Copy(offsetof(T, alarmMoment), 114, 10),
    Keys(offsetof(T, screenState), 124, 2),
    Copy(offsetof(T, mark), 126, 2),
    Copy(offsetof(T, updateTime), 128, 4),
    Copy(offsetof(T, updateUser), 132, 4),
};

using R = ExchangeRepeatRecord;
constexpr ExchangeField kRepeat[] = {
    ENTRY_HEAD(R),
    Copy(offsetof(R, entryKind), 10, 2),
    Division(offsetof(R, division), 12),
    Copy(offsetof(R, entryDates), 24, 12),
    Copy(offsetof(R, range), 36, 12),
    Copy(offsetof(R, startTime), 48, 4),
    Copy(offsetof(R, endTime), 52, 4),
    Category(offsetof(R, category), 56, 0),
    Copy(offsetof(R, priority), 60, 2),
    Copy(offsetof(R, flags), 62, 4),
    Copy(offsetof(R, person), 66, 32),
    Copy(offsetof(R, repeatKind), 98, 2),
    Copy(offsetof(R, interval), 100, 2),
    Copy(offsetof(R, rule), 102, 50),
    Copy(offsetof(R, alarm), 152, 4),
    Keys(offsetof(R, soundKey), 156, 8),
    Copy(offsetof(R, screenState), 164, 2),
    Copy(offsetof(R, updateTime), 166, 4),
    Copy(offsetof(R, updateUser), 170, 4),
};

using H = ExchangeHolidayRecord;
constexpr ExchangeField kHoliday[] = {
    Copy(offsetof(H, key), 0, 8),
    Copy(offsetof(H, kind), 8, 2),
    Copy(offsetof(H, date), 10, 4),
    Division(offsetof(H, division), 14),
    Copy(offsetof(H, alarmKey), 18, 10),
    Keys(offsetof(H, word56), 28, 2),
    Copy(offsetof(H, updateTime), 30, 4),
    Copy(offsetof(H, value62), 34, 4),
    Copy(offsetof(H, body), 38, 314),
};

using A = ExchangeAddressRecord;
#define TELEPHONES(side, file, types)                                             \
  Copy(offsetof(A, side##Telephones) + 64 * 0, file + 64 * 0, 64),                \
      Copy(offsetof(A, side##Telephones) + 64 * 1, file + 64 * 1, 64),            \
      Copy(offsetof(A, side##Telephones) + 64 * 2, file + 64 * 2, 64),            \
      Copy(offsetof(A, side##Telephones) + 64 * 3, file + 64 * 3, 64),            \
      Copy(offsetof(A, side##Telephones) + 64 * 4, file + 64 * 4, 64),            \
      Copy(offsetof(A, side##Telephones) + 64 * 5, file + 64 * 5, 64),            \
      Copy(offsetof(A, side##Telephones) + 64 * 6, file + 64 * 6, 64),            \
      Copy(offsetof(A, side##Telephones) + 64 * 7, file + 64 * 7, 64),            \
      TelType(offsetof(A, side##TelTypeNames[0]), offsetof(A, side##TelTypes[0]), types + 0),  \
      TelType(offsetof(A, side##TelTypeNames[1]), offsetof(A, side##TelTypes[1]), types + 4),  \
      TelType(offsetof(A, side##TelTypeNames[2]), offsetof(A, side##TelTypes[2]), types + 8),  \
      TelType(offsetof(A, side##TelTypeNames[3]), offsetof(A, side##TelTypes[3]), types + 12), \
      TelType(offsetof(A, side##TelTypeNames[4]), offsetof(A, side##TelTypes[4]), types + 16), \
      TelType(offsetof(A, side##TelTypeNames[5]), offsetof(A, side##TelTypes[5]), types + 20), \
      TelType(offsetof(A, side##TelTypeNames[6]), offsetof(A, side##TelTypes[6]), types + 24), \
      TelType(offsetof(A, side##TelTypeNames[7]), offsetof(A, side##TelTypes[7]), types + 28)

// The joint-name serial at 28 and the bytes 36 to 43 stay in their file.
constexpr ExchangeField kAddress[] = {
    ENTRY_HEAD(A),
    Division(offsetof(A, division), 10),
    Copy(offsetof(A, form), 14, 2),
    Category(offsetof(A, classes[0]), 16, 11),
    Category(offsetof(A, classes[1]), 20, 11),
    Category(offsetof(A, classes[2]), 24, 11),
    Keys(offsetof(A, value140), 32, 4),
    Keys(offsetof(A, word152), 44, 2),
    Keys(offsetof(A, word154), 46, 2),
    Copy(offsetof(A, mark), 48, 2),
    Copy(offsetof(A, updateTime), 52, 4),
    Copy(offsetof(A, updateUser), 56, 4),
    Copy(offsetof(A, name), 60, 32),
    Copy(offsetof(A, reading), 92, 40),
    Copy(offsetof(A, homePostalCode), 132, 20),
    Copy(offsetof(A, homeAddress), 152, 192),
    TELEPHONES(home, 344, 856),
    Copy(offsetof(A, notes), 888, 512),
    Copy(offsetof(A, bytes1604), 1400, 20),
    Copy(offsetof(A, birthDate), 1420, 6),
    Copy(offsetof(A, bloodType), 1426, 2),
    Copy(offsetof(A, companyName), 1428, 80),
    Copy(offsetof(A, companyReading), 1508, 40),
    Copy(offsetof(A, bytes1752), 1548, 20),
    Copy(offsetof(A, companyAddress), 1568, 192),
    TELEPHONES(work, 1760, 2272),
    Copy(offsetof(A, extension), 2304, 10),
    Copy(offsetof(A, department), 2314, 80),
    Copy(offsetof(A, title), 2394, 64),
    Copy(offsetof(A, addressToUse), 2458, 2),
    Copy(offsetof(A, honorific), 2460, 8),
};

using M = ExchangeMemoRecord;
constexpr ExchangeField kMemo[] = {
    ENTRY_HEAD(M),
    Division(offsetof(M, division), 10),
    Copy(offsetof(M, bytes42), 14, 4),
    Keys(offsetof(M, chain), 18, 40),
    Copy(offsetof(M, format), 58, 2),
    Keys(offsetof(M, form), 60, 2),
    Copy(offsetof(M, updateTime), 62, 4),
    Copy(offsetof(M, value94), 66, 4),
    Copy(offsetof(M, title), 70, 128),
};

#define LAYOUT(type, fileFixed, Exchange, text, table) \
  ExchangeLayout { int16_t(type), fileFixed, uint16_t(sizeof(Exchange)), text, table, std::size(table) }

const ExchangeLayout kLayouts[] = {
    LAYOUT(kScheduleType, 90, S, true, kSchedule),
    LAYOUT(kPeriodScheduleType, 98, P, true, kPeriod),
    LAYOUT(kTodoType, 144, T, true, kToDo),
    LAYOUT(kRepeatType, 182, R, true, kRepeat),
    LAYOUT(kHolidayType, 352, H, false, kHoliday),
    LAYOUT(kAddressType, 2468, A, false, kAddress),
    LAYOUT(kMemoType, 206, M, true, kMemo),
};

}  // namespace

const ExchangeLayout* FindExchangeLayout(int type) {
  for (const ExchangeLayout& layout : kLayouts)
    if (layout.type == type) return &layout;
  return nullptr;
}

int RepeatCategoryTable(uint16_t entryKind) {
  switch (entryKind) {
    case 1: return kPeriodScheduleType;
    case 2: return kTodoType;
    default: return kScheduleType;
  }
}
