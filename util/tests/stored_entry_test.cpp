// The four entry records in their stored form: their lengths with a subject, the fields at
// their offsets, and a record written and read back through the data library unchanged; a
// record that comes in short or without its subject's end is made whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/core/file_error.h"
#include "data/store/record_write.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "util/records/stored_entry.h"

namespace {

TEST(EntryRecords, LengthsWithASubject) {
  struct Case {
    int16_t type;
    DWORD length;  // with a subject of 10 bytes
  } cases[] = {{kScheduleType, 102}, {kPeriodScheduleType, 110}, {kTodoType, 156},
               {kRepeatType, 194}};
  for (const Case& c : cases) {
    StoredEntry entry(c.type, "0123456789");
    EXPECT_EQ(entry.size(), c.length) << c.type;
    EXPECT_STREQ(entry.subject(), "0123456789");
    EXPECT_EQ(entry.data()[entry.size() - 1], '\0');
    EXPECT_EQ(entry.data()[entry.size() - 2], '\0');
  }
  EXPECT_EQ(StoredEntry(kScheduleType, "").size(), 92u);
  EXPECT_TRUE(StoredEntry(42, "x").empty());
  EXPECT_EQ(StoredEntry(kScheduleType, std::string(3000, 'a').c_str()).size(),
            static_cast<DWORD>(92 + kMaxSubjectBytes));
}

TEST(EntryRecords, FieldsByType) {
  StoredEntry period(kPeriodScheduleType, "出張");
  period.As<PeriodScheduleRecord>()->startDate = {2024, 3, 4};
  period.SetRepeatKey(RecKey{{0, 77}});
  const char* bytes = period.data();
  uint16_t year;
  std::memcpy(&year, bytes + 22, 2);
  EXPECT_EQ(year, 2024);
  DWORD repeat;
  std::memcpy(&repeat, bytes + 38 + 4, 4);
  EXPECT_EQ(repeat, 77u);
  EXPECT_EQ(period.repeatKey().word[1], 77u);
  EXPECT_TRUE(period.firstDate() == (RecordDate{2024, 3, 4}));
  EXPECT_STREQ(bytes + 98, "出張");

  StoredEntry todo(kTodoType, "");
  todo.As<ToDoRecord>()->dueFrom = {2025, 1, 2};
  todo.SetRepeatKey(RecKey{{0, 5}});
  std::memcpy(&repeat, todo.data() + 92 + 4, 4);
  EXPECT_EQ(repeat, 5u);
  EXPECT_TRUE(todo.firstDate() == (RecordDate{2025, 1, 2}));

  StoredEntry master(kRepeatType, "");
  master.As<RepeatRecord>()->division = 9;
  master.SetRepeatKey(RecKey{{0, 5}});  // a master has none
  EXPECT_EQ(master.repeatKey().word[1], 0u);
  EXPECT_EQ(master.division(), 9u);
  DWORD division;
  std::memcpy(&division, master.data() + 12, 4);
  EXPECT_EQ(division, 9u);
}

TEST(EntryRecords, BytesFromOutsideAreMadeWhole) {
  // Shorter than the fixed part: filled with zeros.
  const char shortRecord[40] = {1, 2, 3};
  StoredEntry small = StoredEntry::FromBytes(kScheduleType, shortRecord, sizeof shortRecord);
  EXPECT_EQ(small.size(), 92u);
  EXPECT_STREQ(small.subject(), "");
  // A subject that runs to the end of the bytes gets its terminator.
  std::string bytes(92 + 5, 'x');
  StoredEntry open = StoredEntry::FromBytes(kScheduleType, bytes.data(), bytes.size());
  EXPECT_EQ(std::string(open.subject()), std::string(7, 'x'));
  EXPECT_EQ(open.size(), 92u + 7u);
  EXPECT_TRUE(StoredEntry::FromBytes(kScheduleType, nullptr, 0).empty());
  EXPECT_TRUE(StoredEntry::FromBytes(9, bytes.data(), bytes.size()).empty());
}

using StoredEntries = NewDataFileTest;

TEST_F(StoredEntries, WrittenAndReadBack) {
  StoredEntry schedule = WriteNewEntry(kScheduleType, {2031, 12, 31}, "年越し");
  ASSERT_FALSE(schedule.empty());
  StoredEntry todo = WriteNewEntry(kTodoType, {1988, 1, 1}, "初仕事");
  ASSERT_FALSE(todo.empty());
  SaveAndReopen();
  ASSERT_FALSE(HasFatalFailure());
  StoredEntry readSchedule = StoredEntry::Read(kScheduleType, schedule.key());
  ASSERT_EQ(readSchedule.size(), schedule.size());
  EXPECT_EQ(std::memcmp(readSchedule.data(), schedule.data(), schedule.size()), 0);
  const ScheduleRecord* record = readSchedule.As<ScheduleRecord>();
  EXPECT_EQ(static_cast<int>(record->startTime.hour), 0xFFFF);
  EXPECT_EQ(static_cast<int>(record->endTime.minute), 0xFFFF);
  StoredEntry readToDo = StoredEntry::Read(kTodoType, todo.key());
  ASSERT_EQ(readToDo.size(), todo.size());
  EXPECT_EQ(std::memcmp(readToDo.data(), todo.data(), todo.size()), 0);
  EXPECT_FALSE(HasDate(readToDo.As<ToDoRecord>()->dueTo));
  EXPECT_TRUE(StoredEntry::Read(kScheduleType, RecKey{{0, 0x12345}}).empty());
}

}  // namespace
