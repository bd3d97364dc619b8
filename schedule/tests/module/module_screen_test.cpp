/*
 * Runs the module inside the test program by handing its WindowProc straight to the host window.
 * StartModule installs the entry recorder before the module starts, and TearDown takes everything
 * down in reverse, ending with the data file.
 */
#include "schedule/tests/module/module_screen_test.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/core/zeroed_record.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "schedule/module/sched_app.h"
#include "testsupport/schedule_records.h"
#include "util/holiday/holiday_record.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

void ModuleScreenTest::StartModule(int width, int height) {
  // The list is static and outlives a test, so earlier requests are dropped here.
  requests.clear();
  SetEntryOpener(&Record);
  module_ = std::make_unique<HostedModule>(&WindowProc);
  MoveWindow(module_->host(), 0, 0, width, height, TRUE);
  module_->Start();
}

void ModuleScreenTest::TearDown() {
  module_.reset();
  SchedApp().ExitInstance();
  SetEntryOpener(nullptr);
  NewDataFileTest::TearDown();
}

StoredEntry ModuleScreenTest::Period(RecordDate from, RecordDate to, const char* subject) {
  // The entry is first stored without this end date, so it is set in the copy and the record
  // rewritten.
  StoredEntry entry = WriteNewEntry(kPeriodScheduleType, from, subject);
  entry.As<PeriodScheduleRecord>()->endDate = to;
  EXPECT_EQ(RewriteDBRecord(kPeriodScheduleType, entry.data(), entry.size()), kRecordDone);
  return entry;
}

std::string ModuleScreenTest::PeriodSubject(HGLOBAL block) {
  const auto* period = static_cast<const PeriodScheduleRecord*>(GlobalLock(block));
  std::string text = period != nullptr ? period->subject : "";
  GlobalUnlock(block);
  return text;
}

void ModuleScreenTest::SetHolidays(int month, std::initializer_list<std::pair<int, const char*>> days,
                                   bool substitute) {
  CHolidayData& holidays = SchedApp().m_holidays;
  holidays.ClearRules();
  for (const auto& [day, name] : days) {
    HolidayRecord rule = ZeroedRecord<HolidayRecord>();
    rule.kind = kHolidayRuleRecord;
    // Month in the high half, day in the low: 21 March is 3 << 16 | 21, or 196629.
    rule.date = uint32_t(month) << 16 | uint32_t(day);
    rule.rule.holiday = 1;
    rule.rule.substitute = substitute ? 1 : 0;
    // Copying one byte less than the field keeps its closing zero when a name is too long.
    std::strncpy(rule.rule.name, name, sizeof rule.rule.name - 1);
    holidays.AddRule(rule);
  }
}
