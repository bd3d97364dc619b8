// The stamps of the week headings and the month cells: drawn where the days show them, and
// picked up by the mouse to be moved to another day, copied with Ctrl or thrown away on the
// host's deletion target, the records rewritten as the day screen's stamps are.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/tests/module/hosted_module.h"
#include "schedule/view/stamp_pictures.h"
#include "schedule/view/stamp_records.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// The stamps of a day, empty slots left out.
std::vector<uint32_t> StampsOn(RecordDate day) {
  DayStampsRecord record{};
  std::vector<uint32_t> ids;
  if (!FindDayStamps(day, &record)) return ids;
  for (int i = 0; i < kStampSlots; ++i) {
    StampEntry slot;
    std::memcpy(&slot, reinterpret_cast<const char*>(record.slots) + i * sizeof slot, sizeof slot);
    const uint32_t id = slot.b;  // packed: copied out before it is referred to
    if (!IsEmptySlot(slot)) ids.push_back(id);
  }
  return ids;
}

struct ScreenCase {
  const char* name;
  int view;  // 1 week, 2 month
  // Where the view draws a day's stamps, and where a press picks up the first one.
  bool atBottom;
};

class CalendarStampsTest : public NewDataFileTest, public testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>(&WindowProc);
    MoveWindow(module_->host(), 0, 0, 900, 700, TRUE);
    module_->Start();
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->scheduleDivisionFlags = 0x0011;
    prefs->bytes178[0] = 0;  // weeks from Sunday
    for (int i = 0; i < 6; ++i) prefs->longs118[i] = 1;
    first_ = uint32_t(StampBitmapList(1)[0]);
    second_ = uint32_t(StampBitmapList(1)[1]);
  }
  void TearDown() override {
    module_.reset();
    SchedApp().ExitInstance();
    NewDataFileTest::TearDown();
  }
  // The week or month of Wednesday 8 May 2024.
  void Show() {
    module_->SetCurrentDate(2024, 5, 8);
    module_->ShowScheduleView(GetParam().view);
    ShowWindow(module_->host(), SW_SHOW);
    module_->Pump();
  }
  CWnd* View() {
    CMainWnd* frame = SchedApp().Frame();
    return GetParam().view == 1 ? static_cast<CWnd*>(&frame->WeekPanel().View())
                                : static_cast<CWnd*>(&frame->MonthPanel().View());
  }
  // The box of a day in the view.
  RECT DayBox(int day) {
    if (GetParam().view == 1) return frame().WeekPanel().View().DayRect(day - 5);  // from Sunday 5 May
    CMonthView& month = frame().MonthPanel().View();
    return month.CellRect(day + 2);  // from Sunday 28 April
  }
  int StampSide() {
    return GetParam().view == 1 ? frame().WeekPanel().View().HeadingHeight() : frame().MonthPanel().View().HeadingHeight();
  }
  // The middle of the square of the first stamp of a day.
  POINT FirstStamp(int day) {
    RECT box = DayBox(day);
    return {box.right - 8, GetParam().atBottom ? box.bottom - 8 : box.top + 8};
  }
  // A point of the day away from its stamps, in screen coordinates.
  POINT Inside(int day) {
    RECT box = DayBox(day);
    POINT at{box.left + 10, (box.top + box.bottom) / 2};
    ClientToScreen(View()->m_hWnd, &at);
    return at;
  }
  // A press on a day's first stamp, the pop-up that follows the mouse moved to `to` and
  // released there, as the window system delivers a drag to the window holding the mouse.
  void DragStamp(int day, POINT to, bool control = false) {
    POINT from = FirstStamp(day);
    PressAndMoveAsUser(View()->m_hWnd, from, from);
    ProcessQtEvents();
    HWND popup = ::GetCapture();
    ASSERT_NE(popup, HWND(0)) << "no stamp picked up";
    ASSERT_NE(popup, View()->m_hWnd);
    POINT at = to;
    ScreenToClient(popup, &at);
    MoveMouseAsUser(popup, at.x, at.y);
    ProcessQtEvents();
    at = to;
    ScreenToClient(popup, &at);
    if (control) SendMessageA(popup, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(at.x, at.y));
    else ReleaseAsUser(popup, at);
    ProcessQtEvents();
    module_->Pump();
    EXPECT_EQ(::GetCapture(), HWND(0));
  }
  static CMainWnd& frame() { return *SchedApp().Frame(); }

  std::unique_ptr<HostedModule> module_;
  uint32_t first_ = 0;
  uint32_t second_ = 0;
};

TEST_P(CalendarStampsTest, TheDaysStampsAreDrawnInTheirBand) {
  ASSERT_TRUE(PutStampOnDay({2024, 5, 6}, {kBuiltInStamp, 0, second_}));
  ASSERT_TRUE(PutStampOnDay({2024, 5, 6}, {kBuiltInStamp, 0, first_}));
  Show();
  WindowImage image = SnapshotWindow(View()->m_hWnd, std::string("schedule_") + GetParam().name + "_stamps");
  ASSERT_FALSE(image.empty());
  const int side = StampSide();
  RECT box = DayBox(6);
  const int top = GetParam().atBottom ? box.bottom - side : box.top;
  // Two squares of pictures (mostly white, with a drawn outline) from the right edge, the third
  // left empty.
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    RECT square{box.right - side * (slot + 1), top, box.right - side * slot, top + side};
    const int other = image.CountOther(square, RGB(255, 255, 255));
    if (slot < 2) EXPECT_GT(other, side);
    else EXPECT_EQ(other, 0);
  }
  // A day without stamps keeps its band clear.
  RECT empty = DayBox(7);
  const int emptyTop = GetParam().atBottom ? empty.bottom - side : empty.top;
  EXPECT_EQ(image.CountOther({empty.right - side, emptyTop, empty.right, emptyTop + side}, RGB(255, 255, 255)), 0);
}

TEST_P(CalendarStampsTest, AStampIsMovedCopiedWithCtrlAndThrownAway) {
  ASSERT_TRUE(PutStampOnDay({2024, 5, 6}, {kBuiltInStamp, 0, second_}));
  ASSERT_TRUE(PutStampOnDay({2024, 5, 6}, {kBuiltInStamp, 0, first_}));
  Show();
  // Moved: it goes first on Thursday and leaves Monday's other stamp in front.
  DragStamp(6, Inside(9));
  EXPECT_EQ(StampsOn({2024, 5, 6}), std::vector<uint32_t>{second_});
  EXPECT_EQ(StampsOn({2024, 5, 9}), std::vector<uint32_t>{first_});
  // The view reloaded: the moved stamp is picked up from its new day.
  DragStamp(9, Inside(10), true);
  EXPECT_EQ(StampsOn({2024, 5, 9}), std::vector<uint32_t>{first_});
  EXPECT_EQ(StampsOn({2024, 5, 10}), std::vector<uint32_t>{first_});
  // Dropped on its own day it stays.
  DragStamp(10, Inside(10));
  EXPECT_EQ(StampsOn({2024, 5, 10}), std::vector<uint32_t>{first_});
  // Over the host's deletion target it goes, and the host plays the throw-away.
  module_->trashAnswer = 1;
  DragStamp(10, Inside(10));
  EXPECT_TRUE(StampsOn({2024, 5, 10}).empty());
  EXPECT_EQ(module_->trashed, 1);
  module_->trashAnswer = 0;
  // A press beside the stamps selects the day, as before.
  POINT beside = FirstStamp(6);
  beside.x -= 40;
  PressAndMoveAsUser(View()->m_hWnd, beside, beside);
  ProcessQtEvents();
  EXPECT_EQ(::GetCapture(), View()->m_hWnd);
  ReleaseAsUser(View()->m_hWnd, beside);
  module_->Pump();
  EXPECT_EQ(StampsOn({2024, 5, 6}), std::vector<uint32_t>{second_});
}

INSTANTIATE_TEST_SUITE_P(Screens, CalendarStampsTest,
                         testing::Values(ScreenCase{"week", 1, false}, ScreenCase{"month", 2, true}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
