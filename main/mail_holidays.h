// Holiday records received by desk mail: read from the exchange layout, then taken into the
// data file. Rules already there are not added twice; year records are merged with or replace
// the file's own, or are ignored, as the user answers once per mail.
#pragma once

#include <vector>

#include "platform/base/types.h"
#include "util/holiday/holiday_record.h"

// The record an exchange-layout item holds, with the division it names (a missing group is
// added). False when the item is damaged: neither a year record nor a rule, or a name without
// its end; nothing is added then.
bool ReadMailHoliday(const std::vector<BYTE>& item, HolidayRecord* record);
// Whether the item is sound, without adding anything.
bool IsSoundMailHoliday(const std::vector<BYTE>& item);

class MailHolidayIntake {
 public:
  explicit MailHolidayIntake(HWND owner);
  void Take(HolidayRecord record);

 private:
  void TakeRule(HolidayRecord& rule);
  void TakeYear(HolidayRecord& year);

  HWND owner_;
  std::vector<HolidayRecord> rules_;
  int answer_ = 0;  // the merge question's answer, 0 until asked
};
