// Record commands with their one step of undo: delete and undo, the question before a
// deletion that cannot be undone, and a division the host refuses.
#include <gtest/gtest.h>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/afx/ctime.h"
#include "platform/base/global_memory.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/menus.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/records/link_list.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"
#include <cstring>

namespace {

// Drives the module's record commands against a new data file and checks what is stored
// afterwards, what the user is asked and what lands on the clipboard. The fixture writes two
// schedules of one day, starts the module on that day and shows both in a list that takes the
// focus. A test then selects lines, sends a command and reads the records again by key, since
// first_ and second_ are only copies from before the command. Message boxes are answered by a
// ScriptedResponder, the host's own questions by confirmAnswer and editLink of the hosted module.
constexpr char kUndoLost[] = "複数データまたは繰り返しデータの削除は元に戻せません。";

// The two schedules differ on purpose: first_ runs from 10:00 to 11:00 and second_ has no time.
// The desk memo and overlap tests depend on these times and on the subject of first_, so a change
// here changes the texts they expect.
class RecordCommandsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    first_ = WriteEntry(1, {2024, 9, 2}, "定例会", {10, 0}, {11, 0});
    second_ = WriteEntry(1, {2024, 9, 2}, "面談");
    module_ = std::make_unique<HostedModule>();
    module_->Start();
    module_->SetCurrentDate(2024, 9, 2);
    module_->ShowScheduleView(0);
    list_ = module_->AddRecordList(module_->VisiblePanel(), true);
    module_->AddLine(list_, LineOf(first_), first_);
    module_->AddLine(list_, LineOf(second_), second_);
    SetFocus(list_);
  }
  // The module goes first, while the data file it works on is still open; the base class then ends
  // the file.
  void TearDown() override {
    module_.reset();
    NewDataFileTest::TearDown();
  }
  // The desk memo text of a record shown alone in a list of the day screen.
  std::string DeskMemoTextOf(const StoredEntry& entry) {
    // Unlike list_, this list takes a single selection, so its line is chosen with LB_SETCURSEL.
    // The entry is passed as it is in memory, which lets a caller change a date and see it in the
    // text without rewriting the record.
    HWND list = module_->AddRecordList(module_->VisiblePanel());
    module_->AddLine(list, LineOf(entry), entry);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SetFocus(list);
    module_->Command(kDeskMemoCommand);
    DestroyWindow(list);
    return ClipboardText();
  }
  // Gives an empty string when the clipboard cannot be opened or holds no text. The handle belongs
  // to the clipboard, so the text is copied into a string while it is locked, and the handle is
  // unlocked but not freed.
  static std::string ClipboardText() {
    if (!OpenClipboard(0)) return {};
    HANDLE text = GetClipboardData(CF_TEXT);
    std::string memo = text != 0 ? static_cast<const char*>(GlobalLock(text)) : "";
    if (text != 0) GlobalUnlock(text);
    CloseClipboard();
    return memo;
  }
  // Makes the selection exactly the given lines. Index -1 clears the whole list first, so lines
  // left from an earlier call do not stay selected, and an empty argument leaves nothing selected.
  void Select(std::initializer_list<int> lines) {
    SendMessageA(list_, LB_SETSEL, FALSE, -1);
    for (int line : lines) SendMessageA(list_, LB_SETSEL, TRUE, line);
    SetFocus(list_);
  }
  StoredEntry first_, second_;
  std::unique_ptr<HostedModule> module_;
  HWND list_ = 0;
};

// A single deletion is the case that can be undone, so it goes through without a question. The
// record is looked up under its old key after the undo, which shows that it returns as the same
// record and not as a new one with equal contents.
TEST_F(RecordCommandsTest, DeletingOneScheduleAsksNothingAndUndoBringsItBack) {
  ScriptedResponder responder;
  Select({0});
  module_->Command(kDeleteCommand);
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_TRUE(StoredEntry::Read(1, first_.key()).empty());
  EXPECT_TRUE(module_->confirmedDivisions.empty());  // a personal record needs no password
  EXPECT_EQ(module_->alarmUpdates, (std::vector<WPARAM>{1})  /* schedules */);

  module_->Command(kUndoCommand);
  StoredEntry back = StoredEntry::Read(1, first_.key());
  ASSERT_FALSE(back.empty());
  EXPECT_STREQ(back.subject(), "定例会");
  EXPECT_EQ(back.As<ScheduleRecord>()->date, (RecordDate{2024, 9, 2}));
  // One step only: a second undo does nothing more.
  module_->Command(kUndoCommand);
  // Had the second undo reversed the first, the record would be gone again here.
  EXPECT_FALSE(StoredEntry::Read(1, first_.key()).empty());
}

// Goes through the question twice: cancelled, which must leave the record stored, then accepted,
// which removes both. The undo at the end must not bring back even one of the two.
TEST_F(RecordCommandsTest, DeletingTwoAsksFirstAndLeavesNothingToUndo) {
  ScriptedResponder responder;
  Select({0, 1});
  responder.Script({IDCANCEL});
  module_->Command(kDeleteCommand);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, kUndoLost);
  EXPECT_EQ(responder.asked()[0].caption, "警告");
  EXPECT_FALSE(StoredEntry::Read(1, first_.key()).empty());  // cancelled

  responder.Script({IDOK});
  module_->Command(kDeleteCommand);
  EXPECT_TRUE(StoredEntry::Read(1, first_.key()).empty());
  EXPECT_TRUE(StoredEntry::Read(1, second_.key()).empty());
  module_->Command(kUndoCommand);
  EXPECT_TRUE(StoredEntry::Read(1, first_.key()).empty());
}

// Every command that writes, rewrites or deletes a record asks the host about the record's
// division; refused, it changes nothing stored, and a refused undo keeps its step.
TEST_F(RecordCommandsTest, EveryChangeOfARecordOfARefusedDivisionChangesNothing) {
  constexpr uint32_t kGroup = 7;
  // Changes the record both in memory and in the file, so the copy the test holds agrees with the
  // stored one. The assertion inside only leaves the lambda, not the test.
  auto toGroup = [&](StoredEntry* entry) {
    entry->As<ScheduleRecord>()->division = kGroup;  // the same place in the three types
    ASSERT_EQ(RewriteDBRecord(entry->type(), entry->data(), entry->size()), kRecordDone);
  };
  // A personal record is deleted without asking the host, as the first test shows, so both
  // schedules have to belong to a group before a refusal can occur.
  toGroup(&first_);
  toGroup(&second_);
  Select({0});
  module_->Command(kDeleteCommand);
  ASSERT_TRUE(StoredEntry::Read(1, first_.key()).empty());
  // The undo writes the record back, so it asks too. Refused, it leaves the record deleted; the
  // same command succeeds once the host agrees, which proves that the refused attempt did not use
  // up the step.
  module_->confirmAnswer = 0;
  module_->Command(kUndoCommand);
  EXPECT_TRUE(StoredEntry::Read(1, first_.key()).empty());
  module_->confirmAnswer = 1;
  module_->Command(kUndoCommand);
  EXPECT_FALSE(StoredEntry::Read(1, first_.key()).empty());

  // This to-do also belongs to the group. It is copied while the host still agrees, so that the
  // first case below has something to paste, and it stays the only to-do in the file.
  StoredEntry copied = WriteEntry(3, {2024, 8, 5}, "請求書");
  toGroup(&copied);
  HWND todoList = module_->AddRecordList(module_->VisiblePanel());
  module_->AddLine(todoList, LineOf(copied), copied);
  SendMessageA(todoList, LB_SETCURSEL, 0, 0);
  SetFocus(todoList);
  module_->Command(kCopyCommand);
  // Gives the link command a complete answer. Without a target it would write nothing anyway, and
  // the missing link would say nothing about the refusal.
  module_->editLink = [](LinkRecord* link) {
    std::strcpy(link->path, "/home/user/plan.txt");
    return LRESULT(1);
  };
  struct Case {
    const char* name;
    UINT command;
    bool toDoPanel;
  };
  const Case cases[] = {
      {"paste in the to-do panel", kPasteCommand, true},
      {"delete", kDeleteCommand, false},
      {"mark", kToggleMarksCommand, false},
      {"link to a document", kLastLinkCommand, false},
      {"cut", kCutCommand, false},
  };
  module_->confirmAnswer = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list of asked divisions grows from case to case. Without the earlier count, the entry of
    // the previous case, also 7, would pass for a question of this one.
    size_t asked = module_->confirmedDivisions.size();
    WritePrefs(GetDataPrefsPtr(), screen_prefs::kActiveFunction, c.toDoPanel ? kToDoFunction : kScheduleFunction);
    if (c.toDoPanel) {
      module_->Command(kToDoCurrentView);
      SetFocus(module_->VisiblePanel());
    } else {
      module_->ShowScheduleView(0);
      Select({1});
    }
    module_->Command(c.command);
    ASSERT_GT(module_->confirmedDivisions.size(), asked);
    EXPECT_EQ(module_->confirmedDivisions.back(), kGroup);
    // One set of checks serves all the cases: the schedule still exists after delete and cut, its
    // mark is still 0, it has no links, and the pasted to-do has not joined the single one copied
    // above.
    StoredEntry second = StoredEntry::Read(1, second_.key());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.As<ScheduleRecord>()->trailer.screenState[1], 0);
    EXPECT_TRUE(FindLinks(LinkFindKey{1, second_.key(), kAnyTargetType, RecKey{}}).empty());
    EXPECT_EQ(AllEntriesOf(3).size(), 1u);
  }
}

TEST_F(RecordCommandsTest, MarksAreToggledOnTheSelectionAndClearedOnTheScreen) {
  // Reads the mark from the stored record each time, so the checks see what the command wrote and
  // not what the list shows. The record must exist, as the result of the read is used without a
  // test.
  auto mark = [](const StoredEntry& entry) {
    return StoredEntry::Read(1, entry.key()).As<ScheduleRecord>()->trailer.screenState[1];
  };
  Select({0, 1});
  module_->Command(kToggleMarksCommand);
  EXPECT_NE(mark(first_), 0);
  EXPECT_NE(mark(second_), 0);
  Select({1});
  module_->Command(kToggleMarksCommand);
  EXPECT_NE(mark(first_), 0);
  EXPECT_EQ(mark(second_), 0);
  // The marked schedules are what the send request with scope 3 collects.
  module_->ReloadLines(list_);
  // The answer is a global memory block with the keys, which the caller frees after reading. With
  // no marked schedule the answer is 0 and there is no block, as the last check of this test
  // shows.
  LRESULT marked = module_->Send(0x0434, MAKEWPARAM(0, 1), 3);
  std::vector<RecKey> keys = ReadKeyList(HGLOBAL(marked));
  GlobalFree(HGLOBAL(marked));
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_TRUE(SameKey(keys[0], first_.key()));
  module_->Command(kClearMarksCommand);
  EXPECT_EQ(mark(first_), 0);
  module_->ReloadLines(list_);
  EXPECT_EQ(module_->Send(0x0434, MAKEWPARAM(0, 1), 3), 0);
}

TEST_F(RecordCommandsTest, TheDeskMemoTextIsTheEntrysDateTimeAndSubject) {
  Select({0});
  module_->Command(kDeskMemoCommand);
  EXPECT_EQ(ClipboardText(), "2024年9月2日 10:00～11:00\r\n定例会");
  // A period schedule in one month writes its end day alone.
  StoredEntry period = WriteEntry(2, {2024, 9, 2}, "出張");
  period.As<PeriodScheduleRecord>()->endDate = {2024, 9, 4};
  EXPECT_EQ(DeskMemoTextOf(period), "2024年9月2日～4日\r\n出張");
  // The end of a period repeats only what differs from the start: 4 September gives the day alone,
  // 1 October adds the month, and 6 January 2025 adds the year as well.
  period.As<PeriodScheduleRecord>()->endDate = {2024, 10, 1};
  EXPECT_EQ(DeskMemoTextOf(period), "2024年9月2日～10月1日\r\n出張");
  period.As<PeriodScheduleRecord>()->endDate = {2025, 1, 6};
  EXPECT_EQ(DeskMemoTextOf(period), "2024年9月2日～2025年1月6日\r\n出張");
}

TEST_F(RecordCommandsTest, TheMenuShowsWhatTheSelectionAllows) {
  HMENU menu = CreatePopupMenu();
  for (UINT id : {kUndoCommand, kCopyCommand, kPasteCommand, kDeleteCommand, kDeskMemoCommand}) {
    AppendMenuA(menu, MF_STRING, id, "item");
  }
  // The module sets the items when the menu is about to open, so the message is sent before each
  // look at the state; otherwise the state of the previous selection would be read.
  auto enabled = [&](UINT id) {
    module_->Send(WM_INITMENUPOPUP, WPARAM(menu), 0);
    return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) == 0;
  };
  Select({});
  EXPECT_FALSE(enabled(kCopyCommand));
  EXPECT_FALSE(enabled(kDeleteCommand));
  EXPECT_FALSE(enabled(kUndoCommand));
  Select({0});
  EXPECT_TRUE(enabled(kCopyCommand));
  EXPECT_TRUE(enabled(kDeleteCommand));
  EXPECT_TRUE(enabled(kDeskMemoCommand));
  Select({0, 1});
  EXPECT_FALSE(enabled(kCopyCommand));  // copy takes one record
  EXPECT_TRUE(enabled(kDeleteCommand));
  EXPECT_FALSE(enabled(kDeskMemoCommand));
  // Undo was greyed at the start because nothing had been done yet; one deletion is enough to
  // offer it.
  Select({0});
  module_->Command(kDeleteCommand);
  EXPECT_TRUE(enabled(kUndoCommand));
  // The focus in the day screen and a schedule on the clipboard: paste is offered.
  Select({1});
  module_->Command(kCopyCommand);
  EXPECT_TRUE(enabled(kPasteCommand));
  // Emptying the clipboard with the focus and selection unchanged shows that the paste item
  // depends on what the clipboard holds.
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_FALSE(enabled(kPasteCommand));
  DestroyMenu(menu);
}

TEST_F(RecordCommandsTest, ALinkToARecordIsWrittenBothWaysAndADocumentOnlyOnce) {
  StoredEntry todo = WriteEntry(3, {2024, 9, 3}, "議事録");
  // The module fills in the owner and the kind of target before it asks the host; the host only
  // supplies the key of the target. Returning 1 accepts the link.
  module_->editLink = [&](LinkRecord* link) {
    EXPECT_EQ(link->ownerType, 1);
    EXPECT_EQ(DWORD(link->ownerKey.word[1]), first_.key().word[1]);
    EXPECT_EQ(link->targetType, 3);
    link->targetKey = todo.key();
    return LRESULT(1);
  };
  Select({0});
  module_->Command(kFirstLinkCommand + 1);  // to a to-do
  std::vector<LinkRecord> forward = FindLinks(LinkFindKey{1, first_.key(), kAnyTargetType, RecKey{}});
  ASSERT_EQ(forward.size(), 1u);
  EXPECT_EQ(forward[0].targetType, 3);
  EXPECT_EQ(DWORD(forward[0].targetKey.word[1]), todo.key().word[1]);
  // The second link is the first with its ends exchanged: the to-do is now the owner and the
  // schedule the target. This lets the link be found from either record.
  std::vector<LinkRecord> back = FindLinks(LinkFindKey{3, todo.key(), kAnyTargetType, RecKey{}});
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(DWORD(back[0].targetKey.word[1]), first_.key().word[1]);

  // A document: the second time, its path differing only in case, is refused with a word.
  ScriptedResponder responder;
  const char* paths[] = {"/home/user/Documents/Plan.txt", "/HOME/user/documents/plan.TXT"};
  int asked = 0;
  // The first command gets paths[0] and the second paths[1]. The array covers exactly these two
  // questions, so another link command needs a new editLink before it, as further down.
  module_->editLink = [&](LinkRecord* link) {
    EXPECT_EQ(link->targetType, kDocumentLink);
    std::strcpy(link->path, paths[asked++]);
    return LRESULT(1);
  };
  Select({1});
  module_->Command(kFirstLinkCommand + 4);
  module_->Command(kFirstLinkCommand + 4);
  std::vector<LinkRecord> documents = FindLinks(LinkFindKey{1, second_.key(), kDocumentLink, RecKey{}});
  ASSERT_EQ(documents.size(), 1u);
  // The stored link keeps the spelling of the first path, while the warning quotes the path chosen
  // the second time.
  EXPECT_STREQ(documents[0].path, paths[0]);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, std::string("選択されたドキュメントはリンク済みです。[") + paths[1] + "]");
  EXPECT_EQ(responder.asked()[0].caption, "警告");

  // A cancelled question, or an answer without a target, writes nothing.
  module_->editLink = [](LinkRecord*) { return LRESULT(0); };
  Select({1});
  module_->Command(kFirstLinkCommand);
  module_->editLink = [](LinkRecord* link) {
    link->targetKey = RecKey{};
    return LRESULT(1);
  };
  module_->Command(kFirstLinkCommand);
  EXPECT_EQ(FindLinks(LinkFindKey{1, second_.key(), kAnyTargetType, RecKey{}}).size(), 1u);

  // Deleting the schedule takes its links in both directions along, and undo brings them back.
  Select({0});
  module_->Command(kDeleteCommand);
  // The links are looked up from the to-do, which was not deleted itself; a leftover here would
  // point to a schedule that no longer exists.
  EXPECT_TRUE(FindLinks(LinkFindKey{3, todo.key(), kAnyTargetType, RecKey{}}).empty());
  module_->Command(kUndoCommand);
  EXPECT_EQ(FindLinks(LinkFindKey{3, todo.key(), kAnyTargetType, RecKey{}}).size(), 1u);
  EXPECT_EQ(FindLinks(LinkFindKey{1, first_.key(), kAnyTargetType, RecKey{}}).size(), 1u);
}

// The file gets a master, three to-dos that carry its key as repeat key, and one to-do without it.
// Deleting the master's line must remove the first four records and leave the last.
TEST_F(RecordCommandsTest, DeletingARepeatingToDosMasterDeletesItsSeriesWithoutUndo) {
  StoredEntry master(4, "毎日の日報");
  auto* repeat = master.As<RepeatRecord>();
  repeat->entryKind = kRepeatOfToDos;
  repeat->division = 1;
  repeat->repeatKind = 5;
  repeat->firstDate = {2024, 9, 1};
  repeat->secondDate = kNoRecordDate;
  repeat->rangeStart = {2024, 9, 1};
  repeat->rangeEnd = {2024, 9, 30};
  repeat->startTime = repeat->endTime = kNoRecordTime;
  RecKey masterKey{};
  // The master's key is made before anything is written, because the to-dos of the series need it
  // to refer to the master.
  ASSERT_TRUE(MakeNewRecKey(4, &masterKey, 1, nullptr, nullptr));
  master.SetKey(masterKey);
  ASSERT_EQ(WriteDBRecord(4, master.data(), master.size()), kRecordDone);
  std::vector<RecKey> series;
  for (int day = 2; day <= 4; ++day) {
    StoredEntry todo = WriteEntry(3, {2024, 9, uint16_t(day)}, "毎日の日報");
    todo.SetRepeatKey(masterKey);
    ASSERT_EQ(RewriteDBRecord(3, todo.data(), todo.size()), kRecordDone);
    series.push_back(todo.key());
  }
  // It has the same date as the first to-do of the series, so a deletion that went by date instead
  // of by repeat key would take it along.
  StoredEntry other = WriteEntry(3, {2024, 9, 2}, "別の仕事");
  // The to-do table shows the master as itself.
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kActiveFunction, kToDoFunction);
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kToDoForm, 1);
  module_->Command(kToDoCurrentView);
  HWND todos = module_->AddRecordList(module_->VisiblePanel());
  module_->AddLine(todos, "3000000000R", master);
  SendMessageA(todos, LB_SETCURSEL, 0, 0);
  SetFocus(todos);

  ScriptedResponder responder;
  responder.Script({IDOK});
  // The delete command works on the focused list and its selection. Checking both first keeps a
  // failure of the setup from looking like a failure of the deletion.
  ASSERT_EQ(GetFocus(), todos);
  ASSERT_EQ(SendMessageA(todos, LB_GETCURSEL, 0, 0), 0);
  module_->Command(kDeleteCommand);
  // Only one line is selected, yet the question comes, because the deletion reaches the whole
  // series.
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, kUndoLost);
  EXPECT_TRUE(StoredEntry::Read(4, masterKey).empty());
  for (const RecKey& key : series) EXPECT_TRUE(StoredEntry::Read(3, key).empty());
  EXPECT_FALSE(StoredEntry::Read(3, other.key()).empty());
  // Nothing to undo.
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, kUndoCommand, "undo");
  module_->Send(WM_INITMENUPOPUP, WPARAM(menu), 0);
  EXPECT_NE(GetMenuState(menu, kUndoCommand, MF_BYCOMMAND) & MF_GRAYED, 0u);
  DestroyMenu(menu);
}

// Two schedules overlap only if they share some time. A paste from 11:00 to 12:00 merely meets the
// end of first_ at 11:00 and passes without a question; one from 10:30 to 11:30 cuts into both and
// is asked about.
TEST_F(RecordCommandsTest, APastedScheduleThatOverlapsOneOfTheDayIsWarnedOf) {
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kOverlapCheck, 1);
  // first_ is 10:00 to 11:00 on 2 September.
  StoredEntry touching = WriteEntry(1, {2024, 9, 20}, "打ち合わせ", {11, 0}, {12, 0});
  StoredEntry overlapping = WriteEntry(1, {2024, 9, 21}, "来客", {10, 30}, {11, 30});
  // Copying needs the focus in the list with the record, pasting needs it in the day screen. The
  // pasted schedule keeps its times but takes the day shown, 2 September, so the originals of 20
  // and 21 September do not come into the check.
  auto copyAndPaste = [&](const StoredEntry& entry) {
    HWND list = module_->AddRecordList(module_->VisiblePanel());
    module_->AddLine(list, LineOf(entry), entry);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SetFocus(list);
    module_->Command(kCopyCommand);
    DestroyWindow(list);
    SetFocus(module_->VisiblePanel());
    module_->Command(kPasteCommand);
  };
  // Counts only the schedules of the day shown. It starts at 2, first_ and second_, and leaves out
  // the two originals on other days.
  auto onTheDay = [] {
    int count = 0;
    for (const StoredEntry& entry : AllEntriesOf(1)) count += entry.As<ScheduleRecord>()->date == RecordDate{2024, 9, 2};
    return count;
  };
  ScriptedResponder responder;
  copyAndPaste(touching);  // they only touch
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_EQ(onTheDay(), 3);

  responder.Script({IDCANCEL});
  copyAndPaste(overlapping);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].caption, "警告");
  // Both schedules in the way are named in one question, the one pasted just before included.
  // second_ is on the same day but has no time, and is not named.
  EXPECT_EQ(responder.asked()[0].text, "2024.9.2 10:00～11:00 の 定例会 と\r\n2024.9.2 11:00～12:00 の 打ち合わせ と\r\n重複しています。");
  EXPECT_EQ(onTheDay(), 3);  // cancelled: nothing written
  responder.Script({IDOK});
  copyAndPaste(overlapping);
  EXPECT_EQ(onTheDay(), 4);
}

// On the day screen the start of the to-do moves to the day shown and its end moves by as much: 5
// to 9 August becomes 2 to 6 September, still four days apart. In the to-do panel there is no such
// day to move to, and the dates stay as copied.
TEST_F(RecordCommandsTest, APastedToDoMovesItsDatesOnTheDayScreenAndKeepsThemInTheToDoPanel) {
  StoredEntry todo = WriteEntry(3, {2024, 8, 5}, "請求書");
  todo.As<ToDoRecord>()->dueTo = {2024, 8, 9};
  ASSERT_EQ(RewriteDBRecord(3, todo.data(), todo.size()), kRecordDone);
  HWND list = module_->AddRecordList(module_->VisiblePanel());
  // The line gets the record as read back from the file, after the end date was rewritten.
  module_->AddLine(list, LineOf(todo), StoredEntry::Read(3, todo.key()));
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  SetFocus(list);
  module_->Command(kCopyCommand);
  SetFocus(module_->VisiblePanel());
  module_->Command(kPasteCommand);
  std::vector<StoredEntry> todos = AllEntriesOf(3);
  ASSERT_EQ(todos.size(), 2u);
  EXPECT_EQ(todos[1].As<ToDoRecord>()->dueFrom, (RecordDate{2024, 9, 2}));
  EXPECT_EQ(todos[1].As<ToDoRecord>()->dueTo, (RecordDate{2024, 9, 6}));
  // Undo takes the pasted to-do away again.
  module_->Command(kUndoCommand);
  // Back at one to-do, the second half can again take the pasted record as the second entry. The
  // clipboard still holds the copy, so nothing is copied anew.
  EXPECT_EQ(AllEntriesOf(3).size(), 1u);

  // In the to-do panel the copied dates stay.
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kActiveFunction, kToDoFunction);
  module_->Command(kToDoCurrentView);
  HWND panel = module_->VisiblePanel();
  ASSERT_NE(panel, 0u);
  SetFocus(panel);
  module_->Command(kPasteCommand);
  todos = AllEntriesOf(3);
  ASSERT_EQ(todos.size(), 2u);
  EXPECT_EQ(todos[1].As<ToDoRecord>()->dueFrom, (RecordDate{2024, 8, 5}));
  EXPECT_EQ(todos[1].As<ToDoRecord>()->dueTo, (RecordDate{2024, 8, 9}));
}

}  // namespace
