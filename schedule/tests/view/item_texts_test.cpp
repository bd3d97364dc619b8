// The texts of records in the right-button menus follow the display switches, cut long lines
// at whole characters, show only a subject's first line in the item list and all of it in the
// detail text, and give nothing for a record they cannot read.
#include <gtest/gtest.h>

#include <cstring>

#include "data/settings/prefs_handles.h"
#include "data/store/division_table.h"
#include "platform/base/mbstring.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/item_texts.h"
#include "schedule/view/view_messages.h"
#include "testsupport/new_data_file.h"

namespace {

// The settings are changed through prefs_ during a test, and the text functions take them up on
// their next call. SetUp puts every switch used here back to a known value, so a test states just
// what it changes.
class ItemTexts : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs_->homeWords[0] = 0;  // end times shown
    prefs_->homeWords[1] = 0;  // to-dos show both dates
    prefs_->homeWords[2] = 0;  // four-digit years
    for (int i = 0; i < 3; ++i) prefs_->longs498[i] = 1;
    for (int i : {1, 3, 5, 7, 9}) prefs_->listSwitches[i] = 1;
    SetCategories(kScheduleItem, {Category(4, "会議", 0x0000FF)});
    SetCategories(kToDoItem, {Category(9, "仕事", 0x00FF00)});
  }

  StoredEntry Schedule(const char* subject, RecordTime start, RecordTime end) {
    StoredEntry entry(kScheduleType, subject);
    auto* r = entry.As<ScheduleRecord>();
    r->division = 1;
    r->date = {2024, 3, 5};
    r->startTime = start;
    r->endTime = end;
    r->group = 4;
    return entry;
  }

  // The subject has two lines: an item line must stop at "見積", while the detail text goes on to
  // "送付". Priority 1 gives the "[Ａ] " in front.
  StoredEntry ToDo(RecordDate from, RecordDate to) {
    StoredEntry entry(kTodoType, "見積\r\n送付");
    auto* r = entry.As<ToDoRecord>();
    r->division = 1;
    r->dueFrom = from;
    r->dueTo = to;
    r->priority = 1;
    r->group = 9;
    std::strcpy(r->person, "山田");
    return entry;
  }

  DataPrefs* prefs_ = nullptr;
};

TEST_F(ItemTexts, ScheduleLinesFollowTheDisplaySwitches) {
  StoredEntry timed = Schedule("打合せ\r\n資料", {10, 0}, {11, 30});
  StoredEntry untimed = Schedule("打合せ", kNoRecordTime, kNoRecordTime);
  EXPECT_EQ(Text(ScheduleItemLine(timed.As<ScheduleRecord>(), false)), "10:00～11:30 [会議]打合せ");
  // Without a start time the time part disappears together with its trailing space.
  EXPECT_EQ(Text(ScheduleItemLine(untimed.As<ScheduleRecord>(), false)), "[会議]打合せ");
  prefs_->homeWords[0] = 1;
  EXPECT_EQ(Text(ScheduleItemLine(timed.As<ScheduleRecord>(), false)), "10:00～ [会議]打合せ");
  prefs_->longs498[1] = 0;
  prefs_->longs498[2] = 0;
  // With switches 1 and 2 off, the category and the subject are gone and the time part stands
  // alone, its trailing space kept.
  EXPECT_EQ(Text(ScheduleItemLine(timed.As<ScheduleRecord>(), true)), "10:00～ ");
}

TEST_F(ItemTexts, ALongLineIsCutAtAWholeCharacter) {
  // At two bytes a character the subject has 300 bytes, so with the time in front the whole line
  // would need 313. What remains is 13 + 121 * 2 = 255.
  std::string subject;
  for (int i = 0; i < 150; ++i) subject += "あ";
  StoredEntry entry = Schedule(subject.c_str(), {10, 0}, {11, 30});
  // The category is switched off so that the bytes before the subject are the time part alone.
  prefs_->longs498[1] = 0;
  std::string line = Text(ScheduleItemLine(entry.As<ScheduleRecord>(), false));
  // "10:00～11:30 " is 13 bytes; 243 more would split a character.
  ASSERT_EQ(line.size(), 255u);
  EXPECT_EQ(line.substr(line.size() - 2), "あ");
}

TEST_F(ItemTexts, ToDoLinesShowTheirDatesAsShortAsTheStartMakesClear) {
  struct Case {
    RecordDate from, to;
    uint16_t dueOnly;
    const char* expected;
  };
  // The end date leaves out what it shares with the start: the year when that is equal, and the
  // month too when both are equal. Different years are written in full. With dueOnly set the start
  // is not shown, so a to-do without an end date has no date text at all.
  const Case cases[] = {
      {{2024, 2, 1}, {2024, 3, 5}, 0, "[Ａ] 2024年2月1日～3月5日 [仕事][山田]見積"},
      {{2024, 3, 1}, {2024, 3, 5}, 0, "[Ａ] 2024年3月1日～5日 [仕事][山田]見積"},
      {{2023, 12, 1}, {2024, 3, 5}, 0, "[Ａ] 2023年12月1日～2024年3月5日 [仕事][山田]見積"},
      {{2024, 2, 1}, kNoRecordDate, 0, "[Ａ] 2024年2月1日～[仕事][山田]見積"},
      {{2024, 2, 1}, {2024, 3, 5}, 1, "[Ａ] 2024年3月5日 [仕事][山田]見積"},
      {{2024, 2, 1}, kNoRecordDate, 1, "[Ａ] [仕事][山田]見積"},
  };
  for (const Case& c : cases) {
    prefs_->homeWords[1] = c.dueOnly;
    StoredEntry todo = ToDo(c.from, c.to);
    EXPECT_EQ(Text(ToDoItemLine(todo.As<ToDoRecord>())), c.expected);
  }
}

TEST_F(ItemTexts, PriorityTexts) {
  EXPECT_EQ(Text(PriorityText(0)), "[緊] ");
  EXPECT_EQ(Text(PriorityText(2)), "[Ｂ] ");
  EXPECT_EQ(Text(PriorityText(3)), "[Ｃ] ");
  // A number beyond 3 is shown like 3.
  EXPECT_EQ(Text(PriorityText(7)), "[Ｃ] ");
}

TEST_F(ItemTexts, TheDetailTextShowsTheWholeSubject) {
  char division[64] = {};
  // The expected name is read from the division table, so the test does not depend on what
  // division 1 is called.
  GetDivisionName(1, division);
  StoredEntry entry = Schedule("打合せ\r\n資料", {10, 0}, {11, 30});
  // The records carry no update time, so nothing follows the colon. The order is division, update
  // time, the line of dates and category, then the subject with its own line breaks.
  EXPECT_EQ(Text(DetailText(kScheduleItem, entry.data(), entry.size())),
            std::string("[") + division + "]\r\n[最終更新日時:]\r\n2024年3月5日 10:00～11:30 [会議]\r\n打合せ\r\n資料");
  StoredEntry untimed = Schedule("打合せ", kNoRecordTime, kNoRecordTime);
  // The missing category drops its brackets too, leaving the date and its space at the end of the
  // line.
  untimed.As<ScheduleRecord>()->group = 77;  // not in the table: no category text
  EXPECT_EQ(Text(DetailText(kScheduleItem, untimed.data(), untimed.size())),
            std::string("[") + division + "]\r\n[最終更新日時:]\r\n2024年3月5日 \r\n打合せ");
  StoredEntry todo = ToDo({2024, 2, 1}, {2024, 3, 5});
  // The person stays on the line of dates, and the subject starts on a line of its own.
  EXPECT_EQ(Text(DetailText(kToDoItem, todo.data(), todo.size())),
            std::string("[") + division + "]\r\n[最終更新日時:]\r\n[Ａ] 2024年2月1日～3月5日 [仕事][山田]\r\n見積\r\n送付");
}

TEST_F(ItemTexts, TheDetailTextOfAnUnknownKindOrAShortRecordIsEmpty) {
  StoredEntry entry = Schedule("打合せ", {10, 0}, {11, 30});
  EXPECT_EQ(Text(DetailText(5, entry.data(), entry.size())), "");
  // The kind is known here, but the entry holds a schedule record, so it must not be read as a
  // to-do.
  EXPECT_EQ(Text(DetailText(kToDoItem, entry.data(), entry.size())), "");
  // The right kind and type do not help when the given size, 40 bytes, is too small for the
  // record.
  EXPECT_EQ(Text(DetailText(kScheduleItem, entry.data(), 40)), "");
}

TEST(EndsWithChar, TestsTheLastByte) {
  EXPECT_EQ(EndsWithChar("10000123L", 'L'), 1);
  EXPECT_EQ(EndsWithChar("10000123R", 'L'), 0);
  // An empty string has no last byte and counts as no match.
  EXPECT_EQ(EndsWithChar("", 'L'), 0);
  EXPECT_EQ(EndsWithChar("L", 'L'), 1);
}

}  // namespace
