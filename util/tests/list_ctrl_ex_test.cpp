/*
 * Runs CListCtrlEx on real list views and checks it through the texts read back and a picture of
 * the window. The parent's window procedure offers drawing and notify messages to the objects in
 * g_lists, which is how header clicks lead to sorting and rows get drawn. Fill has to run before a
 * test sorts, clicks or draws, since it creates the window and enters the object in that list.
 * Sort attributes are shared between list objects, so constructing another one in the middle of a
 * test changes how the first behaves.
 */
#include "util/list_ctrl_ex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"
#include "util/tests/test_windows.h"

namespace {

// The parent passes its lists' drawing and notifications to their objects.
std::vector<CListCtrlEx*> g_lists;

// The objects are asked in the order they were filled, and the first to return nonzero ends the
// search with its result. A message none of them takes goes to the default procedure.
LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DRAWITEM || message == WM_NOTIFY) {
    for (CListCtrlEx* list : g_lists) {
      LRESULT result = 0;
      if (list->OnChildNotify(message, wParam, lParam, &result)) return result;
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class ListCtrlExTest : public testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs for each test, but a class name can be registered just once in a process. A
    // failed registration leaves this false, so the next test tries again.
    static bool registered = false;
    if (!registered) {
      WNDCLASSA wc{};
      wc.lpfnWndProc = ParentProc;
      wc.lpszClassName = "ListCtrlExParent";
      wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
      registered = RegisterClassA(&wc) != 0;
    }
    parent_ = CreateWindowExA(0, "ListCtrlExParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 420, 300, 0, 0, 0, nullptr);
  }
  void TearDown() override {
    // The list objects are locals of the test body and are gone by now. Their pointers must leave
    // g_lists before DestroyWindow, whose messages could otherwise make ParentProc call through
    // them.
    g_lists.clear();
    DestroyWindow(parent_);
  }

  // A list of four columns whose rows hold `rows` (column texts separated by '|'), item data
  // the row's index.
  void Fill(CListCtrlEx& list, const std::vector<std::string>& rows, int y = 0) {
    // LVS_OWNERDRAWFIXED is what makes the list view send WM_DRAWITEM to the parent, and
    // LVS_SHOWSELALWAYS keeps a selection visible without the focus. The control id grows with
    // g_lists, so two lists of one test get 200 and 201.
    list.m_hWnd = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS,
                                  0, y, 400, 140, parent_, HMENU(intptr_t(200 + g_lists.size())), 0, nullptr);
    g_lists.push_back(&list);
    const char* titles[] = {"氏名", "番号", "住所", "備考"};
    for (int c = 0; c < 4; ++c) {
      // The width of 90 is relied on by ClickHeader and the drawing test, which work out cell
      // positions from it; column 1 is the right-aligned one.
      LVCOLUMNA column{LVCF_TEXT | LVCF_WIDTH | LVCF_FMT, c == 1 ? LVCFMT_RIGHT : LVCFMT_LEFT, 90, const_cast<char*>(titles[c]), 0, 0};
      SendMessageA(list.m_hWnd, LVM_INSERTCOLUMNA, WPARAM(c), LPARAM(&column));
    }
    for (int r = 0; r < int(rows.size()); ++r) {
      std::vector<std::string> cells;
      size_t start = 0;
      // Cuts at each bar and leaves the last piece for the push after the loop: "b|2|x" gives b
      // and 2 here, then x. A row without a bar still yields one cell, so cells[0] exists.
      for (size_t bar; (bar = rows[size_t(r)].find('|', start)) != std::string::npos; start = bar + 1) {
        cells.push_back(rows[size_t(r)].substr(start, bar - start));
      }
      cells.push_back(rows[size_t(r)].substr(start));
      LVITEMA item{};
      item.mask = LVIF_TEXT | LVIF_PARAM;
      item.iItem = r;
      item.pszText = cells[0].data();
      item.lParam = r;
      SendMessageA(list.m_hWnd, LVM_INSERTITEMA, 0, LPARAM(&item));
      for (int c = 1; c < int(cells.size()); ++c) {
        LVITEMA sub{};
        sub.iSubItem = c;
        sub.pszText = cells[size_t(c)].data();
        SendMessageA(list.m_hWnd, LVM_SETITEMTEXTA, WPARAM(r), LPARAM(&sub));
      }
    }
  }
  // Gives the texts in the order the rows now stand, which is how the tests see a sort. A text
  // over 63 bytes would come back cut.
  std::vector<std::string> Column(const CListCtrlEx& list, int column) {
    std::vector<std::string> texts;
    int rows = int(SendMessageA(list.m_hWnd, LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < rows; ++r) {
      char buffer[64] = "";
      LVITEMA item{};
      item.iSubItem = column;
      item.pszText = buffer;
      item.cchTextMax = sizeof buffer;
      SendMessageA(list.m_hWnd, LVM_GETITEMTEXTA, WPARAM(r), LPARAM(&item));
      texts.push_back(buffer);
    }
    return texts;
  }
  // Clicks the middle of a header cell, x = 225 for column 2. This holds while the list is not
  // scrolled sideways; four columns take 360 of its 400 pixels.
  void ClickHeader(const CListCtrlEx& list, int column) {
    ClickWindow(list.m_hWnd, column * 90 + 45, 5);
    ProcessQtEvents();
    // Messages still waiting in the queue are handled before the return, so the caller reads the
    // rows after the click has taken effect.
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }

  HWND parent_ = 0;
};

TEST_F(ListCtrlExTest, HeaderClicksSwitchTheSortDirectionOfAColumn) {
  CListCtrlEx list;
  Fill(list, {"b|2|x", "a|3|y", "c|1|z"});
  for (int c = 0; c < 4; ++c) list.SetSortAttribute(c, kSortAscending);
  list.DoSortFunc(1, kSortAscending);
  EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"1", "2", "3"}));
  ClickHeader(list, 1);
  EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"3", "2", "1"}));
  ClickHeader(list, 1);
  EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"1", "2", "3"}));
  // A click reverses the direction the column's attribute holds, even if the column has not been
  // sorted yet.
  ClickHeader(list, 2);  // attribute 16: the first click sorts descending
  EXPECT_EQ(Column(list, 2), (std::vector<std::string>{"z", "y", "x"}));
  LVITEMA item{LVIF_PARAM, 0, 0, 0, 0, nullptr, 0, 0, 0};
  // Descending by column 2 puts "c|1|z" on top, the row inserted third with item data 2.
  SendMessageA(list.m_hWnd, LVM_GETITEMA, 0, LPARAM(&item));
  EXPECT_EQ(item.lParam, 2);  // rows keep their item data
}

TEST_F(ListCtrlExTest, EqualTextsKeepTheirOrderAndCaseCounts) {
  CListCtrlEx list;
  Fill(list, {"b|1", "B|2", "a|3", "b|4"});
  list.SetSortAttribute(0, kSortAscending);
  list.DoSortFunc(0, kSortAscending);
  // Capital B (0x42) sorts before a (0x61) and b (0x62). The second column tells the two b rows
  // apart: 1 stays ahead of 4, so the sort must be stable.
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"B", "a", "b", "b"}));  // code order
  EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"2", "3", "1", "4"}));
}

TEST_F(ListCtrlExTest, ASecondListClearsTheSharedAttributes) {
  CListCtrlEx first;
  Fill(first, {"b|2", "a|1"});
  first.SetSortAttribute(0, kSortAscending);
  first.SetSortAttribute(1, kSortAscending);
  {
    // Constructing the object is enough to clear the attributes; it gets no window and does not
    // enter g_lists.
    CListCtrlEx second;
    ClickHeader(first, 0);  // no attributes any more: nothing happens
    EXPECT_EQ(Column(first, 0), (std::vector<std::string>{"b", "a"}));
  }
  first.SetSortAttribute(0, kSortAscending);
  ClickHeader(first, 0);
  EXPECT_EQ(Column(first, 0), (std::vector<std::string>{"b", "a"}));  // descending first
  ClickHeader(first, 0);
  EXPECT_EQ(Column(first, 0), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ListCtrlExTest, ShortStringsEndInDotsAndNeverSplitACharacter) {
  HDC dc = GetDC(parent_);
  SIZE size;
  const char* fits = "abc";
  GetTextExtentPoint32A(dc, fits, 3, &size);
  // Both sides are char pointers, so this asks for the very text passed in, not an equal copy. The
  // width is the text's own plus the margin of 4, the tightest that fits.
  EXPECT_EQ(CListCtrlEx::MakeShortString(dc, fits, size.cx + 4, 4), fits);
  EXPECT_EQ(CListCtrlEx::MakeShortString(dc, "", 0, 4), std::string(""));

  const char* japanese = "東京都千代田区千代田一丁目";
  for (int width = 20; width < 120; width += 7) {
    SCOPED_TRACE(width);
    // Copied into a string at once, because the result may lie in a buffer that the next call
    // reuses.
    std::string shortened = CListCtrlEx::MakeShortString(dc, japanese, width, 4);
    ASSERT_GE(shortened.size(), 3u);
    EXPECT_EQ(shortened.substr(shortened.size() - 3), "...");
    size_t kept = shortened.size() - 3;
    EXPECT_EQ(kept % 2, 0u);  // whole double-byte characters only
    EXPECT_EQ(std::string(japanese, kept), shortened.substr(0, kept));
    GetTextExtentPoint32A(dc, shortened.c_str(), int(shortened.size()), &size);
    // With no character kept, the dots are returned even where they are wider than the cell, as
    // with width 2 below, so the width is checked just for longer results.
    if (kept > 0) {
      EXPECT_LE(size.cx + 4, width);
    }
  }
  EXPECT_STREQ(CListCtrlEx::MakeShortString(dc, japanese, 2, 4), "...");
  std::string longText(400, 'w');  // longer than the shared buffer
  GetTextExtentPoint32A(dc, longText.c_str(), 400, &size);
  // With the margin the text is 5 pixels too wide, so nearly all 400 letters would fit; the
  // buffer, not the width, sets the limit here.
  std::string shortened = CListCtrlEx::MakeShortString(dc, longText.c_str(), size.cx - 1, 4);
  EXPECT_EQ(shortened.substr(shortened.size() - 3), "...");
  EXPECT_LT(shortened.size(), 260u);
  ReleaseDC(parent_, dc);
}

// Counts dark pixels, those whose three colour parts add up to less than 250: black gives 0 and
// white 765. The right and bottom edges are left out.
int Ink(const WindowImage& image, RECT area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      COLORREF c = image.At(x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 250) ++n;
    }
  }
  return n;
}

TEST_F(ListCtrlExTest, RowsAreDrawnWithAFullRowBandAndShortenedCells) {
  CListCtrlEx list;
  Fill(list, {"佐藤|1|東京", "鈴木|1234567890123456789|大阪"});
  LVITEMA state{};
  state.state = state.stateMask = LVIS_SELECTED;
  SendMessageA(list.m_hWnd, LVM_SETITEMSTATE, 0, LPARAM(&state));
  WindowImage image = SnapshotWindow(parent_, "list_ctrl_ex_rows");
  // LVM_GETITEMRECT reads the wanted part from the left member before filling the rectangle, so
  // LVIR_BOUNDS must be set there first. The list sits at 0, 0 in the parent, so its rectangles
  // serve as places in the parent's picture.
  RECT row0{LVIR_BOUNDS, 0, 0, 0}, row1{LVIR_BOUNDS, 0, 0, 0};
  SendMessageA(list.m_hWnd, LVM_GETITEMRECT, 0, LPARAM(&row0));
  SendMessageA(list.m_hWnd, LVM_GETITEMRECT, 1, LPARAM(&row1));
  COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  for (int c = 0; c < 4; ++c) {  // the band covers every column of the selected row
    RECT cell{c * 90 + 1, row0.top + 1, c * 90 + 89, row0.bottom - 1};
    // Text covers part of the band, so more than half of the cell is asked for, not all of it.
    EXPECT_GT(image.Count(cell, highlight), (cell.right - cell.left) * (cell.bottom - cell.top) / 2) << c;
  }
  EXPECT_EQ(image.Count(row1, highlight), 0);
  // Column 1 is right-aligned: a short text lies at the right of the cell, a shortened one at
  // the left.
  RECT shortLeft{90, row0.top, 130, row0.bottom}, shortRight{140, row0.top, 180, row0.bottom};
  RECT longLeft{90, row1.top, 130, row1.bottom};
  EXPECT_GT(image.CountOther(shortRight, highlight), 0);
  EXPECT_EQ(image.CountOther(shortLeft, highlight), 0);
  EXPECT_GT(Ink(image, longLeft), 0);
}

}  // namespace
