// The synchronisation-information dialogs, opened by the frame's commands: the PDA links they
// list, what clearing and deleting leave in every record's synchronisation record (checked
// record by record), and a write that fails halfway taking the whole run back.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/find_keys.h"
#include "data/store/pda_marks.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/sync_progress_dlg.h"
#include "main/dialogs/tests/pda_sync_fixture.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/write_faults.h"

namespace {

constexpr UINT kClearCommand = 32991;
constexpr UINT kDupCheckCommand = 32993;
constexpr UINT kDeleteCommand = 32996;

constexpr char kClearQuestion[] = "ｼﾝｸﾛﾅｲｽﾞ情報をｸﾘｱすると元には戻せません。よろしいですか？";
constexpr char kClearDone[] = "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱを完了しました。";
constexpr char kDeleteDone[] = "ｼﾝｸﾛﾅｲｽﾞ情報の削除を完了しました。";
constexpr char kTakenBack[] = "ｼﾝｸﾛﾅｲｽﾞ情報を書き換えられませんでした。\nﾃﾞｰﾀは処理の前の状態に戻しました。";

// Where each type keeps its update time and user, which every rewrite stamps anew.
size_t UpdateStampAt(int type) {
  switch (type) {
    case kScheduleType: return 74;
    case kPeriodScheduleType: return 82;
    case kTodoType: return 128;
    case kRepeatType: return 166;
    case kAddressType: return 52;
    case kMemoType: return 62;
    default: return 22;
  }
}

RecordBytes WithoutStamp(int type, RecordBytes record) {
  size_t at = UpdateStampAt(type);
  size_t width = type == kSynchroType ? 4 : 8;
  if (record.size() >= at + width) std::memset(record.data() + at, 0, width);
  return record;
}

class SyncInfoTest : public PdaSyncTest {
 protected:
  struct Stored {
    int type;
    RecKey key;
    int32_t palmNumber;
  };
  // One record of each kind, a schedule of a repeat with its master, and a memo with a child,
  // each with its own Palm management number and a Zaurus number beside it.
  void FillFile() {
    RecordBytes master = Written(kRepeatType, 183);
    RecKey masterKey = FieldAt<RecKey>(master, 0);
    auto add = [this](int type, const RecordBytes& record) {
      Stored stored{type, FieldAt<RecKey>(record, 0), int32_t(100 + records_.size())};
      records_.push_back(stored);
    };
    add(kRepeatType, master);
    add(kScheduleType, Written(kScheduleType, 100));
    add(kScheduleType, Written(kScheduleType, 100, [&](RecordBytes& r) { std::memcpy(r.data() + 40, &masterKey, 8); }));
    add(kPeriodScheduleType, Written(kPeriodScheduleType, 110));
    add(kTodoType, Written(kTodoType, 150));
    add(kAddressType, Written(kAddressType, 2468));
    RecordBytes folder = Memo("仕事", nullptr);
    RecKey folderKey = FieldAt<RecKey>(folder, 0);
    add(kMemoType, folder);
    add(kMemoType, Memo("会議", &folderKey));
    for (const Stored& r : records_) {
      SetSlot(r.type, r.key, kPalmSlot, {kSynchroChanged, r.palmNumber});
      SetSlot(r.type, r.key, kZaurusSlot, {kSynchroChanged, r.palmNumber + 1000});
    }
  }

  // Every record and every synchronisation record of the file, the update stamps left out.
  std::map<std::string, RecordBytes> Snapshot() const {
    std::map<std::string, RecordBytes> all;
    for (const Stored& r : records_) {
      std::string name = std::to_string(r.type) + ":" + std::to_string(r.key.word[1]);
      all["record " + name] = WithoutStamp(r.type, ReadRecord(int16_t(r.type), r.key));
      all["synchro " + name] = WithoutStamp(kSynchroType, ReadRecord(kSynchroType, RecKey{{DWORD(r.type), r.key.word[1]}}));
    }
    all["slots"] = ReadRecord(kPdaInfoType, RecKey{});
    return all;
  }

  static std::vector<std::string> Rows(HWND dialog) {
    HWND list = ::GetDlgItem(dialog, IDC_PDA_LIST);
    std::vector<std::string> rows;
    int count = int(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
      std::string text;
      for (int column = 0; column < 2; ++column) {
        char buffer[260] = "";
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        ::SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
        text += (column == 0 ? "" : "|") + std::string(buffer);
      }
      rows.push_back(text);
    }
    return rows;
  }
  static void SelectRow(HWND dialog, int row) { PdaSyncTest::SelectRow(::GetDlgItem(dialog, IDC_PDA_LIST), row); }

  std::vector<Stored> records_;
};

std::string PalmTime() { return std::string(CTime(kPalmSynchronised).Format("%Y/%m/%d %H:%M:%S")); }

TEST_F(SyncInfoTest, EachDialogListsTheLinksItServes) {
  struct Case {
    UINT command;
    const char* caption;
    std::vector<std::string> rows;
  };
  const std::string palm = "Palm接続|" + PalmTime();
  const Case cases[] = {
      {kClearCommand, "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ", {palm, "ｻﾞｳﾙｽ接続|ｼﾝｸﾛﾅｲｽﾞ未実行", "不明なPDA接続|ｼﾝｸﾛﾅｲｽﾞ未実行"}},
      {kDupCheckCommand, "ｼﾝｸﾛﾅｲｽﾞ情報の重複ﾁｪｯｸ", {palm, "不明なPDA接続|ｼﾝｸﾛﾅｲｽﾞ未実行"}},
      {kDeleteCommand, "ｼﾝｸﾛﾅｲｽﾞ情報の削除",
       {palm, "不明なPDA接続|ｼﾝｸﾛﾅｲｽﾞ未実行", "ｻﾞｳﾙｽ接続|ｼﾝｸﾛﾅｲｽﾞ未実行", "不明なPDA接続|ｼﾝｸﾛﾅｲｽﾞ未実行"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ModalScript script({[&] {
      HWND d = FindDialog(c.caption);
      ASSERT_NE(d, 0u);
      EXPECT_EQ(Rows(d), c.rows);
      EXPECT_FALSE(Enabled(d, IDOK)) << "no link chosen";
      SelectRow(d, 0);
      EXPECT_TRUE(Enabled(d, IDOK));
      ClickControl(d, IDCANCEL);
    }});
    frame()->SendMessage(WM_COMMAND, c.command);
    EXPECT_TRUE(script.Done());
  }
}

TEST_F(SyncInfoTest, ClearingZeroesTheLinksStatesAndOnlyWhenAskedItsNumbers) {
  FillFile();
  for (bool numbers : {false, true}) {
    SCOPED_TRACE(numbers);
    for (const Stored& r : records_) SetSlot(r.type, r.key, kPalmSlot, {kSynchroChanged, r.palmNumber});
    std::map<std::string, RecordBytes> before = Snapshot();
    ScriptedResponder responder;
    responder.Script({IDYES, IDOK});
    ModalScript script({[&] {
      HWND d = FindDialog("ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ");
      ASSERT_NE(d, 0u);
      for (int id : {IDC_SYNC_SCHEDULE, IDC_SYNC_TODO, IDC_SYNC_ADDRESS, IDC_SYNC_MEMO})
        EXPECT_EQ(::IsDlgButtonChecked(d, id), BST_CHECKED);
      EXPECT_FALSE(Enabled(d, IDC_SYNC_CLEAR_NUMBERS));
      SelectRow(d, 1);  // the link without its program may not clear numbers
      EXPECT_FALSE(Enabled(d, IDC_SYNC_CLEAR_NUMBERS));
      SelectRow(d, 0);
      EXPECT_TRUE(Enabled(d, IDC_SYNC_CLEAR_NUMBERS));
      if (numbers) ClickControl(d, IDC_SYNC_CLEAR_NUMBERS);
      SnapshotWindow(d, numbers ? "sync_clear_numbers" : "sync_clear");
      ClickControl(d, IDOK);
    }});
    frame()->SendMessage(WM_COMMAND, kClearCommand);
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(responder.asked().size(), 2u);
    EXPECT_EQ(responder.asked()[0].text, kClearQuestion);
    EXPECT_EQ(responder.asked()[1].text, kClearDone);
    for (const Stored& r : records_) {
      SCOPED_TRACE(std::to_string(r.type) + " " + std::to_string(r.palmNumber));
      EXPECT_EQ(SlotOf(r.type, r.key, kPalmSlot), (Slot{kSynchroInStep, numbers ? 0 : r.palmNumber}));
      EXPECT_EQ(SlotOf(r.type, r.key, kZaurusSlot), (Slot{kSynchroChanged, r.palmNumber + 1000})) << "another link's slot stays";
    }
    std::map<std::string, RecordBytes> after = Snapshot();
    for (const auto& [name, bytes] : before) {
      if (name.rfind("record ", 0) != 0) continue;
      EXPECT_EQ(after[name], bytes) << name << ": the record itself is not rewritten";
    }
    EXPECT_EQ(CheckPDAInstall(0), kPalm);
  }
}

TEST_F(SyncInfoTest, UntickingEveryKindLeavesNothingToDo) {
  ModalScript script({[&] {
    HWND d = FindDialog("ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ");
    ASSERT_NE(d, 0u);
    SelectRow(d, 0);
    for (int id : {IDC_SYNC_SCHEDULE, IDC_SYNC_TODO, IDC_SYNC_ADDRESS}) ClickControl(d, id);
    EXPECT_TRUE(Enabled(d, IDOK));
    ClickControl(d, IDC_SYNC_MEMO);
    EXPECT_FALSE(Enabled(d, IDOK));
    ClickControl(d, IDCANCEL);
  }});
  frame()->SendMessage(WM_COMMAND, kClearCommand);
  EXPECT_TRUE(script.Done());
}

TEST_F(SyncInfoTest, DeletingClearsEveryRecordAndRemovesTheLink) {
  FillFile();
  ScriptedResponder responder;
  responder.Script({IDYES, IDOK});
  ModalScript script({[&] {
    HWND d = FindDialog("ｼﾝｸﾛﾅｲｽﾞ情報の削除");
    ASSERT_NE(d, 0u);
    SelectRow(d, 0);
    SnapshotWindow(d, "sync_delete");
    ClickControl(d, IDOK);
  }});
  frame()->SendMessage(WM_COMMAND, kDeleteCommand);
  EXPECT_TRUE(script.Done());
  ASSERT_EQ(responder.asked().size(), 2u);
  EXPECT_EQ(responder.asked()[1].text, kDeleteDone);
  for (const Stored& r : records_) {
    SCOPED_TRACE(std::to_string(r.type) + " " + std::to_string(r.palmNumber));
    // The rewrite marks the record changed for the links still there.
    EXPECT_EQ(SlotOf(r.type, r.key, kPalmSlot).value, 0);
    EXPECT_EQ(SlotOf(r.type, r.key, kZaurusSlot), (Slot{kSynchroChanged, r.palmNumber + 1000}));
  }
  EXPECT_EQ(CheckPDAInstall(0), 0) << "the link's slot is empty";
  EXPECT_EQ(CheckPDAInstall(2), kZaurus);
}

// Each run is made to fail at a later write of the synchronisation records: the user is told
// (after the data library's own report of the write), and every record, synchronisation record
// and the slot table are as before the run.
TEST_F(SyncInfoTest, AWriteThatFailsTakesTheWholeRunBack) {
  FillFile();
  const std::map<std::string, RecordBytes> before = Snapshot();
  struct Case {
    UINT command;
    const char* caption;
    int failing;
  };
  const Case cases[] = {{kClearCommand, "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ", 1}, {kClearCommand, "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ", 5},
                        {kClearCommand, "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ", 9}, {kDeleteCommand, "ｼﾝｸﾛﾅｲｽﾞ情報の削除", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.failing));
    ScriptedResponder responder;
    responder.Script({IDYES, IDOK});
    {
      FailingWrite fault({"synd4"}, c.failing);
      ModalScript script({[&] {
        HWND d = FindDialog(c.caption);
        ASSERT_NE(d, 0u);
        SelectRow(d, 0);
        ClickControl(d, IDOK);
      }});
      frame()->SendMessage(WM_COMMAND, c.command);
      EXPECT_TRUE(script.Done());
      EXPECT_TRUE(fault.Fired());
    }
    ASSERT_GE(responder.asked().size(), 2u);
    EXPECT_EQ(responder.asked().back().text, kTakenBack);
    std::map<std::string, RecordBytes> after = Snapshot();
    for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
  }
}

TEST_F(SyncInfoTest, TheProgressWindowHoldsItsParentWhileItIsUp) {
  CSyncProgressDlg* progress = CSyncProgressDlg::Open(frame(), "ｼﾝｸﾛﾅｲｽﾞ情報の削除");
  ASSERT_NE(progress, nullptr);
  progress->CenterWindow(frame());
  progress->ShowWindow(SW_SHOW);
  progress->SetText("住所録ﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報を削除中．．．");
  progress->SetPosition(40);
  Pump();
  HWND window = progress->m_hWnd;
  EXPECT_FALSE(::IsWindowEnabled(hwnd()));
  EXPECT_EQ(ControlText(window, IDC_SYNC_PROGRESS_TEXT), "住所録ﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報を削除中．．．");
  EXPECT_EQ(::SendDlgItemMessageA(window, IDC_SYNC_PROGRESS_BAR, PBM_GETPOS, 0, 0), 40);
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, IDCANCEL)));
  SnapshotWindow(window, "sync_progress");
  progress->DestroyWindow();  // the object goes with its window
  Pump();
  EXPECT_TRUE(::IsWindowEnabled(hwnd()));
}

TEST_F(SyncInfoTest, TheDuplicateCheckWantsTwoRecordsOfTheKind) {
  Written(kScheduleType, 100);
  ScriptedResponder responder;
  int opened = 0;
  auto choose = [&](bool periodFirst) {
    HWND d = FindDialog("ｼﾝｸﾛﾅｲｽﾞ情報の重複ﾁｪｯｸ");
    ASSERT_NE(d, 0u);
    EXPECT_EQ(::IsDlgButtonChecked(d, IDC_CHECK_SCHEDULE), BST_CHECKED);
    SelectRow(d, 0);
    if (opened++ == 0) SnapshotWindow(d, "sync_dup_check");
    if (periodFirst) Written(kPeriodScheduleType, 110);
    ClickControl(d, IDOK);
    if (::IsWindow(d)) ClickControl(d, IDCANCEL);
  };
  ModalScript first({[&] { choose(false); }});
  frame()->SendMessage(WM_COMMAND, kDupCheckCommand);
  EXPECT_TRUE(first.Done());
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "対象ﾃﾞｰﾀ件数が1件以下のため、ﾁｪｯｸを中止します｡");

  // A schedule and a period schedule are two records of the kind.
  ModalScript second({[&] { choose(true); }});
  frame()->SendMessage(WM_COMMAND, kDupCheckCommand);
  EXPECT_TRUE(second.Done());
  EXPECT_EQ(responder.asked().size(), 1u) << "no stop";
}

}  // namespace
