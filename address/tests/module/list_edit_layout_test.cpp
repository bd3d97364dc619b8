// List-edit mode's own column layout: entering parks the user's layout of every kind, however
// many columns it has, leaving puts it back byte for byte, the list-edit layout keeps what was
// changed in it, and its telephone columns follow the file's telephone types.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/module/adrs_app.h"
#include "address/table/list_column_layouts.h"
#include "address/tests/module/address_screen_fixture.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "testsupport/address_test_support.h"

namespace {

std::vector<ListColumn> Layout(int kind) {
  return CopyOfBlock<ListColumn>(Prefs().columnLayouts[kind], Prefs().columnLayoutCounts[kind]);
}

void SetLayout(int kind, const std::vector<ListColumn>& columns) {
  if (Prefs().columnLayouts[kind] != 0) GlobalFree(Prefs().columnLayouts[kind]);
  HGLOBAL block = NewBlockOf(columns.data(), columns.size() * sizeof(ListColumn));
  Prefs().columnLayouts[kind] = block;
  Prefs().columnLayoutCounts[kind] = uint16_t(columns.size());
}

bool Same(const std::vector<ListColumn>& a, const std::vector<ListColumn>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ListColumn)) == 0;
}

class ListEditLayoutTest : public AddressScreenTest {
 protected:
  CAdrsView* View() const { return AdrsApp().Frame()->View(); }
  void Toggle() {
    SendMessageA(host_->View(), WM_COMMAND, kListEditCommand, 0);
    host_->Pump();
  }
};

// First: the module's list-edit layout is still the built-in one.
TEST_F(ListEditLayoutTest, TelephoneColumnsFollowTheFilesTypes) {
  SetPhoneTypes({PhoneType(0, "空き", 0), PhoneType(501, "会社", 3), PhoneType(502, "自宅", 0)});
  struct Case {
    int16_t item;
    int mapped;
  } cases[] = {{100, 102}, {200, 202}, {203, 201}, {105, -1}, {205, -1}, {6, -1}};
  for (const Case& c : cases) EXPECT_EQ(MapDefaultPhoneColumn(c.item), c.mapped) << c.item;
  Open(800, 560);
  Toggle();
  std::vector<ListColumn> columns = Layout(0);
  ASSERT_EQ(columns.size(), 11u);
  EXPECT_EQ(columns[3].item, 102);
  EXPECT_EQ(columns[4].item, 105);
  EXPECT_EQ(columns[8].item, 202);
  EXPECT_EQ(columns[9].item, 201);
  Toggle();
}

// The host's "ｶｰﾄﾞ編集" and "一覧編集" buttons show the mode: each change of it has them drawn
// again, so that the one of the mode now on is the highlighted one.
TEST_F(ListEditLayoutTest, EachChangeOfTheModeRedrawsTheHostsModeButtons) {
  Open(800, 560);
  HWND buttons[2];
  for (int i = 0; i < 2; ++i)
    buttons[i] = CreateWindowExA(0, "Button", i == 0 ? "ｶｰﾄﾞ編集" : "一覧編集", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                                 i * 50, 0, 41, 46, host_->host(), HMENU(UINT_PTR(kFirstViewStateCommand + i)), 0, nullptr);
  for (bool entering : {true, false}) {
    for (HWND button : buttons) {
      UpdateWindow(button);
      ASSERT_FALSE(GetUpdateRect(button, nullptr, FALSE));
    }
    // Before the loop draws them.
    SendMessageA(host_->View(), WM_COMMAND, kListEditCommand, 0);
    EXPECT_EQ(Prefs().addressEditMode, entering ? 1 : 0);
    for (HWND button : buttons) EXPECT_TRUE(GetUpdateRect(button, nullptr, FALSE)) << entering;
    host_->Pump();
  }
  for (HWND button : buttons) DestroyWindow(button);
}

TEST_F(ListEditLayoutTest, LeavingTheModePutsBackEveryColumnOfEveryKind) {
  // Far more columns than a list-edit layout has, and more than 80.
  std::vector<ListColumn> many;
  for (int i = 0; i < 95; ++i) many.push_back({uint16_t(i % 60), int16_t(40 + i)});
  SetLayout(1, many);
  std::vector<ListColumn> before[4];
  for (int kind = 0; kind < 4; ++kind) before[kind] = Layout(kind);
  Open(800, 560);
  Toggle();
  EXPECT_EQ(Prefs().addressEditMode, 1);
  EXPECT_EQ(Layout(3).size(), 5u);
  EXPECT_EQ(Layout(0).size(), 11u);
  // Entering a second time parks nothing anew.
  SendMessageA(host_->View(), WM_COMMAND, kFirstViewStateCommand + 1, 0);
  Toggle();
  EXPECT_EQ(Prefs().addressEditMode, 0);
  for (int kind = 0; kind < 4; ++kind) EXPECT_TRUE(Same(Layout(kind), before[kind])) << kind;
}

TEST_F(ListEditLayoutTest, WidthsChangedInTheModeComeBackNextTime) {
  Open(800, 560);
  Toggle();
  std::vector<ListColumn> edited = Layout(0);
  edited[2].width = 33;
  SetLayout(0, edited);
  Toggle();
  Toggle();
  EXPECT_EQ(Layout(0)[2].width, 33);
  Toggle();
}

}  // namespace
