// A label-cell canvas: the cell's paper centred in the window, and items that may stand partly
// outside the cell as long as they keep more than 3 pixels on the canvas.
#include <gtest/gtest.h>

#include "addressprint/canvas/tests/canvas_host.h"
#include "platform/ui/window_snapshot.h"

namespace {

constexpr int kCellWidthMm = 86, kCellHeightMm = 42;

class CellCanvasTest : public CanvasTest {
 protected:
  void OpenCell(std::vector<FormItem> items) {
    context_.category = 3;
    context_.paper = 1;
    context_.items.items = std::move(items);
    context_.items.pictures.assign(context_.items.items.size(), std::string());
    canvas_ = std::make_unique<CCanvas>(parent_.get(), kCanvasId, RECT{10, 10, 310, 210}, kCellWidthMm,
                                        kCellHeightMm, &context_);
    canvas_->SetItemDialogs(&dialogs_);
    canvas_->LoadItems();
  }
};

TEST_F(CellCanvasTest, TheCellIsCentredInTheWindowWithItsProportions) {
  OpenCell({Item(3, 50, 50, 500, 150, "ＭＳ 明朝", 10)});
  RECT cell{};
  canvas_->GetCellPaperRect(&cell);
  // The window of 300 x 200 less 10: 290 x 190 holds 86 x 42 mm at 290 pixels wide, centred
  // in the window, whose border puts its corner at -1, -1 of the client area.
  EXPECT_EQ(cell.right - cell.left, 290);
  EXPECT_EQ(cell.bottom - cell.top, 42 * 290 / 86);
  EXPECT_NEAR((cell.left + cell.right) / 2, 149, 1);
  EXPECT_NEAR((cell.top + cell.bottom) / 2, 99, 1);
  SnapshotWindow(hostWindow_, "canvas_label_cell");
}

TEST_F(CellCanvasTest, ItemsMayLeaveTheCellButNotTheCanvas) {
  // Two items moved together by the right one: the left one goes past the cell's edge, and
  // with a longer move past the canvas's.
  const struct {
    int dx;
    bool moves;
  } cases[] = {{-40, true}, {-100, false}};
  for (const auto& c : cases) {
    OpenCell({Item(3, 20, 50, 200, 150, "ＭＳ 明朝", 10), Item(3, 600, 50, 800, 150, "ＭＳ 明朝", 10)});
    const RECT a = canvas_->GetItem(0).GetRect(), b = canvas_->GetItem(1).GetRect();
    Drag({a.left - 3, a.top - 3}, {b.right + 3, b.bottom + 3});
    ASSERT_EQ(canvas_->GetMode(), kCanvasSeveral);
    const POINT from = Centre(1);
    Drag(from, {from.x + c.dx, from.y});
    const std::vector<FormItem> after = Stored();
    if (c.moves) {
      EXPECT_LT(int(after[0].left), 0) << c.dx;  // now partly left of the cell
      EXPECT_LT(int(after[1].left), 600) << c.dx;
    } else {
      EXPECT_EQ(int(after[0].left), 20) << c.dx;
      EXPECT_EQ(int(after[1].left), 600) << c.dx;
    }
  }
}

TEST_F(CellCanvasTest, APostalCodeAddedToACellIsInTheSendersSize) {
  OpenCell({});
  dialogs_.answers = {{0, 0, ""}};
  canvas_->BeginAddField();
  RECT cell{};
  canvas_->GetCellPaperRect(&cell);
  Drag({cell.left + 20, cell.top + 20}, {cell.left + 120, cell.top + 60});
  ASSERT_EQ(canvas_->GetItemCount(), 1);
  EXPECT_FALSE(dialogs_.verticalAllowed.at(0));
  const FormItem item = Stored()[0];
  EXPECT_EQ(item.font.pointSize, 10);
  EXPECT_NEAR(item.right - item.left, 300, 1);  // 30 x 6 mm on label sheets
  EXPECT_NEAR(item.bottom - item.top, 60, 1);
}

}  // namespace
