// The week schedule view on a data file of known records: the week of the current date from
// the week start day, which days are holidays (a substitute day too) and what their headings
// say, which row each period bar got and which day list shows which record.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/core/zeroed_record.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/module/sched_app.h"
#include "schedule/tests/module/hosted_module.h"
#include "schedule/tests/week/calendar_test_support.h"
#include "schedule/week/week_view.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "util/holiday/holiday_record.h"
#include "util/records/entry_records.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr char kLongPeriod[] = "東京本社・大阪支社合同の全国営業推進会議と懇親会（会場は後日連絡）";
constexpr char kLongSchedule[] = "取引先の株式会社ヤマトシステム開発様と来期の保守契約更新についての打ち合わせ";

class WeekViewTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>(&WindowProc);
    module_->Start();
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    ShowEveryEntryKind(*prefs);
    prefs->homeWords[0] = 0;
    prefs->homeWords[3] = 0;
    module_->ShowScheduleView(1);
    // 5 May 2024 is a Sunday, so the 6th is its substitute.
    SetMayHolidays(SchedApp().m_holidays, {{3, "憲法記念日"}, {4, "みどりの日"}, {5, "こどもの日"}});
  }
  void TearDown() override {
    view_.DestroyPanes();
    if (view_.m_hWnd != 0) view_.DestroyWindow();
    module_.reset();
    SchedApp().ExitInstance();
    NewDataFileTest::TearDown();
  }

  void Period(RecordDate from, RecordDate to, const char* subject) {
    StoredEntry entry = WriteNewEntry(kPeriodScheduleType, from, subject);
    entry.As<PeriodScheduleRecord>()->endDate = to;
    ASSERT_EQ(RewriteDBRecord(kPeriodScheduleType, entry.data(), entry.size()), kRecordDone);
  }
  void Schedule(RecordDate date, int hour, const char* subject) {
    StoredEntry entry = WriteNewEntry(kScheduleType, date, subject);
    auto* schedule = entry.As<ScheduleRecord>();
    schedule->startTime = {uint16_t(hour), 0};
    schedule->endTime = {uint16_t(hour), 30};
    ASSERT_EQ(RewriteDBRecord(kScheduleType, entry.data(), entry.size()), kRecordDone);
  }

  void Show(int width = 960, int height = 640) {
    HWND panel = module_->VisiblePanel();
    CWnd* parent = CWnd::FromHandle(panel != 0 ? panel : module_->host());
    ASSERT_TRUE(view_.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT |
                                 LBS_NOINTEGRALHEIGHT,
                             CRect(0, 34, width, height), parent, IDC_WEEK_VIEW));
    view_.CreatePanes();
    view_.Reload();
  }

  std::string Subject(HGLOBAL block) {
    const auto* period = static_cast<const PeriodScheduleRecord*>(GlobalLock(block));
    std::string text = period != nullptr ? period->subject : "";
    GlobalUnlock(block);
    return text;
  }
  std::string PaneLine(int day, int line) {
    HGLOBAL block = HGLOBAL(view_.Pane(day).GetItemData(line));
    const auto* schedule = static_cast<const ScheduleRecord*>(GlobalLock(block));
    std::string text = schedule != nullptr ? schedule->subject : "";
    GlobalUnlock(block);
    return text;
  }

  std::unique_ptr<HostedModule> module_;
  CWeekView view_;
};

TEST_F(WeekViewTest, TheWeekOfTheCurrentDateWithItsHolidaysBarsAndDayLists) {
  Period({2024, 5, 3}, {2024, 5, 6}, "連休の帰省");                 // from before the week
  Period({2024, 5, 6}, {2024, 5, 8}, "新人研修");
  Period({2024, 5, 7}, {2024, 5, 14}, kLongPeriod);                  // on past the week end
  Period({2024, 5, 9}, {2024, 5, 9}, "健康診断");
  for (int hour = 8; hour < 20; ++hour) Schedule({2024, 5, 8}, hour, hour == 8 ? kLongSchedule : "定例ミーティング");
  Schedule({2024, 5, 11}, 10, "歯医者");
  module_->SetCurrentDate(2024, 5, 8);
  Show();

  // Sunday 5 to Saturday 11 May.
  EXPECT_EQ(view_.DayDate(0).GetTime(), CTime(2024, 5, 5, 0, 0, 0).GetTime());
  EXPECT_EQ(view_.DayDate(6).GetTime(), CTime(2024, 5, 11, 0, 0, 0).GetTime());
  // The holiday and its substitute day; the names only where a rule falls.
  EXPECT_TRUE(view_.Marks(0).holiday);
  EXPECT_TRUE(view_.Marks(1).holiday);
  EXPECT_FALSE(view_.Marks(2).holiday);
  EXPECT_EQ(std::string(static_cast<const char*>(view_.Marks(0).names)), " こどもの日");
  EXPECT_TRUE(view_.Marks(1).names.IsEmpty());

  // Bars: each on the lowest row free on all of its days within the week.
  EXPECT_EQ(Subject(view_.BarAt(0, 0)), "連休の帰省");
  EXPECT_EQ(Subject(view_.BarAt(1, 0)), "連休の帰省");
  EXPECT_EQ(Subject(view_.BarAt(1, 1)), "新人研修");
  EXPECT_EQ(Subject(view_.BarAt(3, 1)), "新人研修");
  EXPECT_EQ(Subject(view_.BarAt(2, 0)), kLongPeriod);
  EXPECT_EQ(Subject(view_.BarAt(6, 0)), kLongPeriod);
  EXPECT_EQ(Subject(view_.BarAt(4, 1)), "健康診断");
  EXPECT_EQ(view_.BarAt(5, 1), HGLOBAL(0));
  EXPECT_EQ(view_.GetCount(), 4);

  // Day lists: the full Wednesday in time order, the empty Thursday and Friday.
  ASSERT_EQ(view_.Pane(3).GetCount(), 12);
  EXPECT_EQ(PaneLine(3, 0), kLongSchedule);
  EXPECT_EQ(view_.Pane(4).GetCount(), 0);
  EXPECT_EQ(view_.Pane(5).GetCount(), 0);
  ASSERT_EQ(view_.Pane(6).GetCount(), 1);
  EXPECT_EQ(PaneLine(6, 0), "歯医者");

  // Each pane starts under the last bar row its day uses.
  const int below = view_.HeadingHeight() + view_.RowHeight();
  CRect pane;
  view_.Pane(5).GetWindowRect(&pane);
  view_.ScreenToClient(&pane);
  EXPECT_EQ(pane.top, view_.DayRect(5).top + below);  // row 0 only
  view_.Pane(4).GetWindowRect(&pane);
  view_.ScreenToClient(&pane);
  EXPECT_EQ(pane.top, view_.DayRect(4).top + below + view_.RowHeight());  // rows 0 and 1

  view_.UpdateWindow();
  WindowImage image = SnapshotWindow(view_.m_hWnd, "schedule_week_view");
  EXPECT_FALSE(image.empty());
}

TEST_F(WeekViewTest, AWeekStartingOnMondayEndsOnTheCurrentSunday) {
  static_cast<DataPrefs*>(GetDataPrefsPtr())->bytes178[0] = 1;
  module_->SetCurrentDate(2024, 5, 12);  // a Sunday
  Show();
  EXPECT_EQ(view_.DayDate(0).GetTime(), CTime(2024, 5, 6, 0, 0, 0).GetTime());
  EXPECT_EQ(view_.DayDate(6).GetTime(), CTime(2024, 5, 12, 0, 0, 0).GetTime());
  EXPECT_TRUE(view_.Marks(0).holiday);  // the substitute day, now first
}

TEST_F(WeekViewTest, AZeroSizedViewLaysOutAndPaintsWithoutFault) {
  Period({2024, 5, 6}, {2024, 5, 8}, "新人研修");
  module_->SetCurrentDate(2024, 5, 8);
  Show(0, 34);
  EXPECT_EQ(view_.BarRowsShown(), 0);
  view_.UpdateWindow();
  EXPECT_EQ(view_.GetCount(), 1);
}

}  // namespace
