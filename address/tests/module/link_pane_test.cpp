// The link pane on a data file of known addresses and linked records: the rows of each kind in
// the order of their texts, secret targets hidden, adding a link through the host's pick (one
// record for a document, a pair otherwise; refused twice), deleting with and without the
// reverse record, opening a target, and the row of link-kind tabs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/link/adrs_link_pane.h"
#include "address/module/adrs_app.h"
#include "address/table/adrs_list_pane.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/view/link_button_row.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/qt_input.h"
#include "testsupport/scripted_responder.h"
#include "util/memo/memo_record.h"
#include "util/module_messages.h"
#include "util/records/entry_records.h"

namespace {

TEST(AddressLinkButtonRow, TheTabsFitTheRowOrStepWithinIt) {
  struct Case {
    int available, left, buttons, width, step;
    LinkButtonRow row;
  } cases[] = {
      // Room for all five: they widen while the row fits (5 x 62 + 13 > 700 - 382).
      {700, 382, 5, 50, 12, {5, false, 61}},
      // Not all fit: one less, with the step buttons (4 x 50 + 24 + 13 <= 620 - 382)...
      {620, 382, 5, 50, 12, {4, true, 50}},
      // ...and fewer still, the margin shrinking, while they do not fit.
      {520, 382, 5, 50, 12, {2, true, 51}},
      // Without the schedule module three tabs, which all fit.
      {620, 382, 3, 50, 12, {3, false, 75}},
      // Nothing fits: no tab and no step buttons.
      {400, 382, 5, 50, 12, {0, false, 50}},
  };
  for (const Case& c : cases) {
    LinkButtonRow row = ComputeLinkButtonLayout(c.available, c.left, c.buttons, c.width, c.step);
    EXPECT_EQ(row.shown, c.row.shown) << c.available << " " << c.buttons;
    EXPECT_EQ(row.stepButtons, c.row.stepButtons) << c.available << " " << c.buttons;
    EXPECT_EQ(row.buttonWidth, c.row.buttonWidth) << c.available << " " << c.buttons;
  }
}

class LinkPaneTest : public AddressScreenTest {
 protected:
  CAdrsView* View() const { return AdrsApp().Frame()->View(); }
  CAdrsLinkPane* Pane() const { return View()->Links(); }

  // Writes a record of the type with a new key; the key.
  RecKey Store(int16_t type, std::vector<BYTE> bytes, uint8_t secret = 0) {
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(type, &key, 0, nullptr, nullptr));
    std::memcpy(bytes.data(), &key, sizeof key);
    bytes[8] = secret;
    EXPECT_EQ(WriteDBRecord(type, bytes.data(), DWORD(bytes.size())), kRecordDone);
    return key;
  }
  template <class Record>
  std::vector<BYTE> Entry(const Record& record, const char* subject) {
    std::vector<BYTE> bytes(sizeof record + std::strlen(subject) + 1, 0);
    std::memcpy(bytes.data(), &record, sizeof record);
    std::memcpy(bytes.data() + offsetof(Record, subject), subject, std::strlen(subject) + 1);
    return bytes;
  }
  RecKey Schedule(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, const char* subject, uint8_t secret = 0) {
    ScheduleRecord r{};
    r.date = RecordDate{year, month, day};
    r.startTime = RecordTime{hour, uint16_t(hour == 0xFFFF ? 0xFFFF : 30)};
    r.endTime = RecordTime{uint16_t(hour == 0xFFFF ? 0xFFFF : hour + 1), uint16_t(hour == 0xFFFF ? 0xFFFF : 0)};
    return Store(kScheduleType, Entry(r, subject), secret);
  }
  // A link from the stored address i to the target, with its reverse record unless told not.
  void Link(int i, uint16_t type, const RecKey& target, bool reverse = true, const char* path = "") {
    LinkRecord link{};
    link.ownerType = kAddressType;
    link.ownerKey = stored_[size_t(i)].key;
    link.targetType = type;
    link.targetKey = target;
    std::strncpy(link.path, path, sizeof link.path - 1);
    RecKey owner = link.ownerKey;
    ASSERT_TRUE(MakeNewRecKey(kLinkType, &link.key, 0, &owner, &link.targetKey));
    ASSERT_EQ(WriteDBRecord(kLinkType, &link, sizeof link), kRecordDone);
    if (!reverse) return;
    LinkRecord back{};
    back.ownerType = type;
    back.ownerKey = target;
    back.targetType = kAddressType;
    back.targetKey = stored_[size_t(i)].key;
    ASSERT_TRUE(MakeNewRecKey(kLinkType, &back.key, 0, &back.ownerKey, &owner));
    ASSERT_EQ(WriteDBRecord(kLinkType, &back, sizeof back), kRecordDone);
  }
  std::vector<LinkRecord> LinksOf(int i, uint16_t type) {
    return FindLinks(LinkFindKey{kAddressType, stored_[size_t(i)].key, type, RecKey{}});
  }
  std::vector<LinkRecord> ReverseLinks(uint16_t type, const RecKey& target) {
    return FindLinks(LinkFindKey{type, target, kAddressType, RecKey{}});
  }
  // Makes the stored address i current and shows the kind.
  void ShowLinks(int i, UINT kind) {
    const std::vector<AddressRecord> records = CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount());
    int number = 0;
    for (int r = 0; r < int(records.size()); ++r)
      if (records[r].key.word[1] == stored_[size_t(i)].key.word[1]) number = r + 1;
    View()->Table()->SelectRow(number, FALSE);
    host_->Pump();
    if (View()->CurrentLinkKind() != kind) host_->Command(kind);
    host_->Pump();
  }
  // The texts of the link rows, top first, and the number of filler rows after them.
  std::vector<std::string> Rows(int* fillers = nullptr) {
    std::vector<std::string> rows;
    int empty = 0;
    for (int row = 0; row < Pane()->GetCount(); ++row) {
      char text[600] = "";
      Pane()->GetText(row, text);
      if (Pane()->GetItemData(row) == 0) {
        EXPECT_STREQ(text, "9");
        ++empty;
        continue;
      }
      EXPECT_EQ(empty, 0) << "a link row after a filler row";
      rows.push_back(text);
    }
    if (fillers != nullptr) *fillers = empty;
    return rows;
  }
};

TEST_F(LinkPaneTest, EachKindListsItsTargetsInTheOrderOfTheirTexts) {
  Link(1, kScheduleType, Schedule(2024, 3, 5, 9, "定例会議"));
  Link(1, kScheduleType, Schedule(2024, 3, 1, 0xFFFF, "終日の外出"));
  Link(1, kScheduleType, Schedule(2024, 3, 2, 14, "秘密の面談", 1));
  PeriodScheduleRecord period{};
  period.startDate = RecordDate{2024, 3, 4};
  period.endDate = RecordDate{2024, 3, 8};
  Link(1, kPeriodScheduleType, Store(kPeriodScheduleType, Entry(period, "出張")));
  ToDoRecord open{};
  open.dueFrom = RecordDate{2024, 4, 1};
  open.dueTo = kNoRecordDate;
  ToDoRecord bounded = open;
  bounded.dueTo = RecordDate{2024, 4, 30};
  Link(1, kTodoType, Store(kTodoType, Entry(open, "見積り")));
  Link(1, kTodoType, Store(kTodoType, Entry(bounded, "請求")));
  Link(1, kAddressType, stored_[3].key);
  std::vector<BYTE> memo(kMemoRecordSize + 1, 0);
  std::strcpy(reinterpret_cast<char*>(memo.data()) + offsetof(MemoChain, title), "打合せメモ");
  Link(1, kMemoType, Store(kMemoType, memo));
  Link(1, kDocumentLink, RecKey{}, false, "/home/user/見積書.txt");
  // A target that is gone keeps its link but gets no row.
  RecKey gone{};
  gone.word[1] = 0x7FFFFFF0;
  Link(1, kMemoType, gone, false);
  Prefs().showSecret = 0;
  Open(900, 560);
  struct Case {
    UINT kind;
    std::vector<std::string> rows;
    size_t links;
  } cases[] = {
      // Schedules and period schedules together, in the list's code order.
      {kFirstLinkKindCommand,
       {" [期]2024.03.04～2024.03.08  出張", " [ｽｹ]2024.03.01              終日の外出", " [ｽｹ]2024.03.05 09:30～10:00 定例会議"},
       4},
      {kFirstLinkKindCommand + 1, {" 2024.04.01～           見積り", " 2024.04.01～2024.04.30 請求"}, 2},
      {kFirstLinkKindCommand + 2, {" 佐藤一郎 株式会社ヴォルナ"}, 1},
      {kFirstLinkKindCommand + 3, {" 打合せメモ"}, 2},
      {kFirstLinkKindCommand + 4, {" /home/user/見積書.txt"}, 1},
      {kNoLinkKindCommand, {}, 0},
  };
  for (const Case& c : cases) {
    ShowLinks(1, c.kind);
    int fillers = 0;
    EXPECT_EQ(Rows(&fillers), c.rows) << c.kind;
    EXPECT_EQ(fillers, 50);
    EXPECT_EQ(Pane()->Links().size(), c.links) << c.kind;
    if (c.kind == kFirstLinkKindCommand + 2) SnapshotWindow(host_->host(), "address_link_pane");
  }
  // Secret schedules show while secrets do.
  Prefs().showSecret = 1;
  ShowLinks(1, kFirstLinkKindCommand);
  EXPECT_EQ(Rows().size(), 4u);
  // Another address has no links.
  ShowLinks(2, kFirstLinkKindCommand);
  EXPECT_TRUE(Rows().empty());
}

TEST_F(LinkPaneTest, ChoosingTheShownKindAgainTurnsTheListOff) {
  Link(1, kAddressType, stored_[3].key);
  Open(900, 560);
  ShowLinks(1, kFirstLinkKindCommand + 2);
  EXPECT_TRUE(View()->LinkKindButton(2).IsPressed());
  EXPECT_EQ(Rows().size(), 1u);
  host_->Command(kFirstLinkKindCommand + 2);
  host_->Pump();
  EXPECT_EQ(View()->CurrentLinkKind(), kNoLinkKindCommand);
  EXPECT_FALSE(View()->LinkKindButton(2).IsPressed());
  EXPECT_TRUE(Rows().empty());
  // Insert adds nothing with no kind shown.
  SetFocus(Pane()->m_hWnd);
  SendMessageA(Pane()->m_hWnd, WM_KEYDOWN, VK_INSERT, 0);
  host_->Pump();
  EXPECT_TRUE(host_->editLinks.empty());
}

TEST_F(LinkPaneTest, AddingWritesAPairOrOneDocumentRecordAndRefusesItTwice) {
  Open(900, 560);
  ShowLinks(1, kFirstLinkKindCommand + 2);
  ScriptedResponder boxes;
  // The host picks address 4 as the target.
  host_->editLinkAnswer = [&](LinkRecord* link) {
    link->targetKey = stored_[4].key;
    return LRESULT(1);
  };
  SetFocus(Pane()->m_hWnd);
  SendMessageA(Pane()->m_hWnd, WM_KEYDOWN, VK_INSERT, 0);
  host_->Pump();
  ASSERT_EQ(host_->editLinks.size(), 1u);
  EXPECT_EQ(host_->editLinks[0].ownerType, kAddressType);
  EXPECT_EQ(host_->editLinks[0].targetType, kAddressType);
  ASSERT_EQ(LinksOf(1, kAddressType).size(), 1u);
  EXPECT_EQ(ReverseLinks(kAddressType, stored_[4].key).size(), 1u);
  EXPECT_EQ(Rows(), (std::vector<std::string>{" Smith 株式会社ヴォルナ"}));
  EXPECT_TRUE(boxes.asked().empty());
  // The same target again.
  host_->Command(kFirstNewLinkCommand + 2);
  host_->Pump();
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].text, "指定したデータは既にリンクされています。");
  EXPECT_EQ(boxes.asked()[0].caption, "エラー");
  EXPECT_EQ(LinksOf(1, kAddressType).size(), 1u);
  // Cancelled in the host: nothing.
  host_->editLinkAnswer = [](LinkRecord*) { return LRESULT(0); };
  SendMessageA(Pane()->m_hWnd, WM_KEYDOWN, VK_INSERT, 0);
  EXPECT_EQ(LinksOf(1, kAddressType).size(), 1u);
  // A document: one record; the same path in other letter case is refused with a warning.
  ShowLinks(1, kFirstLinkKindCommand + 4);
  host_->editLinkAnswer = [](LinkRecord* link) {
    std::strcpy(link->path, "/home/user/Plan.txt");
    return LRESULT(1);
  };
  SendMessageA(Pane()->m_hWnd, WM_KEYDOWN, VK_INSERT, 0);
  host_->Pump();
  ASSERT_EQ(LinksOf(1, kDocumentLink).size(), 1u);
  EXPECT_EQ(Rows(), (std::vector<std::string>{" /home/user/Plan.txt"}));
  host_->editLinkAnswer = [](LinkRecord* link) {
    std::strcpy(link->path, "/HOME/USER/plan.TXT");
    return LRESULT(1);
  };
  SendMessageA(Pane()->m_hWnd, WM_KEYDOWN, VK_INSERT, 0);
  host_->Pump();
  ASSERT_EQ(boxes.asked().size(), 2u);
  EXPECT_EQ(boxes.asked()[1].text, "選択されたドキュメントはリンク済みです。[/HOME/USER/plan.TXT]");
  EXPECT_EQ(boxes.asked()[1].caption, "警告");
  EXPECT_EQ(LinksOf(1, kDocumentLink).size(), 1u);
  // A path the host did not end is cut at its field.
  host_->editLinkAnswer = [](LinkRecord* link) {
    std::memset(link->path, 'a', sizeof link->path);
    return LRESULT(1);
  };
  SendMessageA(Pane()->m_hWnd, WM_KEYDOWN, VK_INSERT, 0);
  host_->Pump();
  std::vector<LinkRecord> documents = LinksOf(1, kDocumentLink);
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(strnlen(documents[0].path, sizeof documents[0].path) + strnlen(documents[1].path, sizeof documents[1].path),
            std::strlen("/home/user/Plan.txt") + sizeof documents[0].path - 1);
}

TEST_F(LinkPaneTest, DeleteTakesTheReverseRecordWhenThereIsOne) {
  RecKey first = Schedule(2024, 3, 5, 9, "定例会議");
  RecKey second = Schedule(2024, 3, 6, 9, "報告会");
  Link(1, kScheduleType, first);
  Link(1, kScheduleType, second, false);
  Open(900, 560);
  ShowLinks(1, kFirstLinkKindCommand);
  ASSERT_EQ(Rows().size(), 2u);
  SetFocus(Pane()->m_hWnd);
  // The first row is 03.05 with its reverse record; Delete asks nothing.
  ScriptedResponder boxes;
  Pane()->SetCurSel(0);
  SendMessageA(Pane()->m_hWnd, WM_KEYDOWN, VK_DELETE, 0);
  host_->Pump();
  EXPECT_EQ(Rows(), (std::vector<std::string>{" [ｽｹ]2024.03.06 09:30～10:00 報告会"}));
  EXPECT_TRUE(ReverseLinks(kScheduleType, first).empty());
  // Without a reverse record the forward one goes alone; the host is asked whether the pointer
  // is over its trash, as for a delete of addresses.
  host_->trashAnswer = 1;
  host_->trashQuestions.clear();
  host_->Command(kDeleteCommand);
  host_->Pump();
  EXPECT_EQ(host_->trashQuestions, std::vector<WPARAM>{0});
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(LinksOf(1, kScheduleType).empty());
  EXPECT_TRUE(boxes.asked().empty());
  // The link went, not the address.
  EXPECT_EQ(size_t(GetRecordCount()), stored_.size());
}

TEST_F(LinkPaneTest, OpeningPostsTheTargetToTheHost) {
  RecKey schedule = Schedule(2024, 3, 5, 9, "定例会議");
  Link(1, kScheduleType, schedule);
  Link(1, kDocumentLink, RecKey{}, false, "/home/user/見積書.txt");
  Open(900, 560);
  ShowLinks(1, kFirstLinkKindCommand);
  SetFocus(Pane()->m_hWnd);
  Pane()->SetCurSel(0);
  SendMessageA(Pane()->m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
  host_->Pump();
  ASSERT_EQ(host_->shownRecords.size(), 1u);
  EXPECT_EQ(host_->shownRecords[0].first, WPARAM(kScheduleType));
  RecKey posted;
  std::memcpy(&posted, host_->shownRecords[0].second.data(), sizeof posted);
  EXPECT_EQ(posted.word[1], schedule.word[1]);
  ShowLinks(1, kFirstLinkKindCommand + 4);
  // A double click on the row opens it.
  RECT row;
  Pane()->GetItemRect(0, &row);
  DoubleClickAsUser(Pane()->m_hWnd, 30, (row.top + row.bottom) / 2);
  host_->Pump();
  ASSERT_EQ(host_->shownRecords.size(), 2u);
  EXPECT_EQ(host_->shownRecords[1].first, WPARAM(kDocumentLink));
  EXPECT_EQ(std::string(host_->shownRecords[1].second.data()), "/home/user/見積書.txt");
}

TEST_F(LinkPaneTest, WithoutTheScheduleModuleTheRowHoldsAddressMemoAndDocument) {
  Open(900, 560);
  for (bool schedule : {true, false}) {
    View()->SetLinkModules(LinkModules{schedule, true});
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i)
      if (View()->LinkKindButton(i).IsWindowVisible()) shown.push_back(i);
    EXPECT_EQ(shown, (schedule ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{2, 3, 4}));
  }
  // A wide table leaves too little room: the row steps.
  host_.reset();
  Prefs().addressPanes[0] = 70;
  Open(800, 560);
  View()->SetLinkModules(LinkModules{true, true});
  ASSERT_TRUE(View()->LinkStepButton(true).IsWindowVisible());
  auto firstShown = [&] {
    for (int i = 0; i < 5; ++i)
      if (View()->LinkKindButton(i).IsWindowVisible()) return i;
    return -1;
  };
  ScriptedResponder beeps;
  EXPECT_EQ(firstShown(), 0);
  View()->SendMessage(WM_COMMAND, kLinkStepLeftCommand, 0);
  EXPECT_EQ(beeps.beeps().size(), 1u);
  View()->SendMessage(WM_COMMAND, kLinkStepRightCommand, 0);
  EXPECT_EQ(firstShown(), 1);
  SnapshotWindow(host_->host(), "address_link_row_stepped");
}

}  // namespace
