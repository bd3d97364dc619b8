// The link list followed and pruned from the frame's commands, the link target dialog answering
// the host's link question, and the entry dialog's link button: what each leaves in the data file.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/link/link_list_dlg.h"
#include "schedule/link/link_settings_dlg.h"
#include "schedule/records/link_list.h"
#include "schedule/records/repeat_records.h"
#include "schedule/tests/module/hosted_module.h"
#include "schedule/view/view_messages.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr char kLinkListCaption[] = "ﾘﾝｸの一覧";
constexpr char kLinkSettingsCaption[] = "ﾘﾝｸの設定";

std::string Key8(const RecKey& key) { return std::string(reinterpret_cast<const char*>(&key), sizeof key); }

int RowCount(HWND dialog, int list) { return int(SendMessageA(GetDlgItem(dialog, list), LVM_GETITEMCOUNT, 0, 0)); }

std::string Cell(HWND dialog, int list, int row, int column) {
  char text[300] = {};
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(GetDlgItem(dialog, list), LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
  return text;
}

void SelectRow(HWND dialog, int list, int row) {
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(GetDlgItem(dialog, list), LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
}

// Chooses the kind named `name` in the link list's kind box, as a person does.
void ChooseKind(HWND dialog, const char* name) {
  HWND kinds = GetDlgItem(dialog, IDC_LINK_KIND);
  LRESULT item = SendMessageA(kinds, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(name));
  ASSERT_GE(item, 0) << name;
  SendMessageA(kinds, CB_SETCURSEL, WPARAM(item), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_LINK_KIND, CBN_SELCHANGE), LPARAM(kinds));
}

class LinkDialogsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    owner_ = WriteEntry(kScheduleType, {2024, 9, 2}, "定例会", {10, 0}, {11, 0});
    other_ = WriteEntry(kScheduleType, {2024, 9, 5}, "面談");
    todo_ = WriteEntry(kTodoType, {2024, 9, 3}, "議事録");
    period_ = WriteEntry(kPeriodScheduleType, {2024, 9, 9}, "出張");
    gone_ = WriteEntry(kTodoType, {2024, 9, 4}, "消える");
    CLinkList links;
    links.Read(kScheduleType, owner_.key());
    for (const StoredEntry* target : {&todo_, &period_, &gone_}) {
      LinkRecord link{};
      link.targetType = uint16_t(target->type());
      link.targetKey = target->key();
      links.Add(link);
    }
    LinkRecord document{};
    document.targetType = kDocumentLink;
    std::strcpy(document.path, "/home/user/見積書.txt");
    links.Add(document);
    ASSERT_TRUE(links.Write(kScheduleType, owner_.key(), FALSE));
    // A target deleted behind the link's back leaves its link without a row.
    const RecKey doomed = gone_.key();
    ASSERT_EQ(DeleteDBRecord(kTodoType, &doomed), 1);
    for (const LinkRecord& reverse : LinksOf(gone_)) {
      const RecKey key = reverse.key;
      ASSERT_EQ(DeleteDBRecord(kLinkType, &key), 1);
    }

    module_ = std::make_unique<HostedModule>();
    module_->Start();
    module_->SetCurrentDate(2024, 9, 2);
    module_->ShowScheduleView(0);
    list_ = module_->AddRecordList(module_->VisiblePanel());
    module_->AddLine(list_, LineOf(owner_) + "L", owner_);
    module_->AddLine(list_, LineOf(other_), other_);
  }
  void TearDown() override {
    module_.reset();
    NewDataFileTest::TearDown();
  }
  void SelectLine(int line) {
    SendMessageA(list_, LB_SETCURSEL, WPARAM(line), 0);
    SetFocus(list_);
  }
  std::vector<LinkRecord> LinksOf(const StoredEntry& entry) {
    return FindLinks(LinkFindKey{uint16_t(entry.type()), entry.key(), kAnyTargetType, RecKey{}});
  }

  StoredEntry owner_, other_, todo_, period_, gone_;
  std::unique_ptr<HostedModule> module_;
  HWND list_ = 0;
};

TEST_F(LinkDialogsTest, FollowingALinkShowsItsRecordOrOpensItsDocumentThroughTheHost) {
  ScriptedResponder boxes;
  std::vector<std::string> kinds;
  int todoRows = -1;
  std::string todoCells;
  ModalScript script({[&] {
                        HWND d = FindDialog(kLinkListCaption);
                        ASSERT_NE(d, HWND(0));
                        kinds = ComboLines(d, IDC_LINK_KIND);
                        // Following only: nothing to add or remove here.
                        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_LINK_ADD)));
                        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_LINK_REMOVE)));
                        ChooseKind(d, "To-Do");
                        // The to-do whose record went shows no row; the one left does.
                        todoRows = RowCount(d, IDC_LINK_LINKS);
                        todoCells = Cell(d, IDC_LINK_LINKS, 0, 0) + "|" + Cell(d, IDC_LINK_LINKS, 0, 1);
                        ClickControl(d, IDOK);  // nothing chosen: refused
                        EXPECT_EQ(FindDialog(kLinkListCaption), d);
                        SelectRow(d, IDC_LINK_LINKS, 0);
                        SnapshotWindow(d, "schedule_link_list_follow");
                        ClickControl(d, IDOK);
                      }});
  SelectLine(0);
  module_->Command(kLinkJumpCommand);
  ASSERT_TRUE(script.Done());
  // The address book and the memo pad stand in the program folder, so their kinds are offered.
  EXPECT_EQ(kinds, (std::vector<std::string>{"ｽｹｼﾞｭｰﾙ", "期間ｽｹｼﾞｭｰﾙ", "To-Do", "住所録", "ﾒﾓ帳", "ﾄﾞｷｭﾒﾝﾄ"}));
  EXPECT_EQ(todoRows, 1);
  EXPECT_EQ(todoCells, "2024.09.03～|議事録");
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].text, "リンク先を選択してください。");
  EXPECT_EQ(boxes.asked()[0].caption, "エラー");
  ASSERT_EQ(module_->shownRecords.size(), 1u);
  EXPECT_EQ(module_->shownRecords[0].first, WPARAM(kTodoType));
  EXPECT_EQ(module_->shownRecords[0].second, Key8(todo_.key()));

  // The document: its path goes to the host, which opens it (or refuses what is no document).
  ModalScript document({[&] {
    HWND d = FindDialog(kLinkListCaption);
    ChooseKind(d, "ﾄﾞｷｭﾒﾝﾄ");
    EXPECT_EQ(RowCount(d, IDC_LINK_LINKS), 1);
    SelectRow(d, IDC_LINK_LINKS, 0);
    ClickControl(d, IDOK);
  }});
  // Showing the to-do switched to its screen; back to the day screen's line.
  module_->ShowScheduleView(0);
  SelectLine(0);
  module_->Command(kLinkJumpCommand);
  ASSERT_TRUE(document.Done());
  ASSERT_EQ(module_->shownRecords.size(), 2u);
  EXPECT_EQ(module_->shownRecords[1], (std::pair<WPARAM, std::string>{0, "/home/user/見積書.txt"}));

  // A line without links offers nothing to follow.
  SelectLine(1);
  module_->Command(kLinkJumpCommand);
  EXPECT_EQ(module_->shownRecords.size(), 2u);
}

TEST_F(LinkDialogsTest, RemovingLinksWritesThePairsOnlyOnOkAfterARemoval) {
  const std::vector<std::string> before = Snapshot();
  auto removeToDo = [](int button) {
    return [button] {
      HWND d = FindDialog(kLinkListCaption);
      ASSERT_NE(d, HWND(0));
      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_LINK_ADD)));
      ChooseKind(d, "To-Do");
      SelectRow(d, IDC_LINK_LINKS, 0);
      ClickControl(d, IDC_LINK_REMOVE);
      EXPECT_EQ(RowCount(d, IDC_LINK_LINKS), 0);
      SnapshotWindow(d, "schedule_link_list_remove");
      ClickControl(d, button);
    };
  };
  SelectLine(0);
  {
    // Cancel after a removal: the list is back as read and nothing is written.
    ModalScript script({removeToDo(IDCANCEL)});
    module_->Command(kLinkRemoveCommand);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Snapshot(), before);
  }
  {
    // OK without a removal writes nothing either; a removal without a row selected is refused.
    ScriptedResponder boxes;
    ModalScript script({[] {
      HWND d = FindDialog(kLinkListCaption);
      ClickControl(d, IDC_LINK_REMOVE);
      ClickControl(d, IDOK);
    }});
    module_->Command(kLinkRemoveCommand);
    ASSERT_TRUE(script.Done());
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(boxes.asked()[0].text, "解除するリンク先を選択してください。");
    EXPECT_EQ(Snapshot(), before);
  }
  ModalScript script({removeToDo(IDOK)});
  module_->Command(kLinkRemoveCommand);
  ASSERT_TRUE(script.Done());
  // The to-do's pair is gone both ways; the period schedule's and the document's stay.
  EXPECT_TRUE(LinksOf(todo_).empty());
  std::vector<LinkRecord> left = LinksOf(owner_);
  ASSERT_EQ(left.size(), 3u);  // the period schedule, the document and the dangling one
  for (const LinkRecord& link : left) EXPECT_FALSE(link.targetType == kTodoType && SameKey(link.targetKey, todo_.key()));
  EXPECT_EQ(LinksOf(period_).size(), 1u);
}

TEST_F(LinkDialogsTest, TheLinkTargetDialogOffersEveryEntryButTheOwnerAndThoseLinkedAlready) {
  // A weekly repeat's occurrence, picked from the list, leaves its repeat.
  StoredEntry master(kRepeatType, "朝会");
  master.As<RepeatRecord>()->entryKind = kRepeatOfSchedules;
  master.As<RepeatRecord>()->firstDate = {2024, 10, 1};
  std::vector<StoredEntry> occurrences{StoredEntry(kScheduleType, "朝会")};
  occurrences[0].As<ScheduleRecord>()->date = {2024, 10, 1};
  occurrences[0].As<ScheduleRecord>()->startTime = kNoRecordTime;
  occurrences[0].As<ScheduleRecord>()->endTime = kNoRecordTime;
  ASSERT_TRUE(SaveRepeat(master, false, occurrences, {}));
  const StoredEntry occurrence = occurrences[0];
  ASSERT_TRUE(IsRecordKeySet(StoredEntry::Read(kScheduleType, occurrence.key()).repeatKey()));

  LinkRecord link{};
  link.ownerType = kScheduleType;
  link.ownerKey = owner_.key();
  link.targetType = kScheduleType;
  std::vector<std::string> schedules;
  int periods = -1;
  bool keptOpen = false;
  ModalScript script({[&] {
                        HWND d = FindDialog(kLinkSettingsCaption);
                        ASSERT_NE(d, HWND(0));
                        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_LINK_NEW_ENTRY)));
                        for (int row = 0; row < RowCount(d, IDC_LINK_SCHEDULES); ++row)
                          schedules.push_back(Cell(d, IDC_LINK_SCHEDULES, row, 0) + " " + Cell(d, IDC_LINK_SCHEDULES, row, 2));
                        // The period schedule is linked to the owner already.
                        periods = RowCount(d, IDC_LINK_PERIODS);
                        ClickControl(d, IDOK);  // nothing chosen: the dialog stays, enabled
                        keptOpen = FindDialog(kLinkSettingsCaption) == d && IsWindowEnabled(d);
                        SnapshotWindow(d, "schedule_link_settings");
                        SelectRow(d, IDC_LINK_SCHEDULES, 0);
                        ClickControl(d, IDOK);
                      }});
  EXPECT_EQ(module_->Send(WM_MODULE_EDITLINK, WPARAM(&link), 0), 1);
  ASSERT_TRUE(script.Done());
  EXPECT_TRUE(keptOpen);
  EXPECT_EQ(schedules, (std::vector<std::string>{"2024.10.01 朝会", "2024.09.05 面談"}));
  EXPECT_EQ(periods, 0);
  EXPECT_EQ(link.targetType, kScheduleType);
  EXPECT_TRUE(SameKey(link.targetKey, occurrence.key()));
  EXPECT_FALSE(IsRecordKeySet(StoredEntry::Read(kScheduleType, occurrence.key()).repeatKey()));

  // The tab shown last gives the target type; Cancel answers 0.
  LinkRecord second{};
  second.ownerType = kScheduleType;
  second.ownerKey = other_.key();
  second.targetType = kScheduleType;
  ModalScript tabs({[&] {
    HWND d = FindDialog(kLinkSettingsCaption);
    HWND tab = GetDlgItem(d, IDC_LINK_TABS);
    SendMessageA(tab, TCM_SETCURSEL, 2, 0);
    NMHDR change{tab, UINT_PTR(IDC_LINK_TABS), UINT(TCN_SELCHANGE)};
    SendMessageA(d, WM_NOTIFY, IDC_LINK_TABS, LPARAM(&change));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_LINK_TODOS)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_LINK_SCHEDULES)));
    EXPECT_EQ(RowCount(d, IDC_LINK_TODOS), 1);
    SelectRow(d, IDC_LINK_TODOS, 0);
    ClickControl(d, IDOK);
  }});
  EXPECT_EQ(module_->Send(WM_MODULE_EDITLINK, WPARAM(&second), 0), 1);
  ASSERT_TRUE(tabs.Done());
  EXPECT_EQ(second.targetType, kTodoType);
  EXPECT_TRUE(SameKey(second.targetKey, todo_.key()));
}

// Sizing the link target dialog grows its lists by as much as the dialog grew and moves the
// buttons below them down; it never becomes smaller than it opened.
TEST_F(LinkDialogsTest, TheLinkTargetDialogsListsFollowItsSize) {
  LinkRecord link{};
  link.ownerType = kScheduleType;
  link.ownerKey = owner_.key();
  link.targetType = kScheduleType;
  auto rectOf = [](HWND d, int id) {
    RECT r;
    GetWindowRect(GetDlgItem(d, id), &r);
    return r;
  };
  ModalScript script({[&] {
    HWND d = FindDialog(kLinkSettingsCaption);
    ASSERT_NE(d, HWND(0));
    RECT opened;
    GetWindowRect(d, &opened);
    const RECT list = rectOf(d, IDC_LINK_SCHEDULES), hidden = rectOf(d, IDC_LINK_TODOS), ok = rectOf(d, IDOK);
    SetWindowPos(d, 0, 0, 0, opened.right - opened.left + 60, opened.bottom - opened.top + 40,
                 SWP_NOMOVE | SWP_NOZORDER);
    const RECT grown = rectOf(d, IDC_LINK_SCHEDULES), grownHidden = rectOf(d, IDC_LINK_TODOS);
    EXPECT_EQ(grown.right - grown.left, list.right - list.left + 60);
    EXPECT_EQ(grown.bottom - grown.top, list.bottom - list.top + 40);
    EXPECT_EQ(grownHidden.right - grownHidden.left, hidden.right - hidden.left + 60);  // the other tabs' too
    EXPECT_EQ(rectOf(d, IDOK).top - ok.top, 40);
    SnapshotWindow(d, "schedule_link_settings_grown");
    MINMAXINFO limits{};
    SendMessageA(d, WM_GETMINMAXINFO, 0, LPARAM(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, opened.right - opened.left);
    EXPECT_EQ(limits.ptMinTrackSize.y, opened.bottom - opened.top);
    ClickControl(d, IDCANCEL);
  }});
  EXPECT_EQ(module_->Send(WM_MODULE_EDITLINK, WPARAM(&link), 0), 0);
  ASSERT_TRUE(script.Done());
}

TEST_F(LinkDialogsTest, TheEntryDialogsLinkButtonAddsThroughTheHostAndRefusesADuplicate) {
  // The host passes a record target back to the module, as the main program does.
  module_->editLink = [&](LinkRecord* link) {
    return module_->Send(WM_MODULE_EDITLINK, WPARAM(link), module_->editLinkRequester);
  };
  ScriptedResponder boxes;
  auto pickToDo = [] {
    HWND d = FindDialog(kLinkSettingsCaption);
    ASSERT_NE(d, HWND(0));
    // Asked from a dialog: no new entry from here.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_LINK_NEW_ENTRY)));
    EXPECT_EQ(RowCount(d, IDC_LINK_TODOS), 1);
    SelectRow(d, IDC_LINK_TODOS, 0);
    ClickControl(d, IDOK);
  };
  // Each dialog's steps run inside its own loop: a dialog opened from a step gets a script of
  // its own, made before the click that opens it.
  auto addToDo = [&](HWND list) {
    ModalScript pick({pickToDo});
    ClickControl(list, IDC_LINK_ADD);
    EXPECT_TRUE(pick.Done());
  };
  ModalScript script({[&] {
    HWND entry = FindDialog("ｽｹｼﾞｭｰﾙ登録");
    ASSERT_NE(entry, HWND(0));
    HWND page = 0;
    for (HWND child = GetWindow(entry, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT))
      if (GetDlgItem(child, IDC_ENTRY_LINK) != 0 && IsWindowVisible(child)) page = child;
    ASSERT_NE(page, HWND(0));
    ModalScript links({[&] {
      HWND d = FindDialog(kLinkListCaption);
      ASSERT_NE(d, HWND(0));
      EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_LINK_ADD)));
      ChooseKind(d, "To-Do");
      addToDo(d);
      EXPECT_EQ(RowCount(d, IDC_LINK_LINKS), 1);
      // Linked to the edited entry only in this dialog so far, the to-do is offered again; the
      // link list refuses it.
      addToDo(d);
      EXPECT_EQ(RowCount(d, IDC_LINK_LINKS), 1);
      SnapshotWindow(d, "schedule_link_list_entry");
      ClickControl(d, IDOK);
    }});
    ClickControl(page, IDC_ENTRY_LINK);
    EXPECT_TRUE(links.Done());
    EXPECT_EQ(ControlText(page, IDC_ENTRY_LINK_TEXT), "ﾘﾝｸあり");
    ClickControl(entry, IDOK);
  }});
  SelectLine(1);
  module_->Command(ID_ENTRY_CHANGE);
  ASSERT_TRUE(script.Done());
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].text, "選択されたデータはリンク設定済みです。");
  EXPECT_EQ(boxes.asked()[0].caption, "警告");
  // Saved: the edited schedule (a new record of its own) and the to-do are linked both ways.
  std::vector<StoredEntry> schedules = AllEntriesOf(kScheduleType);
  bool linked = false;
  for (const StoredEntry& schedule : schedules) {
    if (std::string(schedule.subject()) != "面談") continue;
    std::vector<LinkRecord> links = LinksOf(schedule);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].targetType, kTodoType);
    EXPECT_TRUE(SameKey(links[0].targetKey, todo_.key()));
    int back = 0;
    for (const LinkRecord& reverse : LinksOf(todo_)) back += SameKey(reverse.targetKey, schedule.key()) ? 1 : 0;
    EXPECT_EQ(back, 1);
    linked = true;
  }
  EXPECT_TRUE(linked);
}

}  // namespace
