// The row-selection list draws each row itself: the first column without the blanks that pad
// its numbers for sorting, and a selected row as one band in the highlight colour.
#include "main/dialogs/row_list_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/window_snapshot.h"

namespace {

constexpr int kPadded = 100;
constexpr int kPlain = 101;
constexpr UINT kHostTemplate = 9901;
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_BORDER;

const DialogTemplate kHost = {
    DS_SETFONT | WS_POPUP | WS_CAPTION, 0, 0, 220, 120, "ﾘｽﾄ",
    {
        {kPadded, WC_LISTVIEWA, "", kList, 4, 4, 212, 50},
        {kPlain, WC_LISTVIEWA, "", kList, 4, 60, 212, 50},
    },
    "ＭＳ Ｐゴシック", 9};

class RowListTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(MAKEINTRESOURCEA(int(kHostTemplate)), &kHost);
    ASSERT_TRUE(host_.Create(kHostTemplate));
    host_.ShowWindow(SW_SHOW);
    for (auto [list, id, number] : {std::tuple{&padded_, kPadded, "                              42"}, std::tuple{&plain_, kPlain, "42"}}) {
      ASSERT_TRUE(list->SubclassDlgItem(UINT(id), &host_));
      list->InsertColumn(0, "管理番号", LVCFMT_LEFT, 120);
      list->InsertColumn(1, "要件", LVCFMT_LEFT, 160);
      list->InsertItem(0, number);
      list->SetItemText(0, 1, "打合せ");
    }
  }
  void TearDown() override { host_.DestroyWindow(); }

  // The pixels of the list's first row.
  static std::vector<uint32_t> FirstRow(CRowListCtrl& list) {
    RECT row;
    list.GetItemRect(0, &row, LVIR_BOUNDS);
    WindowImage image = RenderWindow(list.m_hWnd);
    std::vector<uint32_t> pixels;
    for (int y = row.top; y < row.bottom && y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) pixels.push_back(image.pixels[size_t(y * image.width + x)]);
    return pixels;
  }

  CDialog host_{kHostTemplate};
  CRowListCtrl padded_, plain_;
};

TEST_F(RowListTest, TheFirstColumnIsDrawnWithoutItsPaddingBlanks) {
  std::vector<uint32_t> padded = FirstRow(padded_), plain = FirstRow(plain_);
  ASSERT_FALSE(padded.empty());
  EXPECT_EQ(padded, plain);
  uint32_t background = padded.back();
  EXPECT_TRUE(std::any_of(padded.begin(), padded.end(), [&](uint32_t p) { return p != background; })) << "text drawn";
  SnapshotWindow(host_.m_hWnd, "row_list");
}

TEST_F(RowListTest, ASelectedRowIsOneHighlightedBand) {
  padded_.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  uint32_t band = (uint32_t(GetRValue(highlight)) << 16) | (uint32_t(GetGValue(highlight)) << 8) | GetBValue(highlight);
  std::vector<uint32_t> row = FirstRow(padded_);
  ASSERT_FALSE(row.empty());
  EXPECT_GT(std::count(row.begin(), row.end(), band), long(row.size() / 2)) << "the band covers the row";
  EXPECT_NE(FirstRow(plain_), row);
}

}  // namespace
