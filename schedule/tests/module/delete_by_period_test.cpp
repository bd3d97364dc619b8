// Delete by period from the frame's commands: the entries of the range go with every link that
// points at them, whichever record holds it, and with a repeat master none of whose occurrences
// is left; a failing write leaves the data file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/records/link_list.h"
#include "schedule/records/repeat_records.h"
#include "schedule/settings/schedule_delete_dlg.h"
#include "schedule/settings/todo_delete_dlg.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/write_faults.h"
#include "util/records/entry_records.h"
#include "util/records/repeat_info.h"

namespace {

// Given to FailingWrite along with the number of the write that is to fail. Populate stores
// records of these kinds only, so no repeat file is named.
const std::vector<std::string> kEntryFiles = {"scjl4", "evnt4", "todo4", "link4"};

// Adds a link from `owner` to `target`, and its reverse when `paired`.
void Link(const StoredEntry& owner, const StoredEntry& target, bool paired) {
  // Side 0 writes owner to target; side 1, run only when paired, swaps the two and writes the
  // reverse record. The ASSERTs below return from this helper alone, so a caller carries on after
  // a failed link.
  for (int side = 0; side < (paired ? 2 : 1); ++side) {
    const StoredEntry& from = side == 0 ? owner : target;
    const StoredEntry& to = side == 0 ? target : owner;
    LinkRecord link{};
    link.ownerType = uint16_t(from.type());
    link.ownerKey = from.key();
    link.targetType = uint16_t(to.type());
    link.targetKey = to.key();
    RecKey key{};
    // Each side asks for a key of its own, so the two halves of a pair are separate records that
    // have to be deleted separately.
    ASSERT_TRUE(MakeNewRecKey(kLinkType, &key, 1, nullptr, nullptr));
    link.key = key;
    ASSERT_EQ(WriteDBRecord(kLinkType, &link, sizeof link), 1);
  }
}

// Every link of the file whose owner or record target is not stored.
std::vector<std::string> BrokenLinks() {
  // A link is checked on both sides, so one whose owner and target are both gone is listed twice.
  std::vector<std::string> broken;
  for (const std::vector<char>& bytes : AllRecords(kLinkType)) {
    LinkRecord link;
    std::memcpy(&link, bytes.data(), sizeof link);
    const RecKey owner = link.ownerKey;
    const RecKey target = link.targetKey;
    for (auto [type, key] : {std::pair<int, RecKey>{link.ownerType, owner}, {link.targetType, target}}) {
      // Only types from kScheduleType to kTodoType are looked up. A side of a type outside that
      // range is passed over, so an empty result says nothing about it.
      if (type >= kScheduleType && type <= kTodoType && StoredEntry::Read(int16_t(type), key).empty())
        broken.push_back(std::to_string(link.ownerType) + ":" + std::to_string(link.ownerKey.word[1]) + " -> " +
                         std::to_string(link.targetType) + ":" + std::to_string(link.targetKey.word[1]));
    }
  }
  return broken;
}

// Sorting makes the result independent of storage order, and duplicates are kept. The order is
// that of the encoded bytes, which expected lists with more than one subject have to follow.
std::vector<std::string> Subjects(int16_t type) {
  std::vector<std::string> subjects;
  for (const StoredEntry& entry : AllEntriesOf(type)) subjects.push_back(entry.subject());
  std::sort(subjects.begin(), subjects.end());
  return subjects;
}

// Runs the deletion dialogs of a hosted module against a new data file. The base fixture is set up
// first and torn down last, so the module exists only while the base fixture is up.
class DeleteByPeriodTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>();
    module_->Start();
    module_->SetCurrentDate(2024, 9, 2);
    module_->ShowScheduleView(0);
  }
  void TearDown() override {
    module_.reset();
    NewDataFileTest::TearDown();
  }
  // In the range 1 to 10 September 2024: a schedule and a period schedule; outside it a
  // schedule; a to-do in it. Linked in pairs across the range's edge, with a document link,
  // and one link of the to-do that has no reverse.
  void Populate() {
    // Makes eight link records: three pairs, the one-sided link and the document link. Each has
    // the schedule of 2 September or the period schedule on one side, so deleting both of those
    // must leave no link at all.
    StoredEntry inside = WriteEntry(kScheduleType, {2024, 9, 2}, "定例会");
    StoredEntry outside = WriteEntry(kScheduleType, {2024, 9, 20}, "面談");
    StoredEntry period = WriteEntry(kPeriodScheduleType, {2024, 9, 5}, "出張");
    StoredEntry todo = WriteEntry(kTodoType, {2024, 9, 3}, "議事録");
    Link(inside, outside, true);
    Link(inside, todo, true);
    Link(period, outside, true);
    // The period schedule holds no link back to the to-do, so this record can only be found by
    // searching for links whose target is the deleted entry.
    Link(todo, period, false);
    LinkRecord document{};
    document.ownerType = kScheduleType;
    document.ownerKey = inside.key();
    // A document link names its target by path; targetKey stays zero from the initialisation.
    document.targetType = kDocumentLink;
    std::strcpy(document.path, "/home/user/plan.txt");
    RecKey key{};
    ASSERT_TRUE(MakeNewRecKey(kLinkType, &key, 1, nullptr, nullptr));
    document.key = key;
    ASSERT_EQ(WriteDBRecord(kLinkType, &document, sizeof document), 1);
  }
  // Runs the schedule deletion on the range with the kinds ticked; `after` runs once OK was
  // pressed while the dialog may still be open.
  void RunScheduleDelete(const char* from, const char* to, bool schedules, bool periods, const char* snapshot = nullptr,
                         bool cancelAfter = false) {
    // The script has to exist before the command is sent, because it works the dialog while the
    // command is running. An ASSERT in the lambda leaves only the lambda, and stayedOpen_ then
    // keeps its earlier value.
    ModalScript script({[&] {
      HWND d = FindDialog("ｽｹｼﾞｭｰﾙ削除");
      ASSERT_NE(d, HWND(0));
      TypeInto(d, IDC_RANGE_START, from);
      TypeInto(d, IDC_RANGE_END, to);
      CheckDlgButton(d, IDC_DELETE_SCHEDULES, schedules ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(d, IDC_DELETE_PERIODS, periods ? BST_CHECKED : BST_UNCHECKED);
      if (snapshot != nullptr) SnapshotWindow(d, snapshot);
      ClickControl(d, IDOK);
      // The dialog is searched for again, since OK may have closed it. Callers that expect a
      // refusal pass cancelAfter; without it the script leaves a refused dialog open.
      stayedOpen_ = FindDialog("ｽｹｼﾞｭｰﾙ削除") == d && IsWindowVisible(d);
      if (stayedOpen_ && cancelAfter) ClickControl(d, IDCANCEL);
    }});
    module_->Command(kScheduleDeleteCommand);
    EXPECT_TRUE(script.Done());
  }
  std::unique_ptr<HostedModule> module_;
  bool stayedOpen_ = false;
};

TEST_F(DeleteByPeriodTest, TheEntriesOfTheRangeGoWithEveryLinkThatPointsAtThem) {
  Populate();
  // Sets a known value so that the check after the deletion can tell whether the setting was left
  // changed.
  SetMessageEnable(3);
  ScriptedResponder boxes;
  RunScheduleDelete("2024.9.1", "2024.9.10", true, true, "schedule_delete_by_period", true);
  EXPECT_FALSE(stayedOpen_);
  for (const auto& box : boxes.asked()) ADD_FAILURE() << box.text;
  EXPECT_EQ(Subjects(kScheduleType), std::vector<std::string>{"面談"});
  EXPECT_TRUE(AllEntriesOf(kPeriodScheduleType).empty());
  // The to-do of 3 September lies in the range too, but this dialog deletes only schedules and
  // period schedules. It stays and loses its links.
  EXPECT_EQ(Subjects(kTodoType), std::vector<std::string>{"議事録"});
  // The pairs, the document link and the to-do's one-sided link: none is left.
  EXPECT_EQ(BrokenLinks(), std::vector<std::string>{});
  EXPECT_TRUE(AllRecords(kLinkType).empty());
  EXPECT_EQ(GetMessageEnable(), 3);
  ASSERT_FALSE(module_->alarmUpdates.empty());
  EXPECT_EQ(module_->alarmUpdates.back(), WPARAM(3));
}

// A weekly repeat of schedules on the days given; the master.
StoredEntry WriteRepeat(const char* subject, const std::vector<RecordDate>& days) {
  // The days must be in ascending order and not empty: the first and last become the ends of the
  // repeat's range. With an interval of 1 they should lie a week apart, as 2 and 9 September do.
  StoredEntry master(kRepeatType, subject);
  RepeatRecord* record = master.As<RepeatRecord>();
  record->entryKind = kRepeatOfSchedules;
  record->division = 1;
  record->firstDate = days.front();
  record->repeatKind = kRepeatWeekly;
  record->interval = 1;
  record->rangeStart = days.front();
  record->rangeEnd = days.back();
  std::vector<StoredEntry> occurrences;
  for (const RecordDate& day : days) {
    StoredEntry entry(kScheduleType, subject);
    entry.As<ScheduleRecord>()->division = 1;
    entry.As<ScheduleRecord>()->date = day;
    occurrences.push_back(entry);
  }
  // EXPECT is used because ASSERT cannot return from a function that has a result. Callers use the
  // returned master's key to look the repeat up after the deletion.
  EXPECT_TRUE(SaveRepeat(master, false, occurrences, {}));
  return master;
}

TEST_F(DeleteByPeriodTest, ARepeatWhoseOccurrencesAllWentGoesWithThem) {
  const StoredEntry inside = WriteRepeat("朝会", {{2024, 9, 2}, {2024, 9, 9}});
  // 6 September is in the range and 13 September is not, so one occurrence survives and the master
  // has to stay with it.
  const StoredEntry across = WriteRepeat("週報", {{2024, 9, 6}, {2024, 9, 13}});
  ScriptedResponder boxes;
  RunScheduleDelete("2024.9.1", "2024.9.10", true, false);
  EXPECT_FALSE(stayedOpen_);
  EXPECT_TRUE(StoredEntry::Read(kRepeatType, inside.key()).empty());
  EXPECT_FALSE(StoredEntry::Read(kRepeatType, across.key()).empty());
  EXPECT_EQ(Subjects(kScheduleType), std::vector<std::string>{"週報"});
  ExpectRepeatsAndLinksAgree("after the delete");
}

TEST_F(DeleteByPeriodTest, AConflictOrNothingToDeleteKeepsTheDialogOpenAndTheFileAsItWas) {
  Populate();
  const std::vector<std::string> before = Snapshot();
  struct Case {
    const char* from;
    const char* to;
    bool schedules, periods;
    const char* message;
  };
  // In order: start after end, no kind ticked, a year without entries, and a range that starts one
  // day after the schedule of 20 September.
  const Case cases[] = {
      {"2024.9.10", "2024.9.1", true, true, "開始日と終了日の設定に矛盾があります。\n日付を修正してください。"},
      {"2024.9.1", "2024.9.10", false, false, "削除するデータを指定してください。"},
      {"2025.1.1", "2025.12.31", true, true, "削除データが０件です。"},
      {"2024.9.21", "2024.9.30", true, false, "削除データが０件です。"},
  };
  for (const Case& c : cases) {
    // A new responder for each case starts the count of boxes at zero. The file is populated only
    // once, so each case also relies on the one before having changed nothing.
    ScriptedResponder boxes;
    RunScheduleDelete(c.from, c.to, c.schedules, c.periods, nullptr, true);
    EXPECT_TRUE(stayedOpen_) << c.message;
    ASSERT_EQ(boxes.asked().size(), 1u) << c.message;
    EXPECT_EQ(boxes.asked()[0].text, c.message);
    EXPECT_EQ(Snapshot(), before) << c.message;
  }
}

TEST_F(DeleteByPeriodTest, EmptyBoxesDeleteFromTheFirstToTheLastDayOfTheModule) {
  Populate();
  // This entry and the next lie on the first and last day, so a default range one day too short at
  // either end would leave one behind.
  WriteEntry(kScheduleType, {1988, 1, 1}, "最初");
  WriteEntry(kScheduleType, {2031, 12, 31}, "最後");
  RunScheduleDelete("", "", true, false);
  EXPECT_TRUE(AllEntriesOf(kScheduleType).empty());
  EXPECT_EQ(Subjects(kPeriodScheduleType), std::vector<std::string>{"出張"});
  // The link from the to-do to the period schedule rightly remains, as both its ends are still
  // stored. The check is therefore for broken links, not for an empty link file.
  EXPECT_EQ(BrokenLinks(), std::vector<std::string>{});
}

TEST_F(DeleteByPeriodTest, AFailingWriteAtAnyPointLeavesTheFileAsItWas) {
  int failures = 0;
  // Round 1 fails the first write, round 2 the second, and so on, until a deletion finishes with
  // its fault unused. That covers each write the deletion makes to these files.
  for (int failing = 1;; ++failing) {
    // No period schedule means the first round or a round whose deletion went through. What is
    // left of the other kinds is cleared before populating, or entries would pile up. After a
    // failed deletion the unchanged data is used again.
    if (AllEntriesOf(kPeriodScheduleType).empty()) {
      for (int16_t type : {kScheduleType, kTodoType, kLinkType})
        for (const std::vector<char>& record : AllRecords(type)) {
          RecKey key;
          // Relies on the key being the first field of each of these record types.
          std::memcpy(&key, record.data(), sizeof key);
          DeleteDBRecord(type, &key);
        }
      Populate();
    }
    const std::vector<std::string> before = Snapshot();
    bool fired;
    {
      ScriptedResponder boxes;
      // The fault lives only in this block, so it is gone before the checks and the next Populate.
      // Fired has to be read before the block ends.
      FailingWrite fault(kEntryFiles, failing);
      RunScheduleDelete("2024.9.1", "2024.9.10", true, true, nullptr, true);
      fired = fault.Fired();
    }
    EXPECT_EQ(BrokenLinks(), std::vector<std::string>{}) << "write " << failing;
    // The period schedule is in the range and its kind is ticked, so finding it still stored means
    // the deletion did not go through.
    if (!AllEntriesOf(kPeriodScheduleType).empty()) {
      ++failures;
      EXPECT_EQ(Snapshot(), before) << "write " << failing;
      continue;
    }
    if (!fired) break;
  }
  // Without this the test would pass even if no write had ever been made to fail.
  EXPECT_GT(failures, 0);
}

TEST_F(DeleteByPeriodTest, TheToDoDeletionTakesTheStatesTickedAndTheirLinks) {
  StoredEntry overdue = WriteEntry(kTodoType, {2024, 9, 3}, "期限切れ");
  overdue.As<ToDoRecord>()->dueTo = {2024, 9, 3};
  // WriteEntry has already stored the record; setting the field changes only the copy in memory
  // until it is rewritten.
  ASSERT_EQ(RewriteDBRecord(kTodoType, overdue.data(), overdue.size()), 1);
  StoredEntry finished = WriteEntry(kTodoType, {2024, 9, 4}, "終了済み");
  finished.As<ToDoRecord>()->finished = 1;
  ASSERT_EQ(RewriteDBRecord(kTodoType, finished.data(), finished.size()), 1);
  StoredEntry later = WriteEntry(kTodoType, {2030, 1, 5}, "未終了");
  StoredEntry schedule = WriteEntry(kScheduleType, {2024, 9, 3}, "打合せ");
  Link(schedule, overdue, true);
  // The owner of this link survives and the deleted to-do holds no reverse, so the link must be
  // found by its target.
  Link(later, overdue, false);
  ScriptedResponder boxes;
  ModalScript script({[&] {
    HWND d = FindDialog("To-Do削除");
    ASSERT_NE(d, HWND(0));
    TypeInto(d, IDC_RANGE_START, "2024.1.1");
    // The range takes in the dates of all three to-dos, so the ticked state alone decides which of
    // them goes.
    TypeInto(d, IDC_RANGE_END, "2030.12.31");
    CheckDlgButton(d, IDC_DELETE_OVERDUE, BST_CHECKED);
    SnapshotWindow(d, "schedule_delete_todos_by_period");
    ClickControl(d, IDOK);
    // Closes a dialog that refused, so that the command can return and the checks below report the
    // failure.
    if (IsWindowVisible(d)) ClickControl(d, IDCANCEL);
  }});
  module_->Command(kToDoDeleteCommand);
  ASSERT_TRUE(script.Done());
  EXPECT_TRUE(boxes.asked().empty());
  EXPECT_EQ(Subjects(kTodoType), (std::vector<std::string>{"終了済み", "未終了"}));
  EXPECT_EQ(BrokenLinks(), std::vector<std::string>{});
  // The pair and the one-sided link make three records, and each has the overdue to-do on one
  // side.
  EXPECT_TRUE(AllRecords(kLinkType).empty());
  ASSERT_FALSE(module_->alarmUpdates.empty());
  EXPECT_EQ(module_->alarmUpdates.back(), WPARAM(4));
}

}  // namespace
