#include "platform/ui/tab_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int kTabId = 2536;

class TabControlTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(400, 240);
    tab_ = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 10, 10, 360, 200, parent_,
                           HMENU(kTabId), 0, nullptr);
    ASSERT_NE(tab_, 0u);
    const char* names[] = {"ｽｹｼﾞｭｰﾙ", "期間ｽｹｼﾞｭｰﾙ", "To-Do"};
    for (int i = 0; i < 3; ++i) Insert(i, names[i], 100 + i);
    MessageLog().clear();
  }
  void TearDown() override { ResetTestWindows(); }

  LRESULT Insert(int index, const char* text, LPARAM data) {
    TCITEMA item{TCIF_TEXT | TCIF_PARAM, 0, 0, const_cast<char*>(text), 0, -1, data};
    return SendMessageA(tab_, TCM_INSERTITEMA, WPARAM(index), LPARAM(&item));
  }
  std::string Text(int index, int size = 64) {
    char buffer[64] = {};
    TCITEMA item{TCIF_TEXT, 0, 0, buffer, size, 0, 0};
    if (!SendMessageA(tab_, TCM_GETITEMA, WPARAM(index), LPARAM(&item))) return "(none)";
    return buffer;
  }
  LPARAM Data(int index) {
    TCITEMA item{TCIF_PARAM, 0, 0, nullptr, 0, 0, 0};
    SendMessageA(tab_, TCM_GETITEMA, WPARAM(index), LPARAM(&item));
    return item.lParam;
  }
  int Selected() { return int(SendMessageA(tab_, TCM_GETCURSEL, 0, 0)); }
  RECT ItemRect(int index) {
    RECT r{};
    SendMessageA(tab_, TCM_GETITEMRECT, WPARAM(index), LPARAM(&r));
    return r;
  }
  void ClickTab(int index) {
    RECT r = ItemRect(index);
    ClickWindow(tab_, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PumpMessages();
  }
  // Records each notification with the selection the parent sees while it is sent; vetoes
  // TCN_SELCHANGING while `veto_` is set.
  void RecordNotifications() {
    SetMessageHandler([this](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (message != WM_NOTIFY) return std::nullopt;
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      EXPECT_EQ(header->hwndFrom, tab_);
      EXPECT_EQ(header->idFrom, UINT_PTR(kTabId));
      seen_.push_back({header->code, Selected()});
      return header->code == TCN_SELCHANGING && veto_ ? TRUE : FALSE;
    });
  }

  struct Seen {
    UINT code;
    int selected;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen_;
  bool veto_ = false;
  HWND parent_ = 0, tab_ = 0;
};

TEST_F(TabControlTest, TabsKeepTextDataAndState) {
  EXPECT_EQ(SendMessageA(tab_, TCM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(Selected(), 0);  // the first tab inserted is selected
  EXPECT_EQ(Text(1), "期間ｽｹｼﾞｭｰﾙ");
  EXPECT_EQ(Data(2), 102);
  EXPECT_EQ(Text(1, 4), "期");  // "期間" does not fit in 3 bytes and a NUL: no half character
  EXPECT_EQ(Text(3), "(none)");
  TCITEMA change{TCIF_TEXT | TCIF_IMAGE | TCIF_STATE, TCIS_HIGHLIGHTED, TCIS_HIGHLIGHTED,
                 const_cast<char*>("休日"), 0, 4, 0};
  EXPECT_TRUE(SendMessageA(tab_, TCM_SETITEMA, 2, LPARAM(&change)));
  TCITEMA read{TCIF_IMAGE | TCIF_STATE | TCIF_PARAM, 0, 0xFFFFFFFFu, nullptr, 0, 0, 0};
  ASSERT_TRUE(SendMessageA(tab_, TCM_GETITEMA, 2, LPARAM(&read)));
  EXPECT_EQ(read.iImage, 4);
  EXPECT_EQ(read.dwState, TCIS_HIGHLIGHTED);
  EXPECT_EQ(read.lParam, 102);  // fields outside the mask keep their values
  EXPECT_EQ(Text(2), "休日");
  EXPECT_FALSE(SendMessageA(tab_, TCM_SETITEMA, 7, LPARAM(&change)));
  EXPECT_EQ(Insert(-1, "x", 0), -1);
  EXPECT_EQ(Insert(99, "末尾", 9), 3);  // beyond the end: appended
}

TEST_F(TabControlTest, SelectionFollowsInsertionsAndDeletions) {
  struct Step {
    const char* what;
    UINT message;
    WPARAM wParam;
    LRESULT answer;
    int selected;
  };
  const Step steps[] = {
      {"select 2", TCM_SETCURSEL, 2, 0, 2},
      {"select out of range", TCM_SETCURSEL, 5, -1, 2},
      {"delete before the selection", TCM_DELETEITEM, 0, TRUE, 1},
      {"delete the selected tab", TCM_DELETEITEM, 1, TRUE, -1},
      {"delete out of range", TCM_DELETEITEM, 9, FALSE, -1},
      {"select 0", TCM_SETCURSEL, 0, -1, 0},
      {"delete all", TCM_DELETEALLITEMS, 0, TRUE, -1},
  };
  RecordNotifications();
  for (const Step& step : steps) {
    EXPECT_EQ(SendMessageA(tab_, step.message, step.wParam, 0), step.answer) << step.what;
    EXPECT_EQ(Selected(), step.selected) << step.what;
  }
  EXPECT_EQ(SendMessageA(tab_, TCM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_TRUE(seen_.empty());  // selecting by message tells the parent nothing
  Insert(0, "a", 0);
  EXPECT_EQ(Selected(), 0);
  Insert(0, "b", 0);
  EXPECT_EQ(Selected(), 1);  // the selected tab moved on
}

TEST_F(TabControlTest, AClickSelectsUnlessTheParentRefuses) {
  RecordNotifications();
  ClickTab(1);
  EXPECT_EQ(Selected(), 1);
  // The parent is asked while the old tab is selected and told once the new one is.
  std::vector<Seen> expected{{TCN_SELCHANGING, 0}, {TCN_SELCHANGE, 1}, {NM_CLICK, 1}};
  EXPECT_EQ(seen_, expected);
  EXPECT_EQ(GetFocus(), tab_);
  seen_.clear();
  veto_ = true;
  ClickTab(2);
  EXPECT_EQ(Selected(), 1);
  expected = {{TCN_SELCHANGING, 1}, {NM_CLICK, 1}};
  EXPECT_EQ(seen_, expected);
  seen_.clear();
  veto_ = false;
  ClickTab(1);  // the selected tab again: nothing changes
  expected = {{NM_CLICK, 1}};
  EXPECT_EQ(seen_, expected);
  seen_.clear();
  SendMessageA(tab_, WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(Selected(), 2);
  SendMessageA(tab_, WM_KEYDOWN, VK_RIGHT, 0);  // no tab beyond the last
  EXPECT_EQ(Selected(), 2);
  expected = {{TCN_KEYDOWN, 1}, {TCN_SELCHANGING, 1}, {TCN_SELCHANGE, 2}, {TCN_KEYDOWN, 2}};
  EXPECT_EQ(seen_, expected);
}

TEST_F(TabControlTest, ThePageAreaLiesBelowTheTabsAndConvertsBothWays) {
  RECT first = ItemRect(0), second = ItemRect(1), third = ItemRect(2);
  EXPECT_EQ(first.right, second.left);
  EXPECT_EQ(second.right, third.left);
  EXPECT_GT(second.right - second.left, third.right - third.left);  // the longer label
  RECT page{0, 0, 360, 200};
  SendMessageA(tab_, TCM_ADJUSTRECT, FALSE, LPARAM(&page));
  EXPECT_GE(page.top, first.bottom);
  EXPECT_GT(page.left, 0);
  EXPECT_LT(page.right, 360);
  EXPECT_LT(page.bottom, 200);
  SendMessageA(tab_, TCM_ADJUSTRECT, TRUE, LPARAM(&page));
  EXPECT_EQ(page.left, 0);
  EXPECT_EQ(page.top, 0);
  EXPECT_EQ(page.right, 360);
  EXPECT_EQ(page.bottom, 200);
  TCHITTESTINFO hit{{(second.left + second.right) / 2, (second.top + second.bottom) / 2}, 0};
  EXPECT_EQ(SendMessageA(tab_, TCM_HITTEST, 0, LPARAM(&hit)), 1);
  EXPECT_EQ(hit.flags, TCHT_ONITEMLABEL);
  hit.pt = POINT{300, 100};
  EXPECT_EQ(SendMessageA(tab_, TCM_HITTEST, 0, LPARAM(&hit)), -1);
  EXPECT_EQ(hit.flags, TCHT_NOWHERE);
}

// Twelve month tabs in a control too narrow for them.
class MonthTabsTest : public TabControlTest {
 protected:
  void MakeMonths(DWORD style) {
    DestroyWindow(tab_);
    tab_ = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | style, 10, 10, 160, 150, parent_,
                           HMENU(kTabId), 0, nullptr);
    for (int month = 1; month <= 12; ++month) Insert(month - 1, (std::to_string(month) + "月").c_str(), month);
  }
  RECT PageArea() {
    RECT page{0, 0, 160, 150};
    SendMessageA(tab_, TCM_ADJUSTRECT, FALSE, LPARAM(&page));
    return page;
  }
};

TEST_F(MonthTabsTest, ALongRowScrollsByItsArrowButtons) {
  MakeMonths(0);
  EXPECT_EQ(SendMessageA(tab_, TCM_GETROWCOUNT, 0, 0), 1);
  EXPECT_GT(ItemRect(11).right, 160);
  EXPECT_EQ(SendMessageA(tab_, TCM_SETCURSEL, 11, 0), 0);
  RECT last = ItemRect(11);
  EXPECT_LE(last.right, 160 - 32);  // brought into view left of the arrows
  EXPECT_LT(ItemRect(0).right, 0);
  TCHITTESTINFO hit{{(last.left + last.right) / 2, (last.top + last.bottom) / 2}, 0};
  EXPECT_EQ(SendMessageA(tab_, TCM_HITTEST, 0, LPARAM(&hit)), 11);
  hit.pt = POINT{150, last.bottom - 4};  // on the arrows, over the tabs cut off
  EXPECT_EQ(SendMessageA(tab_, TCM_HITTEST, 0, LPARAM(&hit)), -1);
  int before = ItemRect(11).left;
  ClickWindow(tab_, 160 - 24, last.bottom - 8);  // the left arrow
  PumpMessages();
  EXPECT_GT(ItemRect(11).left, before);
  EXPECT_EQ(Selected(), 11);  // the arrows select nothing
  ClickWindow(tab_, 160 - 8, last.bottom - 8);  // and the right one back
  PumpMessages();
  EXPECT_EQ(ItemRect(11).left, before);
  WindowImage image = SnapshotWindow(tab_, "tab_control_arrows");
  EXPECT_GT(image.CountOther(RECT{128, 0, 160, last.bottom}, GetSysColor(COLOR_BTNFACE)), 40);  // the arrows
  EXPECT_GT(image.Count(RECT{128, 0, 144, last.bottom}, GetSysColor(COLOR_BTNTEXT)), 3);  // the left one active
}

TEST_F(MonthTabsTest, ManyRowsKeepTheSelectedRowNextToThePage) {
  MakeMonths(TCS_MULTILINE);
  LRESULT rows = SendMessageA(tab_, TCM_GETROWCOUNT, 0, 0);
  EXPECT_GT(rows, 1);
  EXPECT_GT(ItemRect(0).top, ItemRect(11).top);  // the selected first row at the bottom
  EXPECT_LE(ItemRect(11).right, 160);
  RECT page = PageArea();
  for (int i = 0; i < 12; ++i) EXPECT_LE(ItemRect(i).bottom, page.top) << i;
  RECT upper = ItemRect(11);
  LONG bottomRow = ItemRect(0).bottom;
  ClickWindow(tab_, (upper.left + upper.right) / 2, (upper.top + upper.bottom) / 2);
  PumpMessages();
  EXPECT_EQ(Selected(), 11);
  EXPECT_GT(ItemRect(11).top, ItemRect(0).top);  // its row came down to the page
  EXPECT_EQ(ItemRect(11).bottom, bottomRow);
  EXPECT_EQ(PageArea().top, page.top);
  SnapshotWindow(tab_, "tab_control_rows");
}

TEST_F(TabControlTest, TabsRenderTheirLabelsAndImages) {
  HIMAGELIST images = ImageList_Create(8, 8, ILC_COLOR24, 1, 1);
  HDC screen = GetDC(0);
  HBITMAP red = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(0, screen);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, red);
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  RECT all{0, 0, 8, 8};
  FillRect(dc, &all, brush);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(brush);
  ASSERT_EQ(ImageList_Add(images, red, 0), 0);
  EXPECT_EQ(SendMessageA(tab_, TCM_SETIMAGELIST, 0, LPARAM(images)), 0);
  TCITEMA withImage{TCIF_IMAGE, 0, 0, nullptr, 0, 0, 0};
  SendMessageA(tab_, TCM_SETITEMA, 2, LPARAM(&withImage));
  WindowImage image = SnapshotWindow(tab_, "tab_control");
  RECT label = ItemRect(1), pictured = ItemRect(2);
  EXPECT_GT(image.CountOther(label, GetSysColor(COLOR_BTNFACE)), 40);  // edges and text
  EXPECT_EQ(image.Count(label, RGB(255, 0, 0)), 0);
  EXPECT_EQ(image.Count(pictured, RGB(255, 0, 0)), 64);
  RECT page{20, 60, 340, 180};
  EXPECT_EQ(image.CountOther(page, GetSysColor(COLOR_BTNFACE)), 0);
  SendMessageA(tab_, TCM_SETIMAGELIST, 0, 0);
  ImageList_Destroy(images);
  DeleteObject(red);
}

}  // namespace
