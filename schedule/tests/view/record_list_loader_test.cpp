// The record list loaders against a data file of known records: the period schedules of a
// range in their sort order (secret ones as the preferences say), today's daily to-dos with
// the minutes at which their list changes, and the link mark only for links that still lead
// somewhere.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/server/record_keys.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "schedule/records/link_list.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/live_links.h"
#include "schedule/view/record_list_loader.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "util/records/repeat_rule.h"

namespace {

// Writes known records into a new data file, lets the loader fill a sorted list box from them and
// compares the subjects read back. A record line carries the handle of a global memory block with
// its record copy in its item data, so the checks read the subject from the block and take only
// the mark from the line's text. Those blocks are freed here by hand, before a list is filled
// again or destroyed. The preferences are changed in place between loads, and the loader is
// expected to follow them at its next call. The timed to-do check needs neither list nor file.
class RecordListLoaderTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs_->scheduleDivisionFlags = 0x0011;  // personal and company divisions shown
    prefs_->showSecret = 0;
    host_ = std::make_unique<RecordingViewHost>();
    // LBS_SORT orders the lines by their text, and LBS_HASSTRINGS keeps that text readable for the
    // mark at its end.
    ASSERT_TRUE(list_.Create(WS_CHILD | LBS_SORT | LBS_HASSTRINGS, CRect(0, 0, 200, 200), &host_->frame, 300));
  }
  // The blocks go first, while the list can still give their handles; the list goes before the
  // host whose frame is its parent.
  void TearDown() override {
    FreeLines();
    list_.DestroyWindow();
    host_.reset();
    NewDataFileTest::TearDown();
  }

  // WriteNewEntry takes only a start date, so the end date and the secret flag are set in the
  // returned entry and the record is written a second time. The entry comes back with its key,
  // which the link checks need.
  StoredEntry Period(RecordDate from, RecordDate to, const char* subject, uint8_t secret = 0) {
    StoredEntry entry = WriteNewEntry(kPeriodScheduleType, from, subject);
    entry.As<PeriodScheduleRecord>()->endDate = to;
    entry.As<PeriodScheduleRecord>()->secret = secret;
    EXPECT_EQ(RewriteDBRecord(kPeriodScheduleType, entry.data(), entry.size()), kRecordDone);
    return entry;
  }

  // Builds the repeat record field by field, with the same two dates as first and second date and
  // as range. Passing kNoRecordTime twice gives a to-do without times.
  StoredEntry DailyToDo(const char* subject, RecordDate from, RecordDate to, RecordTime start, RecordTime end) {
    StoredEntry entry(kRepeatType, subject);
    auto* master = entry.As<RepeatRecord>();
    master->entryKind = kRepeatOfToDos;
    master->repeatKind = kRepeatDailyToDo;
    master->division = 1;
    master->firstDate = from;
    master->secondDate = to;
    master->rangeStart = from;
    master->rangeEnd = to;
    master->startTime = start;
    master->endTime = end;
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kRepeatType, &key, 1, nullptr, nullptr));
    // The first key word is cleared after MakeNewRecKey has filled the key and before the entry
    // takes it, so the record is stored under the changed key.
    key.word[0] = 0;
    entry.SetKey(key);
    EXPECT_EQ(WriteDBRecord(kRepeatType, entry.data(), entry.size()), kRecordDone);
    return entry;
  }

  // The subjects of the record lines in list order, "R" and "L" marks after them.
  std::vector<std::string> Lines(int subjectOffset) {
    std::vector<std::string> lines;
    for (int i = 0; i < list_.GetCount(); ++i) {
      CString text;
      list_.GetText(i, text);
      DWORD_PTR data = list_.GetItemData(i);
      // A line without a block is skipped, so a leftover plain line would not show in the result;
      // the line count has to be checked beside it.
      if (data == 0) continue;
      LockedBlock block{HGLOBAL(data)};
      std::string line = static_cast<const char*>(block.data()) + subjectOffset;
      // The mark is the last character of the line's text, not part of the record. This needs a
      // line that is not empty.
      char last = text.GetAt(text.GetLength() - 1);
      if (last == 'R' || last == 'L') line += std::string(" ") + last;
      lines.push_back(line);
    }
    return lines;
  }

  // ResetContent forgets the item data, so the handles are freed before it.
  void FreeLines() {
    for (int i = 0; i < list_.GetCount(); ++i)
      if (DWORD_PTR data = list_.GetItemData(i)) GlobalFree(HGLOBAL(data));
    list_.ResetContent();
  }

  FixedClock today_{"2026-06-10 12:00"};
  DataPrefs* prefs_ = nullptr;
  std::unique_ptr<RecordingViewHost> host_;
  CListBox list_;
  CRecordListLoader loader_;
};

// The block starts with the record itself, so this offset leads straight to the subject's text.
constexpr int kPeriodSubject = offsetof(PeriodScheduleRecord, subject);

// The range is 1 to 31 March. A schedule counts when it overlaps the range: 25 February to 2 March
// is in, while one ending on 29 February or starting on 1 April is out. They are written out of
// order and expected by start date.
TEST_F(RecordListLoaderTest, PeriodSchedulesOfARangeInTheirOrder) {
  Period({2024, 3, 5}, {2024, 3, 7}, "出張");
  Period({2024, 4, 1}, {2024, 4, 3}, "四月の研修");
  Period({2024, 2, 25}, {2024, 3, 2}, "研修");
  Period({2024, 3, 10}, {2024, 3, 10}, "健診", 1);
  Period({2024, 3, 20}, {2024, 3, 31}, "合宿");
  Period({2024, 1, 10}, {2024, 2, 29}, "二月まで");
  list_.SetItemData(list_.AddString("old line"), 0);
  loader_.LoadPeriodSchedules(&list_, CTime(2024, 3, 1, 0, 0, 0), CTime(2024, 3, 31, 0, 0, 0));
  EXPECT_EQ(Lines(kPeriodSubject), (std::vector<std::string>{"研修", "出張", "合宿"}));
  // Three lines prove that the load removed the old line, which Lines would have passed over.
  EXPECT_EQ(list_.GetCount(), 3);
  prefs_->showSecret = 1;
  FreeLines();
  loader_.LoadPeriodSchedules(&list_, CTime(2024, 3, 1, 0, 0, 0), CTime(2024, 3, 31, 0, 0, 0));
  EXPECT_EQ(Lines(kPeriodSubject), (std::vector<std::string>{"研修", "出張", "健診", "合宿"}));
  // A division that is not shown gives nothing.
  prefs_->scheduleDivisionFlags = 0x0010;
  FreeLines();
  loader_.LoadPeriodSchedules(&list_, CTime(2024, 3, 1, 0, 0, 0), CTime(2024, 3, 31, 0, 0, 0));
  EXPECT_EQ(list_.GetCount(), 0);
}

// Four schedules cover the cases: a document link, a link to a deleted to-do, a link to an
// existing one, and no link.
TEST_F(RecordListLoaderTest, OnlyLinksThatLeadSomewhereMarkALine) {
  StoredEntry document = Period({2024, 3, 5}, {2024, 3, 7}, "文書あり");
  StoredEntry gone = Period({2024, 3, 8}, {2024, 3, 9}, "相手が消えた");
  StoredEntry alive = Period({2024, 3, 10}, {2024, 3, 11}, "相手あり");
  StoredEntry lonely = Period({2024, 3, 12}, {2024, 3, 13}, "リンクなし");
  StoredEntry target = WriteNewEntry(kTodoType, {2024, 3, 5}, "相手");
  StoredEntry removed = WriteNewEntry(kTodoType, {2024, 3, 5}, "消える相手");
  auto link = [](const StoredEntry& owner, uint16_t targetType, RecKey targetKey, const char* path) {
    // The owner's links are read before the new one is added, so that writing the list back keeps
    // those already there.
    CLinkList links;
    links.Read(kPeriodScheduleType, owner.key());
    LinkRecord record{};
    record.ownerType = kPeriodScheduleType;
    record.ownerKey = owner.key();
    record.targetType = targetType;
    record.targetKey = targetKey;
    // One byte less than the field is copied into a zeroed record, so even a path that is too long
    // stays terminated.
    std::strncpy(record.path, path, sizeof record.path - 1);
    links.Add(record);
    ASSERT_TRUE(links.Write(kPeriodScheduleType, owner.key(), FALSE));
  };
  link(document, kDocumentLink, RecKey{}, "/home/user/見積.txt");
  link(gone, kTodoType, removed.key(), "");
  link(alive, kTodoType, target.key(), "");
  const RecKey removedKey = removed.key();
  // The to-do is deleted after it was linked, so the schedule's link names a key that no longer
  // has a record.
  ASSERT_EQ(DeleteDBRecord(kTodoType, &removedKey), kRecordDone);
  loader_.LoadPeriodSchedules(&list_, CTime(2024, 3, 1, 0, 0, 0), CTime(2024, 3, 31, 0, 0, 0));
  // Marking works on lines already in the list, so it follows the load.
  loader_.MarkLinkedLines(&list_);
  EXPECT_EQ(Lines(kPeriodSubject), (std::vector<std::string>{"文書あり L", "相手が消えた", "相手あり L", "リンクなし"}));
  // Asked more often than there are link records, the links are read in one walk and looked
  // up: the answers stay the same, the reverse link of the live target included.
  ASSERT_LT(GetDBRecCount(kLinkType, 0), 8u);
  struct Owner {
    uint16_t type;
    RecKey key;
    bool linked;
  };
  // The last owner is the to-do itself: no link was written from its side here, yet it must count
  // as linked.
  const Owner owners[] = {{kPeriodScheduleType, document.key(), true}, {kPeriodScheduleType, gone.key(), false},
                          {kPeriodScheduleType, alive.key(), true},    {kPeriodScheduleType, lonely.key(), false},
                          {kTodoType, target.key(), true}};
  CLiveLinks live;
  // Three rounds over five owners ask 15 times, against at most 7 link records.
  for (int round = 0; round < 3; ++round) {
    for (const Owner& owner : owners) EXPECT_EQ(live.Has(owner.type, owner.key), owner.linked) << round;
  }
}

TEST(DailyToDos, ATimedToDoIsListedFromItsStartAndMarksTheMinutesItChangesAt) {
  RepeatRecord master{};
  master.rangeStart = {2024, 3, 1};
  master.rangeEnd = {2024, 3, 31};
  master.startTime = {10, 0};
  master.endTime = {11, 0};
  struct Case {
    int hour, minute;
    bool listed;
    std::vector<int> marked;
  };
  // Minutes count from midnight: 10:00 is 600, and 661 is 11:01, the first minute after the end,
  // because at 11:00 the to-do is still listed. Changes already past are not marked, so 10:00
  // leaves only 661 and 11:01 leaves none.
  const Case cases[] = {
      {9, 30, false, {600, 661}},
      {10, 0, true, {661}},
      {11, 0, true, {661}},
      {11, 1, false, {}},
  };
  for (const Case& c : cases) {
    // Zeroed for each case, so the marks found come from this one call.
    uint32_t marks[kMinuteMarkWords] = {};
    EXPECT_EQ(DailyToDoListedAt(&master, CTime(2024, 3, 10, c.hour, c.minute, 0).GetTime(), marks), c.listed)
        << c.hour << ":" << c.minute;
    std::vector<int> marked;
    for (int minute = 0; minute < 1440; ++minute)
      if (IsMinuteMarked(marks, minute)) marked.push_back(minute);
    EXPECT_EQ(marked, c.marked) << c.hour << ":" << c.minute;
  }
  // Outside its range it is never listed.
  uint32_t marks[kMinuteMarkWords] = {};
  // 10:30 lies within the to-do's hours, so only the date can rule it out, one day after the range
  // and one day before it.
  EXPECT_FALSE(DailyToDoListedAt(&master, CTime(2024, 4, 1, 10, 30, 0).GetTime(), marks));
  EXPECT_FALSE(DailyToDoListedAt(&master, CTime(2024, 2, 29, 10, 30, 0).GetTime(), marks));
  // Without a start time the end time of 11:00 no longer matters: the to-do is listed up to the
  // last minute of the range's last day.
  master.startTime = kNoRecordTime;
  EXPECT_TRUE(DailyToDoListedAt(&master, CTime(2024, 3, 31, 23, 59, 0).GetTime(), marks));
}

TEST_F(RecordListLoaderTest, TodaysDailyToDosAreAddedWithTheirMark) {
  // The fixed clock stands at noon, so a step of 86400 seconds lands well inside the neighbouring
  // day.
  const time_t now = ClockSeconds();
  const RecordDate yesterday = ToRecordDate(LocalDateOf(now - 86400));
  const RecordDate tomorrow = ToRecordDate(LocalDateOf(now + 86400));
  const RecordDate lastWeek = ToRecordDate(LocalDateOf(now - 7 * 86400));
  DailyToDo("日報", yesterday, tomorrow, kNoRecordTime, kNoRecordTime);
  DailyToDo("終わった日課", lastWeek, yesterday, kNoRecordTime, kNoRecordTime);
  HGLOBAL divisions = loader_.MakeDivisionList();
  uint32_t marks[kMinuteMarkWords] = {};
  const RecordDate today = ToRecordDate(LocalDateOf(now));
  loader_.LoadRepeatingToDos(&list_, CTime(today.year, today.month, today.day, 0, 0, 0), divisions, 1, marks);
  EXPECT_EQ(Lines(offsetof(RepeatRecord, subject)), std::vector<std::string>{"日報 R"});
  // Another day than today adds nothing.
  FreeLines();
  // Tomorrow is still inside the first to-do's range, so the empty list comes from the day not
  // being today.
  loader_.LoadRepeatingToDos(&list_, CTime(tomorrow.year, tomorrow.month, tomorrow.day, 0, 0, 0), divisions, 1, marks);
  EXPECT_EQ(list_.GetCount(), 0);
  GlobalFree(divisions);
}

// The flags 0x0011 give divisions 1 and 2, and 0x0010 leaves only 2, so the lowest bit stands for
// division 1.
TEST_F(RecordListLoaderTest, TheDivisionListFollowsTheDisplayFlags) {
  auto ids = [this] {
    HGLOBAL block = loader_.MakeDivisionList();
    std::vector<uint32_t> list;
    {
      // The list ends with a zero id. The inner scope releases the lock before the block is freed.
      LockedBlock locked(block);
      for (const auto* id = static_cast<const uint32_t*>(locked.data()); id != nullptr && *id != 0; ++id) list.push_back(*id);
    }
    GlobalFree(block);
    return list;
  };
  EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2}));
  prefs_->scheduleDivisionFlags = 0x0010;
  EXPECT_EQ(ids(), (std::vector<uint32_t>{2}));
}

}  // namespace
