// The to-do line painter draws a line as the to-do stands: overdue and finished to-dos in
// their colours, the priority box in the line's colour, the link and alarm marks at the right
// end, a repeating to-do with today's date, and a heading in its category's colour only in the
// order by category.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "data/settings/prefs_handles.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "platform/ui/window_snapshot.h"
#include "util/records/repeat_rule.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/record_list_pane.h"
#include "schedule/view/todo_line_painter.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"

namespace {

constexpr int kLineHeight = 22;
constexpr COLORREF kWorkColour = RGB(0, 128, 0);
constexpr COLORREF kOverdueColour = RGB(255, 0, 0);
constexpr COLORREF kFinishedColour = RGB(128, 128, 128);

class ToDoPane : public CRecordListPane {
 public:
  void TakeFontMetrics() {
    CClientDC dc(this);
    dc.SelectObject(HGDIOBJ(GetFont()));
    dc.GetTextMetrics(&m_textMetric);
  }
  void MeasureItem(LPMEASUREITEMSTRUCT item) override { item->itemHeight = kLineHeight; }
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    CDC::FromHandle(item->hDC)->SetBkColor(RGB(255, 255, 255));
    CToDoLinePainter().DrawLine(item, this);
  }
  int OnItemRButtonDown(int, int, int, RECT*) override { return 0; }
};

// Pixels of a rectangle in green tones (the category's colour and its smoothed edges).
int GreenPixels(const WindowImage& image, const RECT& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      COLORREF c = image.At(x, y);
      int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
      count += g > r + 40 && g > b + 40 ? 1 : 0;
    }
  return count;
}

class ToDoLinePainterTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs_->homeWords[1] = 0;
    prefs_->homeWords[2] = 0;
    for (int i : {1, 3, 5, 7, 9}) prefs_->listSwitches[i] = 1;
    prefs_->bytes550[0] = 0;  // grouped by category
    FontSetting& font = prefs_->scheduleFonts[2];
    std::memset(&font, 0, sizeof font);
    std::strcpy(font.faceName, "ＭＳ Ｐゴシック");
    font.points = 10;
    prefs_->calendarColours[4] = {{0, 0, 0, 1}, kFinishedColour};  // finished: struck out
    prefs_->calendarColours[5] = {{1, 0, 0, 0}, kOverdueColour};   // overdue: bold
    SetCategories(3, {Category(9, "仕事", kWorkColour)});
    host_ = std::make_unique<RecordingViewHost>(480, 200);
    ASSERT_TRUE(pane_.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_EXTENDEDSEL,
                             CRect(0, 0, 480, 200), &host_->frame, 320));
    pane_.TakeFontMetrics();
  }
  void TearDown() override {
    pane_.DestroyWindow();
    host_.reset();
    NewDataFileTest::TearDown();
  }

  StoredEntry ToDo(const char* subject, int dueInDays, int priority) {
    StoredEntry entry(kTodoType, subject);
    auto* todo = entry.As<ToDoRecord>();
    const time_t now = ClockSeconds();
    todo->dueFrom = ToRecordDate(LocalDateOf(now + (dueInDays - 2) * 86400));
    todo->dueTo = ToRecordDate(LocalDateOf(now + dueInDays * 86400));
    todo->endTime = {10, 0};
    todo->priority = int16_t(priority);
    todo->group = 9;
    todo->division = 1;
    std::strcpy(todo->person, "山田");
    return entry;
  }
  void AddLine(const char* text, const StoredEntry* record) {
    int line = pane_.AddString(text);
    if (record != nullptr) pane_.SetItemData(line, DWORD_PTR(BlockOf(*record)));
  }
  // How many pixels of a colour a line has in the text part / in its priority box.
  int TextPixels(const WindowImage& image, int line, COLORREF colour) {
    const int width = pane_.GetFontMetrics().tmMaxCharWidth;
    RECT text{2 * width + 2, line * kLineHeight, 420, (line + 1) * kLineHeight - 1};
    return image.Count(text, colour);
  }
  COLORREF BoxCentre(const WindowImage& image, int line) {
    const int width = pane_.GetFontMetrics().tmMaxCharWidth;
    return image.At(width + 1, line * kLineHeight + 2);
  }

  // Mid-month, so that every line's dates stay within one year and its text short.
  FixedClock today_{"2026-06-10 12:00"};
  DataPrefs* prefs_ = nullptr;
  std::unique_ptr<RecordingViewHost> host_;
  ToDoPane pane_;
};

TEST_F(ToDoLinePainterTest, LinesShowTheirStateMarksAndPriorities) {
  StoredEntry overdue = ToDo("見積を送る", -1, 0);
  StoredEntry finished = ToDo("議事録", -1, 1);
  finished.As<ToDoRecord>()->finished = 1;
  StoredEntry open = ToDo("報告書", 3, 2);
  open.As<ToDoRecord>()->alarmOn = 1;
  StoredEntry plain = ToDo("備品の発注", 5, 3);
  StoredEntry master(kRepeatType, "日報");
  master.As<RepeatRecord>()->repeatKind = kRepeatDailyToDo;
  master.As<RepeatRecord>()->group = 9;
  master.As<RepeatRecord>()->priority = 2;
  master.As<RepeatRecord>()->firstDate = {2024, 1, 1};
  master.As<RepeatRecord>()->secondDate = {2024, 1, 1};
  master.As<RepeatRecord>()->rangeStart = {2024, 1, 1};
  master.As<RepeatRecord>()->rangeEnd = {2031, 12, 31};
  master.As<RepeatRecord>()->startTime = kNoRecordTime;
  master.As<RepeatRecord>()->endTime = kNoRecordTime;
  AddLine("300001", nullptr);
  AddLine("3a", &overdue);
  AddLine("3b", &finished);
  AddLine("3cL", &open);
  AddLine("3d", &plain);
  AddLine("3eR", &master);
  pane_.SetSel(4, TRUE);
  WindowImage image = SnapshotWindow(host_->frame.m_hWnd, "schedule_todo_lines");
  ASSERT_FALSE(image.empty());

  // The heading over the whole line in its category's colour.
  RECT heading{0, 0, 480, kLineHeight - 1};
  EXPECT_GT(GreenPixels(image, heading), 10);
  // Overdue in its colour, finished in its own, an open one in its category's.
  EXPECT_GT(TextPixels(image, 1, kOverdueColour), 10);
  EXPECT_EQ(TextPixels(image, 1, kWorkColour), 0);
  EXPECT_GT(TextPixels(image, 2, kFinishedColour), 10);
  EXPECT_EQ(TextPixels(image, 2, kOverdueColour), 0);
  EXPECT_GT(TextPixels(image, 3, kWorkColour), 10);
  // The priority box takes the line's colour.
  EXPECT_EQ(BoxCentre(image, 1), kOverdueColour);
  EXPECT_EQ(BoxCentre(image, 3), kWorkColour);
  // Link and alarm marks at the right end of the third to-do only.
  RECT marks{480 - 32, 3 * kLineHeight + 8, 480, 4 * kLineHeight - 2};
  EXPECT_GT(image.CountOther(marks, RGB(255, 255, 255)), 40);
  RECT none{480 - 32, 1 * kLineHeight + 8, 480, 2 * kLineHeight - 2};
  EXPECT_EQ(image.CountOther(none, RGB(255, 255, 255)), 0);
  // A selected line is inverted: its white background turns black.
  RECT selected{300, 4 * kLineHeight + 1, 400, 5 * kLineHeight - 2};
  EXPECT_EQ(image.Count(selected, RGB(0, 0, 0)), 100 * (kLineHeight - 3));
  // The daily to-do is drawn from its master as due today, in the category's colour, even
  // though its first day's due date has passed.
  EXPECT_GT(TextPixels(image, 5, kWorkColour), 10);
  EXPECT_EQ(TextPixels(image, 5, kOverdueColour), 0);
}

TEST_F(ToDoLinePainterTest, AHeadingDrawsNothingInAnOrderWithoutHeadings) {
  prefs_->bytes550[0] = 1;
  StoredEntry open = ToDo("報告書", 3, 2);
  AddLine("300001", nullptr);
  AddLine("3a", &open);
  WindowImage image = RenderWindow(pane_.m_hWnd);
  RECT heading{0, 0, 480, kLineHeight - 1};
  EXPECT_EQ(GreenPixels(image, heading), 0);
  EXPECT_GT(TextPixels(image, 1, kWorkColour), 10);
}

TEST(ToDoDueMoment, ATodoWithoutDueDateOrTimeIsDueAtTheLastMoment) {
  ToDoRecord todo{};
  todo.dueTo = kNoRecordDate;
  todo.endTime = kNoRecordTime;
  EXPECT_EQ(ToDoDueMoment(&todo), CTime(2031, 12, 31, 23, 59, 59).GetTime());
  todo.dueTo = {2024, 3, 5};
  todo.endTime = {10, 0};
  EXPECT_EQ(ToDoDueMoment(&todo), CTime(2024, 3, 5, 10, 0, 59).GetTime());
  todo.dueTo = {2040, 13, 40};
  todo.endTime = {30, 70};
  EXPECT_EQ(ToDoDueMoment(&todo), CTime(2031, 12, 31, 23, 59, 59).GetTime());
}

}  // namespace
