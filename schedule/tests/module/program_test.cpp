// The schedule module in the running main program: its own process in folders of its own, on
// a data file of known records of today, shows its initial screen with them and answers the
// frame's messages.
#include <gtest/gtest.h>

#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "platform/afx/ctime.h"
#include "platform/base/native_path.h"
#include "platform/ui/ui.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/main_program_run.h"
#include "testsupport/scratch_folder.h"

namespace {

TEST(ScheduleInMainProgram, TheInitialScreenShowsTodaysRecordsAndTheModuleAnswers) {
  ScratchFolder scratch;

  // A saved data file with today's records.
  CTime now = CTime::GetCurrentTime();
  RecordDate today{uint16_t(now.GetYear()), uint16_t(now.GetMonth()), uint16_t(now.GetDay())};
  std::string path = scratch.Path(NativePath("予定表.VR4"));
  ASSERT_TRUE(InitDBFile(0));
  ASSERT_TRUE(CreateDBFile(-1, nullptr, 0, 0, 0));
  ASSERT_EQ(OpenDBFile(-1, nullptr, 1, 0, 0, 0), 1);
  ASSERT_FALSE(WriteEntry(kScheduleType, today, "営業会議", {9, 30}, {10, 30}).empty());
  ASSERT_FALSE(WriteEntry(kScheduleType, today, "取引先へ電話").empty());
  ASSERT_FALSE(WriteEntry(kPeriodScheduleType, today, "展示会").empty());
  ASSERT_FALSE(WriteEntry(kTodoType, today, "議事録をまとめる").empty());
  ASSERT_TRUE(SaveDBFile(99, SystemPath(path).c_str(), 0, 0, 0));
  CloseDBFile(99, 1, 0, 0, 0);
  TerminateDBFile();

  RunMainProgram(path, "schedule_in_main_program.png", [&](HWND frame) {
    // The frame passes the date question to the module, which answers with today.
    EXPECT_EQ(time_t(SendMessageA(frame, WM_MODULE_GETDATEKEY, 0, 0)),
              CTime(today.year, today.month, today.day, 0, 0, 0).GetTime());
  });
}

}  // namespace
