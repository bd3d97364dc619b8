// The edit commands of the address screen, driven as the host sends them: copy and paste carry
// addresses with their history, picture and joint names under new keys; cut and delete take
// every companion and link pair along and the undo brings them back under their keys; a locked
// group, a picture block above the bound and damaged clipboard blocks write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/address_clipboard.h"
#include "address/data/display_list.h"
#include "address/data/tests/loaded_addresses.h"
#include "address/entry/birthday_sync.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/module/adrs_app.h"
#include "address/table/adrs_list_pane.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/view/adrs_view.h"
#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/record_write.h"
#include "platform/afx/afx.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/records/entry_records.h"
#include "util/records/found_records.h"
#include "util/records/link_pairs.h"

namespace {

constexpr DWORD kLockedGroup = 7;
constexpr DWORD kOpenGroup = 8;

size_t CountOf(int16_t type) { return FindAllRecords(type, RKEY_FND, nullptr).size(); }

bool Offered(const char* format) { return IsClipboardFormatAvailable(RegisterClipboardFormatA(format)) != FALSE; }

std::vector<char> ClipBytes(const char* format) {
  std::vector<char> bytes;
  if (!OpenClipboard(0)) return bytes;
  HANDLE block = GetClipboardData(RegisterClipboardFormatA(format));
  if (block != 0) bytes = BytesOfBlock(block);
  CloseClipboard();
  return bytes;
}

// Puts the blocks on the clipboard as another program would.
void PutClip(const AddressClipBlocks& blocks) {
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  for (auto [format, bytes] : {std::pair{kAddressClipFormat, &blocks.addresses}, std::pair{kHistoryClipFormat, &blocks.history},
                               std::pair{kPictureClipFormat, &blocks.pictures}, std::pair{kJointNameClipFormat, &blocks.jointNames},
                               std::pair{kBirthdayClipFormat, &blocks.birthdays}}) {
    if (bytes->empty()) continue;
    HGLOBAL block = NewBlockOf(bytes->data(), bytes->size());
    ASSERT_NE(SetClipboardData(RegisterClipboardFormatA(format), block), HANDLE(0));
  }
  CloseClipboard();
}

class EditCommandsTest : public AddressScreenTest {
 protected:
  void SetUp() override {
    AddressScreenTest::SetUp();
    SetGroups({Group(kLockedGroup, "営業部"), Group(kOpenGroup, "総務部")});
    // Stored 5 and 6: 田中 of a group that may be locked, 青山 of an open one, shown before him.
    for (auto [division, name, reading] : {std::tuple{kLockedGroup, "田中課長", "ﾀﾅｶ"}, std::tuple{kOpenGroup, "青山部長", "ｱｵﾔﾏ"}}) {
      AddressRecord grouped = Address(division, name, reading);
      StoreAddress(&grouped);
      stored_.push_back(grouped);
    }
    // The first address has every kind of companion and a link to a schedule.
    const RecKey& first = stored_[0].key;
    StoreHistory(first, kIssueHistoryRow, 2020);
    StoreHistory(first, kLogEntry, 2021);
    StorePicture(first, 300);
    StoreJointNames(first, 6);
    StoreLinkPair(kAddressType, first, kScheduleType, RecKey{{1, 4242}});
    StoreLinkPair(kAddressType, first, kAddressType, stored_[1].key);
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    CloseClipboard();
  }

  // Selects the stored address i alone, as a click on its row does; with `keys` as that click.
  void Select(int i, WPARAM keys = 0) {
    HWND table = host_->Table();
    int rows = int(SendMessageA(table, LB_GETCOUNT, 0, 0));
    const std::vector<AddressRecord> records = CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount());
    int row = -1;
    for (int r = 0; r < rows && row < 0; ++r) {
      int number = int(SendMessageA(table, LB_GETITEMDATA, WPARAM(r), 0));
      if (number > 0 && records[number - 1].key.word[1] == stored_[size_t(i)].key.word[1]) row = r;
    }
    ASSERT_GE(row, 0);
    Click(row, keys);
  }
  void Run(UINT command) {
    host_->Command(command);
    host_->Pump();
  }
};

TEST_F(EditCommandsTest, CopyAndPasteWriteNewKeysWithTheCompanionsAndUndoTakesThemAway) {
  Open(900, 560);
  Select(0);
  Run(kCopyCommand);
  EXPECT_TRUE(Offered(kAddressClipFormat));
  EXPECT_TRUE(Offered(kHistoryClipFormat));
  EXPECT_TRUE(Offered(kPictureClipFormat));
  EXPECT_TRUE(Offered(kJointNameClipFormat));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(ClipBytes(kAddressClipFormat).size(), sizeof(AddressRecord));

  // Pasted twice: two independent sets under keys of their own.
  Run(kPasteCommand);
  Run(kPasteCommand);
  EXPECT_EQ(GetRecordCount(), 9);
  EXPECT_EQ(CountOf(kHistoryType), 6u);
  EXPECT_EQ(CountOf(kPictureType), 3u);
  EXPECT_EQ(CountOf(kJointNamesType), 3u);
  EXPECT_EQ(CountOf(kLinkType), 4u);  // links stay with the original
  std::vector<std::string> names = RowNames();
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("山田太郎#", 0) == 0; }), 4);
  SnapshotWindow(host_->host(), "address_pasted_twice");

  // The undo takes the last paste away whole; the first stays.
  Run(kUndoCommand);
  EXPECT_EQ(GetRecordCount(), 8);
  EXPECT_EQ(CountOf(kHistoryType), 4u);
  EXPECT_EQ(CountOf(kJointNamesType), 2u);
  // A second undo right after does nothing.
  Run(kUndoCommand);
  EXPECT_EQ(GetRecordCount(), 8);
}

TEST_F(EditCommandsTest, CopyWithNoRowSelectedLeavesTheClipboardAsItWas) {
  Open(900, 560);
  SetEntrySelection(0, 0, 0);
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  HGLOBAL text = NewBlockOf("memo", 5);
  ASSERT_NE(SetClipboardData(CF_TEXT, text), HANDLE(0));
  CloseClipboard();
  for (UINT command : {kCopyCommand, kCutCommand}) {
    Run(command);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT)) << command;
    EXPECT_FALSE(Offered(kAddressClipFormat)) << command;
  }
  EXPECT_EQ(GetRecordCount(), 7);
}

TEST_F(EditCommandsTest, CutAndDeleteTakeEveryCompanionAndUndoRestoresThemUnderTheirKeys) {
  for (UINT command : {kCutCommand, kDeleteCommand}) {
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    CloseClipboard();
    Open(900, 560);
    std::vector<std::string> before = StoredAddressBook();
    Select(0);
    Run(command);
    EXPECT_EQ(GetRecordCount(), 6) << command;
    EXPECT_EQ(CountOf(kHistoryType), 0u) << command;
    EXPECT_EQ(CountOf(kPictureType), 0u) << command;
    EXPECT_EQ(CountOf(kJointNamesType), 0u) << command;
    EXPECT_EQ(CountOf(kLinkType), 0u) << command;
    EXPECT_EQ(Offered(kJointNameClipFormat), command == kCutCommand) << command;
    if (command == kCutCommand) SnapshotWindow(host_->host(), "address_cut");
    Run(kUndoCommand);
    EXPECT_EQ(StoredAddressBook(), before) << command;
    EXPECT_EQ(GetRecordCount(), 7) << command;
    host_.reset();
    ForgetAddresses();
  }
}

TEST_F(EditCommandsTest, ALockedGroupRefusesCutDeleteAndPaste) {
  Open(900, 560);
  host_->groupAnswer = 0;
  std::vector<std::string> before = StoredAddressBook();
  Select(5);
  for (UINT command : {kCutCommand, kDeleteCommand}) {
    host_->groupQuestions.clear();
    ScriptedResponder boxes;
    Run(command);
    EXPECT_EQ(host_->groupQuestions, std::vector<WPARAM>{kLockedGroup}) << command;
    EXPECT_EQ(StoredAddressBook(), before) << command;
    EXPECT_FALSE(Offered(kAddressClipFormat)) << command;
    // The refusal was the user's answer: no failure is reported.
    EXPECT_TRUE(boxes.asked().empty()) << command;
  }
  // Copy asks nothing; the paste of the group's address is refused.
  Run(kCopyCommand);
  ASSERT_TRUE(Offered(kAddressClipFormat));
  Run(kPasteCommand);
  EXPECT_EQ(StoredAddressBook(), before);
  EXPECT_EQ(GetRecordCount(), 7);
  host_->groupAnswer = 1;
  Run(kPasteCommand);
  EXPECT_EQ(GetRecordCount(), 8);
}

TEST_F(EditCommandsTest, ASelectionSpanningAnOpenAndALockedGroupStopsAtTheLockedOneAndDeletesNothing) {
  Open(900, 560);
  host_->lockedGroups = {kLockedGroup};
  std::vector<std::string> before = StoredAddressBook();
  Select(6);
  Select(5, MK_CONTROL);
  for (UINT command : {kCutCommand, kDeleteCommand}) {
    host_->groupQuestions.clear();
    ScriptedResponder boxes;
    Run(command);
    EXPECT_EQ(host_->groupQuestions, (std::vector<WPARAM>{kOpenGroup, kLockedGroup})) << command;
    EXPECT_EQ(StoredAddressBook(), before) << command;
    EXPECT_EQ(GetRecordCount(), 7) << command;
    EXPECT_TRUE(boxes.asked().empty()) << command;
  }
  // The open group alone goes.
  Select(6);
  Run(kDeleteCommand);
  EXPECT_EQ(GetRecordCount(), 6);
}

TEST_F(EditCommandsTest, PicturesAboveFiveMegabytesAreNeitherCopiedNorCut) {
  StorePicture(stored_[1].key, kMostClipPictureBytes);
  Open(900, 560);
  std::vector<std::string> before = StoredAddressBook();
  Select(1);
  struct Case {
    UINT command;
    const char* text;
  };
  for (const Case& c : {Case{kCopyCommand, "画像ﾃﾞｰﾀの合計が５Mﾊﾞｲﾄを超えるコピーは出来ません。"},
                        Case{kCutCommand, "画像ﾃﾞｰﾀの合計が５Mﾊﾞｲﾄを超える切り取りは出来ません。"}}) {
    ScriptedResponder boxes;
    Run(c.command);
    ASSERT_EQ(boxes.asked().size(), 1u) << c.command;
    EXPECT_EQ(boxes.asked()[0].text, c.text);
    EXPECT_EQ(boxes.asked()[0].caption, "エラー");
    EXPECT_FALSE(Offered(kAddressClipFormat));
    EXPECT_EQ(StoredAddressBook(), before);
  }
}

TEST_F(EditCommandsTest, DamagedBlocksFromAnotherProgramAreRefusedAndNothingIsWritten) {
  Open(900, 560);
  Select(0);
  Run(kCopyCommand);
  AddressClipBlocks copied{ClipBytes(kAddressClipFormat), ClipBytes(kHistoryClipFormat), ClipBytes(kPictureClipFormat),
                           ClipBytes(kJointNameClipFormat), ClipBytes(kBirthdayClipFormat)};
  ASSERT_FALSE(copied.pictures.empty());
  struct Case {
    const char* what;
    std::function<void(AddressClipBlocks&)> damage;
  };
  const Case cases[] = {
      {"2,000 bytes of addresses", [](AddressClipBlocks& b) { b = {std::vector<char>(2000, 'a'), {}, {}, {}, {}}; }},
      {"a birthday block of 9 bytes", [](AddressClipBlocks& b) { b.birthdays.assign(9, 0); }},
      {"two birthday keys for one address", [](AddressClipBlocks& b) { b.birthdays.assign(16, 0); }},
      {"a joint-name count of 9",
       [](AddressClipBlocks& b) {
         uint16_t count = 9;
         std::memcpy(b.jointNames.data() + offsetof(JointNameHead, count), &count, sizeof count);
       }},
      {"a picture entry past its block",
       [](AddressClipBlocks& b) {
         DWORD size = DWORD(b.pictures.size());
         std::memcpy(b.pictures.data(), &size, sizeof size);
       }},
  };
  std::vector<std::string> before = StoredAddressBook();
  for (const Case& c : cases) {
    AddressClipBlocks blocks = copied;
    c.damage(blocks);
    PutClip(blocks);
    ScriptedResponder boxes;
    Run(kPasteCommand);
    ASSERT_EQ(boxes.asked().size(), 1u) << c.what;
    EXPECT_EQ(boxes.asked()[0].caption, "エラー") << c.what;
    EXPECT_EQ(StoredAddressBook(), before) << c.what;
    EXPECT_EQ(GetRecordCount(), 7) << c.what;
  }
  // The whole copy pastes.
  PutClip(copied);
  Run(kPasteCommand);
  EXPECT_EQ(GetRecordCount(), 8);
}

// A delete the user declines (a group not unlocked) leaves the selection as it was: the same
// rows selected and the same row current.
TEST_F(EditCommandsTest, ADeclinedDeleteLeavesTheSelectionAsItWas) {
  Open(900, 560);
  host_->lockedGroups = {kLockedGroup};
  Select(6);
  Select(1, MK_CONTROL);
  Select(5, MK_CONTROL);
  HWND table = host_->Table();
  auto selection = [&] {
    std::vector<int> rows;
    for (int position = 0; position < GetDisplayCount(); ++position)
      if (GetEntrySelection(position) == 1) rows.push_back(position);
    rows.push_back(-1);
    rows.push_back(int(SendMessageA(table, LB_GETCARETINDEX, 0, 0)));
    rows.push_back(AdrsApp().Frame()->View()->Table()->CurrentRecord());
    return rows;
  };
  const std::vector<int> before = selection();
  ASSERT_EQ(before.size(), 6u) << testing::PrintToString(before);
  for (UINT command : {kDeleteCommand, kCutCommand}) {
    Run(command);
    EXPECT_EQ(GetRecordCount(), 7) << command;
    EXPECT_EQ(selection(), before) << command;
  }
}

// What a delete the data store partly declines relies on: the rebuild after it selects the
// records kept again, the current one current, instead of the first row; once.
TEST_F(EditCommandsTest, TheRebuildAfterADeleteSelectsTheKeptRecordsAgain) {
  Open(900, 560);
  CAdrsListPane* table = AdrsApp().Frame()->View()->Table();
  const std::vector<std::string> names = RowNames();
  auto rowOf = [&](int stored) {
    return int(std::find(names.begin(), names.end(), std::string(stored_[size_t(stored)].name) + "#" + Subkey(stored)) -
               names.begin());
  };
  struct Case {
    std::vector<int> kept;
    int current;  // stored index, -1: not among them
    std::vector<int> selected;
    int currentAfter;
  };
  const Case cases[] = {
      {{1, 3}, 3, {1, 3}, 3},
      {{1, 3}, -1, {1, 3}, 1},
      {{4}, 4, {4}, 4},
  };
  for (const Case& c : cases) {
    std::vector<RecKey> keys;
    for (int i : c.kept) keys.push_back(stored_[size_t(i)].key);
    table->SetReselectKeys(keys, c.current >= 0 ? stored_[size_t(c.current)].key : RecKey{});
    table->RefreshList();
    std::vector<int> expected;
    for (int i : c.selected) expected.push_back(rowOf(i));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SelectedRows(), expected) << c.current;
    EXPECT_TRUE(SameKey(table->CurrentKey(), stored_[size_t(c.currentAfter)].key)) << c.current;
    // The keys are used once: the next rebuild starts at the first row.
    table->RefreshList();
    EXPECT_EQ(SelectedRows(), std::vector<int>{0}) << c.current;
  }
}

// An address whose birthday entry is on takes it along: the paste writes the entry anew for the
// new address, as the entry dialog's save does, in the paste's one commit; the undo of the
// paste takes it away. A cut and paste leaves one entry, a copy and paste two.
TEST_F(EditCommandsTest, APastedAddressGetsItsBirthdayEntryAnew) {
  struct Case {
    const char* name;
    UINT command;
    bool entry;
    size_t mastersAfterPaste, mastersAfterUndo;
  };
  const Case cases[] = {
      {"誕生一郎", kCutCommand, true, 1, 0},
      {"誕生二郎", kCopyCommand, true, 2, 1},
      {"誕生三郎", kCutCommand, false, 0, 0},
      {"誕生四郎", kCopyCommand, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AddressRecord born = Address(kPersonDivision, c.name, "ﾀﾝｼﾞｮｳ");
    born.birthday = {1950, 4, 1};
    StoreAddress(&born);
    if (c.entry) ASSERT_EQ(CBirthdaySync().AddBirthdayToSchedule(born), 1);
    stored_.push_back(born);
    const int index = int(stored_.size()) - 1;
    const size_t links = CountOf(kLinkType);
    Open(900, 560);
    // The host is the application's main window, which is asked to redraw the schedule
    // whenever birthday entries go or come.
    // (The module's frame is that window when the test program's thread has it; else the host
    // stands in for it.)
    struct MainWindow {
      explicit MainWindow(HWND window) {
        main.m_hWnd = window;
        if (AfxGetMainWnd() != nullptr) return;
        if (AfxGetThread() == nullptr) own = std::make_unique<CWinThread>();
        thread = AfxGetThread();
        thread->m_pMainWnd = &main;
      }
      ~MainWindow() {
        if (thread != nullptr) thread->m_pMainWnd = nullptr;
        main.m_hWnd = 0;
      }
      std::unique_ptr<CWinThread> own;
      CWinThread* thread = nullptr;
      CWnd main;
    } mainWindow(host_->host());
    auto redraws = [&] {
      return std::count_if(host_->commands.begin(), host_->commands.end(),
                           [](const std::pair<UINT, LPARAM>& command) { return command.first == 40162; });
    };
    Select(index);
    Run(c.command);
    EXPECT_EQ(redraws(), c.command == kCutCommand && c.entry ? 1 : 0);
    Run(kPasteCommand);
    EXPECT_EQ(redraws(), c.entry ? (c.command == kCutCommand ? 2 : 1) : 0);
    std::vector<RecordBytes> masters = FindAllRecords(kRepeatType, RKEY_FND, nullptr);
    ASSERT_EQ(masters.size(), c.mastersAfterPaste);
    // The pasted address under its new key, and the master linked to it both ways.
    AddressRecord pasted{};
    const std::vector<AddressRecord> loaded = CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount());
    for (int i = 0; i < int(loaded.size()); ++i)
      if (std::strcmp(loaded[i].name, c.name) == 0 && !SameKey(loaded[i].key, born.key)) pasted = loaded[i];
    ASSERT_TRUE(IsRecordKeySet(pasted.key));
    EXPECT_EQ(CBirthdaySync().HasBirthdayEntry(pasted), c.entry ? 1 : 0);
    if (c.entry) {
      std::vector<LinkRecord> forward = FindLinks({kAddressType, pasted.key, kRepeatType, RecKey{}});
      ASSERT_EQ(forward.size(), 1u);
      std::vector<LinkRecord> reverse = FindLinks({kRepeatType, forward[0].targetKey, kAddressType, pasted.key});
      EXPECT_EQ(reverse.size(), 1u);
      EXPECT_EQ(CountOf(kScheduleType), (kLastBirthdayYear - kFirstBirthdayYear + 1) * c.mastersAfterPaste);
      EXPECT_EQ(CountOf(kLinkType), links + (c.command == kCutCommand ? 0u : 2u));
    }
    Run(kUndoCommand);
    EXPECT_EQ(redraws(), c.entry ? (c.command == kCutCommand ? 3 : 2) : 0);
    EXPECT_EQ(FindAllRecords(kRepeatType, RKEY_FND, nullptr).size(), c.mastersAfterUndo);
    EXPECT_EQ(CountOf(kScheduleType), (kLastBirthdayYear - kFirstBirthdayYear + 1) * c.mastersAfterUndo);
    EXPECT_EQ(CountOf(kLinkType), links - (c.command == kCutCommand && c.entry ? 2u : 0u));
    host_.reset();
    ForgetAddresses();
    // The next case starts from a file without the entry.
    if (c.command == kCopyCommand && c.entry) ASSERT_EQ(CBirthdaySync().DeleteBirthdayEntries(born), 1);
    stored_.pop_back();
  }
}

// The main program's client role, here with no server reached: the addresses of server 9 go only
// when the user agrees to delete them here alone.
class ClientCutTest : public EditCommandsTest {
 protected:
  static constexpr DWORD kServer = 9;
  void SetUp() override {
    EditCommandsTest::SetUp();
    AddressRecord record = Address(kPersonDivision, "渡辺次郎", "ﾜﾀﾅﾍﾞｼﾞﾛｳ");
    record.key = {{0, MakeRecKeyWord(41, kServer)}};
    // Stored as the server's own, as a synchronisation leaves it.
    ASSERT_EQ(WriteDBRecord(int16_t(kAddressType + kLocalOnlyType), &record, sizeof record), kRecordDone);
    stored_.push_back(record);
  }
  static std::vector<std::string> ClipNames() {
    std::vector<std::string> names;
    std::vector<char> bytes = ClipBytes(kAddressClipFormat);
    for (size_t at = 0; at + sizeof(AddressRecord) <= bytes.size(); at += sizeof(AddressRecord)) {
      AddressRecord record;
      std::memcpy(&record, bytes.data() + at, sizeof record);
      names.emplace_back(record.name);
    }
    return names;
  }

  // A history row and a link pair of the server's address, stored as the server's own.
  void StoreServerCompanions() {
    const RecKey address = stored_[kServerAddress].key;
    HistoryRecord row{};
    row.key = {{0, MakeRecKeyWord(42, kServer)}};
    row.addressKey = address;
    row.entryKind = kLogEntry;
    ASSERT_EQ(WriteDBRecord(int16_t(kHistoryType + kLocalOnlyType), &row, sizeof row), kRecordDone);
    const RecKey schedule{{1, 4343}};
    for (bool reverse : {false, true}) {
      LinkRecord link{};
      link.key = {{0, MakeRecKeyWord(reverse ? 44 : 43, kServer)}};
      link.ownerType = reverse ? kScheduleType : kAddressType;
      link.ownerKey = reverse ? schedule : address;
      link.targetType = reverse ? kAddressType : kScheduleType;
      link.targetKey = reverse ? address : schedule;
      ASSERT_EQ(WriteDBRecord(int16_t(kLinkType + kLocalOnlyType), &link, sizeof link), kRecordDone);
    }
  }

  static constexpr size_t kServerAddress = 7;
  ScriptedResponder answers_;
};

// A cut of local addresses with one of the unreached server: declined, that one stays (and the
// store stops there); agreed, it goes with them. Only what went is on the clipboard, the table
// shows what is left and the kept one stays selected. Each case cuts other local addresses, none
// with companions.
TEST_F(ClientCutTest, OnlyWhatWasCutGoesToTheClipboardAndTheTableShowsWhatIsLeft) {
  struct Case {
    int answer;
    std::vector<size_t> selected;
    std::vector<std::string> cut;
  } cases[] = {
      {IDNO, {kServerAddress}, {}},
      {IDNO, {4, kServerAddress}, {"Smith"}},
      {IDYES, {2, kServerAddress}, {"山田太郎", "渡辺次郎"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.cut));
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    CloseClipboard();
    Open(900, 560);
    const int loaded = GetRecordCount();
    Select(int(c.selected[0]));
    for (size_t i = 1; i < c.selected.size(); ++i) Select(int(c.selected[i]), MK_CONTROL);
    const size_t asked = answers_.asked().size();
    answers_.Script({c.answer});
    Run(kCutCommand);
    ASSERT_EQ(answers_.asked().size(), asked + 1);
    EXPECT_EQ(answers_.asked().back().caption, "ﾈｯﾄﾜｰｸ");
    EXPECT_EQ(ClipNames(), c.cut);
    EXPECT_EQ(Offered(kAddressClipFormat), !c.cut.empty());
    EXPECT_EQ(GetRecordCount(), loaded - int(c.cut.size()));
    const std::vector<std::string> rows = RowNames();
    for (size_t i : c.selected) {
      const std::string row = std::string(stored_[i].name) + "#" + Subkey(int(i));
      const bool wasCut = std::find(c.cut.begin(), c.cut.end(), stored_[i].name) != c.cut.end();
      const auto at = std::find(rows.begin(), rows.end(), row);
      EXPECT_EQ(at == rows.end(), wasCut) << row;
      // What the store kept stays selected.
      if (!wasCut && at != rows.end()) {
        EXPECT_EQ(SelectedRows(), std::vector<int>{int(at - rows.begin())}) << row;
      }
    }
    if (c.cut.size() == 1) SnapshotWindow(host_->host(), "address_cut_in_part");
    host_.reset();
    ForgetAddresses();
  }
}

// A delete or a cut of the first address (every companion and two link pairs) with the server's
// address (a history row and a link pair of its own), declined for the server's: the first goes
// with all of its companions, the server's keeps all of its, and the undo brings back exactly
// what went, asking nothing. Declined for the server's alone, nothing changes and the undo has
// nothing to do.
TEST_F(ClientCutTest, ADeleteOrCutDeclinedInPartTakesTheCompanionsOfWhatWentAndTheUndoBringsThemBack) {
  StoreServerCompanions();
  struct Case {
    UINT command;
    std::vector<size_t> selected;
    bool firstGoes;
  } cases[] = {
      {kDeleteCommand, {0, kServerAddress}, true},
      {kCutCommand, {0, kServerAddress}, true},
      {kDeleteCommand, {kServerAddress}, false},
      {kCutCommand, {kServerAddress}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.selected) + (c.command == kCutCommand ? " cut" : " delete"));
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    CloseClipboard();
    Open(900, 560);
    const std::vector<std::string> before = StoredAddressBook();
    const int loaded = GetRecordCount();
    Select(int(c.selected[0]));
    for (size_t i = 1; i < c.selected.size(); ++i) Select(int(c.selected[i]), MK_CONTROL);
    const size_t asked = answers_.asked().size();
    answers_.Script({IDNO});
    Run(c.command);
    ASSERT_EQ(answers_.asked().size(), asked + 1);
    EXPECT_EQ(answers_.asked().back().caption, "ﾈｯﾄﾜｰｸ");
    if (c.firstGoes) {
      // What is left is the server address's own: its history row and link pair.
      EXPECT_EQ(GetRecordCount(), loaded - 1);
      EXPECT_EQ(CountOf(kHistoryType), 1u);
      EXPECT_EQ(CountOf(kPictureType), 0u);
      EXPECT_EQ(CountOf(kJointNamesType), 0u);
      EXPECT_EQ(CountOf(kLinkType), 2u);
      EXPECT_EQ(FindLinks({kAddressType, stored_[kServerAddress].key, kScheduleType, RecKey{}}).size(), 1u);
      EXPECT_EQ(ClipNames(), (c.command == kCutCommand ? std::vector<std::string>{"山田太郎"} : std::vector<std::string>{}));
      const std::vector<std::string> rows = RowNames();
      EXPECT_EQ(std::count(rows.begin(), rows.end(), std::string(stored_[0].name) + "#" + Subkey(0)), 0);
      if (c.command == kDeleteCommand) SnapshotWindow(host_->host(), "address_delete_in_part");
    } else {
      EXPECT_EQ(StoredAddressBook(), before);
      EXPECT_FALSE(Offered(kAddressClipFormat));
    }
    Run(kUndoCommand);
    EXPECT_EQ(answers_.asked().size(), asked + 1) << "the undo asks nothing and reports no failure";
    EXPECT_EQ(StoredAddressBook(), before);
    EXPECT_EQ(GetRecordCount(), loaded);
    if (c.firstGoes && c.command == kDeleteCommand) SnapshotWindow(host_->host(), "address_delete_in_part_undone");
    host_.reset();
    ForgetAddresses();
  }
}

// The first address (every companion) and the server's (a history row, a link pair and joint
// names of its own) are deleted, the server's here alone; the delete of its joint names is then
// declined. The delete ends there and is done: both addresses left the table, the trash is
// asked about as for any delete, the joint names stay, and the undo brings back what went.
TEST_F(ClientCutTest, AKeptCompanionEndsTheDeleteThereWithTheAddressesGone) {
  StoreServerCompanions();
  JointNameRecord names = JointNamesOf(stored_[kServerAddress].key, 2);
  names.head.key = {{0, MakeRecKeyWord(45, kServer)}};
  ASSERT_EQ(WriteDBRecord(int16_t(kJointNamesType + kLocalOnlyType), &names, JointNameRecordSize(2)), kRecordDone);
  Open(900, 560);
  host_->trashAnswer = 1;
  const int loaded = GetRecordCount();
  Select(0);
  Select(int(kServerAddress), MK_CONTROL);
  // Here alone for the address; the joint names ask again.
  answers_.Script({IDYES, IDNO});
  const size_t trashAsked = host_->trashQuestions.size();
  Run(kDeleteCommand);
  ASSERT_EQ(answers_.asked().size(), 2u);
  EXPECT_EQ(answers_.pending(), 0u);
  EXPECT_EQ(host_->trashQuestions.size(), trashAsked + 1) << "a delete done asks about the trash";
  EXPECT_EQ(GetRecordCount(), loaded - 2);
  const std::vector<std::string> rows = RowNames();
  for (size_t i : {size_t(0), kServerAddress})
    EXPECT_EQ(std::count(rows.begin(), rows.end(), std::string(stored_[i].name) + "#" + Subkey(int(i))), 0) << i;
  EXPECT_EQ(CountOf(kHistoryType), 0u);
  EXPECT_EQ(CountOf(kLinkType), 0u);
  EXPECT_EQ(CountOf(kPictureType), 0u);
  ASSERT_EQ(CountOf(kJointNamesType), 1u) << "the server's joint names stay";
  SnapshotWindow(host_->host(), "address_delete_companion_kept");
  // The server's address, deleted here alone, stays gone with what went of its own; the first
  // comes back with all of its companions.
  Run(kUndoCommand);
  EXPECT_EQ(answers_.asked().size(), 2u) << "the undo asks nothing and reports no failure";
  EXPECT_EQ(GetRecordCount(), loaded - 1);
  EXPECT_EQ(CountOf(kHistoryType), 2u);
  EXPECT_EQ(CountOf(kPictureType), 1u);
  EXPECT_EQ(CountOf(kJointNamesType), 2u);
  EXPECT_EQ(CountOf(kLinkType), 4u);
  EXPECT_EQ(FindLinks({kAddressType, stored_[0].key, kAnyTargetType, RecKey{}}).size(), 2u);
}

// Two addresses of the unreached server's group are pasted here alone. The undo's delete here
// is agreed for the first and declined for the second: the undo stops there without a failure,
// the table keeps the second, and the next undo takes it away, leaving the file as before.
TEST_F(ClientCutTest, AnUndoOfAPasteStoppedOnTheWayLeavesTheRestForTheNextUndo) {
  constexpr DWORD kServerGroup = 9;
  DivisionInf group = Group(kServerGroup, "本社");
  group.serverNumber = kServer;
  SetGroups({Group(kLockedGroup, "営業部"), Group(kOpenGroup, "総務部"), group});
  AddressClipBlocks blocks;
  for (const char* name : {"本社一郎", "本社二郎"}) {
    AddressRecord copy = Address(kServerGroup, name, "ﾎﾝｼｬ");
    copy.key = {{0, DWORD(blocks.addresses.size() / sizeof copy + 1)}};
    const auto* bytes = reinterpret_cast<const char*>(&copy);
    blocks.addresses.insert(blocks.addresses.end(), bytes, bytes + sizeof copy);
  }
  PutClip(blocks);
  Open(900, 560);
  const std::vector<std::string> before = StoredAddressBook();
  const int loaded = GetRecordCount();
  auto pastedRows = [&] {
    std::vector<std::string> pasted;
    for (const std::string& row : RowNames())
      if (row.rfind("本社", 0) == 0) pasted.push_back(row.substr(0, row.find('#')));
    return pasted;
  };
  answers_.Script({IDYES, IDYES});
  Run(kPasteCommand);
  ASSERT_EQ(GetRecordCount(), loaded + 2);
  ASSERT_EQ(answers_.asked().size(), 2u);

  answers_.Script({IDYES, IDNO});
  Run(kUndoCommand);
  ASSERT_EQ(answers_.asked().size(), 4u) << "no failure is reported";
  EXPECT_EQ(answers_.asked().back().caption, "ﾈｯﾄﾜｰｸ");
  EXPECT_EQ(GetRecordCount(), loaded + 1);
  EXPECT_EQ(pastedRows(), std::vector<std::string>{"本社二郎"});
  SnapshotWindow(host_->host(), "address_undo_of_paste_stopped");

  answers_.Script({IDYES});
  Run(kUndoCommand);
  ASSERT_EQ(answers_.asked().size(), 5u) << "no failure is reported";
  EXPECT_EQ(GetRecordCount(), loaded);
  EXPECT_TRUE(pastedRows().empty());
  EXPECT_EQ(StoredAddressBook(), before);
  // Nothing is left to undo.
  Run(kUndoCommand);
  EXPECT_EQ(answers_.asked().size(), 5u);
  EXPECT_EQ(GetRecordCount(), loaded);
}

// 山田太郎 (every companion) and 和田 of the unreached server's group are copied and pasted, and
// the paste here alone of 和田 is declined. The paste stops there: the copy of 山田太郎 is stored
// whole, with its history, picture and joint names, 和田's is not, and no failure is shown; the
// undo takes back exactly what the paste stored, and a second undo has nothing to do.
TEST_F(ClientCutTest, APasteStoppedOnTheWayStoresWholeAddressesAndTheUndoTakesBackJustThose) {
  constexpr DWORD kServerGroup = 9;
  DivisionInf group = Group(kServerGroup, "本社");
  group.serverNumber = kServer;
  SetGroups({Group(kLockedGroup, "営業部"), Group(kOpenGroup, "総務部"), group});
  AddressRecord member = Address(kServerGroup, "和田", "ﾜﾀﾞ");
  member.key = {{0, MakeRecKeyWord(47, kServer)}};
  ASSERT_EQ(WriteDBRecord(int16_t(kAddressType + kLocalOnlyType), &member, sizeof member), kRecordDone);
  stored_.push_back(member);
  Open(900, 560);
  Select(0);
  Select(int(stored_.size() - 1), MK_CONTROL);
  Run(kCopyCommand);
  ASSERT_EQ(ClipNames(), (std::vector<std::string>{"山田太郎", "和田"}));
  const std::vector<std::string> before = StoredAddressBook();
  const int loaded = GetRecordCount();
  const size_t history = CountOf(kHistoryType), pictures = CountOf(kPictureType), joint = CountOf(kJointNamesType);
  auto rowsNamed = [&](const std::string& name) {
    const std::vector<std::string> rows = RowNames();
    return std::count_if(rows.begin(), rows.end(), [&](const std::string& row) { return row.rfind(name + "#", 0) == 0; });
  };

  answers_.Script({IDNO});
  Run(kPasteCommand);
  ASSERT_EQ(answers_.asked().size(), 1u) << "no failure is reported";
  EXPECT_EQ(answers_.asked()[0].caption, "ﾈｯﾄﾜｰｸ");
  EXPECT_EQ(GetRecordCount(), loaded + 1);
  EXPECT_EQ(rowsNamed("山田太郎"), 3);
  EXPECT_EQ(rowsNamed("和田"), 1);
  EXPECT_EQ(CountOf(kHistoryType), history + 2);
  EXPECT_EQ(CountOf(kPictureType), pictures + 1);
  EXPECT_EQ(CountOf(kJointNamesType), joint + 1);
  SnapshotWindow(host_->host(), "address_paste_stopped");

  Run(kUndoCommand);
  EXPECT_EQ(answers_.asked().size(), 1u);
  EXPECT_EQ(GetRecordCount(), loaded);
  EXPECT_EQ(rowsNamed("山田太郎"), 2);
  EXPECT_EQ(StoredAddressBook(), before);
  Run(kUndoCommand);
  EXPECT_EQ(answers_.asked().size(), 1u);
  EXPECT_EQ(StoredAddressBook(), before);
}

}  // namespace
