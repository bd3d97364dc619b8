// Every find type over a few records of its record type: the hits are the right records and
// no others.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/store/tests/find_fixture.h"

namespace {

// One row of the table below. Records and argument are functions, not ready bytes, because the
// table is built during static initialization, while NewRecord looks up record sizes; the lookups
// thus wait until the test runs.
struct FindCase {
  const char* name;
  int type;
  int findType;
  std::function<std::vector<FindBytes>()> records;
  std::function<FindBytes()> argument;
  std::vector<int32_t> divisions;  // the argument's division list, when listAt is set
  // Byte offset in the argument where the list's handle is written, or -1 when the find gets no
  // list.
  int listAt;
  // Serials in the order the find must return them; the comparison is of whole vectors, so order
  // counts as well as content.
  std::vector<DWORD> expected;
};

// Starts from a zeroed record with its key set, so a case spells out only the fields that matter
// to it. The fill function must leave the first eight bytes alone, since SerialOf reads the serial
// back from there.
FindBytes Rec(int type, DWORD serial, const std::function<void(FindBytes&)>& fill) {
  FindBytes record = NewRecord(type, serial);
  fill(record);
  return record;
}

// The size is the length of the argument structure for the find type; fields not filled stay 0,
// which a find may take as a real value and not as "any".
FindBytes Arg(size_t size, const std::function<void(FindBytes&)>& fill) {
  FindBytes argument(size, 0);
  fill(argument);
  return argument;
}

// The empty vector is turned into a null argument pointer by the test body.
FindBytes NoArgument() { return {}; }

// A schedule: secret byte, division, date.
FindBytes Schedule(DWORD serial, int division, int day, BYTE secret = 0) {
  // The times at 28 and 32 and the group at 36 stay 0 unless a case sets them.
  return Rec(1, serial, [&](FindBytes& r) {
    r[8] = secret;
    PutAt<int32_t>(r, 10, division);
    PutDate(r, 22, 2024, 5, day);
  });
}

// A to-do over a date range (start at 30, due at 36) with no times and no flags.
FindBytes Todo(DWORD serial, int startDay, int dueDay, int32_t group = 0) {
  // The due day is stored twice, at 24 and at 36. A case that changes only the date at 36 leaves
  // the one at 24 as it was.
  return Rec(3, serial, [&](FindBytes& r) {
    PutAt<int32_t>(r, 10, 3);
    PutDate(r, 24, 2024, 5, dueDay);
    PutDate(r, 30, 2024, 5, startDay);
    PutDate(r, 36, 2024, 5, dueDay);
    // Writes 0xFFFF to the four words at 42, 44, 46 and 48, the value that stands for no time;
    // zeros would read as a time.
    for (int at = 42; at < 50; at += 2) PutAt<uint16_t>(r, at, 0xFFFF);
    PutAt<int32_t>(r, 50, group);
  });
}

// A repeating-entry master of an entry kind (word at 10) and a repeat kind (98).
FindBytes Master(DWORD serial, int kind, int repeat, int32_t group, int firstDay, int lastDay) {
  // In the cases below, kind 2 is what the to-do find returns and kind 0 what RESC_FND returns.
  // The division is 3 throughout, and the dates at 24 and 30 bound the days the master covers.
  return Rec(4, serial, [&](FindBytes& r) {
    PutAt<int16_t>(r, 10, static_cast<int16_t>(kind));
    PutAt<int32_t>(r, 12, 3);
    PutDate(r, 24, 2024, 5, firstDay);
    PutDate(r, 30, 2024, 5, lastDay);
    PutAt<int32_t>(r, 56, group);
    PutAt<int16_t>(r, 98, static_cast<int16_t>(repeat));
  });
}

// The owner's serial goes to 12. Only type 12 also has an owner type, at 16; for other types the
// last parameter is ignored.
FindBytes KeyedTo(int type, DWORD serial, DWORD owner, int16_t ownerType = 0) {
  return Rec(type, serial, [&](FindBytes& r) {
    PutAt<DWORD>(r, 12, owner);
    if (type == 12) PutAt<int16_t>(r, 16, ownerType);
  });
}

// Each row mixes hits with near misses, records that mostly differ from a hit in one field, so a
// find that skips one of its conditions returns a serial too many. When adding a row, keep the
// misses that close, and put the records in an order that shows whether the find sorts them.
const FindCase kCases[] = {
    {"ScheduleByDate", 1, DATE_FND,
     [] {
       // Asked for are days 9 to 15 in division 3. Record 2 falls on day 20, record 3 is secret
       // and record 4 belongs to division 9. Record 5 lies on the first day asked and comes before
       // record 1, so hits are in date order, not key order.
       return std::vector{Schedule(1, 3, 10), Schedule(2, 3, 20), Schedule(3, 3, 12, 1),
                          Schedule(4, 9, 11), Schedule(5, 3, 9)};
     },
     [] { return Arg(28, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 9);
            PutDate(a, 6, 2024, 5, 15);
            PutAt<int32_t>(a, 24, 1);
          }); },
     {3}, 20, {5, 1}},
    {"ScheduleByDateInATimeWindow", 1, DATE_FND,
     [] {
       // The window asked runs from 10 to 12. Record 1 (9 to 10) only touches its start and is
       // still a hit, record 3 (11 to 13) overlaps its end, and record 2 (13 to 14) begins after
       // it.
       auto timed = [](DWORD serial, int from, int to) {
         FindBytes r = Schedule(serial, 3, 10);
         PutAt<uint16_t>(r, 28, static_cast<uint16_t>(from));
         PutAt<uint16_t>(r, 32, static_cast<uint16_t>(to));
         return r;
       };
       return std::vector{timed(1, 9, 10), timed(2, 13, 14), timed(3, 11, 13)};
     },
     [] { return Arg(28, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 10);
            PutDate(a, 6, 2024, 5, 10);
            PutAt<uint16_t>(a, 12, 10);
            PutAt<uint16_t>(a, 16, 12);
          }); },
     {}, -1, {1, 3}},
    {"PeriodScheduleByDate", 2, DATE_FND,
     [] {
       // For days 10 to 15, record 2 (8 to 12) overlaps the start and record 3 (3 to 20) encloses
       // the whole range. Records 1 and 4 end before it and start after it. Record 3 comes first
       // because its period starts earlier.
       auto period = [](DWORD serial, int first, int last) {
         return Rec(2, serial, [&](FindBytes& r) {
           PutDate(r, 22, 2024, 5, first);
           PutDate(r, 28, 2024, 5, last);
         });
       };
       return std::vector{period(1, 1, 5), period(2, 8, 12), period(3, 3, 20), period(4, 16, 18)};
     },
     [] { return Arg(28, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 10);
            PutDate(a, 6, 2024, 5, 15);
          }); },
     {}, -1, {3, 2}},
    // Periods that only touch the days asked: one ends on the first day, one starts on the last.
    {"PeriodScheduleByDateTouchingTheDaysAsked", 2, DATE_FND,
     [] {
       auto period = [](DWORD serial, int first, int last) {
         return Rec(2, serial, [&](FindBytes& r) {
           PutDate(r, 22, 2024, 5, first);
           PutDate(r, 28, 2024, 5, last);
         });
       };
       // Records 2 and 4 miss the range by a single day, ending on the 9th and starting on the
       // 16th, so both bounds are tested from either side.
       return std::vector{period(1, 1, 10), period(2, 1, 9), period(3, 15, 20), period(4, 16, 18)};
     },
     [] { return Arg(28, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 10);
            PutDate(a, 6, 2024, 5, 15);
          }); },
     {}, -1, {1, 3}},
    {"ScheduleByGroupOfEveryGroup", 1, GRUP_FND,
     [] {
       // A group of -1 in the argument takes records of group 0 and group 7 alike; record 3 is
       // left out for its date alone, day 25 against a range ending on the 20th.
       FindBytes other = Schedule(2, 3, 12);
       PutAt<int32_t>(other, 36, 7);
       return std::vector{Schedule(1, 3, 11), other, Schedule(3, 3, 25)};
     },
     [] { return Arg(24, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 10);
            PutDate(a, 6, 2024, 5, 20);
            PutAt<int32_t>(a, 16, -1);
          }); },
     {}, -1, {1, 2}},
    {"ScheduleByOneGroup", 1, GRUP_FND,
     [] {
       // Both records lie in the range, so only the group at 36 separates them: 7 matches record
       // 2, while record 1 keeps group 0.
       FindBytes other = Schedule(2, 3, 12);
       PutAt<int32_t>(other, 36, 7);
       return std::vector{Schedule(1, 3, 11), other};
     },
     [] { return Arg(24, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 10);
            PutDate(a, 6, 2024, 5, 20);
            PutAt<int32_t>(a, 16, 7);
          }); },
     {}, -1, {2}},
    {"TodoByRangeWithOverdueLeftOut", 3, TODO_FND,
     [] {
       // Overdue is judged against the current date, so this row depends on the clock. Records 1
       // and 3 were due in May 2024 and count as overdue; record 2 is moved to 2040 to be still
       // ahead. The range reaches to the end of 2040, and group -1 rules out the group as the
       // reason for a miss.
       FindBytes later = Todo(2, 20, 25);
       PutDate(later, 36, 2040, 5, 25);
       return std::vector{Todo(1, 1, 31), later, Todo(3, 1, 2, 4)};
     },
     [] { return Arg(40, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 1);
            PutDate(a, 6, 2040, 12, 31);
            PutAt<int32_t>(a, 16, -1);
            PutAt<int32_t>(a, 20, 1);
          }); },
     {}, -1, {2}},
    {"TodoRangeFindTakesOverdueWhenAsked", 3, kTodoRangeFind,
     [] { return std::vector{Todo(1, 1, 10), Todo(2, 20, 25, 4), Todo(3, 1, 2)}; },
     [] { return Arg(40, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 5);
            PutDate(a, 6, 2024, 6, 30);
            // Group 0 here is a group of its own, not a wildcard: record 2 lies in the range but
            // has group 4 and is left out. Record 3 was due on the 2nd, before the range starts on
            // the 5th. Record 1, due on the 10th and long past, is kept because the flag at 28 is
            // set.
            PutAt<int32_t>(a, 16, 0);
            PutAt<int32_t>(a, 28, 1);
          }); },
     {3}, 12, {1}},
    // A single day asked: to-dos without a due date are there, with times or without.
    {"TodosWithoutADueDateOnASingleDay", 3, TODO_FND,
     [] {
       // Only the date at 36 is blanked, with 0xFFFF in its three words; the copy at 24 still says
       // 1 May.
       auto undated = [](DWORD serial, bool timed) {
         FindBytes r = Todo(serial, 1, 1);
         for (int at = 36; at < 42; at += 2) PutAt<uint16_t>(r, at, 0xFFFF);
         // Each time word gets its own offset as its value, 42 to 48. They need not be sensible
         // times, only something other than 0xFFFF.
         if (timed)
           for (int at = 42; at < 50; at += 2) PutAt<uint16_t>(r, at, static_cast<uint16_t>(at));
         return r;
       };
       // Records 1 and 2 start on the 1st and have no due date, so they still stand on the 10th.
       // Record 3 starts on the 20th, after the day asked.
       return std::vector{undated(1, true), undated(2, false), Todo(3, 20, 25)};
     },
     [] { return Arg(40, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 10);
            PutDate(a, 6, 2024, 5, 10);
            PutAt<int32_t>(a, 16, -1);
            PutAt<int32_t>(a, 20, 1);
          }); },
     {}, -1, {1, 2}},
    {"RepeatingTodoMastersByDate", 4, TODO_FND,
     [] {
       // Record 2 has the same dates as record 1 but another entry kind, and record 3 has the
       // right kind but ends on the 3rd, before the range begins on the 10th.
       return std::vector{Master(1, 2, 5, 0, 1, 31), Master(2, 0, 5, 0, 1, 31),
                          Master(3, 2, 5, 0, 1, 3)};
     },
     [] { return Arg(40, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 10);
            PutDate(a, 6, 2024, 5, 20);
            PutAt<int32_t>(a, 16, -1);
          }); },
     {}, -1, {1}},
    {"RepeatingMastersByRepeatKind", 4, RETD_FND,
     [] { return std::vector{Master(1, 2, 5, 4, 1, 2), Master(2, 2, 6, 4, 1, 2), Master(3, 2, 5, 8, 1, 2)}; },
     [] { return Arg(16, [](FindBytes& a) {
            // Record 2 fails on the repeat kind, 6 instead of 5, and record 3 on the group, 8
            // instead of 4.
            PutAt<int16_t>(a, 0, 2);
            PutAt<int16_t>(a, 2, 5);
            PutAt<int32_t>(a, 8, 4);
          }); },
     {}, -1, {1}},
    {"RepeatingMastersByEntryKind", 4, RESC_FND,
     [] { return std::vector{Master(1, 2, 5, 4, 1, 2), Master(2, 0, 6, 4, 1, 2), Master(3, 0, 5, 8, 1, 2)}; },
     [] { return Arg(16, [](FindBytes& a) {
            // With -1 for both repeat kind and group, records 2 and 3 are hits although they
            // differ in both. Record 1 is left out for its entry kind, 2.
            PutAt<int16_t>(a, 2, -1);
            PutAt<int32_t>(a, 8, -1);
          }); },
     {}, -1, {2, 3}},
    {"TodosOfARepeatingMaster", 3, REPT_FND,
     [] {
       // Record 3 belongs to the master asked, 7, but is secret, and the argument's flag at 8 is
       // set; record 2 belongs to master 8.
       auto of = [](DWORD serial, DWORD master, BYTE secret) {
         FindBytes r = Todo(serial, 1, 2);
         r[8] = secret;
         PutAt<DWORD>(r, 96, master);
         return r;
       };
       return std::vector{of(1, 7, 0), of(2, 8, 0), of(3, 7, 1)};
     },
     [] { return Arg(12, [](FindBytes& a) {
            PutAt<DWORD>(a, 4, 7);
            PutAt<int32_t>(a, 8, 1);
          }); },
     {}, -1, {1}},
    {"EveryAlarmOfADate", 1, ALRM_FND,
     [] {
       // The alarm has its own date at 60 and its hour at 66, apart from the schedule's date at
       // 22. With -1 in both time words of the argument any hour matches, so 9 and 18 on the 10th
       // are both found.
       auto alarm = [](DWORD serial, int day, int hour) {
         FindBytes r = Schedule(serial, 3, day);
         PutDate(r, 60, 2024, 5, day);
         PutAt<uint16_t>(r, 66, static_cast<uint16_t>(hour));
         return r;
       };
       return std::vector{alarm(1, 10, 9), alarm(2, 11, 9), alarm(3, 10, 18)};
     },
     [] { return Arg(14, [](FindBytes& a) {
            PutDate(a, 0, 2024, 5, 10);
            PutAt<int16_t>(a, 6, -1);
            PutAt<int16_t>(a, 8, -1);
          }); },
     {}, -1, {1, 3}},
    {"HolidayRulesByKind", 5, RTYP_FND,
     [] {
       // The year differs between records 1 and 3 to show that the find by kind does not look at
       // it.
       auto rule = [](DWORD serial, int16_t kind, int32_t year) {
         return Rec(5, serial, [&](FindBytes& r) {
           PutAt<int16_t>(r, 8, kind);
           PutAt<int32_t>(r, 10, year);
         });
       };
       return std::vector{rule(1, 1, 0), rule(2, 0, 2024), rule(3, 1, 5)};
     },
     [] { return Arg(6, [](FindBytes& a) { PutAt<int16_t>(a, 0, 1); }); },
     {}, -1, {1, 3}},
    {"HolidayYearRecord", 5, MMDD_FND,
     [] {
       // The year alone is not enough: record 3 also has 2024 but is of kind 1, and only the kind
       // 0 record is a hit.
       auto rule = [](DWORD serial, int16_t kind, int32_t year) {
         return Rec(5, serial, [&](FindBytes& r) {
           PutAt<int16_t>(r, 8, kind);
           PutAt<int32_t>(r, 10, year);
         });
       };
       return std::vector{rule(1, 0, 2023), rule(2, 0, 2024), rule(3, 1, 2024)};
     },
     [] { return Arg(6, [](FindBytes& a) { PutAt<int32_t>(a, 2, 2024); }); },
     {}, -1, {2}},
    {"DayStampsByDate", 6, DATE_FND,
     [] {
       // The date in the argument starts at 2, not 0. Record 3 has the right day but kind 1, so it
       // is no hit.
       auto stamp = [](DWORD serial, int16_t kind, int day) {
         return Rec(6, serial, [&](FindBytes& r) {
           PutAt<int16_t>(r, 8, kind);
           PutDate(r, 10, 2024, 5, day);
         });
       };
       return std::vector{stamp(1, 0, 10), stamp(2, 0, 11), stamp(3, 1, 10)};
     },
     [] { return Arg(8, [](FindBytes& a) { PutDate(a, 2, 2024, 5, 10); }); },
     {}, -1, {1}},
    {"StampIconsOfAKind", 6, RTYP_FND,
     [] {
       // The three records share one date, which leaves the kind as the only thing that can tell
       // them apart.
       auto stamp = [](DWORD serial, int16_t kind) {
         return Rec(6, serial, [&](FindBytes& r) {
           PutAt<int16_t>(r, 8, kind);
           PutDate(r, 10, 2024, 5, 1);
         });
       };
       return std::vector{stamp(1, 0), stamp(2, 1), stamp(3, 2)};
     },
     [] { return Arg(6, [](FindBytes& a) { PutAt<int16_t>(a, 0, 1); }); },
     {}, -1, {2}},
    {"MemosOfARecordType", 21, RTYP_FND,
     [] {
       auto memo = [](DWORD serial, int16_t kind, BYTE secret) {
         return Rec(21, serial, [&](FindBytes& r) {
           r[8] = secret;
           PutAt<int16_t>(r, 14, kind);
         });
       };
       return std::vector{memo(101, 77, 0), memo(102, 78, 0), memo(103, 77, 1)};
     },
     [] { return Arg(6, [](FindBytes& a) {
            // Only the low byte of the type is written; the byte after it stays 0, so both a byte
            // and a 16-bit read give 77. The flag at 2 goes with record 103, which has type 77 but
            // is secret.
            a[0] = 77;
            PutAt<int32_t>(a, 2, 1);
          }); },
     {}, -1, {101}},
    {"SyncRecordsOfARecordType", 41, RTYP_FND,
     [] {
       auto sync = [](DWORD serial, int16_t kind) {
         return Rec(41, serial, [&](FindBytes& r) { PutAt<int16_t>(r, 8, kind); });
       };
       return std::vector{sync(1, 11), sync(2, 1), sync(3, 11)};
     },
     [] { return Arg(6, [](FindBytes& a) { PutAt<int16_t>(a, 0, 11); }); },
     {}, -1, {1, 3}},
    {"HistoryOfAnAddress", 12, ADRS_FND,
     [] { return std::vector{KeyedTo(12, 1, 5, 0), KeyedTo(12, 2, 6, 0), KeyedTo(12, 3, 5, 13)}; },
     [] { return Arg(10, [](FindBytes& a) {
            // The owner type -1 matches any type, so record 3 with owner type 13 is found beside
            // record 1 with type 0.
            PutAt<DWORD>(a, 4, 5);
            PutAt<int16_t>(a, 8, -1);
          }); },
     {}, -1, {1, 3}},
    {"PicturesOfAnAddress", 13, ADRS_FND,
     [] { return std::vector{KeyedTo(13, 1, 5), KeyedTo(13, 2, 6)}; },
     [] { return Arg(10, [](FindBytes& a) { PutAt<DWORD>(a, 4, 5); }); },
     {}, -1, {1}},
    {"JointNamesOfAnAddress", 14, ADRS_FND,
     [] { return std::vector{KeyedTo(14, 1, 6), KeyedTo(14, 2, 5), KeyedTo(14, 3, 5)}; },
     [] { return Arg(10, [](FindBytes& a) { PutAt<DWORD>(a, 4, 5); }); },
     {}, -1, {2, 3}},
    {"SyncRecordOfARecord", 41, ADRS_FND,
     [] {
       // The serial of the record referred to is at 14, not at 12 as in the types KeyedTo builds.
       auto sync = [](DWORD serial, DWORD of) {
         return Rec(41, serial, [&](FindBytes& r) { PutAt<DWORD>(r, 14, of); });
       };
       return std::vector{sync(1, 5), sync(2, 6)};
     },
     [] { return Arg(8, [](FindBytes& a) { PutAt<DWORD>(a, 4, 6); }); },
     {}, -1, {2}},
    {"LinksOfAnOwnerToEveryTarget", 31, LINK_FND,
     [] {
       // An owner is a type and a key together: link 2 has the right type with key 6, link 4 the
       // right key with type 3, and neither is a hit. The target type 99 in the argument takes in
       // targets 11 and 21. Each link's own serial serves as its target key, so no two links are
       // alike.
       auto link = [](DWORD serial, int16_t from, DWORD fromKey, int16_t to) {
         return Rec(31, serial, [&](FindBytes& r) {
           PutAt<int16_t>(r, 8, from);
           PutAt<DWORD>(r, 14, fromKey);
           PutAt<int16_t>(r, 18, to);
           PutAt<DWORD>(r, 24, serial);
         });
       };
       return std::vector{link(1, 1, 5, 11), link(2, 1, 6, 11), link(3, 1, 5, 21), link(4, 3, 5, 11)};
     },
     [] { return Arg(20, [](FindBytes& a) {
            PutAt<int16_t>(a, 0, 1);
            PutAt<DWORD>(a, 6, 5);
            PutAt<int16_t>(a, 10, 99);
          }); },
     {}, -1, {1, 3}},
    {"DeletionInformationOfARecord", 71, DKEY_FND,
     [] {
       // Type and key must both match: record 2 shares only the type with the request and record 3
       // only the key.
       auto deleted = [](DWORD serial, int16_t type, DWORD key) {
         return Rec(71, serial, [&](FindBytes& r) {
           PutAt<int16_t>(r, 8, type);
           PutAt<DWORD>(r, 14, key);
         });
       };
       return std::vector{deleted(1, 1, 5), deleted(2, 1, 6), deleted(3, 3, 5)};
     },
     [] { return Arg(10, [](FindBytes& a) {
            PutAt<int16_t>(a, 0, 1);
            PutAt<DWORD>(a, 6, 5);
          }); },
     {}, -1, {1}},
    {"EveryRecordByKey", 95, RKEY_FND,
     [] { return std::vector{NewRecord(95, 3), NewRecord(95, 1), NewRecord(95, 2)}; },
     NoArgument, {}, -1, {1, 2, 3}},
    {"EveryGroupRecord", 51, ALLF_FND,
     [] { return std::vector{NewRecord(51, 2), NewRecord(51, 1)}; },
     NoArgument, {}, -1, {1, 2}},
    {"SoundFilesChangedFromATime", 7, UPDT_FND,
     [] {
       auto sound = [](DWORD serial, int32_t time) {
         return Rec(7, serial, [&](FindBytes& r) { PutAt<int32_t>(r, 278, time); });
       };
       // The bound is inclusive: a stamp of 100 is found when asking from 100, and 99 is not.
       // Record 1, with stamp 0, is left out too.
       return std::vector{sound(1, 0), sound(2, 100), sound(3, 99), sound(4, 5000)};
     },
     [] { return Arg(12, [](FindBytes& a) { PutAt<int32_t>(a, 0, 100); }); },
     {}, -1, {2, 4}},
    {"SoundFilesNeverStamped", 7, UPDT_FND,
     [] {
       // A time of 0 does not mean "from the beginning": it selects the records whose stamp is 0,
       // so record 2 with stamp 100 is left out.
       auto sound = [](DWORD serial, int32_t time) {
         return Rec(7, serial, [&](FindBytes& r) { PutAt<int32_t>(r, 278, time); });
       };
       return std::vector{sound(1, 0), sound(2, 100), sound(3, 0)};
     },
     [] { return Arg(12, [](FindBytes&) {}); },
     {}, -1, {1, 3}},
    {"AddressesChangedInTheListedDivisions", 11, UPDT_FND,
     [] {
       auto address = [](DWORD serial, int32_t division, int32_t time) {
         return Rec(11, serial, [&](FindBytes& r) {
           PutAt<int32_t>(r, 10, division);
           PutAt<int32_t>(r, 52, time);
         });
       };
       // Record 2 has a late enough stamp but is in division 4, and record 3 is in the listed
       // division 3 but has stamp 0.
       return std::vector{address(1, 3, 200), address(2, 4, 200), address(3, 3, 0)};
     },
     [] { return Arg(12, [](FindBytes& a) { PutAt<int32_t>(a, 0, 100); }); },
     {3}, 8, {1}},
    {"SchedulesOfTheListedDivisionsOnly", 1, DVSN_FND,
     [] { return std::vector{Schedule(1, 2, 1), Schedule(2, 3, 1), Schedule(3, 5, 1), Schedule(4, 6, 1)}; },
     [] { return Arg(8, [](FindBytes&) {}); },
     {5, 2}, 0, {1, 3}},
    {"DivisionFindHidesSecretRecords", 1, DVSN_FND,
     [] { return std::vector{Schedule(1, 2, 1), Schedule(2, 2, 1, 1)}; },
     [] { return Arg(8, [](FindBytes& a) { PutAt<int32_t>(a, 4, 1); }); },
     {2}, 0, {1}},
    {"AddressesOfTheListedDivisionsOnly", 11, DVSN_FND,
     [] {
       auto address = [](DWORD serial, int32_t division, BYTE secret) {
         return Rec(11, serial, [&](FindBytes& r) {
           r[8] = secret;
           PutAt<int32_t>(r, 10, division);
         });
       };
       // The list is given as 5, 2 and the hits still come as 1, 3, so the order of the list does
       // not set the order of the hits. Record 4 is in a listed division but secret, with the flag
       // at 4 set.
       return std::vector{address(1, 2, 0), address(2, 3, 0), address(3, 5, 0), address(4, 5, 1)};
     },
     [] { return Arg(8, [](FindBytes& a) { PutAt<int32_t>(a, 4, 1); }); },
     {5, 2}, 0, {1, 3}},
};

class FindTypes : public FindTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindTypes, FindsTheRightRecordsAndNoOthers) {
  const FindCase& c = GetParam();
  // Checked before anything is written, so a pair of type and find type that is not allowed shows
  // up as such and not as an empty result.
  ASSERT_EQ(IsFindTypeAllowed(c.type, c.findType), 1);
  for (const FindBytes& record : c.records()) Write(c.type, record);
  FindBytes argument = c.argument();
  // Must stay alive until FindSerials returns: the argument holds only the handle, and it is
  // passed again with each NEXT_FND.
  DivisionList list(c.divisions);
  // Done after the row's own fields are filled, so it overwrites whatever lies under the handle.
  // Rows with the list at 0 and a flag at 4 rely on a handle of four bytes.
  if (c.listAt >= 0) PutAt<HGLOBAL>(argument, static_cast<size_t>(c.listAt), list.handle());
  const void* pass = argument.empty() ? nullptr : argument.data();
  EXPECT_EQ(FindSerials(c.type, c.findType, pass), c.expected);
}

// The row's name becomes part of the test name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(EveryFindType, FindTypes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
