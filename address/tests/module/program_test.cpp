// The address book in the running main program: its own process in folders of its own, on a
// data file of known addresses whose preferences open the address book first, or the week
// schedule with the address book beside it, shows the table and ends cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "address/entry/birthday_sync.h"
#include "address/frame/frame_layout.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "platform/base/native_path.h"
#include "testsupport/address_test_support.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/main_program_run.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/stored_addresses.h"
#include "util/records/address_record.h"

namespace {

// Runs the main program on a data file of known addresses whose preferences `arrange` set, and
// keeps its first screen as `png` in the screens folder. This process and the program read one
// clock, held at `now`: the records' update times and the day shown are those of every run.
void RunOnAddresses(const std::function<void(DataPrefs&)>& arrange, const std::string& png,
                    const char* now = "2026-06-10 12:00") {
  ScratchFolder scratch;
  FixedClock clock(now);
  ScopedVariables variables;
  variables.Set("VRN_CLOCK", now);

  std::string path = scratch.Path(NativePath("住所録.VR4"));
  ASSERT_TRUE(InitDBFile(0));
  ASSERT_TRUE(CreateDBFile(-1, nullptr, 0, 0, 0));
  ASSERT_EQ(OpenDBFile(-1, nullptr, 1, 0, 0, 0), 1);
  for (auto [name, reading] : {std::pair{"山田太郎", "ﾔﾏﾀﾞﾀﾛｳ"}, std::pair{"青木花子", "ｱｵｷﾊﾅｺ"},
                                std::pair{"佐藤一郎", "ｻﾄｳｲﾁﾛｳ"}}) {
    AddressRecord record = Address(kPersonDivision, name, reading);
    std::strcpy(record.companyName, "株式会社ヴォルナ");
    StoreAddress(&record);
  }
  AddressRecord marked = Address(kCompanyDivision, "鈴木次郎", "ｽｽﾞｷｼﾞﾛｳ");
  marked.mark = 1;
  StoreAddress(&marked);
  Prefs().addressDivisionFlags = 0x1111;
  arrange(Prefs());
  SetFileDirty(99, 1);
  ASSERT_TRUE(SaveDBFile(99, SystemPath(path).c_str(), 0, 0, 0));
  CloseDBFile(99, 1, 0, 0, 0);
  TerminateDBFile();

  RunMainProgram(path, png);
}

TEST(AddressBookInMainProgram, TheFirstScreenIsTheTableOfTheFilesAddresses) {
  RunOnAddresses([](DataPrefs& prefs) { prefs.activeFunction = kAddressFunction; }, "address_book_in_main_program.png");
}

TEST(AddressBookInMainProgram, TheAddressBookSitsBesideTheWeekSchedule) {
  RunOnAddresses(
      [](DataPrefs& prefs) {
        prefs.activeFunction = kScheduleFunction;
        prefs.scheduleView = 1;  // the week schedule
        prefs.scheduleSplit = kAddressFunction;
        prefs.scheduleSplitPosition = 60;
      },
      "address_beside_week_schedule.png");
}

// The birthday entry the address book writes is what the schedule shows: on the birthday of
// the month shown, with its subject, in the running program on a day held by the clock.
TEST(AddressBookInMainProgram, ABirthdayEntryShowsOnItsDayInTheMonthSchedule) {
  RunOnAddresses(
      [](DataPrefs& prefs) {
        AddressRecord person = Address(kPersonDivision, "誕生花子", "ﾀﾝｼﾞｮｳﾊﾅｺ");
        person.birthday = {1950, 5, 3};
        StoreAddress(&person);
        EXPECT_EQ(CBirthdaySync().AddBirthdayToSchedule(person), 1);
        prefs.activeFunction = kScheduleFunction;
        prefs.scheduleView = 2;  // the month schedule
      },
      "birthday_in_month_schedule.png", "2026-05-01 12:00");
}

}  // namespace
