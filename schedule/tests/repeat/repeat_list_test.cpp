// The repeating-entry list lists, opens and deletes repeats whole: no entry, master or link is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/records/link_list.h"
#include "schedule/records/repeat_records.h"
#include "schedule/repeat/repeat_dlg.h"
#include "schedule/repeat/repeat_list_dlg.h"
#include "schedule/tests/view/view_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/write_faults.h"
#include "util/holiday/holiday_data.h"
#include "util/main_frame_requests.h"
#include "util/records/repeat_occurrences.h"

namespace {

// A write to one of these files can be made to fail by AFailedWriteKeepsTheWholeRepeat; they cover
// masters, the entries a repeat can have and the links.
const std::vector<std::string> kEntryFiles = {"scjl4", "evnt4", "todo4", "rept4", "link4"};
// Differs from the default division 1 of SaveAsRepeat; with it a delete depends on the frame's
// groupAnswer as well as on the message box.
constexpr uint32_t kGroupDivision = 7;

// Each test stores repeats straight through SaveRepeat, opens the list under the recording frame
// of host_, works it with real clicks and then reads the records back from the data file. Message
// boxes are answered from boxes_, so an answer has to be scripted before the click that raises the
// box.
class RepeatListTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    holidays_.LoadRules();
    holidays_.LoadYearRecords();
    SetCategories(1, {Category(3, "会議", RGB(200, 0, 0))});
    SetCategories(2, {Category(4, "出張", RGB(0, 0, 200))});
    // The to-do is the far end of every link the tests make. It belongs to no repeat, so it must
    // outlive each deletion.
    todo_ = WriteNewEntry(kTodoType, {2024, 5, 1}, "議事録");
    ASSERT_FALSE(todo_.empty());
  }
  void TearDown() override {
    // The list window goes before the base class takes down what the fixture stands on.
    list_.reset();
    NewDataFileTest::TearDown();
  }

  // A master of `entryKind` as the entry dialog stores one, and an entry on each date of
  // `info`, written as one repeat.
  StoredEntry SaveAsRepeat(uint16_t entryKind, const RepeatInfo& info, const char* subject, uint32_t division = 1,
                           std::vector<EntryRef> replaced = {}, StoredEntry* rewritten = nullptr) {
    // A rewritten master starts as a copy of the stored one and so keeps its key. The caller's
    // object is not changed; the new rule is in the returned entry.
    StoredEntry master = rewritten != nullptr ? *rewritten : StoredEntry(kRepeatType, subject);
    RepeatRecord* rule = master.As<RepeatRecord>();
    rule->entryKind = entryKind;
    rule->division = division;
    // These are the numbers of the categories made in SetUp: 3 in set 1 for schedules, 4 in set 2
    // for periods. The list's third column shows their names.
    rule->group = entryKind == kRepeatOfSchedules ? 3 : 4;
    // Needs at least one date in `info`, since front() of an empty vector is undefined. This date
    // is the one the list shows in its first column.
    rule->firstDate = info.dates.front();
    // A master of periods carries the no-date mark in all three fields, the others plain zeros.
    rule->secondDate = entryKind == kRepeatOfPeriods ? RecordDate{kNoDateWord, kNoDateWord, kNoDateWord} : RecordDate{};
    info.StoreInRecord(rule);
    std::vector<StoredEntry> occurrences;
    for (const RecordDate& date : info.dates) {
      StoredEntry entry(OccurrenceType(entryKind), subject);
      if (entryKind == kRepeatOfSchedules) {
        ScheduleRecord* r = entry.As<ScheduleRecord>();
        r->division = division;
        r->date = date;
        r->startTime = {10, 0};
        r->endTime = {11, 0};
        r->group = 3;
      } else {
        // Each period covers a single day, so three daily dates become three one-day periods.
        PeriodScheduleRecord* r = entry.As<PeriodScheduleRecord>();
        r->division = division;
        r->startDate = date;
        r->endDate = date;
        r->group = 4;
      }
      occurrences.push_back(entry);
    }
    // EXPECT rather than ASSERT, because a gtest ASSERT can't be used in a function that returns a
    // value.
    EXPECT_TRUE(SaveRepeat(master, rewritten != nullptr, occurrences, replaced));
    return master;
  }

  RepeatInfo Expanded(uint16_t kind, RecordDate start, RecordDate end, RepeatRule rule) {
    RepeatInfo info;
    // Overrides whatever the caller's rule says, so the number of dates follows from the calendar
    // alone. The rule is passed by value and the caller's stays as it was.
    rule.holidayHandling = kKeepHolidays;
    EXPECT_TRUE(info.Expand(start, end, kind, 1, rule, 1, holidays_));
    return info;
  }

  RepeatInfo WeeklyOnMondays() {
    RepeatRule rule{};
    // Bit 1 is Monday. From 3 to 30 June 2024 that gives the 3rd, 10th, 17th and 24th, four dates.
    rule.SetWeeklyWeekdays(1u << 1);
    return Expanded(kRepeatWeekly, {2024, 6, 3}, {2024, 6, 30}, rule);
  }

  // Links an entry with the to-do both ways.
  void LinkToToDo(const StoredEntry& entry) {
    CLinkList links;
    LinkRecord link{};
    link.targetType = kTodoType;
    link.targetKey = todo_.key();
    links.Add(link);
    // One Write stores both directions, so each call adds two link records. A failed ASSERT here
    // leaves only this helper; the test itself runs on.
    ASSERT_TRUE(links.Write(entry.type(), entry.key(), FALSE));
  }

  // The list made and shown, as the frame's command does.
  void Open() {
    // On a second call the assignment destroys the earlier dialog before the new one is created,
    // so a test can open the list repeatedly and start without ticks.
    list_ = std::make_unique<CRepeatListDlg>();
    ASSERT_TRUE(list_->Create(&host_.frame));
    list_->ShowWindow(SW_SHOW);
  }

  // The four columns are the first date, the kind of entry, the category and the subject.
  std::vector<std::string> Row(int row) {
    std::vector<std::string> texts;
    for (int column = 0; column < 4; ++column) texts.push_back(std::string(list_->List().GetItemText(row, column)));
    return texts;
  }

  // Clicks a row as a person does.
  void ClickRow(int row) {
    RECT item{};
    list_->List().GetItemRect(row, &item, LVIR_BOUNDS);
    // The item rectangle is in the list's client coordinates; the click lands 40 pixels in from
    // the left at half the row's height. It flips the row's tick, so a second click on the same
    // row takes the tick away.
    ClickAsUser(list_->List().m_hWnd, item.left + 40, (item.top + item.bottom) / 2);
    ProcessQtEvents();
  }

  void Delete(int answer) {
    // The answer is queued first, because the confirmation is asked while the click is being
    // handled.
    boxes_.Script({answer});
    ClickControl(list_->m_hWnd, IDC_REPEAT_LIST_DELETE);
  }

  CHolidayData holidays_;
  StoredEntry todo_;
  RecordingViewHost host_{700, 500};
  // Declared after host_, whose frame is its parent, so it would be destroyed before that frame
  // even without the reset in TearDown.
  std::unique_ptr<CRepeatListDlg> list_;
  ScriptedResponder boxes_;
};

TEST_F(RepeatListTest, AWeeklyRepeatChangedToMonthlyAndDeletedLeavesNothingBehind) {
  // Weekly on Mondays in June 2024, two of its schedules linked to the to-do.
  const RepeatInfo weekly = WeeklyOnMondays();
  ASSERT_EQ(weekly.dates.size(), 4u);
  StoredEntry master = SaveAsRepeat(kRepeatOfSchedules, weekly, "定例会議");
  std::vector<StoredEntry> weeklyEntries = FindOccurrences(*master.As<RepeatRecord>());
  ASSERT_EQ(weeklyEntries.size(), 4u);
  LinkToToDo(weeklyEntries[0]);
  LinkToToDo(weeklyEntries[2]);
  // Two linked schedules with a record for each direction make four.
  ASSERT_EQ(AllRecords(kLinkType).size(), 4u);

  // The repeat dialog on the stored rule: monthly on the 15th over June to September.
  RepeatInfo info;
  info.LoadFromRecord(*master.As<RepeatRecord>());
  // Declared empty ahead of the script, whose second step reaches the monthly page through it. The
  // steps run only inside DoModal, when the pointer has been filled.
  std::unique_ptr<CRepeatDlg> dialog;
  ModalScript script({[&] { ClickControl(FindDialog("繰り返しの設定"), IDC_REPEAT_KIND + kRepeatMonthly); },
                      [&] {
                        HWND d = FindDialog("繰り返しの設定");
                        // The stored range ends on 30 June and holds a single 15th; moving the end
                        // to 30 September gives the four dates checked below.
                        TypeInto(d, IDC_REPEAT_END, "2024.9.30");
                        auto& monthly = static_cast<CRepeatMonthlyPage&>(dialog->Page(kRepeatMonthly));
                        monthly.Days().SetSel(monthly.Days().LineOfDay(15), TRUE);
                        // CheckDlgButton sets one button and leaves its neighbours alone, so both
                        // radio buttons are set by hand. Keeping holidays matters for 15 July
                        // 2024, a public holiday in Japan.
                        CheckDlgButton(monthly.m_hWnd, IDC_HOLIDAYS_LEFT_OUT, BST_UNCHECKED);
                        CheckDlgButton(monthly.m_hWnd, IDC_HOLIDAYS_KEPT, BST_CHECKED);
                        SnapshotWindow(d, "repeat_weekly_to_monthly");
                        ClickControl(d, IDOK);
                      }});
  dialog = std::make_unique<CRepeatDlg>(&host_.frame, &info, 1, holidays_);
  ASSERT_EQ(dialog->DoModal(), IDOK);
  ASSERT_EQ(info.kind, kRepeatMonthly);
  ASSERT_EQ(info.dates.size(), 4u);  // 15 June, July, August, September

  // Saved as the entry dialog saves an edited repeat: the master rewritten, the weekly entries
  // replaced.
  std::vector<EntryRef> replaced;
  for (const StoredEntry& entry : weeklyEntries) replaced.push_back({kScheduleType, entry.key()});
  // `master` keeps the weekly rule in memory, as the returned entry is dropped; only its key is
  // used from here on.
  SaveAsRepeat(kRepeatOfSchedules, info, "定例会議", 1, replaced, &master);
  ExpectRepeatsAndLinksAgree("after the change");
  ASSERT_EQ(AllEntriesOf(kRepeatType).size(), 1u);
  std::vector<StoredEntry> schedules = AllEntriesOf(kScheduleType);
  // Four weekly entries were replaced by four monthly ones, so the count alone proves nothing; the
  // day and the repeat key of each entry do.
  ASSERT_EQ(schedules.size(), 4u);
  for (const StoredEntry& entry : schedules) {
    EXPECT_EQ(entry.As<ScheduleRecord>()->date.day, 15);
    EXPECT_TRUE(SameKey(entry.repeatKey(), master.key()));
  }
  EXPECT_TRUE(AllRecords(kLinkType).empty());  // the links of the replaced entries went with them
  // Gives the coming deletion a link pair to remove, since the change has just emptied the link
  // records.
  LinkToToDo(schedules[1]);

  // The list shows it; ticked and deleted, nothing of it is left.
  Open();
  ASSERT_EQ(list_->List().GetItemCount(), 1);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"2024.06.15", "ｽｹｼﾞｭｰﾙ", "会議", "定例会議"}));
  ClickRow(0);
  EXPECT_TRUE(list_->IsTicked(0));
  EXPECT_EQ(ControlText(list_->m_hWnd, IDC_REPEAT_LIST_COUNT), "1件／1件");
  SnapshotWindow(list_->m_hWnd, "repeat_list");
  // Taken just before the delete, so that only what the listener hears from it counts.
  const int heard = host_.listener.heard;
  Delete(IDOK);
  ASSERT_FALSE(boxes_.asked().empty());
  EXPECT_EQ(boxes_.asked().back().text, "元には戻せません。");
  EXPECT_EQ(boxes_.asked().back().caption, "警告");
  EXPECT_TRUE(AllRecords(kRepeatType).empty());
  EXPECT_TRUE(AllRecords(kScheduleType).empty());
  EXPECT_TRUE(AllRecords(kPeriodScheduleType).empty());
  EXPECT_TRUE(AllRecords(kLinkType).empty());
  EXPECT_EQ(AllRecords(kTodoType).size(), 1u);
  EXPECT_EQ(list_->List().GetItemCount(), 0);
  EXPECT_GT(host_.listener.heard, heard);
  ASSERT_EQ(host_.frame.Count(WM_MAIN_UPDATEALARM), 1);
  // Count looks at the message number alone, so the parameter is checked in the recorded messages.
  for (const SentMessage& m : host_.frame.sent) {
    if (m.message == WM_MAIN_UPDATEALARM) EXPECT_EQ(m.wParam, 1u);
  }
}

TEST_F(RepeatListTest, TheListShowsMastersWithEntriesAndDropsTheOthers) {
  SaveAsRepeat(kRepeatOfSchedules, WeeklyOnMondays(), "週次");
  RepeatRule daily{};
  SaveAsRepeat(kRepeatOfPeriods, Expanded(kRepeatDaily, {2024, 7, 1}, {2024, 7, 3}, daily), "出張期間");
  StoredEntry emptied = SaveAsRepeat(kRepeatOfSchedules, Expanded(kRepeatDaily, {2024, 8, 1}, {2024, 8, 2}, daily),
                                     "消えた");
  // Its entries deleted elsewhere, one by one, as an older version could leave it.
  for (const StoredEntry& entry : FindOccurrences(*emptied.As<RepeatRecord>())) {
    const RecKey key = entry.key();
    // Deletes the bare record. DeleteOccurrence would take the master along with the last entry,
    // and the list would find no empty master to drop.
    ASSERT_EQ(DeleteDBRecord(kScheduleType, &key), 1);
  }
  ASSERT_EQ(AllRecords(kRepeatType).size(), 3u);

  Open();
  ASSERT_EQ(list_->List().GetItemCount(), 2);
  std::vector<std::vector<std::string>> rows = {Row(0), Row(1)};
  // Sorted by the date text, so the test doesn't depend on the order in which the list shows its
  // rows.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows[0], (std::vector<std::string>{"2024.06.03", "ｽｹｼﾞｭｰﾙ", "会議", "週次"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"2024.07.01～", "期間ｽｹｼﾞｭｰﾙ", "出張", "出張期間"}));
  EXPECT_EQ(AllRecords(kRepeatType).size(), 2u);  // the master without entries is gone from the file
  ExpectRepeatsAndLinksAgree("after filling");
  EXPECT_EQ(ControlText(list_->m_hWnd, IDC_REPEAT_LIST_COUNT), "0件／2件");
  HWND edit = GetDlgItem(list_->m_hWnd, IDC_REPEAT_LIST_EDIT);
  HWND remove = GetDlgItem(list_->m_hWnd, IDC_REPEAT_LIST_DELETE);
  EXPECT_FALSE(IsWindowEnabled(edit));
  EXPECT_FALSE(IsWindowEnabled(remove));

  struct Step {
    int row;
    const char* count;
    bool editable;
    bool deletable;
  };
  // Each click flips one tick: row 0 on, row 1 on, row 0 off, row 1 off, which makes 1, 2, 1 and 0
  // ticked. Editing needs exactly one ticked row, deleting at least one.
  const Step steps[] = {{0, "1件／2件", true, true}, {1, "2件／2件", false, true}, {0, "1件／2件", true, true},
                        {1, "0件／2件", false, false}};
  for (const Step& step : steps) {
    ClickRow(step.row);
    EXPECT_EQ(ControlText(list_->m_hWnd, IDC_REPEAT_LIST_COUNT), step.count);
    EXPECT_EQ(bool(IsWindowEnabled(edit)), step.editable) << step.count;
    EXPECT_EQ(bool(IsWindowEnabled(remove)), step.deletable) << step.count;
  }
}

TEST_F(RepeatListTest, EditOpensTheTickedMasterInTheEntryDialog) {
  StoredEntry master = SaveAsRepeat(kRepeatOfSchedules, WeeklyOnMondays(), "週次");
  Open();
  ClickRow(0);
  const int freed = host_.buffersFreed;
  ClickControl(list_->m_hWnd, IDC_REPEAT_LIST_EDIT);
  EXPECT_GT(host_.buffersFreed, freed);
  ASSERT_EQ(host_.entryDialogs.size(), 1u);
  EXPECT_EQ(host_.entryDialogs[0].first, kRepeatType);
  // The master was handed over as stored.
  EXPECT_EQ(list_->List().GetItemCount(), 1);
  EXPECT_EQ(GetFocus(), GetDlgItem(list_->m_hWnd, IDC_REPEAT_LIST_CLOSE));
}

TEST_F(RepeatListTest, CancelAndARefusedGroupKeepTheRepeat) {
  SaveAsRepeat(kRepeatOfSchedules, WeeklyOnMondays(), "グループの定例", kGroupDivision);
  // Every later comparison is with this state, so a refused delete may not change a single record.
  const std::vector<std::string> before = Snapshot();
  Open();
  ClickRow(0);
  Delete(IDCANCEL);
  EXPECT_EQ(Snapshot(), before);
  host_.frame.groupAnswer = 0;
  // No click is needed before this one: the cancelled delete left the row ticked.
  Delete(IDOK);
  EXPECT_EQ(Snapshot(), before);
  // Two tries sent this message once between them, and neither sent the alarm update, as nothing
  // was deleted.
  EXPECT_EQ(host_.frame.Count(0x0405), 1);
  EXPECT_EQ(host_.frame.Count(WM_MAIN_UPDATEALARM), 0);
  host_.frame.groupAnswer = 1;
  // A click flips the tick, so this one ticks the row only if the refused delete has left it
  // unticked.
  ClickRow(0);
  Delete(IDOK);
  EXPECT_TRUE(AllRecords(kRepeatType).empty());
  EXPECT_TRUE(AllRecords(kScheduleType).empty());
}

TEST_F(RepeatListTest, AFailedWriteKeepsTheWholeRepeat) {
  int failures = 0;
  // Fails the first write, then the second and so on. With five writes in a delete, passes 1 to 5
  // would meet a failure and pass 6 would end the loop.
  for (int failing = 1;; ++failing) {
    // A failed delete must leave the repeat in place for the next pass; it is made anew only after
    // a delete that went through.
    if (AllRecords(kRepeatType).empty()) {
      StoredEntry master = SaveAsRepeat(kRepeatOfSchedules, WeeklyOnMondays(), "週次");
      LinkToToDo(FindOccurrences(*master.As<RepeatRecord>()).front());
    }
    const std::vector<std::string> before = Snapshot();
    Open();
    ClickRow(0);
    bool fired;
    {
      // The scope limits the failure to the delete itself. Fired is read while the object still
      // exists, and the checks after the block run with writes working again.
      FailingWrite fault(kEntryFiles, failing);
      Delete(IDOK);
      fired = fault.Fired();
    }
    ExpectRepeatsAndLinksAgree("write " + std::to_string(failing));
    if (!AllRecords(kRepeatType).empty()) {
      ++failures;
      EXPECT_EQ(Snapshot(), before) << "write " << failing;
      continue;
    }
    EXPECT_TRUE(AllRecords(kScheduleType).empty());
    EXPECT_TRUE(AllRecords(kLinkType).empty());
    // A delete can succeed although a write failed, so success alone doesn't end the loop; it must
    // also have met no failure.
    if (!fired) break;
  }
  // Guards against a loop that ends at once because no failure ever reached a write.
  EXPECT_GT(failures, 2);
}

}  // namespace

namespace {

TEST_F(RepeatListTest, TheWindowGrowsWithItsListAndClosesFromItsCloseBox) {
  SaveAsRepeat(kRepeatOfSchedules, WeeklyOnMondays(), "週次");
  Open();
  // Kept apart from list_, so that IsWindow can be asked about the handle after the window has
  // closed.
  HWND window = list_->m_hWnd;
  RECT initial;
  GetWindowRect(window, &initial);
  MINMAXINFO limits{};
  SendMessageA(window, WM_GETMINMAXINFO, 0, LPARAM(&limits));
  // The window opens at its smallest size, so it can only grow from here.
  EXPECT_EQ(limits.ptMinTrackSize.x, initial.right - initial.left);
  EXPECT_EQ(limits.ptMinTrackSize.y, initial.bottom - initial.top);

  // GetWindowRect answers in screen coordinates; the corner is converted to the client area so
  // that gaps to its edges can be measured.
  auto placed = [&](int id) {
    RECT r;
    GetWindowRect(GetDlgItem(window, id), &r);
    POINT corner{r.left, r.top};
    ScreenToClient(window, &corner);
    return RECT{corner.x, corner.y, corner.x + r.right - r.left, corner.y + r.bottom - r.top};
  };
  RECT client;
  GetClientRect(window, &client);
  // The gaps are measured before the resize and must be the same after it, which shows that the
  // controls follow the bottom edge.
  const int buttonGap = client.bottom - placed(IDC_REPEAT_LIST_EDIT).bottom;
  const int textGap = client.bottom - placed(IDC_REPEAT_LIST_COUNT).bottom;
  SetWindowPos(window, 0, 0, 0, initial.right - initial.left + 200, initial.bottom - initial.top + 120,
               SWP_NOMOVE | SWP_NOZORDER);
  GetClientRect(window, &client);
  // Listed from left to right, because each button is compared with the right edge of the one
  // before it.
  const int buttons[] = {IDC_REPEAT_LIST_EDIT, IDC_REPEAT_LIST_DELETE, IDC_REPEAT_LIST_CLOSE, int(IDC_HELP_BUTTON)};
  for (int i = 0; i < 4; ++i) {
    const RECT b = placed(buttons[i]);
    EXPECT_EQ(client.bottom - b.bottom, buttonGap) << i;
    EXPECT_EQ(b.right - b.left, placed(buttons[0]).right - placed(buttons[0]).left) << i;
    if (i > 0) EXPECT_EQ(b.left - placed(buttons[i - 1]).right, 17) << i;
  }
  EXPECT_EQ(client.bottom - placed(IDC_REPEAT_LIST_COUNT).bottom, textGap);
  const RECT grown = placed(IDC_REPEAT_LIST);
  EXPECT_EQ(client.right - grown.right, grown.left);  // the list keeps its margins
  SnapshotWindow(window, "repeat_list_grown");

  CloseFromTitleBar(window);
  ProcessQtEvents();
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
