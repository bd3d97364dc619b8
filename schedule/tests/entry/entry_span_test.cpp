// The span a new entry is offered: the clock brought up to the half hour on the given day,
// half an hour long, and 23:30 to 23:59 where that would run into the next day.
#include <gtest/gtest.h>

#include "schedule/entry/entry_span.h"

namespace {

struct SpanCase {
  int nowHour, nowMinute;
  int startHour, startMinute, endHour, endMinute;
};

const SpanCase kSpans[] = {
    {10, 0, 10, 0, 10, 30},   {10, 1, 10, 30, 11, 0},   {10, 30, 10, 30, 11, 0}, {10, 31, 11, 0, 11, 30},
    {23, 20, 23, 30, 23, 59}, {23, 45, 23, 30, 23, 59}, {0, 0, 0, 0, 0, 30},     {22, 59, 23, 0, 23, 30},
};

TEST(EntrySpan, ANewEntryStartsAtTheNextHalfHourOfTheGivenDay) {
  for (const SpanCase& c : kSpans) {
    SCOPED_TRACE(testing::Message() << c.nowHour << ":" << c.nowMinute);
    CTime start(2000, 5, 5, 0, 0, 0);
    CTime end = start;
    SettleEntrySpan(CTime(2003, 2, 1, c.nowHour, c.nowMinute, 12), true, &start, &end);
    EXPECT_EQ(start, CTime(2000, 5, 5, c.startHour, c.startMinute, 0));
    EXPECT_EQ(end, CTime(2000, 5, 5, c.endHour, c.endMinute, 0));
  }
}

TEST(EntrySpan, AGivenSpanStaysAndOneBefore1988IsToday) {
  CTime start(2000, 5, 5, 9, 0, 0);
  CTime end(2000, 5, 5, 10, 0, 0);
  SettleEntrySpan(CTime(2003, 2, 1, 10, 1, 0), true, &start, &end);
  EXPECT_EQ(start, CTime(2000, 5, 5, 9, 0, 0));
  EXPECT_EQ(end, CTime(2000, 5, 5, 10, 0, 0));
  // An edited entry keeps even an empty span.
  CTime same(2000, 5, 5, 9, 0, 0);
  CTime sameEnd = same;
  SettleEntrySpan(CTime(2003, 2, 1, 10, 1, 0), false, &same, &sameEnd);
  EXPECT_EQ(sameEnd, CTime(2000, 5, 5, 9, 0, 0));
  CTime old(1987, 12, 31, 9, 0, 0);
  CTime oldEnd = old;
  SettleEntrySpan(CTime(2003, 2, 1, 10, 1, 0), false, &old, &oldEnd);
  EXPECT_EQ(old, CTime(2003, 2, 1, 10, 30, 0));
  EXPECT_EQ(oldEnd, CTime(2003, 2, 1, 11, 0, 0));
}

}  // namespace
