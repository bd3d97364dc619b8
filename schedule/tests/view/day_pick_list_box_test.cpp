// The day picker: days laid out in a 7 x 5 grid or as a month's calendar, days picked by click
// and moved between by the arrow keys (never onto an empty cell), and the day masks read and
// set, marking days red without selecting them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/window_snapshot.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/day_pick_list_box.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int kWidth = 210;
constexpr int kHeight = 120;

class DayPickTest : public testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<RecordingViewHost>(kWidth + 20, kHeight + 20);
    HWND window = CreateWindowExA(0, "ListBox", "",
                                  WS_CHILD | WS_VISIBLE | LBS_MULTICOLUMN | LBS_MULTIPLESEL | LBS_OWNERDRAWFIXED |
                                      LBS_NOINTEGRALHEIGHT,
                                  10, 10, kWidth, kHeight, host_->frame.m_hWnd, HMENU(410), 0, nullptr);
    ASSERT_TRUE(days_.SubclassWindow(window));
  }
  void TearDown() override {
    days_.DestroyWindow();
    host_.reset();
  }
  // The cell (column, row) of a day.
  std::pair<int, int> CellOf(int day) {
    RECT rect;
    days_.GetItemRect(days_.LineOfDay(day), &rect);
    return {rect.left / (kWidth / 7), rect.top / (rect.bottom - rect.top)};
  }
  void ClickDay(int day) {
    RECT rect;
    days_.GetItemRect(days_.LineOfDay(day), &rect);
    ClickAsUser(days_.m_hWnd, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    ProcessQtEvents();
  }
  int CaretDay() { return int(days_.GetItemData(days_.GetCaretIndex()) & 0xFFFF); }

  std::unique_ptr<RecordingViewHost> host_;
  CDayPickListBox days_;
};

TEST_F(DayPickTest, TheGridHoldsTheMonthsDaysAndItsEmptyCellsTakeNoClick) {
  EXPECT_EQ(days_.GetCount(), 35);
  EXPECT_EQ(CellOf(1), std::make_pair(0, 0));
  EXPECT_EQ(CellOf(9), std::make_pair(1, 1));
  EXPECT_EQ(CellOf(31), std::make_pair(2, 4));
  days_.InitMonthDays(30);
  EXPECT_EQ(days_.LineOfDay(31), -1);
  // Day 31's cell (column 2 of the last row) is empty.
  const int cellWidth = kWidth / 7, cellHeight = kHeight / 5;
  ClickAsUser(days_.m_hWnd, 2 * cellWidth + cellWidth / 2, 4 * cellHeight + cellHeight / 2);
  ProcessQtEvents();
  EXPECT_EQ(days_.GetSelCount(), 0);
  ClickDay(30);
  ClickDay(2);
  EXPECT_EQ(days_.GetSelMask(), (1u << 29) | (1u << 1));
  ClickDay(2);  // a second click takes it back
  EXPECT_EQ(days_.GetSelMask(), 1u << 29);
  EXPECT_EQ(CaretDay(), 2);
  // Right from the last day goes nowhere.
  days_.SendMessage(LB_SETCARETINDEX, WPARAM(days_.LineOfDay(30)), 0);
  PressKey(days_.m_hWnd, VK_RIGHT);
  ProcessQtEvents();
  EXPECT_EQ(CaretDay(), 30);
}

TEST_F(DayPickTest, TheCalendarPutsEachDayUnderItsWeekday) {
  days_.InitMonthCalendar(CTime(2024, 6, 12, 0, 0, 0));  // June 2024 starts on a Saturday
  EXPECT_EQ(days_.GetCount(), 42);
  EXPECT_EQ(CellOf(1), std::make_pair(6, 0));
  EXPECT_EQ(CellOf(2), std::make_pair(0, 1));
  EXPECT_EQ(CellOf(30), std::make_pair(0, 5));
  EXPECT_EQ(CaretDay(), 1);
  struct Move {
    int from;
    UINT key;
    int to;
  };
  const Move moves[] = {{3, VK_UP, 3}, {3, VK_DOWN, 10}, {10, VK_LEFT, 9}, {9, VK_RIGHT, 10}, {28, VK_DOWN, 28}};
  for (const Move& move : moves) {
    days_.SendMessage(LB_SETCARETINDEX, WPARAM(days_.LineOfDay(move.from)), 0);
    PressKey(days_.m_hWnd, move.key);
    ProcessQtEvents();
    EXPECT_EQ(CaretDay(), move.to) << move.from << " " << move.key;
  }
  // The space bar picks the caret's day.
  PressKey(days_.m_hWnd, VK_SPACE, " ");
  ProcessQtEvents();
  EXPECT_EQ(days_.GetSelMask(), 1u << 27);
}

TEST_F(DayPickTest, MasksSelectOrMarkDays) {
  days_.SetSelMask(0x80000005);  // marks days 1 and 3, selects nothing
  EXPECT_EQ(days_.GetSelMask(), 0u);
  EXPECT_EQ(days_.GetItemData(days_.LineOfDay(1)), 0x80000001u);
  EXPECT_EQ(days_.GetItemData(days_.LineOfDay(2)), 2u);
  days_.SetSelMask(0x00400012);  // days 2, 5 and 23
  EXPECT_EQ(days_.GetSelMask(), 0x00400012u);
  EXPECT_EQ(days_.GetItemData(days_.LineOfDay(3)), 0x80000003u);  // the marks stay
  EXPECT_EQ(CaretDay(), 1);
  WindowImage image = SnapshotWindow(host_->frame.m_hWnd, "schedule_day_pick");
  RECT first;
  days_.GetItemRect(days_.LineOfDay(1), &first);
  OffsetRect(&first, 10, 10);
  int red = 0;
  for (int y = first.top; y < first.bottom; ++y)
    for (int x = first.left; x < first.right; ++x) {
      COLORREF c = image.At(x, y);
      red += GetRValue(c) > 160 && GetGValue(c) < 100 && GetBValue(c) < 100 ? 1 : 0;
    }
  EXPECT_GT(red, 5);
}

}  // namespace
