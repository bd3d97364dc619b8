/*
 * Prepares the preferences and records that the schedule print tests work on. SetUp fetches the
 * shared preferences before anything writes to them, and Period and Timed store an entry in two
 * steps: write a new record, then fill its type-specific fields and rewrite it. Holidays live in
 * the application object rather than in the fixture, so TearDown has to clear them.
 */
#include "schedule/tests/print/print_page_fixture.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/afx/ctime.h"
#include "schedule/module/sched_app.h"
#include "testsupport/schedule_records.h"

void PrintPageFixture::SetUp() {
  NewDataFileTest::SetUp();
  prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(prefs_, nullptr);
  prefs_->scheduleDivisionFlags = 0x0011;
  UsePaper("A4", 210, 297, false);
}

void PrintPageFixture::TearDown() {
  // Both lists are emptied because LoadHolidays fills both.
  SchedApp().m_holidays.ClearRules();
  SchedApp().m_holidays.ClearYearRecords();
  NewDataFileTest::TearDown();
}

void PrintPageFixture::UsePaper(const char* name, short width, short height, bool sideways) {
  std::strcpy(prefs_->schedulePrint.paper.name, name);
  prefs_->schedulePrint.paper.width = width;
  prefs_->schedulePrint.paper.height = height;
  // All four sides get the same 10 mm; name must fit the fixed array, as strcpy does not check its
  // length.
  for (int i = 0; i < 4; ++i) prefs_->schedulePrint.paper.margins[i] = 10;
  prefs_->schedulePrint.value = sideways ? 1 : 0;
}

void PrintPageFixture::LoadHolidays() {
  CHolidayData& holidays = SchedApp().m_holidays;
  holidays.LoadRules();
  holidays.LoadYearRecords();
}

void PrintPageFixture::Period(const RecordDate& from, const RecordDate& to, const char* subject, DWORD category) {
  StoredEntry period = WriteNewEntry(kPeriodScheduleType, from, subject);
  period.As<PeriodScheduleRecord>()->endDate = to;
  period.As<PeriodScheduleRecord>()->group = category;
  // Without this rewrite the end date and group would exist only in the local copy.
  ASSERT_EQ(RewriteDBRecord(kPeriodScheduleType, period.data(), period.size()), kRecordDone);
}

void PrintPageFixture::Timed(const RecordDate& day, const char* subject, RecordTime start, RecordTime end) {
  StoredEntry entry = WriteNewEntry(kScheduleType, day, subject);
  entry.As<ScheduleRecord>()->startTime = start;
  entry.As<ScheduleRecord>()->endTime = end;
  ASSERT_EQ(RewriteDBRecord(kScheduleType, entry.data(), entry.size()), kRecordDone);
}

time_t PrintPageFixture::Day(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0).GetTime(); }
