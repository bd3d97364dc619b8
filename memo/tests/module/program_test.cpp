// The memo pad in the running main program: its own process in folders of its own, on a data
// file whose preferences open the memo pad first, or the week schedule with the memo pad beside
// it, loads vrnmemo, shows the memo window and ends cleanly.
#include <gtest/gtest.h>

#include <functional>

#include "data/library_frame.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "memo/tests/records/memo_file.h"
#include "platform/base/native_path.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/main_program_run.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"

namespace {

// Runs the main program on a new data file whose preferences `arrange` set, and keeps its
// first screen as `png` in the screens folder, on a day held by the clock.
void RunOnMemoFile(const std::function<void(DataPrefs&)>& arrange, const std::string& png) {
  constexpr char kNow[] = "2026-06-10 12:00";
  ScratchFolder scratch;
  FixedClock clock(kNow);
  ScopedVariables variables;
  variables.Set("VRN_CLOCK", kNow);

  std::string path = scratch.Path(NativePath("メモ帳.VR4"));
  ASSERT_TRUE(InitDBFile(0));
  ASSERT_TRUE(CreateDBFile(-1, nullptr, 0, 0, 0));
  ASSERT_EQ(OpenDBFile(-1, nullptr, 1, 0, 0, 0), 1);
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  prefs->memoPanes[0] = 30;
  prefs->memoPanes[1] = 70;
  arrange(*prefs);
  SetFileDirty(99, 1);
  ASSERT_TRUE(SaveDBFile(99, SystemPath(path).c_str(), 0, 0, 0));
  CloseDBFile(99, 1, 0, 0, 0);
  TerminateDBFile();

  RunMainProgram(path, png);
}

TEST(MemoPadInMainProgram, TheFirstScreenIsTheMemoWindow) {
  RunOnMemoFile([](DataPrefs& prefs) { prefs.activeFunction = 4; }, "memo_pad_in_main_program.png");
}

TEST(MemoPadInMainProgram, TheMemoWindowShowsTheFilesMemosInTheirFolders) {
  RunOnMemoFile(
      [](DataPrefs& prefs) {
        prefs.activeFunction = 4;
        const RecKey inbox = MemoFileTest::NewMemo(1, RecKey{}, "受信箱", true);
        MemoFileTest::NewMemo(1, inbox, "打ち合わせ");
        MemoFileTest::NewMemo(1, inbox, "買い物");
        MemoFileTest::NewMemo(1, RecKey{}, "予定");
        const RecKey minutes = MemoFileTest::NewMemo(2, RecKey{}, "議事録", true);
        MemoFileTest::NewMemo(2, minutes, "四月の定例会");
      },
      "memo_pad_with_memos_in_main_program.png");
}

TEST(MemoPadInMainProgram, TheMemoPadSitsBesideTheWeekSchedule) {
  RunOnMemoFile(
      [](DataPrefs& prefs) {
        prefs.activeFunction = 1;
        prefs.scheduleView = 1;  // the week schedule
        prefs.scheduleSplit = 4;
        prefs.scheduleSplitPosition = 55;
      },
      "memo_pad_beside_week_schedule.png");
}

}  // namespace
