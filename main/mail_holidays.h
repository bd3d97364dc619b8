// Holiday records received by desk mail, once converted from the exchange layout, taken into
// the data file. Rules already there are not added twice; year records are merged with or
// replace the file's own, or are ignored, as the user answers once per mail.
#pragma once

#include <vector>

#include "platform/base/types.h"
#include "util/holiday/holiday_record.h"

// Whether an item in the exchange layout is a whole year record or a rule whose name ends.
bool IsSoundMailHoliday(const std::vector<BYTE>& item);

class MailHolidayIntake {
 public:
  explicit MailHolidayIntake(HWND owner);
  // Takes a sound item once converted into the file's layout.
  void Take(const std::vector<BYTE>& converted);

 private:
  void TakeRule(HolidayRecord& rule);
  void TakeYear(HolidayYearRecord& year);

  HWND owner_;
  std::vector<HolidayRecord> rules_;
  int answer_ = 0;  // the merge question's answer, 0 until asked
};
