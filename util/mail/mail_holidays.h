// Holiday records received by desk mail, once converted from the exchange layout, taken into
// the data file. Rules already there are not added twice; year records are merged with or
// replace the file's own, or are ignored, as the user answers once per mail.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/types.h"
#include "util/holiday/holiday_record.h"

// Whether an item in the exchange layout is a whole year record or a rule whose name ends.
VRN_SHARED bool IsSoundMailHoliday(const std::vector<BYTE>& item);

// What the user chose for the year records of a mail.
enum class HolidayMergeAnswer {
  kMerge,    // the received days are added to the file's own
  kReplace,  // the received year replaces the file's own
  kIgnore,   // the file keeps its own
};

class VRN_SHARED MailHolidayIntake {
 public:
  // `ask` puts the question to the user in the program's own words; it is called at the mail's
  // first year record, and not again.
  explicit MailHolidayIntake(std::function<HolidayMergeAnswer()> ask);
  // Takes a sound item once converted into the file's layout; anything not of a holiday
  // record's size is passed over.
  void Take(const std::vector<BYTE>& converted);

 private:
  void TakeRule(HolidayRecord& rule);
  void TakeYear(HolidayYearRecord& year);

  std::function<HolidayMergeAnswer()> ask_;
  std::vector<HolidayRecord> rules_;
  bool asked_ = false;
  HolidayMergeAnswer answer_ = HolidayMergeAnswer::kIgnore;
};
