// List-edit mode driven by messages: a cell's editor over the cell, a change written to the
// address and the data file at once, Esc and a blank name writing nothing, the new-address row,
// two numbers in one telephone cell, the eight-number refusal, a choice from a list, the input
// method opened or closed for the cell and its reading kept within its buffer. With the values a
// cell writes on their own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/company_table.h"
#include "address/data/display_list.h"
#include "address/data/new_record_kind.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/module/adrs_app.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/cell_values.h"
#include "address/table/in_place_combo.h"
#include "address/table/in_place_edit.h"
#include "address/table/list_columns.h"
#include "address/tests/module/address_screen_fixture.h"
#include "data/core/record_type_numbers.h"
#include "platform/base/global_memory.h"
#include "platform/ui/input_method.h"
#include "platform/base/locked_block.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/records/found_records.h"

namespace {

constexpr DWORD kHomeType = 502;   // "自宅", phone type index 2: the column of item 102
constexpr DWORD kMobileType = 503;
// The item follows the type's position in the table given to SetPhoneTypes, not its number: 自宅
// stands at position 2, hence 102. Putting another type before it would send the telephone tests
// to a different column.
constexpr int kHomeCell = 102;

// A u8 literal has its own character type in C++20, which std::string does not take. The cast
// passes the same bytes on unchanged.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The helpers turn an address or an item into its present row or column, so the tests depend
// neither on the sort order nor on the column layout. Stored reads the data file and Loaded the
// records in memory; a test that checks both shows that an edit reached the two of them.
class ListEditCellsTest : public AddressScreenTest {
 protected:
  void SetUp() override {
    AddressScreenTest::SetUp();
    // The types are set before a test opens the window, so the telephone columns exist when
    // list-edit mode builds its layout.
    SetPhoneTypes({PhoneType(0, "空き", 0), PhoneType(501, "会社", 3), PhoneType(kHomeType, "自宅", 0),
                   PhoneType(kMobileType, "携帯", 1)});
  }
  CAdrsListPane* Table() const { return AdrsApp().Frame()->View()->Table(); }
  // The command toggles the mode, as the test that sends it twice shows. The assertion therefore
  // makes sure the mode ended up on, rather than being switched off from an earlier state.
  void OpenInListEditMode() {
    Open(1000, 560);
    SendMessageA(host_->View(), WM_COMMAND, kListEditCommand, 0);
    host_->Pump();
    ASSERT_NE(Prefs().addressEditMode, 0);
  }
  // Finds the address by the second word of its key in a fresh copy of the loaded records, then
  // asks the table for the row. Record numbers start at 1: a record at index 3 is looked up as
  // number 4. A number of 0 means no loaded record has that key.
  int RowOf(int i) const {
    const std::vector<AddressRecord> records = CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount());
    int number = 0;
    for (int r = 0; r < int(records.size()); ++r)
      if (records[r].key.word[1] == stored_[size_t(i)].key.word[1]) number = r + 1;
    return Table()->FindRowOfRecord(number);
  }
  // The layout is read anew on each call, because entering the mode and SetListColumnItem both
  // change it. An item the layout lacks gives -1.
  int ColumnOf(int item) const {
    std::vector<ListColumn> columns = CurrentListColumns();
    for (size_t i = 0; i < columns.size(); ++i)
      if (columns[i].item == item) return int(i);
    return -1;
  }
  // Opens the editor of a cell as a double click on it does.
  HWND Edit(int row, int item) {
    int column = ColumnOf(item);
    EXPECT_GE(column, 0) << item;
    // The cell must be set first, since BeginCellEdit is not told which one to open. Which control
    // appears depends on the item, so the result is whatever the table reports as active, or 0 if
    // nothing opened.
    Table()->SetEditCell(row, column);
    Table()->BeginCellEdit(0);
    host_->Pump();
    CWnd* editor = Table()->ActiveEditor();
    return editor != nullptr ? editor->m_hWnd : 0;
  }
  // What the data file holds for the stored address i.
  AddressRecord Stored(int i) const {
    // A record that is missing or too short leaves the zeroed one in place, so a comparison fails
    // on empty fields instead of reading stray memory. The key comes from stored_, which is why
    // tests that store a further address also append it there.
    AddressRecord record{};
    RecordBytes bytes = ReadRecord(kAddressType, stored_[size_t(i)].key);
    if (bytes.size() >= sizeof record) std::memcpy(&record, bytes.data(), sizeof record);
    return record;
  }
  // The index counts from 0, while the table's item data counts from 1; callers holding item data
  // subtract 1.
  AddressRecord Loaded(int index) const {
    AddressRecord record{};
    CopyLoadedRecord(index, &record);
    return record;
  }
  // With system set, the key arrives as it does while Alt is held, so Key(edit, VK_DOWN, true) is
  // Alt+Down. The pump afterwards handles whatever the key has posted before the test looks at the
  // result.
  void Key(HWND window, UINT key, bool system = false) {
    SendMessageA(window, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0);
    host_->Pump();
  }
};

TEST_F(ListEditCellsTest, EnterWritesTheCellAndMovesOnEscAndABlankNameWriteNothing) {
  OpenInListEditMode();
  ScriptedResponder boxes;
  const int row = RowOf(1);
  HWND edit = Edit(row, kNameItem);
  ASSERT_EQ(edit, Table()->CellEdit().m_hWnd);
  EXPECT_TRUE(IsWindowVisible(edit));
  char text[64] = {};
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "青木花子");
  // The editor lies over the cell.
  RECT cell, placed;
  Table()->GetItemRect(row, &cell);
  GetWindowRect(edit, &placed);
  // The table gives the cell in its own client coordinates and Windows gives the editor in screen
  // coordinates, so the editor's corner is converted before the two tops are compared.
  POINT origin{placed.left, placed.top};
  ScreenToClient(Table()->m_hWnd, &origin);
  EXPECT_EQ(origin.y, cell.top);
  SnapshotWindow(host_->host(), "address_list_edit_cell");
  SetWindowTextA(edit, "青木花江");
  Key(edit, VK_RETURN);
  EXPECT_STREQ(Stored(1).name, "青木花江");
  // The list in memory is checked besides the data file: a change written to only one of them
  // would show an old name either on screen or after the next start.
  EXPECT_STREQ(Loaded(Table()->GetItemData(row) - 1).name, "青木花江");
  EXPECT_EQ(Table()->EditColumn(), ColumnOf(kNameItem) + 1) << "Enter moves to the next column";
  // Esc puts the text back and writes nothing.
  edit = Edit(row, kNameItem);
  SetWindowTextA(edit, "別人");
  Key(edit, VK_ESCAPE);
  // The editor is hidden, not destroyed, so its handle can still be asked after the edit has
  // ended.
  EXPECT_FALSE(IsWindowVisible(edit));
  EXPECT_STREQ(Stored(1).name, "青木花江");
  // A name of blanks is refused and the edit stays.
  edit = Edit(row, kNameItem);
  SetWindowTextA(edit, "   ");
  Key(edit, VK_RETURN);
  // Exactly one message is expected. The earlier Enter and Esc share this responder, so a message
  // from either of them would also break the count.
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].text, "氏名を入力してください。");
  EXPECT_EQ(boxes.asked()[0].caption, "エラー");
  EXPECT_TRUE(IsWindowVisible(edit));
  EXPECT_STREQ(Stored(1).name, "青木花江");
}

TEST_F(ListEditCellsTest, ADoubleClickOrEnterOpensTheCellAndAForeignReadingIsRefused) {
  // The name and reading start empty because SetForeignName fills in the name by its parts. The
  // record is stored before the window opens, and as the sixth entry of stored_ it is index 5
  // below.
  AddressRecord foreign = Address(kPersonDivision, "", "");
  foreign.form = kForeignForm;
  SetForeignName(foreign, ForeignName{"Smith", "Anna"});
  StoreAddress(&foreign);
  stored_.push_back(foreign);
  OpenInListEditMode();
  // The middle of the address column's cell of a row.
  auto doubleClick = [&](int row, int item) {
    RECT cell;
    Table()->GetItemRect(row, &cell);
    std::vector<ListColumn> columns = CurrentListColumns();
    // The columns start after the mark, and each one takes its width plus one pixel for the
    // dividing line. With a mark of 20 and widths 100 and 80, the middle of column 1 is 20 + 101 +
    // 40 = 161.
    int x = Table()->MarkWidth();
    for (int i = 0; i < ColumnOf(item); ++i) x += columns[size_t(i)].width + 1;
    x += columns[size_t(ColumnOf(item))].width / 2;
    SendMessageA(Table()->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, (cell.top + cell.bottom) / 2));
    host_->Pump();
  };
  doubleClick(RowOf(1), 6);
  ASSERT_NE(Table()->ActiveEditor(), nullptr);
  EXPECT_TRUE(Table()->ActiveEditor()->IsWindowVisible());
  EXPECT_EQ(Table()->EditRow(), RowOf(1));
  EXPECT_EQ(Table()->EditColumn(), ColumnOf(6));
  Key(Table()->ActiveEditor()->m_hWnd, VK_ESCAPE);
  // Enter on the table opens the name of the current row.
  Table()->SelectRow(Table()->GetItemData(RowOf(3)), FALSE);
  // The key goes to the table itself, since no editor is open after the Esc. SelectRow was given
  // the record number from the item data, not the row.
  SendMessageA(Table()->m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
  host_->Pump();
  EXPECT_EQ(Table()->EditRow(), RowOf(3));
  EXPECT_EQ(Table()->EditColumn(), 0);
  EXPECT_TRUE(Table()->CellEdit().IsWindowVisible());
  Key(Table()->CellEdit().m_hWnd, VK_ESCAPE);
  // A foreign-form record's reading follows its name: its cell does not open.
  doubleClick(RowOf(5), 1);
  // Two things are checked: no edit field appears, and the edit cell has not moved to the refused
  // row either.
  EXPECT_FALSE(Table()->CellEdit().IsWindowVisible());
  EXPECT_NE(Table()->EditRow(), RowOf(5));
}

TEST_F(ListEditCellsTest, DownFromTheLastRowTypesANewAddressThatKeepsItsRow) {
  OpenInListEditMode();
  ScriptedResponder boxes;
  // The last row that holds an address, not the last row of the table, which goes on with filler
  // rows.
  const int lastRow = GetDisplayCount() - 1;
  // The count before the edit serves later as the index of the new record, because a new record is
  // appended to the loaded ones.
  const int16_t before = GetRecordCount();
  HWND edit = Edit(lastRow, kNameItem);
  // Alt+Down leaves the last address for the row below it, where a new address is typed, and stays
  // in the name column.
  Key(edit, VK_DOWN, true);
  EXPECT_EQ(Table()->EditRow(), lastRow + 1);
  EXPECT_EQ(Table()->EditColumn(), ColumnOf(kNameItem));
  edit = Table()->ActiveEditor()->m_hWnd;
  // The buffer starts with a non-zero byte, so the comparison with an empty string passes only if
  // GetWindowTextA really wrote the terminator.
  char text[64] = {1};
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "");
  SetWindowTextA(edit, "新井新");
  Key(edit, VK_RETURN);
  EXPECT_TRUE(boxes.asked().empty());
  ASSERT_EQ(GetRecordCount(), before + 1);
  AddressRecord made = Loaded(before);
  EXPECT_STREQ(made.name, "新井新");
  // Only the name was typed. The honorific, form and division checked here are what a new record
  // gets by itself.
  EXPECT_STREQ(made.honorific, "様");
  EXPECT_EQ(made.form, kJapaneseForm);
  const DWORD division = made.division;
  EXPECT_EQ(division, DWORD(GetDefaultKindForNewRecord()));
  // A key that is still 0 would mark a record that has not been saved.
  EXPECT_NE(made.key.word[1], 0);
  // Its row is the one typed in, at the end, followed by all the filler rows.
  EXPECT_EQ(GetDisplayCount(), lastRow + 2);
  // Three ways of counting meet here. If five addresses were shown, lastRow is 4, the new row is
  // 5, its record index is 5 and its item data is 6.
  EXPECT_EQ(int(Table()->GetItemData(lastRow + 1)), before + 1);
  EXPECT_EQ(Table()->GetCount(), GetDisplayCount() + kFillerRows);
  EXPECT_EQ(DisplayPosToRecordIndex(lastRow + 1), before);
}

TEST_F(ListEditCellsTest, TwoNumbersInOneTelephoneCellFillTwoSlotsAndANinthIsRefused) {
  AddressRecord full = Address(kPersonDivision, "電話多子", "ﾃﾞﾝﾜ");
  // Each slot gets a number of a known type other than the home type. That leaves no slot to
  // reuse, neither a home one, nor a free one, nor one of an unknown type.
  for (int slot = 0; slot < kPhoneSlots; ++slot) {
    full.phoneTypes[slot] = int32_t(kMobileType);
    std::snprintf(full.phones[slot], sizeof full.phones[slot], "090-%04d", slot);
  }
  StoreAddress(&full);
  stored_.push_back(full);
  OpenInListEditMode();
  ScriptedResponder boxes;
  HWND edit = Edit(RowOf(1), kHomeCell);
  // The bar separates the numbers within one cell. Both get the home type of the column, and they
  // land in slots 0 and 1.
  SetWindowTextA(edit, "03-1111-1111|03-2222-2222");
  // Alt+Right moves to another cell and must write the one it leaves, just as Enter does.
  Key(edit, VK_RIGHT, true);
  AddressRecord two = Stored(1);
  EXPECT_STREQ(two.phones[0], "03-1111-1111");
  EXPECT_STREQ(two.phones[1], "03-2222-2222");
  EXPECT_EQ(two.phoneTypes[0], int32_t(kHomeType));
  EXPECT_EQ(two.phoneTypes[1], int32_t(kHomeType));
  EXPECT_TRUE(boxes.asked().empty());
  // All eight slots hold mobile numbers: no room for a home number.
  edit = Edit(RowOf(5), kHomeCell);
  SetWindowTextA(edit, "03-3333-3333");
  Key(edit, VK_RETURN);
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].text, "番号は最大8個までしか登録できません。");
  AddressRecord unchanged = Stored(5);
  // Comparing the whole arrays, not the strings, also catches a slot that was partly overwritten
  // before the refusal.
  EXPECT_EQ(std::memcmp(unchanged.phones, full.phones, sizeof full.phones), 0);
  EXPECT_EQ(std::memcmp(unchanged.phoneTypes, full.phoneTypes, sizeof full.phoneTypes), 0);
}

TEST_F(ListEditCellsTest, AListCellStoresTheChosenPosition) {
  OpenInListEditMode();
  // The last column of the layout shows the blood type.
  ASSERT_TRUE(SetListColumnItem(int(CurrentListColumns().size()) - 1, 57));
  // Changing the layout does not alter the open table by itself; this command makes the view take
  // over the new columns before the cell is opened.
  SendMessageA(host_->View(), WM_COMMAND, kColumnsChanged, 0);
  HWND combo = Edit(RowOf(1), 57);
  ASSERT_EQ(combo, Table()->CellDropList().m_hWnd);
  EXPECT_EQ(Table()->CellDropList().Entries(), (std::vector<std::string>{"?", "A型", "B型", "O型", "AB型"}));
  // CB_SETCURSEL sends no selection notice to the parent, so the value has to be picked up when
  // Enter ends the edit. Position 2 is B型, and the record stores that same 2.
  SendMessageA(combo, CB_SETCURSEL, 2, 0);
  SnapshotWindow(host_->host(), "address_list_edit_combo");
  Key(combo, VK_RETURN);
  EXPECT_EQ(Stored(1).bloodType, 2);
}

TEST_F(ListEditCellsTest, AClassificationStoresTheKeyOfTheNameShownAndAnHonorificItsText) {
  // The second entry of the table belongs to another group's set: the list leaves it out.
  SetClassNames({ClassName(1, "友人"), ClassName(0x05000002, "取引先"), ClassName(3, "家族")});
  OpenInListEditMode();
  const int last = int(CurrentListColumns().size()) - 1;
  // The classification goes into the last column and the honorific into the one before it; the
  // final check of this test relies on that order.
  ASSERT_TRUE(SetListColumnItem(last, 2));
  ASSERT_TRUE(SetListColumnItem(last - 1, 60));
  SendMessageA(host_->View(), WM_COMMAND, kColumnsChanged, 0);
  HWND list = Edit(RowOf(1), 2);
  ASSERT_EQ(list, Table()->CellDropList().m_hWnd);
  EXPECT_EQ(Table()->CellDropList().Entries(), (std::vector<std::string>{"友人", "家族"}));
  SendMessageA(list, CB_SETCURSEL, 1, 0);
  Key(list, VK_RETURN);
  // What is stored is the key of the name, not its place in the list: 家族 is at position 1 of the
  // shortened list but has key 3. Storing the position, or the place in the full table, would give
  // 1 or 2.
  EXPECT_EQ(Stored(1).classes[0], 3);
  // The honorific's combo has an edit field, whose keys serve the combo.
  HWND combo = Edit(RowOf(1), 60);
  ASSERT_EQ(combo, Table()->CellDropDown().m_hWnd);
  EXPECT_EQ(Table()->CellDropDown().Entries().size(), 15u);
  SendMessageA(combo, CB_SETCURSEL, 5, 0);  // 先生
  // In a combo with an edit field the keyboard focus is in that child field, so Enter is sent
  // there and not to the combo.
  HWND field = Table()->CellDropDown().Edit().m_hWnd;
  ASSERT_NE(field, 0);
  Key(field, VK_RETURN);
  EXPECT_STREQ(Stored(1).honorific, "先生");
  // The honorific's cell is in column last - 1, so one step brings the edit to last.
  EXPECT_EQ(Table()->EditColumn(), last) << "Enter moves on to the next column";
}

TEST_F(ListEditCellsTest, AChosenCompanyBringsItsDataFromTheCompanyTable) {
  // This address is never stored. It only supplies the fields from which the company entry is
  // made.
  AddressRecord company = Address(kCompanyDivision, "社員一", "ｼｬｲﾝ");
  std::strcpy(company.companyName, "株式会社テスト");
  std::strcpy(company.companyReading, "ﾃｽﾄ");
  std::strcpy(company.companyPostalCode, "100-0001");
  std::strcpy(company.companyAddress, "東京都千代田区");
  std::strcpy(company.workPhones[0], "03-5555-0000");
  company.workPhoneTypes[0] = 501;
  const CompanyEntry entry = MakeCompanyEntry(company);
  HGLOBAL table = NewBlockOf(&entry, sizeof entry);
  // The handle and the count belong together and are set before the window opens, so the combo
  // finds one company to offer.
  Prefs().companies = table;
  Prefs().companyCount = 1;
  OpenInListEditMode();
  HWND combo = Edit(RowOf(1), kCompanyNameItem);
  ASSERT_EQ(combo, Table()->CellDropDown().m_hWnd);
  EXPECT_EQ(Table()->CellDropDown().Entries(), (std::vector<std::string>{"株式会社テスト"}));
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  Key(Table()->CellDropDown().Edit().m_hWnd, VK_RETURN);
  // Only the company name was chosen in the cell. The reading, postal code, address and work
  // telephone with its type can only have come from the company table.
  AddressRecord stored = Stored(1);
  EXPECT_STREQ(stored.companyName, "株式会社テスト");
  EXPECT_STREQ(stored.companyReading, "ﾃｽﾄ");
  EXPECT_STREQ(stored.companyPostalCode, "100-0001");
  EXPECT_STREQ(stored.companyAddress, "東京都千代田区");
  EXPECT_STREQ(stored.workPhones[0], "03-5555-0000");
  EXPECT_EQ(stored.workPhoneTypes[0], 501);
}

TEST_F(ListEditCellsTest, TheInputMethodsReadingStaysWithinTheReadingBuffer) {
  OpenInListEditMode();
  HWND edit = Edit(RowOf(1), kNameItem);
  SetWindowTextA(edit, "");
  // Twice 150 kana, each read as a byte of half-width katakana: beyond the 255 bytes the buffer
  // holds.
  std::string kana;
  // The character takes three bytes in the UTF-8 text but one in the reading, so two rounds ask
  // for 300 bytes of reading in all.
  for (int i = 0; i < 150; ++i) kana += Utf8(u8"あ");
  for (int round = 0; round < 2; ++round) {
    ComposeInputText(edit, kana);
    CommitInputText(edit, kana);
    // The input method's events pass through Qt first, and the messages they cause are then
    // handled by the host, hence the two steps in this order.
    ProcessQtEvents();
    host_->Pump();
  }
  const std::string& reading = Table()->CellEdit().Reading();
  // The lower bound keeps the test meaningful: a reading that was never collected would satisfy
  // the upper bound as well.
  EXPECT_GT(reading.size(), std::string("ｱｵｷﾊﾅｺ").size());
  // One byte of the buffer is kept for the terminating zero.
  EXPECT_LE(reading.size(), kReadingBufferBytes - 1);
}

TEST_F(ListEditCellsTest, ANameCellOpensTheInputMethodInHiraganaAndATelephoneCellClosesIt) {
  OpenInListEditMode();
  // Returns whether the input method is open, together with its conversion mode. The context is
  // released before returning, as each ImmGetContext requires.
  auto state = [](HWND window) {
    HIMC context = ImmGetContext(window);
    DWORD conversion = 0, sentence = 0;
    ImmGetConversionStatus(context, &conversion, &sentence);
    const bool open = ImmGetOpenStatus(context) != FALSE;
    ImmReleaseContext(window, context);
    return std::make_pair(open, conversion);
  };
  HIMC context = ImmGetContext(host_->View());
  // The start is chosen to differ from what the name cell wants in both respects: closed instead
  // of open, and katakana instead of full-width hiragana. An editor that left either one alone
  // would be noticed.
  ImmSetOpenStatus(context, FALSE);
  ImmSetConversionStatus(context, IME_CMODE_NATIVE | IME_CMODE_KATAKANA, IME_SMODE_PHRASEPREDICT);
  ImmReleaseContext(host_->View(), context);
  HWND name = Edit(RowOf(1), kNameItem);
  EXPECT_EQ(state(name), std::make_pair(true, DWORD(IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE)));
  Key(name, VK_ESCAPE);
  HWND phone = Edit(RowOf(1), kHomeCell);
  // The conversion mode expected is the same as in the name cell; only the open state differs.
  // Closing the input method must not bring the katakana mode back.
  EXPECT_EQ(state(phone), std::make_pair(false, DWORD(IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE)));
  Key(phone, VK_ESCAPE);
}

TEST_F(ListEditCellsTest, LeavingTheModeLeavesACaptionForEachColumnOnly) {
  Open(1000, 560);
  // Counts the caption windows that exist by trying each identifier in the range reserved for
  // them, so captions left over from a wider layout are counted too.
  auto captions = [&] {
    int windows = 0;
    for (UINT id = kFirstColumnCaption; id <= kLastColumnCaption; ++id)
      if (GetDlgItem(host_->View(), int(id)) != 0) ++windows;
    return windows;
  };
  const int before = captions();
  ASSERT_EQ(size_t(before), CurrentListColumns().size());
  SendMessageA(host_->View(), WM_COMMAND, kListEditCommand, 0);
  host_->Pump();
  // The first command enters the mode and the second leaves it, and the captions must match the
  // layout both times. Going back is the harder case, because the surplus captions have to be
  // removed.
  EXPECT_EQ(size_t(captions()), CurrentListColumns().size());
  EXPECT_GT(captions(), before) << "the list-edit layout has more columns";
  SendMessageA(host_->View(), WM_COMMAND, kListEditCommand, 0);
  host_->Pump();
  EXPECT_EQ(captions(), before);
}

// These cases call StoreEditCell on a record in memory, without a window or data file. For a
// person the text is split at the blank, given name first: "John Smith" gives John and Smith, and
// a single word leaves the family name empty. The reading follows the name, with full-width
// katakana turned into half-width.
TEST(ListEditCellValues, AForeignFormRecordKeepsItsNameAndAddressInParts) {
  struct Case {
    DWORD division;
    const char* typed;
    const char* given;
    const char* family;
    const char* reading;
  } names[] = {
      {kPersonDivision, "John Smith", "John", "Smith", "John Smith"},
      {kPersonDivision, "ジョン スミス", "ジョン", "スミス", "ｼﾞｮﾝ ｽﾐｽ"},
      {kPersonDivision, "Madonna", "Madonna", "", "Madonna"},
  };
  for (const Case& c : names) {
    AddressRecord record{};
    record.division = c.division;
    record.form = kForeignForm;
    ASSERT_TRUE(StoreEditCell(&record, kNameItem, c.typed, ""));
    ForeignName name = ForeignNameOf(record);
    EXPECT_STREQ(name.given, c.given) << c.typed;
    EXPECT_STREQ(name.family, c.family) << c.typed;
    EXPECT_STREQ(record.reading, c.reading) << c.typed;
  }
  // For a shop the form is foreign as well, but the name is not split: "Cafe Volna" stays whole
  // although it contains a blank.
  AddressRecord shop{};
  shop.division = kShopDivision;
  shop.form = kForeignForm;
  ASSERT_TRUE(StoreEditCell(&shop, kNameItem, "Cafe Volna", ""));
  EXPECT_STREQ(shop.name, "Cafe Volna");
  EXPECT_STREQ(shop.reading, "Cafe Volna");
  // The typed address is split at its commas into street, city, state and country. Blanks within a
  // part stay, as in "1 Main St".
  ASSERT_TRUE(StoreEditCell(&shop, 6, "1 Main St,Springfield,IL,USA", ""));
  ForeignAddress address = ForeignAddressOf(shop.address);
  EXPECT_STREQ(address.street, "1 Main St");
  EXPECT_STREQ(address.city, "Springfield");
  EXPECT_STREQ(address.state, "IL");
  EXPECT_STREQ(address.country, "USA");
}

// A fixture of its own, since these cases work on records directly and need no window in list-edit
// mode. It does not inherit the telephone types set in ListEditCellsTest, so the test sets them
// itself.
class PhoneCellTest : public AddressScreenTest {};

TEST_F(PhoneCellTest, NumbersTakeTheirTypesSlotsThenFreeOrUnknownOnes) {
  SetPhoneTypes({PhoneType(0, "空き", 0), PhoneType(501, "会社", 3), PhoneType(kHomeType, "自宅", 0),
                 PhoneType(kMobileType, "携帯", 1)});
  // Fills the slots from the first on and leaves the others at type 0 with an empty number. It
  // builds both the starting and the expected record, so slots a case does not list are expected
  // to be empty.
  auto slots = [](std::vector<std::pair<DWORD, const char*>> filled) {
    AddressRecord record{};
    for (size_t i = 0; i < filled.size(); ++i) {
      record.phoneTypes[i] = int32_t(filled[i].first);
      std::strcpy(record.phones[i], filled[i].second);
    }
    return record;
  };
  // In the first case "3|4" meets a home number in slot 0 and a mobile one in slot 1: 3 replaces
  // the home number, the mobile number stays, and 4 goes to free slot 2. Type 999 is not in the
  // table, so its slot may be taken over. Refused cases leave after empty because it is not read.
  struct Case {
    const char* what;
    std::vector<std::pair<DWORD, const char*>> before;
    const char* typed;
    PhoneCellCheck check;
    std::vector<std::pair<DWORD, const char*>> after;
  } cases[] = {
      {"two numbers, one slot of the type", {{kHomeType, "1"}, {kMobileType, "2"}}, "3|4", PhoneCellCheck::kFits,
       {{kHomeType, "3"}, {kMobileType, "2"}, {kHomeType, "4"}}},
      {"fewer numbers than slots: the rest cleared", {{kHomeType, "1"}, {kHomeType, "2"}}, "5", PhoneCellCheck::kFits,
       {{kHomeType, "5"}, {0, ""}}},
      {"an empty cell clears the type", {{kMobileType, "2"}, {kHomeType, "1"}}, "", PhoneCellCheck::kFits,
       {{kMobileType, "2"}, {0, ""}}},
      {"a slot of an unknown type is taken", {{kMobileType, "1"}, {kMobileType, "2"}, {kMobileType, "3"}, {kMobileType, "4"},
                                              {kMobileType, "5"}, {kMobileType, "6"}, {kMobileType, "7"}, {999, "old"}},
       "8", PhoneCellCheck::kFits,
       {{kMobileType, "1"}, {kMobileType, "2"}, {kMobileType, "3"}, {kMobileType, "4"}, {kMobileType, "5"},
        {kMobileType, "6"}, {kMobileType, "7"}, {kHomeType, "8"}}},
      {"eight known other numbers: refused", {{kMobileType, "1"}, {kMobileType, "2"}, {kMobileType, "3"}, {kMobileType, "4"},
                                              {kMobileType, "5"}, {kMobileType, "6"}, {kMobileType, "7"}, {kMobileType, "8"}},
       "9", PhoneCellCheck::kTooManyNumbers, {}},
      {"a number past the item's length", {}, "0123456789012345678901234567890123456789012345678901234567890123456789",
       PhoneCellCheck::kNumberTooLong, {}},
  };
  for (const Case& c : cases) {
    AddressRecord record = slots(c.before);
    // The check comes before the store and decides whether it happens at all. StorePhoneCell is
    // called only for text that was found to fit.
    EXPECT_EQ(CheckPhoneCell(&record, kHomeCell, c.typed), c.check) << c.what;
    if (c.check != PhoneCellCheck::kFits) continue;
    StorePhoneCell(&record, kHomeCell, c.typed);
    AddressRecord expected = slots(c.after);
    // Going through the full set of slots also catches a number left behind in a slot that should
    // have been cleared, or one written where the case lists nothing.
    for (int slot = 0; slot < kPhoneSlots; ++slot) {
      EXPECT_EQ(record.phoneTypes[slot], expected.phoneTypes[slot]) << c.what << " slot " << slot;
      EXPECT_STREQ(record.phones[slot], expected.phones[slot]) << c.what << " slot " << slot;
    }
  }
  // A new address has all eight slots: eight numbers fit, nine do not.
  EXPECT_EQ(CheckPhoneCell(nullptr, kHomeCell, "1|2|3|4|5|6|7|8"), PhoneCellCheck::kFits);
  // Without a record there is nothing to keep, so the limit is simply the eight slots: the ninth
  // number is the first one too many.
  EXPECT_EQ(CheckPhoneCell(nullptr, kHomeCell, "1|2|3|4|5|6|7|8|9"), PhoneCellCheck::kTooManyNumbers);
}

}  // namespace

namespace {

// A data file without addresses: the new-address row is the only way in.
class EmptyFileListEditTest : public NewDataFileTest {
 protected:
  // The host goes first, so the address book is closed before the base class takes down the data
  // file it was working on.
  void TearDown() override {
    host_.reset();
    NewDataFileTest::TearDown();
  }
  // Held by pointer because the host is created in the test body, after the base class has set up
  // the new file, and must be gone before that file is.
  std::unique_ptr<AddressHost> host_;
};

TEST_F(EmptyFileListEditTest, TheFirstAddressOfAnEmptyFileIsTypedOnTheNewAddressRow) {
  host_ = std::make_unique<AddressHost>(1000, 560);
  host_->Start();
  host_->ShowAddressBook();
  SendMessageA(host_->View(), WM_COMMAND, kListEditCommand, 0);
  host_->Pump();
  ASSERT_EQ(GetRecordCount(), 0);
  ScriptedResponder boxes;
  CAdrsListPane* table = AdrsApp().Frame()->View()->Table();
  // With no address there is no row to open or to step down from, so Insert on the table itself
  // starts the new-address row, here row 0.
  SendMessageA(table->m_hWnd, WM_KEYDOWN, VK_INSERT, 0);
  host_->Pump();
  ASSERT_NE(table->ActiveEditor(), nullptr);
  HWND edit = table->ActiveEditor()->m_hWnd;
  EXPECT_EQ(table->EditRow(), 0);
  SetWindowTextA(edit, "新井新");
  SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
  host_->Pump();
  // The message text is only evaluated when the expectation fails, which means there is at least
  // one entry to read.
  EXPECT_TRUE(boxes.asked().empty()) << boxes.asked()[0].text;
  ASSERT_EQ(GetRecordCount(), 1);
  EXPECT_EQ(GetDisplayCount(), 1);
  // The first record has number 1 in the item data and index 0 in the record list. The same
  // difference of one holds when the file was empty before.
  EXPECT_EQ(int(table->GetItemData(0)), 1);
  EXPECT_EQ(DisplayPosToRecordIndex(0), 0);
}

}  // namespace
