// The duplicate-check results, opened by the frame's command after the check dialog: which
// records they list (only management numbers shared within the kind), what clearing and deleting
// a listed record leave in the data file (the links, an address's joint names and other parts,
// the memo tree), the one window the frame keeps, and its resizing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/find_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/tests/pda_sync_fixture.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scripted_responder.h"
#include "util/memo/memo_record.h"

namespace {

constexpr UINT kDupCheckCommand = 32993;
constexpr char kResults[] = "重複ﾁｪｯｸ結果";
constexpr size_t kLinkSize = 296;
constexpr size_t kJointNamesSize = 94;
constexpr size_t kHistorySize = 64;

RecKey KeyOf(const RecordBytes& record) { return FieldAt<RecKey>(record, 0); }
bool Same(const RecKey& a, const RecKey& b) { return a.word[0] == b.word[0] && a.word[1] == b.word[1]; }

std::string Trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

class DupCheckTest : public PdaSyncTest {
 protected:
  void TearDown() override {
    if (HWND results = FindDialog(kResults)) ::DestroyWindow(results);
    Pump();
    PdaSyncTest::TearDown();
  }

  // A record of the type carrying the Palm number.
  RecKey Numbered(int16_t type, int32_t number, const char* subject = "") {
    size_t size = type == kScheduleType ? 100 : type == kPeriodScheduleType ? 110 : type == kTodoType ? 160 : 2468;
    size_t subjectAt = type == kScheduleType ? 90 : type == kPeriodScheduleType ? 98 : type == kTodoType ? 144 : 60;
    RecordBytes record = Written(type, size, [&](RecordBytes& r) {
      std::strncpy(reinterpret_cast<char*>(r.data()) + subjectAt, subject, 8);
      if (type == kScheduleType) {
        const uint16_t date[] = {2026, 12, 19, 9, 30, 10, 0};
        std::memcpy(r.data() + 22, date, sizeof date);
      }
    });
    SetSlot(type, KeyOf(record), kPalmSlot, {kSynchroInStep, number});
    return KeyOf(record);
  }

  // Runs the check of the kind for Palm from the frame's command: the results window, or 0.
  HWND Check(int radio) {
    ModalScript script({[&] {
      HWND d = FindDialog("ｼﾝｸﾛﾅｲｽﾞ情報の重複ﾁｪｯｸ");
      ASSERT_NE(d, 0u);
      ClickControl(d, radio);
      SelectRow(::GetDlgItem(d, IDC_PDA_LIST), 0);
      ClickControl(d, IDOK);
    }});
    frame()->SendMessage(WM_COMMAND, kDupCheckCommand);
    EXPECT_TRUE(script.Done());
    Pump();
    return FindDialog(kResults);
  }

  static std::vector<std::string> Numbers(HWND results, int list) {
    HWND control = ::GetDlgItem(results, list);
    std::vector<std::string> numbers;
    int count = int(::SendMessageA(control, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
      char buffer[64] = "";
      LVITEMA item{};
      item.pszText = buffer;
      item.cchTextMax = sizeof buffer;
      ::SendMessageA(control, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
      numbers.push_back(Trimmed(buffer));
    }
    return numbers;
  }
  static std::string Cell(HWND results, int list, int row, int column) {
    char buffer[260] = "";
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    ::SendMessageA(::GetDlgItem(results, list), LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
    return buffer;
  }
  static void DeleteAll(int16_t type) {
    for (const RecordBytes& record : FindAllRecords(type, RKEY_FND, nullptr)) {
      RecKey key = KeyOf(record);
      if (key.word[1] != 0) DeleteDBRecord(type, &key);
    }
  }
  // Picks the row showing `number` and presses the button, answering the question with `answer`.
  void Press(HWND results, int list, const std::string& number, int button, int answer, ScriptedResponder& responder) {
    std::vector<std::string> numbers = Numbers(results, list);
    auto at = std::find(numbers.begin(), numbers.end(), number);
    ASSERT_NE(at, numbers.end()) << number;
    SelectRow(::GetDlgItem(results, list), int(at - numbers.begin()));
    EXPECT_TRUE(Enabled(results, IDC_DUP_CLEAR));
    EXPECT_TRUE(Enabled(results, IDC_DUP_DELETE));
    responder.Script({answer});
    ClickControl(results, button);
    Pump();
  }
};

TEST_F(DupCheckTest, OnlyNumbersSharedWithinTheKindAreListed) {
  struct Case {
    const char* name;
    std::vector<int32_t> schedules, periods;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"5, 5 and 9", {5, 5, 9}, {}, {"5", "5"}},
      {"a schedule and a period schedule, each alone with its number", {7, 8}, {7}, {}},
      {"two schedules and a period schedule", {4, 4, 12}, {4}, {"4", "4", "4"}},
      {"numbers sort as numbers", {100, 20, 100, 20, 3}, {}, {"20", "20", "100", "100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteAll(kScheduleType);
    DeleteAll(kPeriodScheduleType);
    for (int32_t n : c.schedules) Numbered(kScheduleType, n, "打合せ");
    for (int32_t n : c.periods) Numbered(kPeriodScheduleType, n, "出張");
    ScriptedResponder responder;
    HWND results = Check(IDC_CHECK_SCHEDULE);
    if (c.listed.empty()) {
      EXPECT_EQ(results, 0u) << "the window closed itself";
      ASSERT_EQ(responder.asked().size(), 1u);
      EXPECT_EQ(responder.asked()[0].text, "重複ﾃﾞｰﾀはありません。");
      EXPECT_EQ(responder.asked()[0].caption, "ｼﾅｸﾛﾅｲｽﾞ情報の重複ﾃﾞｰﾀﾁｪｯｸ");
      continue;
    }
    ASSERT_NE(results, 0u);
    EXPECT_TRUE(responder.asked().empty());
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(results, IDC_DUP_SCHEDULES)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(results, IDC_DUP_SCHEDULES + 1)));
    EXPECT_EQ(Numbers(results, IDC_DUP_SCHEDULES), c.listed);
    EXPECT_FALSE(Enabled(results, IDC_DUP_CLEAR));
    EXPECT_FALSE(Enabled(results, IDC_DUP_DELETE));
    ClickControl(results, IDCANCEL);
    Pump();
    EXPECT_EQ(FindDialog(kResults), 0u);
  }
}

TEST_F(DupCheckTest, ASecondCheckOnlyBringsTheOpenResultsForward) {
  Numbered(kScheduleType, 5, "打合せ");
  Numbered(kScheduleType, 5, "会議");
  HWND results = Check(IDC_CHECK_SCHEDULE);
  ASSERT_NE(results, 0u);
  EXPECT_EQ(Cell(results, IDC_DUP_SCHEDULES, 0, 1), "2026/12/19");
  EXPECT_EQ(Cell(results, IDC_DUP_SCHEDULES, 0, 2), "09:30～10:00");
  SnapshotWindow(results, "dup_check_results");
  ModalScript script({[&] {
    if (HWND d = FindDialog("ｼﾝｸﾛﾅｲｽﾞ情報の重複ﾁｪｯｸ")) ClickControl(d, IDCANCEL);
  }});
  frame()->SendMessage(WM_COMMAND, kDupCheckCommand);
  EXPECT_FALSE(script.Done()) << "no new check";
  EXPECT_EQ(FindDialog(kResults), results);
}

TEST_F(DupCheckTest, ClearingARowClearsItsRecordUnlessTheUserSaysNo) {
  RecKey first = Numbered(kTodoType, 31, "報告書");
  RecKey second = Numbered(kTodoType, 31, "見積");
  HWND results = Check(IDC_CHECK_TODO);
  ASSERT_NE(results, 0u);
  ASSERT_EQ(Numbers(results, IDC_DUP_SCHEDULES + 1), (std::vector<std::string>{"31", "31"}));
  ScriptedResponder responder;
  Press(results, IDC_DUP_SCHEDULES + 1, "31", IDC_DUP_CLEAR, IDNO, responder);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "ｸﾘｱを行なうと元には戻せません。\nｸﾘｱを実行しますか？");
  EXPECT_EQ(responder.asked()[0].caption, "ｸﾘｱ確認");
  EXPECT_EQ(Numbers(results, IDC_DUP_SCHEDULES + 1).size(), 2u) << "No keeps the row";
  EXPECT_EQ(SlotOf(kTodoType, first, kPalmSlot).value + SlotOf(kTodoType, second, kPalmSlot).value, 62);

  Press(results, IDC_DUP_SCHEDULES + 1, "31", IDC_DUP_CLEAR, IDYES, responder);
  EXPECT_EQ(Numbers(results, IDC_DUP_SCHEDULES + 1).size(), 1u);
  EXPECT_FALSE(Enabled(results, IDC_DUP_CLEAR));
  EXPECT_FALSE(Enabled(results, IDC_DUP_DELETE));
  // One of the two lost its number; the other keeps it.
  EXPECT_EQ(SlotOf(kTodoType, first, kPalmSlot).value + SlotOf(kTodoType, second, kPalmSlot).value, 31);
  EXPECT_FALSE(ReadRecord(kTodoType, first).empty());
  EXPECT_FALSE(ReadRecord(kTodoType, second).empty());
}

// An address goes with everything that names it: no link, history or joint-name record is left
// that points to an address that is gone.
TEST_F(DupCheckTest, DeletingAnAddressTakesItsLinksHistoriesAndJointNames) {
  RecKey kept = Numbered(kAddressType, 8, "山田");
  RecKey doomed = Numbered(kAddressType, 8, "佐藤");
  RecKey meeting = Numbered(kScheduleType, 900);
  auto link = [](int16_t fromType, RecKey from, int16_t toType, RecKey to) {
    RecordBytes record(kLinkSize, 0);
    RecKey key{};
    ASSERT_TRUE(MakeNewRecKey(kLinkType, &key, 0, &from, &to));
    std::memcpy(record.data(), &key, 8);
    std::memcpy(record.data() + 8, &fromType, 2);
    std::memcpy(record.data() + 10, &from, 8);
    std::memcpy(record.data() + 18, &toType, 2);
    std::memcpy(record.data() + 20, &to, 8);
    ASSERT_EQ(WriteDBRecord(kLinkType, record.data(), DWORD(record.size())), kRecordDone);
  };
  link(kAddressType, doomed, kScheduleType, meeting);
  link(kScheduleType, meeting, kAddressType, doomed);
  link(kAddressType, kept, kScheduleType, meeting);
  for (RecKey owner : {kept, doomed}) {
    RecordBytes names(kJointNamesSize, 0);
    RecKey key{};
    ASSERT_TRUE(MakeNewRecKey(kJointNamesType, &key, 0, &owner, nullptr));
    std::memcpy(names.data(), &key, 8);
    std::memcpy(names.data() + 8, &owner, 8);
    ASSERT_EQ(WriteDBRecord(kJointNamesType, names.data(), DWORD(names.size())), kRecordDone);
    RecordBytes history(kHistorySize, 0);
    ASSERT_TRUE(MakeNewRecKey(kHistoryType, &key, 0, &owner, nullptr));
    std::memcpy(history.data(), &key, 8);
    std::memcpy(history.data() + 8, &owner, 8);
    ASSERT_EQ(WriteDBRecord(kHistoryType, history.data(), DWORD(history.size())), kRecordDone);
  }

  HWND results = Check(IDC_CHECK_ADDRESS);
  ASSERT_NE(results, 0u);
  EXPECT_EQ(Cell(results, IDC_DUP_SCHEDULES + 2, 0, 1).empty(), false);
  std::vector<std::string> names = {Cell(results, IDC_DUP_SCHEDULES + 2, 0, 1), Cell(results, IDC_DUP_SCHEDULES + 2, 1, 1)};
  int doomedRow = names[0] == "佐藤" ? 0 : 1;
  ScriptedResponder responder;
  SelectRow(::GetDlgItem(results, IDC_DUP_SCHEDULES + 2), doomedRow);
  responder.Script({IDYES});
  ClickControl(results, IDC_DUP_DELETE);
  Pump();
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "削除を行なうと元には戻せません。\n削除を実行しますか？");
  EXPECT_EQ(responder.asked()[0].caption, "削除確認");

  EXPECT_TRUE(ReadRecord(kAddressType, doomed).empty());
  EXPECT_FALSE(ReadRecord(kAddressType, kept).empty());
  std::vector<RecordBytes> joints = FindAllRecords(kJointNamesType, RKEY_FND, nullptr);
  ASSERT_EQ(joints.size(), 1u);
  for (const RecordBytes& j : joints) {
    EXPECT_FALSE(ReadRecord(kAddressType, FieldAt<RecKey>(j, 8)).empty()) << "joint names of an address that is gone";
  }
  std::vector<RecordBytes> histories = FindAllRecords(kHistoryType, RKEY_FND, nullptr);
  ASSERT_EQ(histories.size(), 1u);
  EXPECT_TRUE(Same(FieldAt<RecKey>(histories[0], 8), kept));
  std::vector<RecordBytes> links = FindAllRecords(kLinkType, RKEY_FND, nullptr);
  ASSERT_EQ(links.size(), 1u) << "both links of the address went, the other address's stays";
  EXPECT_TRUE(Same(FieldAt<RecKey>(links[0], 10), kept));
}

// Taking memos out of the tree: a middle child closes the gap between its siblings; an only
// child that has children of its own leaves them to its owner.
TEST_F(DupCheckTest, DeletingAMemoKeepsTheTreeWhole) {
  RecordBytes folder = Memo("ﾌｫﾙﾀﾞ", nullptr);
  RecKey folderKey = KeyOf(folder);
  RecKey a = KeyOf(Memo("A", &folderKey));
  RecKey b = KeyOf(Memo("B", &folderKey));
  RecKey c = KeyOf(Memo("C", &folderKey));
  RecKey b1 = KeyOf(Memo("B1", &b));
  for (RecKey memo : {b, c}) SetSlot(kMemoType, memo, kPalmSlot, {kSynchroInStep, 77});
  for (RecKey memo : {a, b1}) SetSlot(kMemoType, memo, kPalmSlot, {kSynchroInStep, 66});

  auto field = [](const RecKey& memo, size_t at) { return FieldAt<RecKey>(ReadRecord(kMemoType, memo), at); };
  auto deleteRow = [&](HWND results, const char* title) {
    int count = int(::SendMessageA(::GetDlgItem(results, IDC_DUP_MEMOS), LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
      if (Cell(results, IDC_DUP_MEMOS, row, 1) != title) continue;
      ScriptedResponder responder;
      responder.Script({IDYES});
      SelectRow(::GetDlgItem(results, IDC_DUP_MEMOS), row);
      ClickControl(results, IDC_DUP_DELETE);
      Pump();
      return;
    }
    ADD_FAILURE() << title << " not listed";
  };

  HWND results = Check(IDC_CHECK_MEMO);
  ASSERT_NE(results, 0u);
  EXPECT_EQ(Numbers(results, IDC_DUP_MEMOS).size(), 4u);
  deleteRow(results, "B");
  EXPECT_TRUE(ReadRecord(kMemoType, b).empty());
  // B's child takes B's place between A and C, under the folder.
  EXPECT_TRUE(Same(field(a, offsetof(MemoChain, next)), b1));
  EXPECT_TRUE(Same(field(b1, offsetof(MemoChain, previous)), a));
  EXPECT_TRUE(Same(field(b1, offsetof(MemoChain, next)), c));
  EXPECT_TRUE(Same(field(c, offsetof(MemoChain, previous)), b1));
  EXPECT_TRUE(Same(field(b1, offsetof(MemoChain, owner)), folderKey));
  EXPECT_TRUE(Same(field(folderKey, offsetof(MemoChain, firstChild)), a));
  EXPECT_TRUE(Same(field(folderKey, offsetof(MemoChain, lastChild)), c));

  deleteRow(results, "C");
  EXPECT_TRUE(Same(field(b1, offsetof(MemoChain, next)), RecKey{}));
  EXPECT_TRUE(Same(field(folderKey, offsetof(MemoChain, lastChild)), b1)) << "the last child was C";
  deleteRow(results, "A");
  EXPECT_TRUE(Same(field(folderKey, offsetof(MemoChain, firstChild)), b1));
  EXPECT_TRUE(Same(field(b1, offsetof(MemoChain, previous)), RecKey{}));
  deleteRow(results, "B1");
  EXPECT_TRUE(Same(field(folderKey, offsetof(MemoChain, firstChild)), RecKey{})) << "the folder is empty";
  EXPECT_TRUE(Same(field(folderKey, offsetof(MemoChain, lastChild)), RecKey{}));
}

TEST_F(DupCheckTest, TheWindowGrowsItsListAndKeepsItsButtonsInARowBelowIt) {
  Numbered(kScheduleType, 5, "打合せ");
  Numbered(kScheduleType, 5, "会議");
  HWND results = Check(IDC_CHECK_SCHEDULE);
  ASSERT_NE(results, 0u);
  MINMAXINFO limits{};
  ::SendMessageA(results, WM_GETMINMAXINFO, 0, LPARAM(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, 450);
  EXPECT_EQ(limits.ptMinTrackSize.y, 300);

  auto rectOf = [&](int id) {
    RECT rect;
    ::GetWindowRect(::GetDlgItem(results, id), &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ::ScreenToClient(results, &corners[0]);
    ::ScreenToClient(results, &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  };
  RECT list = rectOf(IDC_DUP_SCHEDULES);
  RECT button = rectOf(IDC_DUP_DELETE);
  RECT window;
  ::GetWindowRect(results, &window);
  ::MoveWindow(results, window.left, window.top, window.right - window.left + 100, window.bottom - window.top + 60, TRUE);
  Pump();
  RECT grown = rectOf(IDC_DUP_SCHEDULES);
  EXPECT_EQ(grown.left, list.left);
  EXPECT_EQ(grown.top, list.top);
  EXPECT_EQ(grown.right - grown.left, list.right - list.left + 100);
  EXPECT_EQ(grown.bottom - grown.top, list.bottom - list.top + 60);
  int width = std::max(int(grown.right - grown.left - 30) / 4, 60);
  int left = int(list.left);
  for (int id : {IDC_DUP_DELETE, IDC_DUP_CLEAR, int(IDCANCEL), int(IDHELP)}) {
    RECT moved = rectOf(id);
    EXPECT_EQ(moved.top, button.top + 60) << id;
    EXPECT_EQ(moved.left, left) << id;
    EXPECT_EQ(moved.right - moved.left, width) << id;
    left += width + 10;
  }
  SnapshotWindow(results, "dup_check_results_grown");
}

}  // namespace
