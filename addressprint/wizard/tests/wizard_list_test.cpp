// The wizard's sortable list: header clicks sort by the column's text, descending first, then
// switching; equal texts keep together; two lists open at once keep their own directions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addressprint/wizard/wizard_list_ctrl.h"
#include "platform/afx/afx.h"
#include "util/list_ctrl_ex.h"

namespace {

constexpr UINT kListId = 1061;

class WizardListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.CreateEx(0, nullptr, "一覧", WS_POPUP | WS_VISIBLE, 0, 0, 420, 200, 0, 0));
  }
  void TearDown() override { parent_.DestroyWindow(); }

  void Make(CWizardListCtrl& list, int top, const std::vector<std::pair<const char*, const char*>>& rows) {
    ASSERT_TRUE(list.Create(LVS_REPORT | LVS_OWNERDRAWFIXED | WS_CHILD | WS_VISIBLE | WS_BORDER,
                            RECT{0, top, 400, top + 90}, &parent_, kListId + UINT(top)));
    list.InsertColumn(0, "名前", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "会社名", LVCFMT_LEFT, 110);
    for (size_t i = 0; i < rows.size(); ++i) {
      const int row = list.InsertItem(int(i), rows[i].first);
      list.SetItemText(row, 1, rows[i].second);
      list.SetItemData(row, DWORD_PTR(100 + i));
    }
  }
  // The header click as the list view sends it to its parent.
  void ClickHeader(CWizardListCtrl& list, int column) {
    NMLISTVIEW click{};
    click.hdr = {list.m_hWnd, UINT_PTR(::GetDlgCtrlID(list.m_hWnd)), LVN_COLUMNCLICK};
    click.iItem = -1;
    click.iSubItem = column;
    parent_.SendMessage(WM_NOTIFY, WPARAM(click.hdr.idFrom), LPARAM(&click));
  }
  static std::vector<std::string> Column(CWizardListCtrl& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(ListCellText(list.m_hWnd, row, column, 512));
    return texts;
  }

  CWnd parent_;
};

TEST_F(WizardListTest, TheFirstClickSortsDescendingAndTheNextAscending) {
  CWizardListCtrl list;
  Make(list, 0, {{"いとう", "乙社"}, {"あべ", "甲社"}, {"うえだ", "乙社"}});
  EXPECT_EQ(list.Direction(0), CWizardListCtrl::kNotSorted);
  ClickHeader(list, 0);
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"うえだ", "いとう", "あべ"}));
  EXPECT_EQ(list.Direction(0), CWizardListCtrl::kDescending);
  ClickHeader(list, 0);
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"あべ", "いとう", "うえだ"}));
  EXPECT_EQ(list.Direction(0), CWizardListCtrl::kAscending);
  ClickHeader(list, 0);
  EXPECT_EQ(list.Direction(0), CWizardListCtrl::kDescending);
  // Another column starts afresh, and equal texts stay next to each other.
  ClickHeader(list, 1);
  // 甲 comes after 乙 in the code page.
  const std::vector<std::string> companies = Column(list, 1);
  EXPECT_EQ(companies, (std::vector<std::string>{"甲社", "乙社", "乙社"}));
  EXPECT_EQ(list.Direction(1), CWizardListCtrl::kDescending);
  // Rows keep their own data through the sorts.
  for (int row = 0; row < list.GetItemCount(); ++row) {
    const DWORD_PTR data = list.GetItemData(row);
    const std::string name = ListCellText(list.m_hWnd, row, 0, 512);
    EXPECT_EQ(name, data == 100 ? "いとう" : data == 101 ? "あべ" : "うえだ");
  }
}

TEST_F(WizardListTest, TwoListsOpenAtOnceKeepTheirOwnDirections) {
  CWizardListCtrl first, second;
  Make(first, 0, {{"あ", ""}, {"い", ""}});
  Make(second, 100, {{"か", ""}, {"き", ""}});
  ClickHeader(first, 0);
  ClickHeader(second, 0);
  EXPECT_EQ(first.Direction(0), CWizardListCtrl::kDescending);
  EXPECT_EQ(second.Direction(0), CWizardListCtrl::kDescending);
  EXPECT_EQ(Column(second, 0), (std::vector<std::string>{"き", "か"}));
  ClickHeader(first, 0);
  EXPECT_EQ(Column(first, 0), (std::vector<std::string>{"あ", "い"}));
  EXPECT_EQ(second.Direction(0), CWizardListCtrl::kDescending);
}

}  // namespace
