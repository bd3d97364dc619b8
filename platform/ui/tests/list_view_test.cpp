/*
 * Drives a report-mode list view, mainly through window messages, and checks its rows, columns,
 * selection, sorting, scrolling and painting. The fixture puts the list in a parent window whose
 * handler turns the list's WM_NOTIFY messages into Note records, so a test can compare the exact
 * order and content of what the parent was told. Tests create the list first, then fill it, and
 * clear the notes before the action under test. The painting tests render the parent to an image
 * and count colours inside row rectangles, which must first be shifted from list to parent
 * coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int kListId = 100;

// What the parent learnt from one WM_NOTIFY.
struct Note {
  // Notification codes are negative numbers kept in an unsigned field.
  UINT code;
  // -1 when the notification names no row, as for focus changes and clicks below the rows.
  int item;
  int subItem;
  UINT oldState;
  UINT newState;
  LPARAM data;
  // Compares all six fields, so an expected list of notes pins the states and row data as well as
  // the order.
  bool operator==(const Note&) const = default;
};

// Lets a failed comparison print readable notes. The cast to int shows NM_CLICK as -2 and not as a
// huge unsigned number.
std::ostream& operator<<(std::ostream& out, const Note& n) {
  return out << "{code " << int(n.code) << " item " << n.item << " sub " << n.subItem << " " << n.oldState
             << "->" << n.newState << " data " << n.data << "}";
}

class ListViewTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(420, 320);
    // The handler reads drawItem_ and measuredHeight_ when a message arrives, so a test may set
    // them after SetUp. Recording a WM_NOTIFY still returns an empty optional, so the recording
    // itself supplies no answer.
    SetMessageHandler([this](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (message == WM_NOTIFY) Record(*reinterpret_cast<NMHDR*>(lParam));
      if (message == WM_DRAWITEM && drawItem_) return drawItem_(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      if (message == WM_MEASUREITEM && measuredHeight_ > 0) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = UINT(measuredHeight_);
        return TRUE;
      }
      return std::nullopt;
    });
  }
  void TearDown() override { ResetTestWindows(); }

  void Record(const NMHDR& header) {
    // Notifications from any other control in the parent, such as the button in the click test,
    // are dropped here.
    if (header.idFrom != kListId) return;
    // Codes not handled below keep these defaults, so NM_SETFOCUS is expected as {NM_SETFOCUS, -1,
    // -1, 0, 0, 0}.
    Note note{header.code, -1, -1, 0, 0, 0};
    if (header.code == LVN_ITEMCHANGED || header.code == LVN_COLUMNCLICK) {
      // The cast relies on NMHDR being the first member of NMLISTVIEW, and on the code having been
      // checked first.
      const auto& view = reinterpret_cast<const NMLISTVIEW&>(header);
      note = {header.code, view.iItem, view.iSubItem, view.uOldState, view.uNewState, view.lParam};
    } else if (header.code == NM_CLICK || header.code == NM_DBLCLK) {
      const auto& activate = reinterpret_cast<const NMITEMACTIVATE&>(header);
      // The state fields are recorded as zero for clicks, so expected notes need not spell them
      // out.
      note = {header.code, activate.iItem, activate.iSubItem, 0, 0, activate.lParam};
    }
    notes_.push_back(note);
  }

  // Remembers the new list in list_, which the helpers below act on, so this must run before them.
  // The position (10, 10) is repeated in InParent and in the header rectangles of the painting
  // tests. The child ID passed as the menu handle is what Record filters on.
  HWND MakeList(DWORD style, int width = 300, int height = 200) {
    list_ = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | style, 10, 10, width,
                            height, parent_, HMENU(kListId), 0, nullptr);
    return list_;
  }
  // Expects the message to return the requested index, so columns must be added in order from 0. A
  // failed ASSERT here leaves only this helper, not the calling test.
  void AddColumn(int index, const char* text, int width, int format = LVCFMT_LEFT) {
    LVCOLUMNA column{LVCF_TEXT | LVCF_WIDTH | LVCF_FMT, format, width, const_cast<char*>(text), 0, 0};
    ASSERT_EQ(SendMessageA(list_, LVM_INSERTCOLUMNA, WPARAM(index), LPARAM(&column)), index);
  }
  // Returns the row where the item landed, which can differ from the requested index: asking for
  // 99 in a list of three rows gives 3. The state is passed only when it is not zero.
  int AddItem(int index, const char* text, LPARAM data, UINT state = 0) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | (state != 0 ? LVIF_STATE : 0u);
    item.iItem = index;
    item.pszText = const_cast<char*>(text);
    item.lParam = data;
    item.state = state;
    item.stateMask = state;
    return int(SendMessageA(list_, LVM_INSERTITEMA, 0, LPARAM(&item)));
  }
  void SetText(int index, int subItem, const char* text) {
    LVITEMA item{};
    // LVM_SETITEMTEXT takes the row from wParam and only the sub-item from the structure, so iItem
    // stays unset.
    item.iSubItem = subItem;
    item.pszText = const_cast<char*>(text);
    ASSERT_TRUE(SendMessageA(list_, LVM_SETITEMTEXTA, WPARAM(index), LPARAM(&item)));
  }
  std::string Text(int index, int subItem) {
    // The question mark tells a call that wrote nothing from a cell that is really empty. Texts
    // longer than 63 bytes would not fit.
    char buffer[64] = "?";
    LVITEMA item{};
    item.iSubItem = subItem;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessageA(list_, LVM_GETITEMTEXTA, WPARAM(index), LPARAM(&item));
    return buffer;
  }
  // Only the bits in the mask change, so selection can be set without touching focus or the state
  // image. An index of -1 addresses all rows.
  void SetState(int index, UINT state, UINT mask) {
    LVITEMA item{};
    item.state = state;
    item.stateMask = mask;
    SendMessageA(list_, LVM_SETITEMSTATE, WPARAM(index), LPARAM(&item));
  }
  // The mask covers selection and focus as well as the state image number in bits 12 to 15.
  UINT State(int index) { return UINT(SendMessageA(list_, LVM_GETITEMSTATE, WPARAM(index), 0xFFFF)); }
  RECT ItemRect(int index, LONG part = LVIR_BOUNDS) {
    // LVM_GETITEMRECT reads the wanted part from the left field and then overwrites the whole
    // rectangle with the answer.
    RECT rect{part, 0, 0, 0};
    SendMessageA(list_, LVM_GETITEMRECT, WPARAM(index), LPARAM(&rect));
    return rect;
  }
  // Reads one column from top to bottom, so the order of rows can be compared in a single
  // expectation.
  std::vector<std::string> Column(int subItem) {
    std::vector<std::string> texts;
    int count = int(SendMessageA(list_, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) texts.push_back(Text(i, subItem));
    return texts;
  }
  // Three rows of two columns: ("b", "2"), ("a", "3"), ("c", "1") with data 10, 11, 12.
  void FillThreeRows() {
    AddColumn(0, "名前", 120);
    AddColumn(1, "番号", 80, LVCFMT_RIGHT);
    const char* names[] = {"b", "a", "c"};
    const char* numbers[] = {"2", "3", "1"};
    for (int i = 0; i < 3; ++i) {
      // The data follow the order of insertion and differ from row to row, so they identify a row
      // after sorting or deletion has moved it.
      AddItem(i, names[i], 10 + i);
      SetText(i, 1, numbers[i]);
    }
  }

  HWND parent_ = 0;
  HWND list_ = 0;
  // Filling and selecting can add notes too, which is why tests clear this just before the step
  // they check.
  std::vector<Note> notes_;
  // While this is empty, WM_DRAWITEM is passed over like any other message.
  std::function<LRESULT(DRAWITEMSTRUCT*)> drawItem_;
  // Zero leaves WM_MEASUREITEM unanswered. A test that needs its own row height sets this before
  // creating the list.
  int measuredHeight_ = 0;
};

TEST_F(ListViewTest, ItemsKeepTheirSubItemTextsDataAndImages) {
  MakeList(0);
  FillThreeRows();
  EXPECT_EQ(SendMessageA(list_, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(AddItem(99, "末尾", 13), 3);  // beyond the end: appended
  SetText(3, 1, "全角の番号");
  EXPECT_EQ(Column(0), (std::vector<std::string>{"b", "a", "c", "末尾"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"2", "3", "1", "全角の番号"}));
  EXPECT_EQ(Text(0, 5), "");  // a sub-item never set is empty

  // Too small for both characters, so the text has to be cut after a whole character and still be
  // terminated.
  char small[4];
  LVITEMA get{};
  get.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
  get.iItem = 3;
  get.pszText = small;
  get.cchTextMax = sizeof small;
  ASSERT_TRUE(SendMessageA(list_, LVM_GETITEMA, 0, LPARAM(&get)));
  EXPECT_STREQ(small, "末");  // three bytes and the NUL
  EXPECT_EQ(get.lParam, 13);
  // AddItem passes no image, so the row reports image 0.
  EXPECT_EQ(get.iImage, 0);

  LVITEMA set{};
  set.mask = LVIF_PARAM | LVIF_IMAGE;
  set.iItem = 1;
  set.lParam = 77;
  set.iImage = 2;
  ASSERT_TRUE(SendMessageA(list_, LVM_SETITEMA, 0, LPARAM(&set)));
  // Clears the data and image fields, so the 77 and 2 expected below can only have come from the
  // list.
  get = LVITEMA{LVIF_PARAM | LVIF_IMAGE, 1, 0, 0, 0, nullptr, 0, 0, 0};
  SendMessageA(list_, LVM_GETITEMA, 0, LPARAM(&get));
  EXPECT_EQ(get.lParam, 77);
  EXPECT_EQ(get.iImage, 2);

  // The comma expression sets the row to 9 before the address is taken. Only rows 0 to 3 exist, so
  // the read must fail.
  EXPECT_FALSE(SendMessageA(list_, LVM_GETITEMA, 0, LPARAM(&(get.iItem = 9, get))));
  LVITEMA subInsert{};
  // A row can be inserted only as sub-item 0, so this insertion must be refused with -1.
  subInsert.iSubItem = 1;
  EXPECT_EQ(SendMessageA(list_, LVM_INSERTITEMA, 0, LPARAM(&subInsert)), -1);
  EXPECT_TRUE(SendMessageA(list_, LVM_DELETEITEM, 0, 0));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"a", "c", "末尾"}));
  // Three rows are left after the deletion, so index 3 is now one past the end.
  EXPECT_FALSE(SendMessageA(list_, LVM_DELETEITEM, 3, 0));
}

TEST_F(ListViewTest, ColumnsAnswerUntilTheLastOne) {
  MakeList(0);
  FillThreeRows();
  char text[16];
  LVCOLUMNA column{LVCF_TEXT | LVCF_WIDTH | LVCF_FMT, 0, 0, text, sizeof text, 0};
  ASSERT_TRUE(SendMessageA(list_, LVM_GETCOLUMNA, 1, LPARAM(&column)));
  EXPECT_STREQ(text, "番号");
  EXPECT_EQ(column.cx, 80);
  EXPECT_EQ(column.fmt, LVCFMT_RIGHT);
  // Failure one past the last column is what lets a caller count columns by asking until the
  // answer is false.
  EXPECT_FALSE(SendMessageA(list_, LVM_GETCOLUMNA, 2, LPARAM(&column)));
  EXPECT_TRUE(SendMessageA(list_, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(50, 0)));
  EXPECT_EQ(SendMessageA(list_, LVM_GETCOLUMNWIDTH, 0, 0), 50);
  // A row is as wide as its columns together, 130 here, and not as wide as the 300-pixel window.
  EXPECT_EQ(ItemRect(0).right, 50 + 80);
  // LVM_GETSUBITEMRECT reads the part from left and the sub-item from top, so this asks for column
  // 1 of row 0.
  RECT cell{LVIR_BOUNDS, 1, 0, 0};
  ASSERT_TRUE(SendMessageA(list_, LVM_GETSUBITEMRECT, 0, LPARAM(&cell)));
  EXPECT_EQ(cell.left, 50);
  EXPECT_EQ(cell.right, 130);
  EXPECT_TRUE(SendMessageA(list_, LVM_DELETECOLUMN, 0, 0));
  // The old column 1 has moved down to index 0 and kept its width.
  EXPECT_EQ(SendMessageA(list_, LVM_GETCOLUMNWIDTH, 0, 0), 80);
}

TEST_F(ListViewTest, SelectionAndFocusStatesNotifyEachChange) {
  MakeList(LVS_SINGLESEL);
  FillThreeRows();
  // Drops whatever was recorded while the list was being filled.
  notes_.clear();
  SetState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  SetState(2, LVIS_SELECTED, LVIS_SELECTED);  // one selection only
  SetState(2, LVIS_SELECTED, LVIS_SELECTED);  // no change, no notification
  // Selecting row 2 first takes the selection from row 0, which reports a change from selected and
  // focused to focused alone. Then row 2 reports its own change. Focus stays on row 0, because the
  // mask did not include it.
  std::vector<Note> expected{
      {LVN_ITEMCHANGED, 0, 0, 0, LVIS_SELECTED | LVIS_FOCUSED, 10},
      {LVN_ITEMCHANGED, 0, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_FOCUSED, 10},
      {LVN_ITEMCHANGED, 2, 0, 0, LVIS_SELECTED, 12},
  };
  EXPECT_EQ(notes_, expected);
  // Starting from -1 searches from the first row. The starting row itself is not examined, so the
  // search from row 2 below finds no selected row.
  EXPECT_EQ(SendMessageA(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 2);
  EXPECT_EQ(SendMessageA(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED), 0);
  EXPECT_EQ(SendMessageA(list_, LVM_GETNEXTITEM, 2, LVNI_SELECTED), -1);
  EXPECT_EQ(SendMessageA(list_, LVM_GETNEXTITEM, 2, LVNI_ALL | LVNI_ABOVE), 1);
  EXPECT_EQ(SendMessageA(list_, LVM_GETSELECTEDCOUNT, 0, 0), 1);
  // Index -1 clears the selection in all rows with one message, and the focus on row 0 must
  // survive it.
  SetState(-1, 0, LVIS_SELECTED);
  EXPECT_EQ(SendMessageA(list_, LVM_GETSELECTEDCOUNT, 0, 0), 0);
  EXPECT_EQ(State(0), LVIS_FOCUSED);
}

TEST_F(ListViewTest, AClickOnARowFocusesSelectsAndNotifiesInOrder) {
  MakeList(LVS_SINGLESEL);
  FillThreeRows();
  // Row 0 begins with selection and focus, so the click on row 1 has something to take away.
  SetState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  notes_.clear();
  RECT row = ItemRect(1);
  // Column 0 covers x from 0 to 119 and column 1 from 120 to 199, so 150 must be reported as
  // sub-item 1.
  ClickWindow(list_, 150, (row.top + row.bottom) / 2);  // in the second column
  PumpMessages();
  // The list gains focus first, the old row then loses both states in a single note, the new row
  // gains both, and the click comes last. A parent that reads the selection on NM_CLICK therefore
  // sees the new row.
  std::vector<Note> expected{
      {NM_SETFOCUS, -1, -1, 0, 0, 0},
      {LVN_ITEMCHANGED, 0, 0, LVIS_SELECTED | LVIS_FOCUSED, 0, 10},
      {LVN_ITEMCHANGED, 1, 0, 0, LVIS_SELECTED | LVIS_FOCUSED, 11},
      {NM_CLICK, 1, 1, 0, 0, 11},
  };
  EXPECT_EQ(notes_, expected);
  EXPECT_EQ(GetFocus(), list_);

  notes_.clear();
  HWND other = CreateWindowExA(0, "Button", "x", WS_CHILD | WS_VISIBLE, 10, 250, 40, 20, parent_, HMENU(5), 0, nullptr);
  SetFocus(other);
  // Moving focus away gives one note and no item change, so the selection is not lost with the
  // focus.
  EXPECT_EQ(notes_, (std::vector<Note>{{NM_KILLFOCUS, -1, -1, 0, 0, 0}}));

  notes_.clear();
  row = ItemRect(2);
  DoubleClickWindow(list_, 20, (row.top + row.bottom) / 2);
  PumpMessages();
  ASSERT_FALSE(notes_.empty());
  EXPECT_EQ(notes_.back(), (Note{NM_DBLCLK, 2, 0, 0, 0, 12}));
  // A double click gives exactly one NM_CLICK, for its first press, and ends with NM_DBLCLK.
  EXPECT_EQ(std::count(notes_.begin(), notes_.end(), Note{NM_CLICK, 2, 0, 0, 0, 12}), 1);
  EXPECT_EQ(SendMessageA(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 2);

  notes_.clear();
  // The list is 200 pixels high and three rows do not reach y 190, so the click hits no row. It
  // clears the selection and is still reported, with row and sub-item -1.
  ClickWindow(list_, 20, 190);  // below the rows
  PumpMessages();
  EXPECT_EQ(SendMessageA(list_, LVM_GETSELECTEDCOUNT, 0, 0), 0);
  ASSERT_FALSE(notes_.empty());
  EXPECT_EQ(notes_.back(), (Note{NM_CLICK, -1, -1, 0, 0, 0}));
}

TEST_F(ListViewTest, ControlAndShiftExtendTheSelectionOfAMultipleList) {
  MakeList(0);
  FillThreeRows();
  // Sends the mouse messages directly, so the modifier keys come from wParam and not from the real
  // keyboard state.
  auto press = [&](int index, WPARAM keys) {
    RECT row = ItemRect(index);
    LPARAM at = MAKELPARAM(20, (row.top + row.bottom) / 2);
    SendMessageA(list_, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
    SendMessageA(list_, WM_LBUTTONUP, keys, at);
  };
  auto selected = [&] {
    std::vector<int> rows;
    for (int i = 0; i < 3; ++i) {
      if (State(i) & LVIS_SELECTED) rows.push_back(i);
    }
    return rows;
  };
  press(0, 0);
  press(2, MK_CONTROL);
  EXPECT_EQ(selected(), (std::vector<int>{0, 2}));
  // A second click with Control on a selected row takes it out again and leaves row 2 alone.
  press(0, MK_CONTROL);
  EXPECT_EQ(selected(), (std::vector<int>{2}));
  // The plain click selects only row 1 and makes it the start of the range that the Shift click
  // extends to row 2.
  press(1, 0);
  press(2, MK_SHIFT);
  EXPECT_EQ(selected(), (std::vector<int>{1, 2}));
  EXPECT_EQ(SendMessageA(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED), 2);
  notes_.clear();
  // Focus is on row 2, so the key moves it to row 1, and without Shift the two-row selection
  // shrinks to that row.
  SendMessageA(list_, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(selected(), (std::vector<int>{1}));
  ASSERT_FALSE(notes_.empty());
  EXPECT_EQ(notes_.front().code, LVN_KEYDOWN);  // before the selection moves
}

TEST_F(ListViewTest, AHeaderClickReportsTheColumnUnlessTheHeaderDoesNotSort) {
  for (DWORD style : {DWORD(0), LVS_NOSORTHEADER}) {
    SCOPED_TRACE(style);
    MakeList(style);
    FillThreeRows();
    notes_.clear();
    // At y 5 the click is on the header, and x 150 lies in column 1.
    ClickWindow(list_, 150, 5);
    PumpMessages();
    std::vector<Note> clicks;
    for (const Note& n : notes_) {
      // Keeps only the two click codes, so focus notes cannot upset the comparison. NM_CLICK is
      // included to show that a header click is not reported as a row click.
      if (n.code == LVN_COLUMNCLICK || n.code == NM_CLICK) clicks.push_back(n);
    }
    // A column click carries the column in the sub-item field and has no row, hence -1.
    if (style == 0) EXPECT_EQ(clicks, (std::vector<Note>{{LVN_COLUMNCLICK, -1, 1, 0, 0, 0}}));
    else EXPECT_TRUE(clicks.empty());
    // The next pass creates another list with the same place and ID, so this one must go first.
    DestroyWindow(list_);
  }
}

TEST_F(ListViewTest, DraggingAColumnEdgeInTheHeaderResizesItWithoutAClick) {
  MakeList(0);
  FillThreeRows();
  notes_.clear();
  // The edge is at x 120, so a press one pixel beside it must still grab it. The width follows the
  // distance moved: 120 + (161 - 121) = 160.
  SendMessageA(list_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(121, 5));  // the edge of column 0
  SendMessageA(list_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(161, 5));
  SendMessageA(list_, WM_LBUTTONUP, 0, MAKELPARAM(161, 5));
  EXPECT_EQ(SendMessageA(list_, LVM_GETCOLUMNWIDTH, 0, 0), 160);
  EXPECT_EQ(SendMessageA(list_, LVM_GETCOLUMNWIDTH, 1, 0), 80);
  // The second edge is now at 160 + 80 = 240. Dragging from 239 to 100 would give 80 - 139 = -59,
  // which must be held at zero.
  SendMessageA(list_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(239, 5));
  SendMessageA(list_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 5));  // past the left edge
  SendMessageA(list_, WM_LBUTTONUP, 0, MAKELPARAM(100, 5));
  EXPECT_EQ(SendMessageA(list_, LVM_GETCOLUMNWIDTH, 1, 0), 0);
  for (const Note& n : notes_) EXPECT_NE(n.code, LVN_COLUMNCLICK);
  // The drag must give up the mouse capture when the button is released.
  EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(ListViewTest, FindItemByDataOrText) {
  MakeList(0);
  FillThreeRows();
  AddItem(3, "Abc", 20);
  LVFINDINFOA byData{LVFI_PARAM, nullptr, 12, {0, 0}, 0};
  EXPECT_EQ(SendMessageA(list_, LVM_FINDITEM, WPARAM(-1), LPARAM(&byData)), 2);
  EXPECT_EQ(SendMessageA(list_, LVM_FINDITEM, 2, LPARAM(&byData)), -1);  // the search starts after
  // With wrapping, the search goes on from the top and comes back to row 2 itself.
  byData.flags |= LVFI_WRAP;
  EXPECT_EQ(SendMessageA(list_, LVM_FINDITEM, 2, LPARAM(&byData)), 2);
  byData.lParam = 99;
  EXPECT_EQ(SendMessageA(list_, LVM_FINDITEM, WPARAM(-1), LPARAM(&byData)), -1);
  LVFINDINFOA byText{LVFI_STRING, "ABC", 0, {0, 0}, 0};
  // Text is matched without regard to case, so "ABC" finds "Abc".
  EXPECT_EQ(SendMessageA(list_, LVM_FINDITEM, WPARAM(-1), LPARAM(&byText)), 3);
  byText.psz = "A";
  EXPECT_EQ(SendMessageA(list_, LVM_FINDITEM, WPARAM(-1), LPARAM(&byText)), 1);  // exact: "a"
  // A partial match accepts a beginning. Starting after row 1 skips "a", "c" does not match, and
  // "Abc" in row 3 does.
  byText.flags = LVFI_PARTIAL | LVFI_STRING;
  EXPECT_EQ(SendMessageA(list_, LVM_FINDITEM, 1, LPARAM(&byText)), 3);
}

// Sorts by the text of the column in the argument, reading each row back by its data as the
// sortable lists do while the sort runs.
HWND g_sorted = 0;
// LVM_SORTITEMS hands over the data of two rows, not their indexes, so each text is looked up by
// data. That works only while the data are unique and the list can answer messages in the middle
// of a sort.
int CompareByColumn(LPARAM a, LPARAM b, LPARAM column) {
  auto text = [&](LPARAM data) {
    LVFINDINFOA find{LVFI_PARAM, nullptr, data, {0, 0}, 0};
    int index = int(SendMessageA(g_sorted, LVM_FINDITEM, WPARAM(-1), LPARAM(&find)));
    char buffer[32] = "";
    LVITEMA item{};
    item.iSubItem = int(column);
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessageA(g_sorted, LVM_GETITEMTEXTA, WPARAM(index), LPARAM(&item));
    return std::string(buffer);
  };
  return text(a).compare(text(b));
}

TEST_F(ListViewTest, SortItemsOrdersByTheCallersComparisonAndKeepsEqualRowsInOrder) {
  g_sorted = MakeList(0);
  FillThreeRows();
  AddItem(3, "a", 13);
  SetText(3, 1, "3");
  // The 1 in wParam reaches CompareByColumn as its third argument and selects the number column.
  ASSERT_TRUE(SendMessageA(list_, LVM_SORTITEMS, 1, LPARAM(&CompareByColumn)));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "2", "3", "3"}));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"c", "b", "a", "a"}));
  LVITEMA get{LVIF_PARAM, 2, 0, 0, 0, nullptr, 0, 0, 0};
  SendMessageA(list_, LVM_GETITEMA, 0, LPARAM(&get));
  EXPECT_EQ(get.lParam, 11);  // equal texts keep their order: 11 before 13
  // Sorting again by column 0 must start from the new order and move whole rows.
  ASSERT_TRUE(SendMessageA(list_, LVM_SORTITEMS, 0, LPARAM(&CompareByColumn)));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"a", "a", "b", "c"}));
  // Without a comparison function the sort is refused.
  EXPECT_FALSE(SendMessageA(list_, LVM_SORTITEMS, 0, 0));
}

// Changes the list from inside the sort by removing the first row on each call.
int DeletingComparison(LPARAM, LPARAM, LPARAM) {
  SendMessageA(g_sorted, LVM_DELETEITEM, 0, 0);
  return -1;
}

TEST_F(ListViewTest, ASortWhoseComparisonDeletesRowsStopsSafely) {
  g_sorted = MakeList(0);
  FillThreeRows();
  EXPECT_FALSE(SendMessageA(list_, LVM_SORTITEMS, 0, LPARAM(&DeletingComparison)));
  // Three rows less one: the sort gave up after a single comparison, since a second call would
  // have deleted another row.
  EXPECT_EQ(SendMessageA(list_, LVM_GETITEMCOUNT, 0, 0), 2);
}

TEST_F(ListViewTest, SortedStylesInsertInTextOrder) {
  MakeList(LVS_SORTDESCENDING);
  AddColumn(0, "x", 100);
  // Each row asks for index 0, but the sorted style decides the place. "D" comes first only
  // because case is ignored; in byte order a capital would sort after the small letters here.
  for (const char* text : {"b", "D", "a", "c"}) AddItem(0, text, 0);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"D", "c", "b", "a"}));
}

// Counts pixels whose red, green and blue add up to less than 200, which finds dark text on a
// light row. A dark background would count as well, so it is used on an unselected row. The right
// and bottom edges are excluded.
int DarkPixels(const WindowImage& image, RECT area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      COLORREF c = image.At(x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++n;
    }
  }
  return n;
}

// Item rectangles are relative to the list, while images show the parent, where the list sits at
// (10, 10).
RECT InParent(RECT r) { return RECT{r.left + 10, r.top + 10, r.right + 10, r.bottom + 10}; }

TEST_F(ListViewTest, RowsRenderWithTheSelectionBandWhileFocused) {
  for (DWORD extended : {DWORD(0), LVS_EX_FULLROWSELECT}) {
    SCOPED_TRACE(extended);
    MakeList(LVS_SHOWSELALWAYS);
    // A mask of 0 in wParam means that all extended styles are replaced by the given value.
    SendMessageA(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, extended);
    FillThreeRows();
    SetFocus(list_);
    SetState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    WindowImage image = SnapshotWindow(parent_, extended ? "list_view_full_row" : "list_view_rows");
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    RECT label = InParent(ItemRect(1, LVIR_LABEL));
    // Starts 2 pixels after the label and ends at 78, which keeps it off both edges of the
    // 80-pixel second column.
    RECT second{label.right + 2, label.top + 1, label.right + 78, label.bottom - 1};
    RECT inner{label.left + 1, label.top + 1, label.right - 1, label.bottom - 1};
    // The text covers part of the band, so only more than half of the area has to be highlighted.
    EXPECT_GT(image.Count(inner, highlight), (inner.right - inner.left) * (inner.bottom - inner.top) / 2);
    if (extended) EXPECT_GT(image.Count(second, highlight), 0);
    else EXPECT_EQ(image.Count(second, highlight), 0);
    EXPECT_GT(DarkPixels(image, InParent(ItemRect(0))), 0);  // "b" and "2"
    EXPECT_EQ(image.Count(InParent(ItemRect(0)), highlight), 0);
    // From the top of the list down to the first row, which is where the header is drawn.
    RECT header{10, 10, 310, ItemRect(0).top + 10};
    EXPECT_GT(image.Count(header, GetSysColor(COLOR_BTNFACE)), 0);
    DestroyWindow(list_);
  }
}

// The caller owns the returned bitmap. Each inner square is 12 by 12, or 144 pixels, which is why
// the state image test can expect more than 100 of its colour.
HBITMAP TwoPictureBitmap() {
  // Picture 0 blue, picture 1 green, each with a red frame of the mask colour.
  HDC dc = CreateCompatibleDC(0);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 32, 16);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
  RECT all{0, 0, 32, 16}, first{2, 2, 14, 14}, second{18, 2, 30, 14};
  FillRect(dc, &all, red);
  FillRect(dc, &first, blue);
  FillRect(dc, &second, green);
  // The bitmap must be taken out of the device context before it is handed on.
  SelectObject(dc, old);
  DeleteDC(dc);
  for (HBRUSH b : {red, blue, green}) DeleteObject(b);
  return bitmap;
}

TEST_F(ListViewTest, StateImagesDrawTheCheckBoxOfEachRow) {
  MakeList(0);
  HIMAGELIST checks = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0);
  HBITMAP bitmap = TwoPictureBitmap();
  ASSERT_EQ(ImageList_AddMasked(checks, bitmap, RGB(255, 0, 0)), 0);
  // The image list holds its own copy of the pictures, so the bitmap can go at once.
  DeleteObject(bitmap);
  EXPECT_EQ(SendMessageA(list_, LVM_SETIMAGELIST, LVSIL_STATE, LPARAM(checks)), 0);
  FillThreeRows();
  // State image numbers start at 1 and 0 means none. So 1 draws picture 0 (blue), 2 draws picture
  // 1 (green), and row 2, left at 0, draws neither.
  SetState(0, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK);
  SetState(1, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
  EXPECT_EQ(ItemRect(0, LVIR_LABEL).left, 16);  // the label starts after the check box
  EXPECT_GE(ItemRect(0).bottom - ItemRect(0).top, 16);
  auto box = [&](int index) {
    RECT row = InParent(ItemRect(index));
    return RECT{row.left, row.top, row.left + 16, row.bottom};
  };
  WindowImage image = SnapshotWindow(parent_, "list_view_state_images");
  EXPECT_GT(image.Count(box(0), RGB(0, 0, 255)), 100);
  EXPECT_EQ(image.Count(box(1), RGB(0, 0, 255)), 0);
  EXPECT_GT(image.Count(box(1), RGB(0, 160, 0)), 100);
  EXPECT_EQ(image.Count(box(2), RGB(0, 160, 0)) + image.Count(box(2), RGB(0, 0, 255)), 0);
  EXPECT_EQ(image.Count(RECT{10, 10, 310, 210}, RGB(255, 0, 0)), 0);  // the mask colour is transparent

  SetState(0, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);  // ticked
  image = RenderWindow(parent_);
  EXPECT_GT(image.Count(box(0), RGB(0, 160, 0)), 100);
  // The state image number sits in bits 12 to 15, so shifting by 12 gives back the 2 that was set.
  EXPECT_EQ((State(0) & LVIS_STATEIMAGEMASK) >> 12, 2u);
  // The list goes before the image list it draws from, and the test then still has to be able to
  // destroy the image list itself.
  DestroyWindow(list_);
  EXPECT_TRUE(ImageList_Destroy(checks));
}

TEST_F(ListViewTest, OwnerDrawnRowsAreDrawnByTheParentAtTheMeasuredHeight) {
  // Must be set before MakeList, because a list with fixed owner drawing asks for the row height
  // while it is being created.
  measuredHeight_ = 30;
  std::vector<UINT> drawn;
  drawItem_ = [&](DRAWITEMSTRUCT* item) -> LRESULT {
    EXPECT_EQ(item->CtlType, ODT_LISTVIEW);
    // The parent gets the row's data along with its index; FillThreeRows gave row n the value 10 +
    // n.
    EXPECT_EQ(item->itemData, ULONG_PTR(10 + item->itemID));
    drawn.push_back(item->itemID);
    HBRUSH brush = CreateSolidBrush((item->itemState & ODS_SELECTED) ? RGB(200, 0, 200) : RGB(0, 128, 128));
    FillRect(item->hDC, &item->rcItem, brush);
    DeleteObject(brush);
    return TRUE;
  };
  MakeList(LVS_OWNERDRAWFIXED);
  FillThreeRows();
  SetState(2, LVIS_SELECTED, LVIS_SELECTED);
  RECT row = ItemRect(0);
  EXPECT_EQ(row.bottom - row.top, 30);
  // The two columns add up to 120 + 80 = 200, so the row ends before the 300-pixel window does.
  EXPECT_EQ(row.right, 200);
  WindowImage image = SnapshotWindow(parent_, "list_view_owner_drawn");
  // Every one of the 6000 pixels must have the parent's colour, so the list may not paint text or
  // a selection band over it.
  EXPECT_EQ(image.Count(InParent(ItemRect(0)), RGB(0, 128, 128)), 200 * 30);
  EXPECT_EQ(image.Count(InParent(ItemRect(1)), RGB(0, 128, 128)), 200 * 30);
  EXPECT_EQ(image.Count(InParent(ItemRect(2)), RGB(200, 0, 200)), 200 * 30);
  // One rendering must ask for the selected row just once.
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 2u), 1);
}

TEST_F(ListViewTest, ManyRowsScrollByTheBarTheWheelAndEnsureVisible) {
  MakeList(WS_VSCROLL, 300, 200);
  AddColumn(0, "x", 100);
  for (int i = 0; i < 40; ++i) AddItem(i, std::to_string(i).c_str(), i);
  int page = int(SendMessageA(list_, LVM_GETCOUNTPERPAGE, 0, 0));
  // Both limits are needed: the page must be shorter than the 40 rows for scrolling to happen at
  // all.
  ASSERT_GT(page, 2);
  ASSERT_LT(page, 40);
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(list_, SB_VERT, &info));
  // The scroll range runs over row indexes, so its maximum is the last row and not the row count.
  EXPECT_EQ(info.nMax, 39);
  EXPECT_EQ(int(info.nPage), page);
  SendMessageA(list_, WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(SendMessageA(list_, LVM_GETTOPINDEX, 0, 0), page);
  EXPECT_EQ(GetScrollPos(list_, SB_VERT), page);
  // With row "page" at the top, row 0 lies above the view, yet its rectangle must keep the same
  // even spacing.
  EXPECT_EQ(ItemRect(page).top, ItemRect(0).top + page * (ItemRect(1).top - ItemRect(0).top));
  SendMessageA(list_, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(SendMessageA(list_, LVM_GETTOPINDEX, 0, 0), 40 - page);  // the last page stays full
  SendMessageA(list_, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  // One wheel notch forward moves three rows up.
  EXPECT_EQ(SendMessageA(list_, LVM_GETTOPINDEX, 0, 0), 40 - page - 3);
  EXPECT_TRUE(SendMessageA(list_, LVM_ENSUREVISIBLE, 2, FALSE));
  // Row 2 was above the view, so the list scrolls just far enough to make it the top row.
  EXPECT_EQ(SendMessageA(list_, LVM_GETTOPINDEX, 0, 0), 2);
  LVHITTESTINFO hit{{20, (ItemRect(2).top + ItemRect(2).bottom) / 2}, 0, -1, -1};
  EXPECT_EQ(SendMessageA(list_, LVM_HITTEST, 0, LPARAM(&hit)), 2);
  EXPECT_EQ(hit.flags, LVHT_ONITEMLABEL);
  hit.pt.y = 2;  // on the header
  EXPECT_EQ(SendMessageA(list_, LVM_HITTEST, 0, LPARAM(&hit)), -1);
  EXPECT_EQ(hit.flags, LVHT_NOWHERE);
}

TEST_F(ListViewTest, AParentMayDestroyTheListWhileItIsNotified) {
  MakeList(0);
  FillThreeRows();
  // With row 0 already selected, a press on row 2 first reports row 0 losing its selection. The
  // list is thus destroyed halfway through the change, before row 2 has been handled.
  SetState(0, LVIS_SELECTED, LVIS_SELECTED);
  HWND list = list_;
  SetMessageHandler([list](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // The IsWindow check keeps a later notification from destroying the window a second time.
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_ITEMCHANGED && IsWindow(list)) {
      DestroyWindow(list);
    }
    return std::nullopt;
  });
  // Has to be read now, since the list will be gone once the press is sent.
  RECT row = ItemRect(2);
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, (row.top + row.bottom) / 2));
  EXPECT_FALSE(IsWindow(list));
  PumpMessages();
}

}  // namespace
