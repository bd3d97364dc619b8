// Finds of period schedules and repeat masters by date pass over the records that end before
// the first day asked by their key alone, and still give every other record the acceptance
// keeps, in key order: periods crossing the first day, the last day, both or neither, equal
// end dates, equal keys, a year's turn, and a secret record left out by the secret filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/tests/find_fixture.h"

namespace {

struct Term {
  DWORD serial;
  int startYear, startMonth, startDay;
  int endYear, endMonth, endDay;
  BYTE secret;
};

const Term kTerms[] = {
    {1, 2024, 4, 20, 2024, 4, 30, 0},   // ends before May
    {2, 2024, 4, 25, 2024, 5, 1, 0},    // crosses into May, ends on its first day
    {3, 2024, 4, 25, 2024, 5, 10, 0},   // crosses into May
    {4, 2024, 5, 5, 2024, 5, 10, 0},    // inside May, same end date as 3
    {5, 2024, 5, 10, 2024, 5, 10, 0},   // one day
    {6, 2024, 5, 20, 2024, 6, 5, 0},    // crosses out of May
    {7, 2024, 4, 1, 2024, 6, 30, 0},    // crosses both ends of May
    {8, 2024, 5, 31, 2024, 5, 31, 0},   // May's last day
    {9, 2024, 6, 1, 2024, 6, 2, 0},     // after May
    {10, 2024, 5, 5, 2024, 5, 10, 0},   // the same key as 4
    {11, 2024, 4, 25, 2024, 5, 10, 1},  // as 3, but secret
    {12, 2024, 12, 28, 2025, 1, 3, 0},  // across the year's turn
    {13, 2024, 3, 1, 2024, 3, 2, 0},    // long before
};

struct Range {
  const char* name;
  int fromYear, fromMonth, fromDay;
  int toYear, toMonth, toDay;
  int32_t hideSecret;
  std::vector<DWORD> expected;
};

const Range kRanges[] = {
    {"May", 2024, 5, 1, 2024, 5, 31, 0, {7, 2, 3, 11, 4, 10, 5, 6, 8}},
    {"MayWithoutSecrets", 2024, 5, 1, 2024, 5, 31, 1, {7, 2, 3, 4, 10, 5, 6, 8}},
    {"OneDay", 2024, 5, 10, 2024, 5, 10, 0, {7, 3, 11, 4, 10, 5}},
    {"DayAfterEqualEnds", 2024, 5, 11, 2024, 5, 19, 0, {7}},
    {"AprilsLastDays", 2024, 4, 28, 2024, 4, 30, 0, {7, 1, 2, 3, 11}},
    {"NothingEndsSoLate", 2026, 1, 1, 2026, 1, 31, 0, {}},
    {"NothingStartsSoEarly", 2023, 1, 1, 2023, 12, 31, 0, {}},
    {"YearsTurn", 2024, 12, 31, 2025, 1, 1, 0, {12}},
};

// Where the start date lies in each record type; the end date follows it.
int StartDateAt(int type) { return type == 2 ? 22 : 24; }

class FindByTerm : public FindTest, public ::testing::WithParamInterface<std::tuple<int, Range>> {};

TEST_P(FindByTerm, GivesTheRecordsEndingOnOrAfterTheFirstDayInKeyOrder) {
  const int type = std::get<0>(GetParam());
  const Range& range = std::get<1>(GetParam());
  for (const Term& t : kTerms) {
    FindBytes record = NewRecord(type, t.serial);
    record[8] = t.secret;
    PutDate(record, StartDateAt(type), t.startYear, t.startMonth, t.startDay);
    PutDate(record, StartDateAt(type) + 6, t.endYear, t.endMonth, t.endDay);
    Write(type, record);
  }
  FindBytes argument(28, 0);
  PutDate(argument, 0, range.fromYear, range.fromMonth, range.fromDay);
  PutDate(argument, 6, range.toYear, range.toMonth, range.toDay);
  PutAt<int32_t>(argument, 24, range.hideSecret);
  EXPECT_EQ(FindSerials(type, DATE_FND, argument.data()), range.expected);
}

// A search continued after its type's files were closed sets the same test again.
TEST_F(FindTest, APeriodSearchContinuedAfterAReleaseStillPassesOverEndedPeriods) {
  for (const Term& t : kTerms) {
    FindBytes record = NewRecord(2, t.serial);
    PutDate(record, 22, t.startYear, t.startMonth, t.startDay);
    PutDate(record, 28, t.endYear, t.endMonth, t.endDay);
    Write(2, record);
  }
  FindBytes argument(28, 0);
  PutDate(argument, 0, 2024, 5, 11);
  PutDate(argument, 6, 2024, 6, 1);
  std::vector<DWORD> serials;
  int16_t count = 0;
  for (HGLOBAL block = FindDBRecord(2, DATE_FND, argument.data(), &count, 0, 0, 0); block != 0 && serials.size() < 20;
       block = FindDBRecord(2, NEXT_FND, argument.data(), &count, 0, 0, 0)) {
    serials.push_back(SerialOf(static_cast<const uint8_t*>(GlobalLock(block))));
    GlobalUnlock(block);
    GlobalFree(block);
    // Another call closes the type between two hits.
    ReleaseDataType(2, 1);
  }
  EXPECT_EQ(serials, (std::vector<DWORD>{7, 6, 8, 9}));
}

INSTANTIATE_TEST_SUITE_P(PeriodsAndRepeatMasters, FindByTerm,
                         ::testing::Combine(::testing::Values(2, 4), ::testing::ValuesIn(kRanges)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == 2 ? "Period" : "Repeat") +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
