// The address book's sortable report list: texts shortened to their cell, and header clicks
// that sort descending first and then switch, one direction per column shared by every list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/view/sort_list_ctrl.h"
#include "platform/base/cp932.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

int Width(HDC dc, const std::string& text) {
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
  return size.cx;
}

// Whether a text cut to `bytes` ends on a character boundary.
bool WholeCharacters(const std::string& text, size_t bytes) {
  size_t at = 0;
  while (at < bytes) at += size_t(std::max(1, Cp932CharLength(text.c_str() + at)));
  return at == bytes;
}

class SortListTest : public testing::Test {
 protected:
  void SetUp() override {
    host_ = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 460, 220, 0, 0, 0, nullptr);
    ASSERT_TRUE(parent_.Create("", WS_CHILD | WS_VISIBLE, RECT{0, 0, 460, 220}, CWnd::FromHandle(host_), 1));
  }
  void TearDown() override {
    parent_.DestroyWindow();
    DestroyWindow(host_);
  }
  // A list of `columns` columns, 100 pixels each; each row's texts separated by '|', item data
  // 100 up.
  void Fill(CSortListCtrl& list, int columns, const std::vector<std::string>& rows, int y = 0) {
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(0, y, 450, y + 100), &parent_, 7 + y));
    for (int c = 0; c < columns; ++c) list.InsertColumn(c, ("列" + std::to_string(c)).c_str(), LVCFMT_LEFT, 100);
    int data = 100;
    for (const std::string& row : rows) {
      std::vector<std::string> cells;
      size_t start = 0;
      for (size_t bar; (bar = row.find('|', start)) != std::string::npos; start = bar + 1) cells.push_back(row.substr(start, bar - start));
      cells.push_back(row.substr(start));
      int at = list.InsertItem(list.GetItemCount(), cells[0].c_str());
      for (size_t c = 1; c < cells.size(); ++c) list.SetItemText(at, int(c), cells[c].c_str());
      list.SetItemData(at, DWORD_PTR(data++));
    }
  }
  std::vector<std::string> Column(CSortListCtrl& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(std::string(LPCSTR(list.GetItemText(row, column))));
    return texts;
  }
  void ClickColumn(CSortListCtrl& list, int column) {
    NMLISTVIEW click{};
    click.hdr.hwndFrom = list.m_hWnd;
    click.hdr.idFrom = UINT_PTR(list.GetDlgCtrlID());
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = column;
    parent_.SendMessage(WM_NOTIFY, WPARAM(click.hdr.idFrom), LPARAM(&click));
  }

  HWND host_ = 0;
  CStatic parent_;
};

TEST_F(SortListTest, TextsThatDoNotFitEndInDotsOnWholeCharacters) {
  CSortListCtrl list;
  Fill(list, 1, {"a"});
  HDC dc = GetDC(list.m_hWnd);
  const std::string japanese = "東京都千代田区千代田一丁目一番一号";
  std::string mixed = "ab東京cd大阪";
  std::string longText;
  while (longText.size() < 511) longText += "漢a";
  longText.resize(511);
  struct Case {
    std::string text;
    int width;
    int margin;
  } cases[] = {{japanese, Width(dc, japanese) + 4, 4}, {japanese, 60, 4}, {japanese, 61, 12}, {mixed, 40, 4},
               {mixed, 33, 12},                        {longText, Width(dc, longText) - 1, 4},   {longText, 3000, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    std::string shown = CSortListCtrl::ShortenToFit(dc, c.text, c.width, c.margin);
    if (Width(dc, c.text) + c.margin <= c.width) {
      EXPECT_EQ(shown, c.text);
      continue;
    }
    ASSERT_GT(shown.size(), 3u);
    ASSERT_EQ(shown.substr(shown.size() - 3), "...");
    size_t kept = shown.size() - 3;
    EXPECT_EQ(shown.substr(0, kept), c.text.substr(0, kept));
    EXPECT_TRUE(WholeCharacters(c.text, kept));
    EXPECT_LE(Width(dc, shown) + c.margin, c.width);
    // One character more would not fit.
    size_t more = kept + size_t(Cp932CharLength(c.text.c_str() + kept));
    EXPECT_GT(Width(dc, c.text.substr(0, more) + "...") + c.margin, c.width);
  }
  // Texts of up to 511 bytes are shortened whole, past any fixed buffer of 260.
  std::string longShown = CSortListCtrl::ShortenToFit(dc, longText, Width(dc, longText) - 1, 4);
  EXPECT_GT(longShown.size(), 400u);
  // Too narrow for anything: the first byte stays unless it opens a double-byte character.
  EXPECT_EQ(CSortListCtrl::ShortenToFit(dc, "abc", 1, 4), "a...");
  EXPECT_EQ(CSortListCtrl::ShortenToFit(dc, japanese, 1, 4), "...");
  EXPECT_EQ(CSortListCtrl::ShortenToFit(dc, "", 0, 12), "");
  ReleaseDC(list.m_hWnd, dc);
}

TEST_F(SortListTest, HeaderClicksSortDescendingFirstAndThenSwitch) {
  CSortListCtrl list;
  std::string wide(500, 'w');
  Fill(list, 3, {"b|2|x", "a|3|" + wide + "z", "c|1|" + wide + "y"});
  struct Step {
    int column;
    std::vector<std::string> firstColumn;
    int direction;
  } steps[] = {
      {0, {"c", "b", "a"}, kColumnSortedDescending},
      {0, {"a", "b", "c"}, kColumnSortedAscending},
      {0, {"c", "b", "a"}, kColumnSortedDescending},
      {1, {"a", "b", "c"}, kColumnSortedDescending},  // a column of its own starts descending
      // Long texts compare past their first 260 bytes.
      {2, {"b", "a", "c"}, kColumnSortedDescending},
      {2, {"c", "a", "b"}, kColumnSortedAscending},
  };
  for (const Step& step : steps) {
    ClickColumn(list, step.column);
    EXPECT_EQ(Column(list, 0), step.firstColumn) << step.column;
    EXPECT_EQ(CSortListCtrl::SortDirection(step.column), step.direction);
    EXPECT_EQ(list.SortColumn(), step.column);
  }
  // Rows keep their item data.
  EXPECT_EQ(list.GetItemData(0), DWORD_PTR(102));
  list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  SnapshotWindow(host_, "address_sort_list");
  // A second list starts every column unsorted; a column past the twentieth never sorts.
  CSortListCtrl second;
  Fill(second, 1, {"q"}, 110);
  EXPECT_EQ(CSortListCtrl::SortDirection(0), kColumnUnsorted);
  ClickColumn(list, 25);
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(CSortListCtrl::SortDirection(25), kColumnUnsorted);
  EXPECT_EQ(list.SortColumn(), 2);
}

}  // namespace
