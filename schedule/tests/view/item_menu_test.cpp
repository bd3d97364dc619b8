// The right-button menus as a person uses them: every line of a crowded cell's item list has
// its own choice (also beyond the 128th), the chosen record's detail menu follows with its
// commands, the to-do quick items are enabled as the to-do's dates allow, and the background
// menu carries the screen's own items and sends its command with the source window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/settings/prefs_handles.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/view_messages.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_menu_input.h"

namespace {

constexpr int kListId = 300;

// Separators keep their place as "-", so an index in the result is also the position that
// PickInNextPopupMenu takes.
std::vector<std::string> Texts(const std::vector<ShownMenuItem>& items) {
  std::vector<std::string> texts;
  for (const ShownMenuItem& item : items) texts.push_back(item.separator ? "-" : item.text);
  return texts;
}

// Records hang on the list lines as global memory handles in the item data, and the menus are
// built from those lines. The tests own the blocks: they free them through FreeLines or directly,
// since destroying a list box does not free its item data.
class ItemMenus : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs_->activeFunction = 1;
    prefs_->scheduleView = 1;
    for (int i = 0; i < 3; ++i) prefs_->longs498[i] = 1;
    host_ = std::make_unique<RecordingViewHost>();
    ASSERT_TRUE(list_.Create(WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_HASSTRINGS | LBS_EXTENDEDSEL,
                             CRect(0, 0, 300, 200), &host_->frame, kListId));
  }
  void TearDown() override {
    list_.DestroyWindow();
    host_.reset();
    NewDataFileTest::TearDown();
  }

  // A schedule line of the list, its record a movable copy held by the line.
  HGLOBAL AddSchedule(CListBox* list, const char* key, const char* subject, RecordTime start = kNoRecordTime) {
    // The start time also serves as the end time, which is why a 9:00 record reads "09:00～09:00"
    // in the menu.
    StoredEntry entry(kScheduleType, subject);
    entry.As<ScheduleRecord>()->date = {2024, 3, 5};
    entry.As<ScheduleRecord>()->startTime = start;
    entry.As<ScheduleRecord>()->endTime = start;
    HGLOBAL block = BlockOf(entry);
    // In a sorted list the new line may land anywhere, so the record is attached at the index
    // AddString returns.
    int line = list->AddString(key);
    list->SetItemData(line, DWORD_PTR(block));
    return block;
  }

  // Lines without a record hold 0 and are skipped. A block shared by several lines would be freed
  // once per line, so the extra lines must be set to 0 before this is called.
  void FreeLines(CListBox* list) {
    for (int i = 0; i < list->GetCount(); ++i)
      if (DWORD_PTR data = list->GetItemData(i)) GlobalFree(HGLOBAL(data));
    list->ResetContent();
  }

  // Noon leaves twelve hours on both sides, so adding whole days of seconds lands on the intended
  // date.
  FixedClock today_{"2026-06-10 12:00"};
  DataPrefs* prefs_ = nullptr;
  std::unique_ptr<RecordingViewHost> host_;
  CListBox list_;
};

TEST_F(ItemMenus, EveryLineOfALongListHasItsOwnChoice) {
  std::vector<HGLOBAL> records;
  char key[32], subject[32];
  for (int i = 0; i < 200; ++i) {
    // The zero padding makes the text sort agree with the numbers: 100002 comes before 100010,
    // whereas unpadded "12" would come after "110". Line n therefore holds records[n].
    std::snprintf(key, sizeof key, "1%05d", i);
    std::snprintf(subject, sizeof subject, "予定%d", i);
    records.push_back(AddSchedule(&list_, key, subject));
  }
  for (int line : {199, 128, 3}) {
    std::string detail;
    // Choosing a line opens a second menu inside the same BuildItemTimeMenu call. The test cannot
    // step in between, so this callback notes the detail text and arranges the second pick as that
    // menu opens.
    host_->frame.onMenuOpening = [&detail](const std::string& text) {
      detail = text;
      PickInNextPopupMenu(0, MenuPick::Click, nullptr);  // the detail text: change the record
    };
    std::vector<ShownMenuItem> shown;
    // The pick is arranged before the call, because the menu opens and closes within it.
    PickInNextPopupMenu(line, MenuPick::Click, &shown);
    BuildItemTimeMenu(&list_, nullptr);
    ASSERT_EQ(shown.size(), 200u);
    EXPECT_EQ(shown[size_t(line)].text, "予定" + std::to_string(line));
    EXPECT_NE(detail.find("予定" + std::to_string(line)), std::string::npos) << detail;
    ASSERT_FALSE(host_->entryDialogs.empty());
    // The dialog must get the very handle stored on the chosen line, not merely a record with the
    // same text.
    EXPECT_EQ(host_->entryDialogs.back(), std::make_pair(kScheduleItem, records[size_t(line)]));
  }
  FreeLines(&list_);
}

TEST_F(ItemMenus, ARecordOverSeveralTimedLinesIsListedOnce) {
  CListBox timed;
  ASSERT_TRUE(timed.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &host_->frame, kListId + 1));
  HGLOBAL long_ = AddSchedule(&timed, "a", "会議", {9, 0});
  // Lines a, b and c share one block, as a meeting covering three time rows would. Five lines in
  // two lists thus make three menu items: two timed records, then the untimed one.
  for (const char* key : {"b", "c"}) timed.SetItemData(timed.AddString(key), DWORD_PTR(long_));
  AddSchedule(&timed, "d", "来客", {13, 0});
  AddSchedule(&list_, "100001", "出張");
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu(0, MenuPick::Close, &shown);
  BuildItemTimeMenu(&list_, &timed);
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"09:00～09:00 会議", "13:00～13:00 来客", "出張"}));
  timed.SetItemData(1, 0);
  timed.SetItemData(2, 0);
  FreeLines(&timed);
  FreeLines(&list_);
}

TEST_F(ItemMenus, AListWithoutRecordsOpensTheBackgroundMenu) {
  list_.AddString("300001");  // a heading: no record
  std::vector<ShownMenuItem> shown;
  // Separators count as positions: paste is 0, jump is 2 and the new entry is 4.
  PickInNextPopupMenu(4, MenuPick::Click, &shown);
  BuildItemTimeMenu(&list_, nullptr);
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"貼り付け", "-", "ｼﾞｬﾝﾌﾟ...", "-", "新規入力..."}));
  ASSERT_EQ(host_->frame.Commands(), std::vector<UINT>{ID_ENTRY_NEW});
  EXPECT_EQ(HWND(host_->frame.LastCommandSource()), list_.m_hWnd);
}

TEST_F(ItemMenus, TheBackgroundMenuCarriesTheScreensOwnItems) {
  struct Case {
    uint16_t function, view, todoForm;
    int kind;
    std::vector<std::string> tail;
  };
  // With function 1 the tail depends on the schedule view; with function 2 it depends on the to-do
  // form, where 0 adds nothing after the new entry.
  const std::vector<Case> cases = {
      {1, 2, 0, 1, {"新規入力...", "-", "半月前", "半月後"}},
      {1, 3, 0, 1, {"新規入力...", "-", "表示順"}},
      {2, 1, 1, 3, {"新規入力...", "-", "前月へ", "当月へ", "翌月へ"}},
      {2, 1, 0, 3, {"新規入力..."}},
  };
  for (const Case& c : cases) {
    prefs_->activeFunction = c.function;
    prefs_->scheduleView = c.view;
    prefs_->todoListSettings[0] = c.todoForm;
    std::vector<ShownMenuItem> shown;
    PickInNextPopupMenu(4, MenuPick::Click, &shown);
    BuildViewMenu(c.kind, nullptr);
    std::vector<std::string> texts = Texts(shown);
    ASSERT_GE(texts.size(), 5u);
    // The first four positions, paste and jump with a separator after each, are common to the
    // cases, so the comparison starts at 4.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 4, texts.end()), c.tail);
    EXPECT_EQ(host_->frame.Commands().back(), c.kind == 3 ? ID_TODO_NEW : ID_ENTRY_NEW);
    EXPECT_EQ(host_->frame.LastCommandSource(), 0);
  }
  prefs_->activeFunction = 1;
  prefs_->scheduleView = 3;
  // A path through a submenu: position 6 is the display order item, after the new entry at 4 and a
  // separator at 5. Position 2 inside it is the third order, hence ID_LIST_ORDER_FIRST + 2.
  PickInNextPopupMenu(std::vector<int>{6, 2}, MenuPick::Click, nullptr);
  BuildViewMenu(1, nullptr);
  EXPECT_EQ(host_->frame.Commands().back(), ID_LIST_ORDER_FIRST + 2);
}

StoredEntry ToDoStarting(int daysFromToday, uint8_t finished) {
  StoredEntry entry(kTodoType, "報告書");
  auto* todo = entry.As<ToDoRecord>();
  todo->dueFrom = ToRecordDate(LocalDateOf(ClockSeconds() + daysFromToday * 86400));
  // Without an end date, the cases differ just in the start date and the finished mark.
  todo->dueTo = kNoRecordDate;
  todo->finished = finished;
  return entry;
}

TEST_F(ItemMenus, ToDoDetailMenusEnablePostponingAsTheDatesAllow) {
  prefs_->activeFunction = 2;
  prefs_->todoListSettings[0] = 1;
  struct Case {
    int startsIn;
    uint8_t finished;
    const char* first;
    bool postponeEnabled;
    int allowed;
  };
  // An unfinished to-do starting today can be postponed, one starting tomorrow cannot. The
  // finished one cannot either, and its first command takes the finish back instead of setting it.
  const Case cases[] = {{0, 0, "終了ﾁｪｯｸ", true, 1}, {1, 0, "終了ﾁｪｯｸ", false, 0}, {-3, 1, "終了解除", false, 0}};
  for (const Case& c : cases) {
    HGLOBAL record = BlockOf(ToDoStarting(c.startsIn, c.finished));
    std::vector<ShownMenuItem> shown;
    PickInNextPopupMenu(0, MenuPick::Close, &shown);
    BuildItemDetailMenu(kToDoItem, record, &list_);
    std::vector<std::string> texts = Texts(shown);
    ASSERT_EQ(texts.size(), 19u);
    // Position 0 is the record's detail text, so the commands are compared from 1 on.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()),
              (std::vector<std::string>{"-", c.first, "翌日に延期", "-", "ｺﾋﾟｰ", "貼り付け", "削除", "-", "ｼﾞｬﾝﾌﾟ...",
                                        "-", "変更...", "新規入力...", "-", "アラームの設定...ToDo", "-", "前月へ",
                                        "当月へ", "翌月へ"}));
    // Position 3 is the postpone item, after the detail text, a separator and the finish item. The
    // host must have been told the same answer as 1 or 0.
    EXPECT_EQ(shown[3].enabled, c.postponeEnabled) << c.startsIn;
    EXPECT_EQ(host_->postponeAllowed.back(), c.allowed);
    // This block hangs on no list line, so the test frees it itself once the menu has closed.
    GlobalFree(record);
  }
}

TEST_F(ItemMenus, ScheduleDetailMenusSendTheirCommandsToTheFrame) {
  prefs_->scheduleView = 2;
  StoredEntry entry(kScheduleType, "会議");
  entry.As<ScheduleRecord>()->date = {2024, 3, 5};
  entry.As<ScheduleRecord>()->startTime = kNoRecordTime;
  HGLOBAL record = BlockOf(entry);
  std::vector<ShownMenuItem> shown;
  // Counting the detail text and the separators, 13 is half a month back and 14 half a month
  // forward. These two items come from schedule view 2.
  PickInNextPopupMenu(14, MenuPick::Click, &shown);
  BuildItemDetailMenu(kScheduleItem, record, &list_);
  std::vector<std::string> texts = Texts(shown);
  ASSERT_EQ(texts.size(), 15u);
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()),
            (std::vector<std::string>{"-", "ｺﾋﾟｰ", "貼り付け", "削除", "-", "ｼﾞｬﾝﾌﾟ...", "-", "変更...", "新規入力...",
                                      "-", "アラームの設定...", "-", "半月前", "半月後"}));
  EXPECT_EQ(host_->frame.Commands(), std::vector<UINT>{ID_HALF_MONTH_FORWARD});
  // An unknown kind shows the background menu instead.
  std::vector<ShownMenuItem> background;
  PickInNextPopupMenu(0, MenuPick::Close, &background);
  BuildItemDetailMenu(7, record, &list_);
  ASSERT_FALSE(background.empty());
  // A detail menu would start with the record's text; paste in first place shows that the
  // background menu came up.
  EXPECT_EQ(background.front().text, "貼り付け");
  GlobalFree(record);
}

}  // namespace
