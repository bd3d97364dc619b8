// The field tables name every kind's columns by id, the address table with two telephone
// columns per type of the chosen server in the list's order; the value texts and the date test
// hold at their edges, and the equinox days follow the sun in every year.
#include "exchange/tables/field_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "exchange/tables/value_texts.h"
#include "platform/base/global_memory.h"
#include "testsupport/fixed_clock.h"

namespace {

// Builds the field tables with and without telephone types and checks their headings, then checks
// the texts made from dates, times and periods. Headings() gathers a table's headings and on the
// way checks that each row's id equals its index, which lets the tests pick a column by its id.
// The anniversary test sets the clock for each case, since the year of the result comes from
// today's date.
std::vector<std::string> Headings(const ExchangeFieldTableSet& set, int kind) {
  std::vector<std::string> headings;
  const ExchangeFieldRow* table = set.Table(kind);
  for (int i = 0; i < set.RowCount(kind); ++i) {
    EXPECT_EQ(int(table[i].id), i) << kind;
    headings.push_back(table[i].heading);
  }
  return headings;
}

TEST(FieldTables, NameEveryKindsColumnsById) {
  ExchangeFieldTableSet set(nullptr, 0);
  EXPECT_EQ(Headings(set, kExchangeSchedule),
            (std::vector<std::string>{"区分", "ｼｰｸﾚｯﾄ", "日付", "開始時間", "終了時間", "分類", "要件"}));
  EXPECT_EQ(Headings(set, kExchangePeriodSchedule).size(), 5u);
  EXPECT_EQ(Headings(set, kExchangeToDo).back(), "要件");
  EXPECT_EQ(Headings(set, kExchangeMemo).size(), 7u);
  EXPECT_EQ(Headings(set, kExchangeAnniversary).back(), "指定年");
  std::vector<std::string> address = Headings(set, kExchangeAddress);
  ASSERT_EQ(address.size(), 54u);
  EXPECT_EQ(address[8], "〒番号7桁");
  EXPECT_EQ(address[21], "連名１");
  EXPECT_EQ(address[50], "印刷有無６");
  EXPECT_EQ(address[53], "血液型");
  EXPECT_EQ(int32_t(set.Table(kExchangeAddress)[20].limit), 512);
  EXPECT_EQ(int32_t(set.Table(kExchangeAddress)[45].coded), 1);
  // A kind without a table gives null.
  EXPECT_EQ(set.Table(6), nullptr);
}

TEST(FieldTables, TakeTheTelephoneTypesOfTheChosenServer) {
  DataPrefs prefs{};
  // The top byte of a key is the server: 0x05000002 belongs to server 5, while 1 and 3 belong to
  // server 0. The entry with key 0 is in no server's columns.
  const TelTypeItem types[] = {
      {1, "自宅", 0, 0, 0}, {0x05000002, "会社", 0, 0, 0}, {0, "空き", 0, 0, 0}, {3, "携帯", 0, 0, 0}};
  prefs.telTypeCount = 4;
  // The preferences hold only a handle to the list. The test owns the block and frees it after the
  // last use of both table sets.
  prefs.telTypes = GlobalAlloc(GMEM_MOVEABLE, sizeof types);
  std::memcpy(GlobalLock(prefs.telTypes), types, sizeof types);
  GlobalUnlock(prefs.telTypes);
  ExchangeFieldTableSet local(&prefs, 0);
  std::vector<std::string> headings = Headings(local, kExchangeAddress);
  // The 54 fixed columns and two for each of the two types of server 0 make 58.
  ASSERT_EQ(headings.size(), 58u);
  // The telephone columns are grouped by use, not by type: first the plain ones for all types,
  // then the company ones in the same order.
  EXPECT_EQ(std::vector<std::string>(headings.begin() + 54, headings.end()),
            (std::vector<std::string>{"TEL(自宅)", "TEL(携帯)", "会社TEL(自宅)", "会社TEL(携帯)"}));
  ASSERT_EQ(local.telColumns().size(), 2u);
  EXPECT_EQ(local.telColumns()[1].key, 3u);
  // The column counts only the types taken. The mobile type stands at index 3 of the list but is
  // the second one of this server, so its column is 1.
  EXPECT_EQ(local.telColumns()[1].column, 1);
  ExchangeFieldTableSet server(&prefs, 5);
  EXPECT_EQ(Headings(server, kExchangeAddress)[54], "TEL(会社)");
  EXPECT_EQ(server.telTypeCount(), 1);
  GlobalFree(prefs.telTypes);
}

TEST(ValueTexts, WriteDatesTimesAndPeriods) {
  EXPECT_EQ(FormatDateText({2000, 2, 9}), "2000-02-09");
  // A time out of range falls back to "00:00", but 24:00 is kept as written.
  EXPECT_EQ(FormatTimeText({25, 70}), "00:00");
  EXPECT_EQ(FormatTimeText({24, 0}), "24:00");
  EXPECT_EQ(FormatTimeText({9, 5}), "09:05");
  EXPECT_EQ(FormatPeriodText({2000, 1, 5}, {2000, 1, 7}), "2000-01-05 2000-01-07");
  // An end year of 0xFFFF means no end, so the start stands alone with no space after it.
  EXPECT_EQ(FormatPeriodText({2000, 1, 5}, {0xFFFF, 1, 7}), "2000-01-05");
  // The case of the extension does not matter, and only the last one counts.
  EXPECT_TRUE(HasExtension("a\\b.txt", ".TXT"));
  EXPECT_FALSE(HasExtension("a.txt.csv", ".TXT"));
  EXPECT_FALSE(HasExtension("noext", ".CSV"));
}

TEST(ValueTexts, TellValidDates) {
  struct Case {
    int16_t year, month, day;
    bool valid;
  };
  // Valid years run from 1988 to 2031, with both edges tested from each side. A date of three -1
  // values counts as valid too.
  const Case cases[] = {{2000, 2, 29, true}, {2001, 2, 29, false}, {1987, 5, 1, false}, {1988, 1, 1, true},
                        {2031, 12, 31, true}, {2032, 1, 1, false},  {2000, 4, 31, false}, {2000, 13, 1, false},
                        {-1, -1, -1, true},   {2000, 0, 1, false}};
  for (const Case& c : cases) EXPECT_EQ(IsValidDate(c.year, c.month, c.day), c.valid) << c.year << c.month << c.day;
}

TEST(ValueTexts, AnniversaryDatesFollowTheSunInEveryYear) {
  struct Case {
    const char* today;
    uint32_t monthDay;
    uint8_t equinox;
    const char* withYear;
  };
  // The month is in the upper 16 bits and the day in the lower. With equinox 1 for spring or 2 for
  // autumn the day comes from the year instead. Day 30 of February 2026 runs two days past the
  // 28th and becomes 2 March.
  const Case cases[] = {
      {"1996-06-01 09:00:00", 0, 1, "1996-03-20"}, {"1997-06-01 09:00:00", 0, 1, "1997-03-20"},
      {"1998-06-01 09:00:00", 0, 1, "1998-03-21"}, {"2012-06-01 09:00:00", 0, 2, "2012-09-22"},
      {"2025-06-01 09:00:00", 0, 1, "2025-03-20"}, {"2026-06-10 09:00:00", (5u << 16) | 3, 0, "2026-05-03"},
      {"2026-06-10 09:00:00", (2u << 16) | 30, 0, "2026-03-02"},
  };
  for (const Case& c : cases) {
    FixedClock clock(c.today);
    EXPECT_EQ(FormatAnniversaryDate(c.monthDay, c.equinox, true), c.withYear) << c.today;
    // Without the year the text is the same less its first five characters: "2026-05-03" becomes
    // "05-03".
    EXPECT_EQ(FormatAnniversaryDate(c.monthDay, c.equinox, false), std::string(c.withYear).substr(5)) << c.today;
  }
}

}  // namespace
