// The classification-name and telephone-item pages of the item-names dialog: names of the
// local set and of the servers' sets edited one set at a time, the data store and the tables
// brought in step only on OK.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "address/settings/item_names_dlg.h"
#include "address/settings/name_sets.h"
#include "address/settings/phone_items_page.h"
#include "address/settings/settings_ids.h"
#include "address/tests/settings/item_names_fixture.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "platform/afx/cwinapp.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/global_memory_faults.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/list_view_rows.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/write_faults.h"
#include "util/module_messages.h"
#include "util/records/prefs_tables.h"
#include "util/tests/help_file_app.h"
#include "util/tests/recording_help_viewer.h"

namespace {

// Checks how names are edited as sets, first on the working copy alone and then through the
// dialog's pages. An id carries its set in the top byte and a serial in the lower 24 bits; set 0
// is the local one, the others belong to servers. NameSets loads a table, edits the set being
// shown and builds the new table on Save; page 0 does this for classifications, page 2 for
// telephone items. Tables, servers and the logged-in server must be in place before a run, since
// the steps act on a dialog already open.
constexpr int kServer = 3;

// Asks for the current preferences at each call and keeps no pointer, so it stays right after a
// test has saved and reopened the data file.
DataPrefs& Prefs() { return *CurrentDataPrefs(); }

// Example ids: 1 is serial 1 of the local set, 0x02000001 serial 1 of set 2. Id 0 with an empty
// name makes a free slot. Fields not given stay zero.
ClassNameRecord Class(DWORD id, const char* name, DWORD colour = 0) {
  ClassNameRecord entry{};
  SetIdOf(entry, id);
  SetNameOf(entry, name);
  entry.color = colour;
  return entry;
}

// Like Class, but with the kind of number in place of a colour; the kinds are numbered as the
// lines of the page's kind list.
TelTypeItem Phone(DWORD id, const char* name, int kind) {
  TelTypeItem entry{};
  SetIdOf(entry, id);
  SetNameOf(entry, name);
  SetAttributeOf(entry, DWORD(kind));
  return entry;
}

// Works for classifications and telephone items alike, since NameOf takes either kind of record;
// the order of the entries is kept, as the tests compare it.
template <class Entry>
std::vector<std::string> Names(const std::vector<Entry>& entries) {
  std::vector<std::string> names;
  for (const Entry& entry : entries) names.push_back(NameOf(entry));
  return names;
}

// Kept apart from Names so that a test can tell a renamed or reordered entry from a new one.
template <class Entry>
std::vector<DWORD> Ids(const std::vector<Entry>& entries) {
  std::vector<DWORD> ids;
  for (const Entry& entry : entries) ids.push_back(IdOf(entry));
  return ids;
}

// Returns a copy, because the block is locked only within this call and the dialog may replace it
// on OK. Tests hold such copies across a run to compare before and after.
std::vector<ClassNameRecord> ClassTable() {
  LockedBlock<const ClassNameRecord> table = ClassNameTable(Prefs());
  return std::vector<ClassNameRecord>(table.begin(), table.end());
}

std::vector<TelTypeItem> PhoneTable() {
  LockedBlock<const TelTypeItem> table = TelTypeTable(Prefs());
  return std::vector<TelTypeItem>(table.begin(), table.end());
}

// Swaps the block and its count but leaves classLast alone, so a test that checks the serials
// handed out sets that counter itself.
void SetClassTable(const std::vector<ClassNameRecord>& entries) {
  if (Prefs().classes != 0) GlobalFree(Prefs().classes);
  Prefs().classes = entries.empty() ? 0 : NewBlockOf(entries.data(), entries.size() * sizeof(ClassNameRecord));
  Prefs().classCount = uint16_t(entries.size());
}

// The same for telephone items; telTypeLastKey stays as it was.
void SetPhoneTable(const std::vector<TelTypeItem>& entries) {
  if (Prefs().telTypes != 0) GlobalFree(Prefs().telTypes);
  Prefs().telTypes = entries.empty() ? 0 : NewBlockOf(entries.data(), entries.size() * sizeof(TelTypeItem));
  Prefs().telTypeCount = uint16_t(entries.size());
}

// The sets data of servers 3 and 4 have been synchronised with.
void AddServers() {
  ServerInf servers[2] = {};
  const char* names[2] = {"本社", "支社"};
  for (int i = 0; i < 2; ++i) {
    // Gives the numbers 3 and 4, which are also the set numbers in the top byte of the ids.
    servers[i].number = DWORD(kServer + i);
    std::strcpy(servers[i].name, names[i]);
    servers[i].lastSync = 1700000000;
  }
  if (Prefs().servers != 0) GlobalFree(Prefs().servers);
  Prefs().servers = NewBlockOf(servers, sizeof servers);
  Prefs().serverCount = 2;
  // The highest number in use, 4. Entries of a set above it belong to no server listed here.
  Prefs().serverCounter = kServer + 1;
}


// The main window, as far as the pages ask it: the server logged in to.
class MainWindow : public CWnd {
 public:
  // The number the window replies with. It must be set before the dialog runs; at 0 it matches
  // neither server of AddServers.
  int server = 0;

 protected:
  // Answers the one message directly and leaves the rest to CWnd, so creating and destroying the
  // window work as usual.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MAIN_GETSERVERID) return server;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Adds to the dialog fixture an application object whose main window answers the pages. Without a
// server set, the pages work on the local set alone.
class NamePagesTest : public ItemNamesDialogTest {
 protected:
  // The data file comes first, then the window, and the application is given the window only once
  // it has been created.
  void SetUp() override {
    NewDataFileTest::SetUp();
    ASSERT_TRUE(main_.CreateEx(0, nullptr, "main", WS_POPUP, 0, 0, 100, 100, 0, 0));
    help_.app.m_pMainWnd = &main_;
  }
  // Undoes SetUp in reverse. The application lets go of the window before it is destroyed, so it
  // is not left pointing at a dead one.
  void TearDown() override {
    help_.app.m_pMainWnd = nullptr;
    main_.DestroyWindow();
    NewDataFileTest::TearDown();
  }

  HelpFileApp help_{scratch_.path()};
  MainWindow main_;
};

// The working copy on its own.

class NameSetsTest : public NewDataFileTest {};

// Load is given 3 as the highest set and 2 as the counter. Set 5 lies above that and is not
// loaded, and the free slot is dropped. The rest is grouped by set with its order kept, so B moves
// behind a and b. Save needs the old table to bring Z back at the end.
TEST_F(NameSetsTest, SetsUpToTheHighestServerAreLoadedGroupedAndHigherOnesSurviveTheSave) {
  const std::vector<ClassNameRecord> table = {Class(0x02000001, "B"), Class(1, "a"), Class(0, ""),
                                              Class(0x05000001, "Z"), Class(2, "b"), Class(0x02000002, "C")};
  NameSets<ClassNameRecord> sets;
  sets.Load(table.data(), table.size(), 3, 2);
  EXPECT_EQ(Names(sets.Working()), (std::vector<std::string>{"a", "b", "B", "C"}));
  EXPECT_EQ(Names(sets.Shown()), (std::vector<std::string>{"a", "b"}));
  sets.ShowSet(2);
  EXPECT_EQ(Names(sets.Shown()), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(sets.TotalCount(), 5u) << "the set not loaded counts, the free slot does not";
  EXPECT_EQ(Names(sets.Save(table)), (std::vector<std::string>{"a", "b", "B", "C", "Z"}));
}

// Local ids go up from the larger of the counter and the highest id present: 9 with counter 1
// gives 10, counter 20 gives 21. Starting from the counter avoids ids of entries since deleted.
// Server sets go down from serial 0xFFFFFF, skipping any taken, and leave the counter untouched.
TEST_F(NameSetsTest, NewIdsAreNeverOnesTheTableHasOrHad) {
  struct Case {
    int set;
    uint32_t counter;
    std::vector<DWORD> first, second;  // the two new ids
  };
  const std::vector<Case> cases = {
      {0, 9, {10}, {11}},
      {0, 1, {10}, {11}},   // a counter behind the table
      {0, 20, {21}, {22}},  // ahead of it
      {3, 9, {0x03FFFFFF}, {0x03FFFFFE}},
      {2, 9, {0x02FFFFFE}, {0x02FFFFFD}},  // the top serial is taken
  };
  std::vector<ClassNameRecord> table;
  for (DWORD id = 1; id <= 9; ++id) table.push_back(Class(id, ("c" + std::to_string(id)).c_str()));
  table.push_back(Class(0x02FFFFFF, "s"));
  for (const Case& c : cases) {
    NameSets<ClassNameRecord> sets;
    sets.Load(table.data(), table.size(), 3, c.counter);
    // NewId works for the set being shown, so this has to come before it.
    sets.ShowSet(c.set);
    const DWORD first = sets.NewId();
    // The first id must be in the set before the second is asked for, so that the second has a
    // taken id to avoid.
    sets.Add(Class(first, "x"), 0);
    const DWORD second = sets.NewId();
    EXPECT_EQ(std::vector<DWORD>{first}, c.first) << c.set << " " << c.counter;
    EXPECT_EQ(std::vector<DWORD>{second}, c.second) << c.set << " " << c.counter;
    EXPECT_EQ(sets.Counter(), c.set == 0 ? second : c.counter);
  }
}

// The id names the entry being edited, 0 for a new one. 取引先 in set 0 is free to entry 1, which
// owns it, but taken for entry 2. Case and trailing spaces count, so friend does not clash with
// Friend, and 本社 is taken in set 3 alone.
TEST_F(NameSetsTest, NamesClashOnlyWithinTheirSetAndNeverWithTheEntryItself) {
  const std::vector<ClassNameRecord> table = {Class(1, "取引先"), Class(2, "Friend"), Class(0x03000001, "本社")};
  NameSets<ClassNameRecord> sets;
  sets.Load(table.data(), table.size(), 3, 2);
  struct Case {
    const char* name;
    int set;
    DWORD id;
    bool taken;
  };
  const Case cases[] = {
      {"取引先", 0, 0, true},       {"取引先", 3, 0, false},  {"取引先", 0, 1, false}, {"取引先", 0, 2, true},
      {"friend", 0, 0, false},      {"本社", 0, 0, false},    {"本社", 3, 0, true},    {"取引先 ", 0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sets.NameTaken(c.name, c.set, c.id), c.taken) << c.name << " " << c.set << " " << c.id;
}

TEST_F(NameSetsTest, NewServerEntriesKeepApartAndReachTheStoreWithSerialZero) {
  NameSets<ClassNameRecord> sets;
  // An empty table may be loaded from a null pointer with a count of 0.
  sets.Load(nullptr, 0, kServer, 0);
  sets.ShowSet(kServer);
  // The second argument of Add is the position in the shown set; the three entries go in at 0, 1
  // and 2.
  sets.Add(Class(sets.NewId(), "営業"), 0);
  sets.Add(Class(sets.NewId(), "総務"), 1);
  sets.Add(Class(sets.NewId(), "経理"), 2);
  ASSERT_EQ(Names(sets.Shown()), (std::vector<std::string>{"営業", "総務", "経理"}));
  // The record passed in has id 0, yet the entry must still belong to the server's set afterwards,
  // as the last check shows.
  sets.Change(2, Class(0, "人事"));
  // Positions count within the shown set, so 1 is 総務. The entries need ids that differ before they
  // are saved, or a delete could reach the wrong one.
  sets.Remove({1});
  EXPECT_EQ(Names(sets.Shown()), (std::vector<std::string>{"営業", "人事"}));
  const std::vector<ClassNameRecord> table = sets.Save({});
  EXPECT_EQ(Names(table), (std::vector<std::string>{"営業", "人事"})) << "each delete reaches its own entry";
  for (const ClassNameRecord& entry : table) EXPECT_EQ(SetOfId(IdOf(entry)), kServer);
}

// When the delete of the record fails, the entry comes back at the end of the table rather than at
// its old place: 上司 moves from second to third. The table thus still names a record that the store
// still has.
TEST_F(NameSetsTest, AnEntryWhoseRecordIsNotDeletedStaysInTheTable) {
  const std::vector<ClassNameRecord> table = {Class(1, "取引先"), Class(2, "上司"), Class(3, "同僚")};
  for (bool fails : {false, true}) {
    NameSets<ClassNameRecord> sets;
    sets.Load(table.data(), table.size(), 0, 3);
    sets.Remove({1});
    // Counts the matching writes: 1 fails the first, while 1000 is far beyond what one save of
    // three entries makes, so nothing fails. It has to exist before Save is called.
    FailingWrite fault({"delt4"}, fails ? 1 : 1000);
    const std::vector<ClassNameRecord> saved = sets.Save(table);
    EXPECT_EQ(fault.Fired(), fails);
    EXPECT_EQ(Names(saved), fails ? (std::vector<std::string>{"取引先", "同僚", "上司"})
                                  : (std::vector<std::string>{"取引先", "同僚"}));
  }
}

// The pages in the dialog.

const std::vector<std::string> kNewFileClasses = {"取引先", "上司", "同僚", "部下", "お得意様",
                                                  "会員", "友人", "親類・親族", "その他"};

// Traced through: 顧客 takes serial 4 and goes in at row 1, is refused the name 上司, becomes お客様 and
// moves down to row 2. Deleting rows 0 and 3 leaves 上司 (id 2) and お客様 (id 4). Cancel must undo all
// of this, the counter included.
TEST_F(NamePagesTest, ClassificationsAreEditedAndWrittenOnOkOnly) {
  for (int answer : {IDCANCEL, IDOK}) {
    SetClassTable({Class(1, "取引先"), Class(2, "上司", RGB(12, 34, 56)), Class(3, "同僚", RGB(255, 0, 0))});
    // Equals the highest id in the table, so the next serial is 4.
    Prefs().classLast = 3;
    SetFileDirty(99, FALSE);
    // The recorded answers add up over both passes, so each pass counts from where it began.
    const size_t asked = answers_.asked().size();
    EXPECT_EQ(Run([&](CItemNamesDlg& dialog, HWND window) {
                HWND page = dialog.PageWindow(0);
                HWND list = GetDlgItem(page, kClassList);
                EXPECT_TRUE(IsWindowVisible(page));
                EXPECT_EQ(ListViewTexts(list), (std::vector<std::string>{"取引先", "上司", "同僚"}));
                EXPECT_EQ(ControlText(page, kClassEdit), "取引先");
                EXPECT_FALSE(Enabled(page, kClassTarget)) << "no server to choose";
                EXPECT_FALSE(Enabled(page, kTargetLabel));
                // The colour that is not a standard one is offered first.
                EXPECT_EQ(COLORREF(SendDlgItemMessageA(page, kClassColour, CB_GETITEMDATA, 0, 0)), RGB(12, 34, 56));
                // The colour that is not standard takes a line of its own ahead of the other 15,
                // so standard colours sit one line lower than they would without it.
                EXPECT_EQ(SendDlgItemMessageA(page, kClassColour, CB_GETCOUNT, 0, 0), 16);
                SelectListViewRows(list, {1});
                EXPECT_EQ(ControlText(page, kClassEdit), "上司");
                EXPECT_EQ(SendDlgItemMessageA(page, kClassColour, CB_GETCURSEL, 0, 0), 0);

                TypeInto(page, kClassEdit, "顧客");
                ChooseComboLine(page, kClassColour, 4);
                ClickControl(page, kClassAdd);
                EXPECT_EQ(ListViewTexts(list), (std::vector<std::string>{"取引先", "顧客", "上司", "同僚"}));
                EXPECT_EQ(ListViewSelection(list), std::vector<int>{1});
                TypeInto(page, kClassEdit, "上司");
                ClickControl(page, kClassChange);
                ASSERT_EQ(answers_.asked().size(), asked + 1);
                EXPECT_EQ(answers_.asked().back().text, "入力された名称は既に登録されています。");
                EXPECT_EQ(answers_.asked().back().caption, "ｴﾗｰ");
                TypeInto(page, kClassEdit, "お客様");
                ClickControl(page, kClassChange);
                ClickControl(page, kClassDown);
                EXPECT_EQ(ListViewSelection(list), std::vector<int>{2});
                // The rows need not be neighbours; the delete takes both ends and leaves the two
                // in the middle.
                SelectListViewRows(list, {0, 3});
                EXPECT_FALSE(Enabled(page, kClassAdd));
                EXPECT_FALSE(Enabled(page, kClassUp));
                ClickControl(page, kClassDelete);
                EXPECT_EQ(ListViewTexts(list), (std::vector<std::string>{"上司", "お客様"}));
                EXPECT_EQ(ListViewSelection(list), std::vector<int>{0});
                SnapshotWindow(window, "address_item_names_classes");
                ClickControl(window, answer);
              }),
              answer);
    const std::vector<ClassNameRecord> table = ClassTable();
    if (answer == IDCANCEL) {
      EXPECT_EQ(Names(table), (std::vector<std::string>{"取引先", "上司", "同僚"}));
      EXPECT_EQ(int(Prefs().classLast), 3) << "the serial taken is given back";
      EXPECT_FALSE(GetFileDirty(99));
    } else {
      EXPECT_EQ(Names(table), (std::vector<std::string>{"上司", "お客様"}));
      // The ids show that 上司 is still the entry it was and that renaming and moving お客様 did not
      // give it another serial.
      EXPECT_EQ(Ids(table), (std::vector<DWORD>{2, 4}));
      EXPECT_EQ(COLORREF(table[1].color), RGB(255, 0, 0)) << "the colour of line 4";
      EXPECT_EQ(int(Prefs().classLast), 4);
      EXPECT_EQ(GlobalSize(Prefs().classes), 2 * sizeof(ClassNameRecord));
      EXPECT_TRUE(GetFileDirty(99));
    }
  }
}

// The first column shows the item's own name and the second its kind, which can differ, as NIFTY
// and Nifty do. Unlike a title, a telephone item may be added with no name: the new row 6 shows
// just its kind.
TEST_F(NamePagesTest, TelephoneItemsShowTheirKindsAndTakeAnEmptyName) {
  EXPECT_EQ(Run([&](CItemNamesDlg& dialog, HWND window) {
              HWND page = dialog.PageWindow(2);
              HWND list = GetDlgItem(page, kPhoneList);
              ChooseItemNamesTab(window, 2);
              EXPECT_EQ(ListViewTexts(list), (std::vector<std::string>{"TEL", "携帯", "ﾎﾟｹﾍﾞﾙ", "FAX", "NIFTY", "E-Mail",
                                                                  "URL", "その他"}));
              EXPECT_EQ(ListViewTexts(list, 1), (std::vector<std::string>{"TEL", "携帯", "ﾎﾟｹﾍﾞﾙ", "FAX", "Nifty", "E-mail",
                                                                     "URL", "その他"}));
              EXPECT_EQ(ComboLines(page, kPhoneKind), (std::vector<std::string>{"TEL", "携帯", "ﾎﾟｹﾍﾞﾙ", "FAX", "Nifty",
                                                                                "E-mail", "URL", "その他"}));
              SelectListViewRows(list, {6});
              EXPECT_EQ(SendDlgItemMessageA(page, kPhoneKind, CB_GETCURSEL, 0, 0), 6) << "URL";
              SnapshotWindow(window, "address_item_names_phones");
              TypeInto(page, kPhoneEdit, "");
              ChooseComboLine(page, kPhoneKind, 7);
              ClickControl(page, kPhoneAdd);
              EXPECT_EQ(ListViewTexts(list).size(), 9u);
              EXPECT_EQ(ListViewTexts(list, 1)[6], "その他");
              TypeInto(page, kPhoneEdit, "自宅FAX123456");
              ChooseComboLine(page, kPhoneKind, 3);
              ClickControl(page, kPhoneChange);
              ClickControl(window, IDOK);
            }),
            IDOK);
  const std::vector<TelTypeItem> table = PhoneTable();
  ASSERT_EQ(table.size(), 9u);
  // A kanji takes two bytes here: 自宅 is 4, FAX 3 and 1234 another 4, which makes 11; the 56 is
  // dropped.
  EXPECT_EQ(NameOf(table[6]), "自宅FAX1234") << "cut to 11 bytes";
  EXPECT_EQ(int(table[6].telType), 3);
  // The eight items of a new file hold the lower serials, so the added one gets 9, and the counter
  // follows it.
  EXPECT_EQ(IdOf(table[6]), 9u);
  EXPECT_EQ(int(Prefs().telTypeLastKey), 9);
  EXPECT_EQ(int(Prefs().telTypeCount), 9);
  EXPECT_EQ(GlobalSize(Prefs().telTypes), 9 * sizeof(TelTypeItem));
}

// The limit of 200 holds for one set. The message depends on the protocol setting: with -1 it
// names no place, with 0 it says whether the local set or the server's is full.
TEST_F(NamePagesTest, TheTwoHundredFirstEntryOfASetIsRefused) {
  struct Case {
    int16_t protocol;
    int set;
    const char* message;
  };
  const Case cases[] = {{-1, 0, "既に200件登録済みです。"},
                        {0, 0, "ﾛｰｶﾙには既に200件登録済みです。"},
                        {0, kServer, "ｻｰﾊﾞｰには既に200件登録済みです。"}};
  AddServers();
  // Logged in to the server whose set is filled, as another server's set would not let entries be
  // added.
  main_.server = kServer;
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  ASSERT_NE(app, nullptr);
  for (const Case& c : cases) {
    app->protocol = c.protocol;
    std::vector<ClassNameRecord> table;
    // Fills the set to 199, one below the limit; for set 3 the ids run from 0x03000001 to
    // 0x030000C7.
    for (DWORD n = 1; n <= 199; ++n)
      table.push_back(Class(DWORD(c.set) << 24 | n, ("分類" + std::to_string(n)).c_str()));
    SetClassTable(table);
    const size_t asked = answers_.asked().size();
    Run([&](CItemNamesDlg& dialog, HWND window) {
      HWND page = dialog.PageWindow(0);
      if (c.set != 0) ChooseComboLine(page, kClassTarget, 1);
      EXPECT_TRUE(Enabled(page, kClassAdd));
      TypeInto(page, kClassEdit, "二百");
      ClickControl(page, kClassAdd);
      EXPECT_FALSE(Enabled(page, kClassAdd)) << "200 rows";
      TypeInto(page, kClassEdit, "二百一");
      // A click on the greyed button would do nothing, so the command is sent to the page
      // directly. This reaches the handler's own check, which has to refuse and report.
      SendMessageA(page, WM_COMMAND, MAKEWPARAM(kClassAdd, BN_CLICKED), LPARAM(GetDlgItem(page, kClassAdd)));
      EXPECT_EQ(ListViewTexts(GetDlgItem(page, kClassList)).size(), 200u);
      ClickControl(window, IDOK);
    });
    // Other questions may come up during the run; filtering by the error caption keeps them out of
    // the comparison.
    std::vector<std::string> refusals;
    for (size_t i = asked; i < answers_.asked().size(); ++i)
      if (answers_.asked()[i].caption == "ｴﾗｰ") refusals.push_back(answers_.asked()[i].text);
    EXPECT_EQ(refusals, std::vector<std::string>{c.message});
    EXPECT_EQ(ClassTable().size(), 200u);
  }
}

// Telephone items share one limit of 100 across the sets. From 98, both adds pass; from 99, the
// first makes 100 and the second is refused. Either way 100 are stored.
TEST_F(NamePagesTest, TheHundredFirstTelephoneItemOverAllSetsIsRefused) {
  AddServers();
  main_.server = kServer;
  struct Case {
    DWORD before;
    size_t refusals;
  };
  for (const Case& c : {Case{98, 0}, Case{99, 1}}) {
    const DWORD before = c.before;
    std::vector<TelTypeItem> table;
    // Even numbers go to the server's set and odd ones to the local set, so 99 entries are 50
    // local and 49 of the server. No single set comes near 100, which leaves the total as the
    // reason for the refusal.
    for (DWORD n = 1; n <= before; ++n)
      table.push_back(Phone((n % 2 == 0 ? DWORD(kServer) << 24 : 0) | n, ("番号" + std::to_string(n)).c_str(), 0));
    SetPhoneTable(table);
    const size_t asked = answers_.asked().size();
    Run([&](CItemNamesDlg& dialog, HWND window) {
      HWND page = dialog.PageWindow(2);
      TypeInto(page, kPhoneEdit, "百番目");
      ClickControl(page, kPhoneAdd);
      TypeInto(page, kPhoneEdit, "百一番目");
      ClickControl(page, kPhoneAdd);
      ClickControl(window, IDOK);
    });
    EXPECT_EQ(PhoneTable().size(), 100u) << before;
    // Must hold before the last message is read below, so a mismatch ends the test here.
    ASSERT_EQ(answers_.asked().size(), asked + c.refusals) << before;
    if (c.refusals > 0)
      EXPECT_EQ(answers_.asked().back().text, "電話番号の項目名称は全部で100件までしか登録できません。");
  }
}

// Logged in to server 3, the user may move entries of server 4 but not add, change or delete them.
// The set of server 3 can be edited in the same run. Set 9 has no server and is not offered, but
// stays in the table.
TEST_F(NamePagesTest, AnotherServersSetIsOnlyReorderedAndItsRecordsAreNotRewritten) {
  AddServers();
  main_.server = kServer;
  SetClassTable({Class(1, "取引先"), Class(0x03000001, "本社A"), Class(0x04000001, "支社A"),
                 Class(0x04000002, "支社B"), Class(0x09000001, "未同期")});
  EXPECT_EQ(Run([&](CItemNamesDlg& dialog, HWND window) {
              HWND page = dialog.PageWindow(0);
              HWND list = GetDlgItem(page, kClassList);
              EXPECT_EQ(ComboLines(page, kClassTarget), (std::vector<std::string>{"ﾛｰｶﾙ", "本社", "支社"}));
              EXPECT_TRUE(Enabled(page, kClassTarget));
              EXPECT_TRUE(Enabled(page, kTargetLabel));
              ChooseComboLine(page, kClassTarget, 2);
              EXPECT_EQ(ListViewTexts(list), (std::vector<std::string>{"支社A", "支社B"}));
              for (int control : {kClassAdd, kClassChange, kClassDelete}) EXPECT_FALSE(Enabled(page, control));
              EXPECT_TRUE(Enabled(page, kClassDown));
              ClickControl(page, kClassDown);
              SnapshotWindow(window, "address_item_names_classes_server");
              // Choosing another set must not lose the move made in the one before; the saved
              // table has 支社B ahead of 支社A.
              ChooseComboLine(page, kClassTarget, 1);
              TypeInto(page, kClassEdit, "本社B");
              ClickControl(page, kClassAdd);
              EXPECT_EQ(ListViewTexts(list), (std::vector<std::string>{"本社B", "本社A"}));
              ClickControl(window, IDOK);
            }),
            IDOK);
  const std::vector<ClassNameRecord> table = ClassTable();
  // Saved set by set: local, 3, 4, then the entry that was not loaded. Within a set the order is
  // that of the list.
  EXPECT_EQ(Names(table), (std::vector<std::string>{"取引先", "本社B", "本社A", "支社B", "支社A", "未同期"}));
  EXPECT_EQ(SetOfId(IdOf(table[1])), kServer);
  EXPECT_EQ(IdOf(table[5]), 0x09000001u) << "a set above the highest server number survives";
}

// Edits two pages in one run, one entry more and one fewer, without choosing the second page's
// tab. Names and ids are compared, so entries that came back in another order would show as well.
TEST_F(NamePagesTest, ConfirmedTablesComeBackEqualAfterSavingAndReopening) {
  Run([&](CItemNamesDlg& dialog, HWND window) {
    HWND classes = dialog.PageWindow(0);
    TypeInto(classes, kClassEdit, "新規分類");
    ClickControl(classes, kClassAdd);
    HWND phones = dialog.PageWindow(2);
    SelectListViewRows(GetDlgItem(phones, kPhoneList), {4});
    ClickControl(phones, kPhoneDelete);
    ClickControl(window, IDOK);
  });
  const std::vector<ClassNameRecord> classes = ClassTable();
  const std::vector<TelTypeItem> phones = PhoneTable();
  ASSERT_EQ(classes.size(), kNewFileClasses.size() + 1);
  ASSERT_EQ(phones.size(), 7u);
  // The copies above were taken before this, as the calls below read the tables of the reopened
  // file.
  SaveAndReopen();
  EXPECT_EQ(Names(ClassTable()), Names(classes));
  EXPECT_EQ(Ids(ClassTable()), Ids(classes));
  EXPECT_EQ(Names(PhoneTable()), Names(phones));
  EXPECT_EQ(Ids(PhoneTable()), Ids(phones));
}

// If the memory for a new table cannot be had on OK, the old table has to remain whole, with its
// entries, count and block size still matching.
TEST_F(NamePagesTest, TablesThatCannotBeSizedStayAsTheyWere) {
  const std::vector<ClassNameRecord> classes = ClassTable();
  const std::vector<TelTypeItem> phones = PhoneTable();
  Run([&](CItemNamesDlg& dialog, HWND window) {
    TypeInto(dialog.PageWindow(0), kClassEdit, "新規分類");
    ClickControl(dialog.PageWindow(0), kClassAdd);
    TypeInto(dialog.PageWindow(2), kPhoneEdit, "勤務先");
    ClickControl(dialog.PageWindow(2), kPhoneAdd);
    // One entry was added on either page, so the new tables need room for exactly one more than
    // before.
    const SIZE_T classBytes = (classes.size() + 1) * sizeof(ClassNameRecord);
    const SIZE_T phoneBytes = (phones.size() + 1) * sizeof(TelTypeItem);
    // Matches just those two sizes, so other allocations still succeed. It is set after the edits
    // and cleared right after the click, which means the tables must be written within the click
    // itself.
    SetGlobalAllocFault([=](SIZE_T bytes) { return bytes == classBytes || bytes == phoneBytes; });
    ClickControl(window, IDOK);
    SetGlobalAllocFault({});
  });
  EXPECT_EQ(Names(ClassTable()), Names(classes));
  EXPECT_EQ(Ids(ClassTable()), Ids(classes));
  EXPECT_EQ(Names(PhoneTable()), Names(phones));
  EXPECT_EQ(int(Prefs().telTypeCount), int(phones.size()));
  EXPECT_EQ(GlobalSize(Prefs().telTypes), phones.size() * sizeof(TelTypeItem));
}

// The Help button opens the topic of the chosen tab, while F1 on a control opens a popup chosen by
// control id.
TEST_F(NamePagesTest, HelpFollowsTheTabAndTheControl) {
  RecordingHelpViewer viewer;
  HWND frame = main_.m_hWnd;
  // Gives the viewer a window to return for each of up to four calls.
  viewer.Answer({frame, frame, frame, frame});
  HWND list = 0;
  Run([&](CItemNamesDlg& dialog, HWND window) {
    ChooseItemNamesTab(window, 2);
    // 9 is the standard id of a dialog's Help button, IDHELP.
    ClickControl(window, 9);
    list = GetDlgItem(dialog.PageWindow(2), kPhoneList);
    // What F1 on the list sends it; the list and its page hand it up to the dialog.
    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, kPhoneList, HANDLE(list), 0, {0, 0}};
    SendMessageA(list, WM_HELP, 0, LPARAM(&info));
    ClickControl(window, IDCANCEL);
  });
  ASSERT_GE(viewer.calls().size(), 3u);
  EXPECT_EQ(viewer.calls()[0].command, HH_HELP_CONTEXT);
  EXPECT_EQ(viewer.calls()[0].data, 6130u);
  // The popup is the last call made; the count checked above ensures there is one to read.
  const HelpCall& popup = viewer.calls().back();
  EXPECT_EQ(popup.command, HH_TP_HELP_CONTEXTMENU);
  EXPECT_EQ(popup.caller, list);
  const auto* pairs = reinterpret_cast<const DWORD*>(popup.data);
  // The data is a list of control and topic numbers in pairs, ended by a control of 0, so the
  // search steps by two. A control not listed gives 0, which no expected topic equals.
  auto topic = [&](DWORD control) {
    for (size_t i = 0; pairs[i] != 0; i += 2)
      if (pairs[i] == control) return pairs[i + 1];
    return DWORD(0);
  };
  EXPECT_EQ(topic(kItemNamesTabs), 1400u);
  EXPECT_EQ(topic(kPhoneList), 1401u);
  // These controls are on other pages than the one that asked for help, so a single list of pairs
  // covers the whole dialog.
  EXPECT_EQ(topic(kClassTarget), 1372u);
  EXPECT_EQ(topic(kCompanyDelete), 1442u);
}

}  // namespace
