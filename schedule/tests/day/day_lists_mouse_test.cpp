// The day screen's lists under the mouse: a line dragged onto another list asks the entry
// dialog to turn its record into that list's kind (a copy with Ctrl), one dropped on the
// deletion target is deleted, one dropped on its own list stays, and Alt flips the mark.
#include <gtest/gtest.h>

#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/day/entry_request.h"
#include "schedule/tests/module/module_screen_test.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/schedule_records.h"

namespace {

constexpr int kSchedules = 1013;
constexpr int kPeriods = 1014;
constexpr int kToDos = 1022;
constexpr RecordDate kDay{2024, 2, 13};

class DayListsMouseTest : public ModuleScreenTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    StartModule(800, 600);
    for (int i = 0; i < 3; ++i) static_cast<DataPrefs*>(GetDataPrefsPtr())->longs498[i] = 1;
    WriteEntry(kScheduleType, kDay, "打ち合わせ", {10, 0}, {11, 0});
    StoredEntry period = WriteEntry(kPeriodScheduleType, kDay, "出張");
    period.As<PeriodScheduleRecord>()->endDate = {2024, 2, 15};
    ASSERT_EQ(RewriteDBRecord(kPeriodScheduleType, period.data(), period.size()), kRecordDone);
    module_->SetCurrentDate(kDay.year, kDay.month, kDay.day);
    module_->ShowScheduleView(0);
    panel_ = module_->VisiblePanel();
    ShowWindow(module_->host(), SW_SHOW);
    SetActiveWindow(module_->host());
    module_->Pump();
  }
  HWND List(int id) const { return GetDlgItem(panel_, id); }
  // The middle of the first line of a list.
  static POINT FirstLine() { return {40, 6}; }
  // The middle of list `to` in the client coordinates of list `from`.
  POINT Over(int from, int to) const {
    RECT box;
    GetWindowRect(List(to), &box);
    POINT middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    ScreenToClient(List(from), &middle);
    return middle;
  }
  // The press is handled before the pointer moves on, as a person's hand is slower than the
  // loop: the list holds the capture by then and gets the release over the other list. `held`
  // goes down after the press (Ctrl at the press would take the line out of the selection).
  void Drag(int from, POINT to, UINT held = 0) {
    PressAndMoveAsUser(List(from), FirstLine(), FirstLine());
    module_->Pump();
    if (held != 0) HoldKeyAsUser(held, true);
    ReleaseAsUser(List(from), to);
    if (held != 0) HoldKeyAsUser(held, false);
    module_->Pump();
  }

  HWND panel_ = 0;
};

TEST_F(DayListsMouseTest, ALineDroppedOnAnotherListAsksToTurnItIntoThatKind) {
  const struct {
    int from, to;
    UINT held;
    int kind, convertTo;
    BOOL copy;
  } kCases[] = {
      {kSchedules, kToDos, 0, 1, 3, FALSE},
      {kSchedules, kPeriods, VK_CONTROL, 1, 2, TRUE},
      {kPeriods, kSchedules, 0, 2, 1, FALSE},
      {kPeriods, kToDos, VK_CONTROL, 2, 3, TRUE},
  };
  for (const auto& c : kCases) {
    requests.clear();
    Drag(c.from, Over(c.from, c.to), c.held);
    ASSERT_EQ(requests.size(), 1u) << c.from << " to " << c.to;
    EXPECT_EQ(requests[0].kind, c.kind) << c.from << " to " << c.to;
    EXPECT_EQ(requests[0].convertTo, c.convertTo) << c.from << " to " << c.to;
    EXPECT_EQ(requests[0].copy, c.copy) << c.from << " to " << c.to;
    EXPECT_NE(requests[0].record, HGLOBAL(0));
  }
  // Released on its own list, a line is only selected.
  requests.clear();
  Drag(kSchedules, {60, 30});
  EXPECT_TRUE(requests.empty());
  EXPECT_GT(SendMessageA(List(kSchedules), LB_GETSEL, 0, 0), 0);
  SnapshotWindow(module_->host(), "schedule_day_lists_selected");
}

TEST_F(DayListsMouseTest, ALineOnTheDeletionTargetIsDeletedAndAltFlipsTheMark) {
  ClickAsUser(List(kSchedules), FirstLine().x, FirstLine().y);
  module_->Pump();
  ASSERT_EQ(AllEntriesOf(kScheduleType).size(), 1u);
  EXPECT_EQ(AllEntriesOf(kScheduleType)[0].As<ScheduleRecord>()->trailer.screenState[1], 0);
  HoldKeyAsUser(VK_MENU, true);
  ClickAsUser(List(kSchedules), FirstLine().x, FirstLine().y);
  module_->Pump();
  HoldKeyAsUser(VK_MENU, false);
  module_->Pump();
  EXPECT_EQ(AllEntriesOf(kScheduleType)[0].As<ScheduleRecord>()->trailer.screenState[1], 1);

  module_->trashAnswer = 1;
  Drag(kSchedules, {300, 200});
  EXPECT_TRUE(AllEntriesOf(kScheduleType).empty());
  EXPECT_EQ(module_->trashed, 1);
  EXPECT_TRUE(requests.empty());
}

}  // namespace
