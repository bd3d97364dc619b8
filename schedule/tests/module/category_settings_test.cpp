// The category and person settings from the frame's commands: categories added, changed,
// deleted and moved are what the entry dialog offers and the saved and reopened file holds;
// every category id of a table is its own (a server's and the local ones); a category added for
// a server the data library is not connected to is refused before anything is written; a
// category in use is not deleted; a server not logged in to allows only viewing and moving; Cancel writes nothing;
// a colour made on one page is offered by all three; the to-do screen lists the new categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"
#include "util/records/entry_records.h"
#include "schedule/settings/category_ids.h"
#include "schedule/tests/module/hosted_module.h"
#include "schedule/todo/todo_panel.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr int kServer = 5;

DataPrefs& Prefs() { return *static_cast<DataPrefs*>(GetDataPrefsPtr()); }

template <typename Entry>
HGLOBAL BlockOf(const std::vector<Entry>& entries) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, entries.size() * sizeof(Entry));
  std::memcpy(GlobalLock(block), entries.data(), entries.size() * sizeof(Entry));
  GlobalUnlock(block);
  return block;
}

// Puts a new block in place of a table's and frees the old one.
// The record is packed: the handle is copied, not read in place.
void SetTable(size_t offset, HGLOBAL block) {
  auto* at = reinterpret_cast<char*>(&Prefs()) + offset;
  HGLOBAL old;
  std::memcpy(&old, at, sizeof old);
  if (old != 0) GlobalFree(old);
  std::memcpy(at, &block, sizeof block);
}

CategoryEntry Category(DWORD id, const char* name, COLORREF colour) {
  CategoryEntry entry{};
  entry.key = id;
  std::strcpy(entry.name, name);
  entry.colour = colour;
  return entry;
}

// A table as the file holds it: count, block and the entries the block has.
struct Table {
  uint16_t count;
  HGLOBAL block;
  std::vector<CategoryEntry> entries;
};

Table ReadTable(int kind) {
  const DataPrefs& prefs = Prefs();
  Table table{kind == 1 ? prefs.scheduleCategoryCount : kind == 2 ? prefs.periodCategoryCount : prefs.todoCategoryCount,
              kind == 1 ? prefs.scheduleCategories : kind == 2 ? prefs.periodCategories : prefs.todoCategories, {}};
  if (table.block != 0) {
    const auto* entries = static_cast<const CategoryEntry*>(GlobalLock(table.block));
    table.entries.assign(entries, entries + std::min<size_t>(table.count, GlobalSize(table.block) / sizeof(CategoryEntry)));
    GlobalUnlock(table.block);
  }
  return table;
}

std::vector<std::string> Names(const std::vector<CategoryEntry>& entries) {
  std::vector<std::string> names;
  for (const CategoryEntry& entry : entries) names.emplace_back(entry.name, strnlen(entry.name, sizeof entry.name));
  return names;
}

std::vector<std::string> Persons() {
  std::vector<std::string> names;
  if (Prefs().persons == 0) return names;
  const char* slots = static_cast<const char*>(GlobalLock(Prefs().persons));
  for (int i = 0; i < Prefs().personCount; ++i) names.emplace_back(slots + i * 32, strnlen(slots + i * 32, 32));
  GlobalUnlock(Prefs().persons);
  return names;
}

// The page the dialog shows.
HWND ShownPage(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT))
    if (GetDlgItem(child, IDC_CATEGORY_LIST) != 0 && IsWindowVisible(child)) return child;
  return 0;
}

void ShowTab(HWND dialog, int tab) {
  HWND tabs = GetDlgItem(dialog, IDC_CATEGORY_TABS);
  SendMessageA(tabs, TCM_SETCURSEL, WPARAM(tab), 0);
  NMHDR change{tabs, UINT_PTR(IDC_CATEGORY_TABS), UINT(TCN_SELCHANGE)};
  SendMessageA(dialog, WM_NOTIFY, IDC_CATEGORY_TABS, LPARAM(&change));
}

// Selects exactly `lines` of the page's list as a click and shift-clicks would.
void SelectLines(HWND page, std::initializer_list<int> lines) {
  HWND list = GetDlgItem(page, IDC_CATEGORY_LIST);
  SendMessageA(list, LB_SETSEL, FALSE, -1);
  for (int line : lines) SendMessageA(list, LB_SETSEL, TRUE, line);
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_CATEGORY_LIST, LBN_SELCHANGE), LPARAM(list));
}

void ChooseTarget(HWND page, int line) {
  HWND targets = GetDlgItem(page, IDC_CATEGORY_TARGET);
  SendMessageA(targets, CB_SETCURSEL, WPARAM(line), 0);
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_CATEGORY_TARGET, CBN_SELCHANGE), LPARAM(targets));
}

void Add(HWND page, const char* name) {
  TypeInto(page, IDC_CATEGORY_NAME, name);
  ClickControl(page, IDC_CATEGORY_ADD);
}


class CategorySettingsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    // The counter lags behind the table, as in a file another program wrote: the counter
    // alone would hand out 2 again.
    SetTable(offsetof(DataPrefs, scheduleCategories), BlockOf<CategoryEntry>({Category(1, "会議", RGB(0, 0, 255)),
                                                                     Category(2, "外出", RGB(255, 0, 0)),
                                                                     Category(0x05000003, "本社行事", RGB(0, 128, 0))}));
    Prefs().scheduleCategoryCount = 3;
    Prefs().scheduleCategoryLast = 1;
    SetTable(offsetof(DataPrefs, todoCategories), BlockOf<CategoryEntry>({Category(1, "至急", RGB(255, 0, 0))}));
    Prefs().todoCategoryCount = 1;
    Prefs().todoCategoryLast = 1;
    ServerInf server{};
    server.number = kServer;
    std::strcpy(server.name, "本社");
    server.lastSync = 1700000000;
    SetTable(offsetof(DataPrefs, servers), BlockOf<ServerInf>({server}));
    Prefs().serverCount = 1;
    Prefs().serverCounter = kServer;
    module_ = std::make_unique<HostedModule>();
    module_->serverId = kServer;
    module_->Start();
    module_->ShowInitialScreen();
  }
  void TearDown() override {
    module_.reset();
    NewDataFileTest::TearDown();
  }
  std::unique_ptr<HostedModule> module_;
};

TEST_F(CategorySettingsTest, ServerAndLocalCategoriesGetIdsOfTheirOwnThatTheReopenedFileKeeps) {
  const std::vector<std::string> periods = Names(ReadTable(2).entries);
  ScriptedResponder boxes;
  std::vector<std::string> serverLines;
  const std::vector<CategoryEntry> before = ReadTable(1).entries;
  std::vector<CategoryEntry> refusedTable;
  std::vector<DWORD> serverIds;
  bool refusedOpen = false;
  ModalScript script({[&] {
    HWND d = FindDialog("分類の設定");
    ASSERT_NE(d, HWND(0));
    HWND page = ShownPage(d);
    ASSERT_NE(page, HWND(0));
    EXPECT_EQ(ListBoxLines(page, IDC_CATEGORY_LIST), (std::vector<std::string>{"会議", "外出"}));
    // Nothing selected: the new category goes to the top.
    SelectLines(page, {});
    Add(page, "研修");
    ChooseTarget(page, 1);
    Add(page, "支社会議");
    Add(page, "全社行事");
    serverLines = ListBoxLines(page, IDC_CATEGORY_LIST);
    HWND list = GetDlgItem(page, IDC_CATEGORY_LIST);
    for (int line = 0; line < int(SendMessageA(list, LB_GETCOUNT, 0, 0)); ++line)
      serverIds.push_back(reinterpret_cast<const CategoryEntry*>(SendMessageA(list, LB_GETITEMDATA, WPARAM(line), 0))->key);
    SnapshotWindow(d, "schedule_category_settings_server");
    // The data library is not connected: the new server categories cannot be stored, and OK
    // refuses before it writes anything.
    ClickControl(d, IDOK);
    refusedOpen = IsWindow(d) && IsWindowVisible(d);
    refusedTable = ReadTable(1).entries;
    SnapshotWindow(d, "schedule_category_settings_refused");
    SelectLines(page, {0, 1});
    ClickControl(page, IDC_CATEGORY_DELETE);
    ChooseTarget(page, 0);
    SelectLines(page, {2});
    Add(page, "来客");
    // "外出" renamed, then moved up to the top.
    SelectLines(page, {3});
    TypeInto(page, IDC_CATEGORY_NAME, "外出・直帰");
    ClickControl(page, IDC_CATEGORY_CHANGE);
    for (int i = 0; i < 3; ++i) ClickControl(page, IDC_CATEGORY_UP);
    EXPECT_EQ(ListBoxLines(page, IDC_CATEGORY_LIST), (std::vector<std::string>{"外出・直帰", "研修", "会議", "来客"}));
    SnapshotWindow(d, "schedule_category_settings");
    ClickControl(d, IDOK);
  }});
  module_->Command(kCategorySettingsCommand);
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(serverLines, (std::vector<std::string>{"全社行事", "支社会議", "本社行事"}));
  // The new server categories have ids of their own, of the server.
  EXPECT_EQ(serverIds, (std::vector<DWORD>{0x05000005, 0x05000004, 0x05000003}));
  // One refusal, naming the first category that cannot be stored; the table was untouched.
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].text,
            "ｻｰﾊﾞｰに接続されていないため、分類「全社行事」は登録できません。\n"
            "ｻｰﾊﾞｰに接続してから登録するか、分類を削除して下さい。");
  EXPECT_EQ(boxes.asked()[0].caption, "エラー");
  EXPECT_TRUE(refusedOpen);
  ASSERT_EQ(refusedTable.size(), before.size());
  EXPECT_EQ(std::memcmp(refusedTable.data(), before.data(), before.size() * sizeof(CategoryEntry)), 0);
  ASSERT_FALSE(module_->alarmUpdates.empty());
  EXPECT_EQ(module_->alarmUpdates.back(), WPARAM(7));

  // The entry dialog opened next offers the local categories in their new order.
  std::vector<std::string> offered;
  ModalScript entry({[&] {
    HWND d = FindDialog("ｽｹｼﾞｭｰﾙ登録");
    ASSERT_NE(d, HWND(0));
    // The schedule page, shown by its tab.
    HWND tabs = GetDlgItem(d, IDC_ENTRY_TABS);
    SendMessageA(tabs, TCM_SETCURSEL, 0, 0);
    NMHDR change{tabs, UINT_PTR(IDC_ENTRY_TABS), UINT(TCN_SELCHANGE)};
    SendMessageA(d, WM_NOTIFY, IDC_ENTRY_TABS, LPARAM(&change));
    HWND page = GetWindow(d, GW_CHILD);
    while (page != 0 && !(IsWindowVisible(page) && GetDlgItem(page, IDC_ENTRY_SUBJECT) != 0))
      page = GetWindow(page, GW_HWNDNEXT);
    ASSERT_NE(page, HWND(0));
    offered = ComboLines(page, IDC_ENTRY_CATEGORY);
    ClickControl(d, IDCANCEL);
  }});
  module_->Command(ID_ENTRY_NEW);
  ASSERT_TRUE(entry.Done());
  EXPECT_EQ(offered, (std::vector<std::string>{"外出・直帰", "研修", "会議", "来客"}));

  module_.reset();
  SaveAndReopen();
  const Table table = ReadTable(1);
  ASSERT_EQ(table.count, 5);
  EXPECT_EQ(Names(table.entries), (std::vector<std::string>{"外出・直帰", "研修", "会議", "来客", "本社行事"}));
  // Every id of the table is its own; the server's carry the server in their top byte.
  std::set<DWORD> ids;
  for (const CategoryEntry& entry : table.entries) {
    EXPECT_TRUE(ids.insert(entry.key).second) << std::hex << entry.key;
    const bool server = entry.key >> 24 == kServer;
    EXPECT_EQ(server, Names({entry})[0].find("社") != std::string::npos) << std::hex << entry.key;
    if (!server) EXPECT_EQ(entry.key >> 24, 0u) << std::hex << entry.key;
  }
  EXPECT_EQ(table.entries[0].key, 2u);
  // The counter had 1; 2 was taken, so the two new local ones are 3 and 4.
  EXPECT_EQ(table.entries[1].key, 3u);
  EXPECT_EQ(table.entries[3].key, 4u);
  EXPECT_EQ(int32_t{Prefs().scheduleCategoryLast}, 4);
  // The other kinds' tables are as they were.
  EXPECT_EQ(Names(ReadTable(3).entries), std::vector<std::string>{"至急"});
  EXPECT_EQ(Names(ReadTable(2).entries), periods);
}

TEST_F(CategorySettingsTest, ACategoryInUseStaysAServerNotLoggedInToOnlyMovesAndCancelWritesNothing) {
  StoredEntry used = WriteEntry(1, {2024, 6, 3}, "打ち合わせ");
  used.As<ScheduleRecord>()->group = 2;
  ASSERT_EQ(RewriteDBRecord(1, used.data(), used.size()), kRecordDone);
  SetTable(offsetof(DataPrefs, scheduleCategories),
           BlockOf<CategoryEntry>({Category(1, "会議", RGB(0, 0, 255)), Category(2, "外出", RGB(255, 0, 0)),
                                   Category(3, "休暇", RGB(0, 0, 0)), Category(0x05000003, "本社行事", RGB(0, 128, 0)),
                                   Category(0x05000004, "支社行事", RGB(0, 128, 0))}));
  Prefs().scheduleCategoryCount = 5;
  Prefs().scheduleCategoryLast = 3;
  const std::vector<CategoryEntry> before = ReadTable(1).entries;
  module_->serverId = 0;
  ScriptedResponder boxes;
  std::vector<std::string> afterDelete, serverLines;
  bool addOffline = true, changeOffline = true, deleteOffline = true, downOffline = false;
  ModalScript script({[&] {
    HWND d = FindDialog("分類の設定");
    HWND page = ShownPage(d);
    // The first of three goes; the second is used by a schedule and stops the deletion.
    SelectLines(page, {0, 1, 2});
    ClickControl(page, IDC_CATEGORY_DELETE);
    afterDelete = ListBoxLines(page, IDC_CATEGORY_LIST);
    ChooseTarget(page, 1);
    SelectLines(page, {0});
    addOffline = Enabled(page, IDC_CATEGORY_ADD);
    changeOffline = Enabled(page, IDC_CATEGORY_CHANGE);
    deleteOffline = Enabled(page, IDC_CATEGORY_DELETE);
    downOffline = Enabled(page, IDC_CATEGORY_DOWN);
    ClickControl(page, IDC_CATEGORY_DOWN);
    serverLines = ListBoxLines(page, IDC_CATEGORY_LIST);
    SnapshotWindow(d, "schedule_category_settings_offline");
    ClickControl(d, IDCANCEL);
  }});
  module_->Command(kCategorySettingsCommand);
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(afterDelete, (std::vector<std::string>{"外出", "休暇"}));
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].text,
            "分類「外出」に属するﾃﾞｰﾀが存在するため削除できません。\n属するﾃﾞｰﾀを全て削除してから分類を削除して下さい。");
  EXPECT_EQ(boxes.asked()[0].caption, "分類の削除");
  EXPECT_FALSE(addOffline);
  EXPECT_FALSE(changeOffline);
  EXPECT_FALSE(deleteOffline);
  EXPECT_TRUE(downOffline);
  EXPECT_EQ(serverLines, (std::vector<std::string>{"支社行事", "本社行事"}));
  // Cancelled: the table is as it was, entry for entry.
  const std::vector<CategoryEntry> after = ReadTable(1).entries;
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(std::memcmp(after.data(), before.data(), before.size() * sizeof(CategoryEntry)), 0);
  EXPECT_TRUE(module_->alarmUpdates.empty());
}

TEST_F(CategorySettingsTest, FromTheToDoScreenPersonsAreEditedAndTheToDoScreenListsTheNewCategories) {
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kActiveFunction, kToDoFunction);
  module_->Command(kToDoCurrentView);
  HWND todoPanel = module_->VisiblePanel();
  ASSERT_NE(GetDlgItem(todoPanel, IDC_TODO_CATEGORY), HWND(0));
  ScriptedResponder boxes;
  std::vector<std::string> persons, categoryLines;
  int emptied = -1;
  ModalScript script({[&] {
    HWND d = FindDialog("分類・担当者の設定");
    ASSERT_NE(d, HWND(0));
    HWND page = ShownPage(d);
    // The to-do screen opens on the to-do categories.
    categoryLines = ListBoxLines(page, IDC_CATEGORY_LIST);
    SelectLines(page, {0});
    TypeInto(page, IDC_CATEGORY_NAME, "至急案件");
    ClickControl(page, IDC_CATEGORY_CHANGE);
    Add(page, "定例");
    ShowTab(d, 3);
    HWND people = ShownPage(d);
    ASSERT_NE(people, page);
    Add(people, "佐藤");
    Add(people, "鈴木");
    TypeInto(people, IDC_CATEGORY_NAME, "");
    ClickControl(people, IDC_CATEGORY_ADD);
    ClickControl(people, IDC_CATEGORY_DOWN);
    persons = ListBoxLines(people, IDC_CATEGORY_LIST);
    SnapshotWindow(d, "schedule_category_persons");
    // The period schedules' categories all deleted: the table is emptied.
    ShowTab(d, 1);
    HWND periods = ShownPage(d);
    HWND list = GetDlgItem(periods, IDC_CATEGORY_LIST);
    SendMessageA(list, LB_SETSEL, TRUE, -1);
    SendMessageA(periods, WM_COMMAND, MAKEWPARAM(IDC_CATEGORY_LIST, LBN_SELCHANGE), LPARAM(list));
    ClickControl(periods, IDC_CATEGORY_DELETE);
    emptied = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
    ClickControl(d, IDOK);
  }});
  module_->Command(kToDoCategorySettingsCommand);
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(categoryLines, std::vector<std::string>{"至急"});
  EXPECT_EQ(persons, (std::vector<std::string>{"佐藤", "鈴木"}));
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].text, "追加する文字列を入力してください。");
  EXPECT_EQ(Persons(), (std::vector<std::string>{"佐藤", "鈴木"}));
  EXPECT_EQ(Names(ReadTable(3).entries), (std::vector<std::string>{"定例", "至急案件"}));
  EXPECT_EQ(emptied, 0);
  const Table periods = ReadTable(2);
  EXPECT_EQ(periods.count, 0);
  EXPECT_EQ(periods.block, HGLOBAL(0));
  // The to-do screen's category box lists the new names.
  const std::vector<std::string> offered = ComboLines(todoPanel, IDC_TODO_CATEGORY);
  EXPECT_EQ(offered, (std::vector<std::string>{"全て", "定例", "至急案件"}));
  EXPECT_EQ(module_->alarmUpdates.back(), WPARAM(7));
  SnapshotWindow(todoPanel, "schedule_category_todo_screen_after");
}

// The colour line a page's colour box has selected; kNoColour's value when none.
COLORREF SelectedColour(HWND page) {
  HWND colours = GetDlgItem(page, IDC_CATEGORY_COLOUR);
  const LRESULT line = SendMessageA(colours, CB_GETCURSEL, 0, 0);
  return line >= 0 ? COLORREF(SendMessageA(colours, CB_GETITEMDATA, WPARAM(line), 0)) : 0xFFFFFF;
}

TEST_F(CategorySettingsTest, AColourMadeOnOnePageIsOfferedByAllThreeAndTakenByAChange) {
  constexpr COLORREF kMade = RGB(12, 34, 56);
  ColorDialogChooser previous = SetColorDialogChooser([](ColorDialogRequest&, COLORREF* colour) {
    *colour = kMade;
    return true;
  });
  COLORREF chosen = 0, periodTop = 0, toDoTop = 0;
  ModalScript script({[&] {
    HWND d = FindDialog("分類の設定");
    HWND page = ShownPage(d);
    SelectLines(page, {0});
    ClickControl(page, IDC_CATEGORY_MAKE_COLOUR);
    chosen = SelectedColour(page);
    ClickControl(page, IDC_CATEGORY_CHANGE);
    for (int tab : {1, 2}) {
      ShowTab(d, tab);
      const COLORREF top = COLORREF(SendMessageA(GetDlgItem(ShownPage(d), IDC_CATEGORY_COLOUR), CB_GETITEMDATA, 0, 0));
      (tab == 1 ? periodTop : toDoTop) = top;
    }
    ClickControl(d, IDOK);
  }});
  module_->Command(kCategorySettingsCommand);
  SetColorDialogChooser(previous);
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(chosen, kMade);
  EXPECT_EQ(periodTop, kMade);
  EXPECT_EQ(toDoTop, kMade);
  const Table table = ReadTable(1);
  ASSERT_FALSE(table.entries.empty());
  EXPECT_EQ(Names({table.entries[0]})[0], "会議");
  EXPECT_EQ(table.entries[0].colour, kMade);
}

}  // namespace
