// The to-do list of the running module on a data file of known to-dos: for each state, kind
// and order the lines it shows, a reload that leaves a master without occurrences stored, and
// the panel rendered.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"
#include "util/records/entry_records.h"
#include "util/records/repeat_rule.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int kListId = 1013;
// The view commands of the states current, unfinished, finished, overdue and all.
constexpr UINT kStateCommands[] = {32942, 32790, 32791, 32792, 32789};

RecordDate Today(int days = 0) {
  return RecordDateOfDayNumber(DayNumberOf(ToRecordDate(LocalDateOf(ClockSeconds()))) + days);
}

class ToDoListTest : public NewDataFileTest {
 protected:
  // Mid-month on a weekday, so that the days around today stay in one month and one year.
  FixedClock today_{"2026-06-10 12:00"};
  void SetUp() override {
    NewDataFileTest::SetUp();
    ToDo("今日の書類", 1, Today(), Today());
    ToDo("昨日の書類", 0, Today(-1), Today(-1));
    StoredEntry done = ToDo("済んだ書類", 3, Today(-3), Today(-3));
    done.As<ToDoRecord>()->finished = 1;
    done.As<ToDoRecord>()->state = kToDoFinished;
    done.As<ToDoRecord>()->stateDate = Today(-2);
    ASSERT_EQ(RewriteDBRecord(kTodoType, done.data(), done.size()), kRecordDone);
    ToDo("来週の書類", 2, Today(7), Today(7));
    // A weekly repeating to-do with two occurrences, shown with the dates of the first.
    weekly_ = Master("週報", 2, 1, Today(-14), Today(30), Today());
    for (int days : {7, 0}) {
      StoredEntry occurrence = ToDo("週報", 2, Today(days), Today(days));
      occurrence.SetRepeatKey(weekly_.key());
      ASSERT_EQ(RewriteDBRecord(kTodoType, occurrence.data(), occurrence.size()), kRecordDone);
    }
    lonely_ = Master("孤立した繰り返し", 2, 1, Today(-14), Today(30), Today(1));
    Master("日課", 3, kRepeatDailyToDo, Today(-1), Today(1), Today(1));
    module_ = std::make_unique<HostedModule>();
    module_->Start();
  }
  void TearDown() override {
    module_.reset();
    NewDataFileTest::TearDown();
  }

  static StoredEntry ToDo(const char* subject, int priority, RecordDate from, RecordDate to) {
    StoredEntry todo = WriteEntry(kTodoType, from, subject);
    todo.As<ToDoRecord>()->priority = int16_t(priority);
    todo.As<ToDoRecord>()->dueTo = to;
    EXPECT_EQ(RewriteDBRecord(kTodoType, todo.data(), todo.size()), kRecordDone);
    return todo;
  }
  static StoredEntry Master(const char* subject, int priority, int kind, RecordDate rangeStart, RecordDate rangeEnd,
                            RecordDate due) {
    StoredEntry entry(kRepeatType, subject);
    auto* master = entry.As<RepeatRecord>();
    master->entryKind = kRepeatOfToDos;
    master->division = 1;
    master->priority = int16_t(priority);
    master->repeatKind = uint16_t(kind);
    master->firstDate = master->secondDate = due;
    master->rangeStart = rangeStart;
    master->rangeEnd = rangeEnd;
    master->startTime = master->endTime = kNoRecordTime;
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kRepeatType, &key, 1, nullptr, nullptr));
    entry.SetKey(key);
    EXPECT_EQ(WriteDBRecord(kRepeatType, entry.data(), entry.size()), kRecordDone);
    return entry;
  }

  // Shows the to-do screen with a state, kind and order as the host and the frame set them.
  HWND Show(int state, int kind, int order) {
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->todoListSettings[1] = uint16_t(state);
    prefs->todoListSettings[2] = uint16_t(kind);
    prefs->bytes550[1] = uint8_t(order);
    WritePrefs(prefs, screen_prefs::kActiveFunction, kToDoFunction);
    module_->Command(kStateCommands[state]);
    HWND panel = module_->VisiblePanel();
    return panel != 0 ? GetDlgItem(panel, kListId) : 0;
  }

  // The subjects of the record lines in list order, "R" and "L" after them.
  static std::vector<std::string> Lines(HWND list) {
    std::vector<std::string> lines;
    int count = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[512] = {};
      SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
      HGLOBAL record = HGLOBAL(SendMessageA(list, LB_GETITEMDATA, WPARAM(i), 0));
      std::string key = text;
      if (record == 0) {
        EXPECT_EQ(key, "9");
        continue;
      }
      const char* bytes = static_cast<const char*>(GlobalLock(record));
      char last = key.back();
      std::string line = bytes + (last == 'R' ? offsetof(RepeatRecord, subject) : offsetof(ToDoRecord, subject));
      GlobalUnlock(record);
      if (last == 'R' || last == 'L') line += std::string(" ") + last;
      lines.push_back(line);
    }
    return lines;
  }

  StoredEntry weekly_, lonely_;
  std::unique_ptr<HostedModule> module_;
};

TEST_F(ToDoListTest, EachStateKindAndOrderShowsItsLines) {
  struct Case {
    int state, kind, order;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Current: due today, finished ones still shown, repeats through their next occurrence,
      // daily to-dos whose range holds now.
      {0, 0, 1, {"今日の書類", "週報 R", "日課 R", "済んだ書類"}},
      {1, 0, 1, {"昨日の書類", "今日の書類", "週報 R", "来週の書類"}},
      {2, 0, 1, {"済んだ書類"}},
      {3, 0, 1, {"昨日の書類"}},
      {4, 0, 1, {"昨日の書類", "今日の書類", "週報 R", "来週の書類", "日課 R", "済んだ書類"}},
      {4, 1, 1, {"昨日の書類", "今日の書類", "来週の書類", "済んだ書類"}},
      {4, 2, 1, {"週報 R", "日課 R"}},
      // By due date: a finished to-do by the day it was finished.
      {4, 1, 2, {"済んだ書類", "昨日の書類", "今日の書類", "来週の書類"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " kind " << c.kind << " order " << c.order);
    HWND list = Show(c.state, c.kind, c.order);
    ASSERT_NE(list, 0u);
    EXPECT_EQ(Lines(list), c.lines);
  }
  // The repeating line shows the dates of the first occurrence, not of the one written first.
  HWND list = Show(4, 2, 1);
  HGLOBAL master = HGLOBAL(SendMessageA(list, LB_GETITEMDATA, 0, 0));
  ASSERT_NE(master, 0u);
  EXPECT_EQ(static_cast<const RepeatRecord*>(GlobalLock(master))->firstDate, Today());
  GlobalUnlock(master);
}

TEST_F(ToDoListTest, AReloadNeverDeletesAMasterWithoutOccurrences) {
  for (int state = 0; state <= 4; ++state) Show(state, 0, 0);
  module_->Send(WM_NULL);
  RecKey key = lonely_.key();
  HGLOBAL stored = ReadDBRecord(kRepeatType, &key);
  EXPECT_NE(stored, 0u);
  if (stored != 0) GlobalFree(stored);
}

TEST_F(ToDoListTest, ThePanelShowsTheListUnderItsCaptionAndHeader) {
  HWND list = Show(4, 0, 0);
  ASSERT_NE(list, 0u);
  HWND panel = GetParent(list);
  ShowWindow(module_->host(), SW_SHOW);
  ProcessQtEvents();
  WindowImage image = SnapshotWindow(panel, "schedule_todo_list");
  ASSERT_FALSE(image.empty());
  // The caption bar is dark blue across the panel; the list lies under the header.
  EXPECT_EQ(image.At(image.width - 5, 5), RGB(0, 0, 128));
  RECT listRect;
  GetWindowRect(list, &listRect);
  POINT corner{listRect.left, listRect.top};
  ScreenToClient(panel, &corner);
  EXPECT_GT(corner.y, 34);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(panel, 1081)));
}

}  // namespace
