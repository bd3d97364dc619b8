// The address book in the running main program: its own process in folders of its own, on a
// data file of known addresses whose preferences open the address book first, or the week
// schedule with the address book beside it, shows the table and ends cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "address/data/address_record.h"
#include "address/data/tests/address_test_support.h"
#include "address/data/tests/stored_addresses.h"
#include "address/frame/frame_layout.h"
#include "data/library_frame.h"
#include "data/settings/program_names.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

using std::chrono::milliseconds;

template <class Ready>
bool WaitFor(Ready ready, milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    std::this_thread::sleep_for(milliseconds(50));
  }
  return ready();
}

// Runs the main program on a data file of known addresses whose preferences `arrange` set, and
// keeps its first screen as `png` in the screens folder.
void RunOnAddresses(const std::function<void(DataPrefs&)>& arrange, const std::string& png) {
  static const std::string session = RuntimeFolder();
  setenv("VRN_RUNTIME_DIR", session.c_str(), 1);
  const char* screens = std::getenv("VRN_SNAPSHOT_DIR");
  const std::string screensFolder = screens != nullptr ? screens : "";
  ScratchFolder scratch;
  setenv("VRN_SNAPSHOT_DIR", scratch.path().c_str(), 1);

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

  const std::string picture = scratch.Path("vornap4_first_screen.png");
  ChildProcess program("vornap4", {path});
  ASSERT_TRUE(program.started());
  char frameClass[64] = {};
  GetAppWndCalssName(0, 0, frameClass);
  HWND frame = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        frame = FindWindowA(frameClass, nullptr);
        return frame != 0 && std::filesystem::exists(picture);
      },
      std::chrono::seconds(30)));
  // The picture is complete once its size stops growing.
  std::uintmax_t size = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        std::uintmax_t now = std::filesystem::file_size(picture);
        bool still = now > 0 && now == size;
        size = now;
        return still;
      },
      std::chrono::seconds(10)));
  if (!screensFolder.empty()) {
    std::filesystem::copy_file(picture, screensFolder + "/" + png, std::filesystem::copy_options::overwrite_existing);
  }
  ASSERT_TRUE(PostMessageA(frame, WM_CLOSE, 0, 0));
  EXPECT_EQ(program.Wait(30000), 0);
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

}  // namespace
