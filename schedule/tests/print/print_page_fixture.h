// A new data file set up for the schedule print pages: schedules in the print's division, the
// print's paper, the module's holidays, and the entries the page tests print.
#pragma once

#include <ctime>

#include "data/settings/data_prefs.h"
#include "platform/base/types.h"
#include "util/record_dates.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"

class PrintPageFixture : public NewDataFileTest {
 protected:
  // Today for every print test: the days they print in 2027 are still to come, so an unfinished
  // to-do is listed on its own day rather than as overdue on today's.
  FixedClock today_{"2026-12-27 12:00"};
  // Upright A4 with margins of 10 mm and no holidays loaded.
  void SetUp() override;
  // Drops the holidays a test loaded, so that the next test starts without them.
  void TearDown() override;

  // The schedule print's paper, in millimetres, with margins of 10 mm.
  void UsePaper(const char* name, short width, short height, bool sideways);
  // The holiday rules and year records of the data file, as the module loads them.
  static void LoadHolidays();

  static void Period(const RecordDate& from, const RecordDate& to, const char* subject, DWORD category = 0);
  static void Timed(const RecordDate& day, const char* subject, RecordTime start, RecordTime end);
  static time_t Day(int year, int month, int day);

  DataPrefs* prefs_ = nullptr;
};
