// What the layout editors take from the current choice: the paper's size (a card of a
// four-card sheet, a label of a label sheet), the template picture of a paper number with the
// numbers and ids that have none, and a picture's rectangle fitted with its proportions kept.
#include <gtest/gtest.h>

#include "addressprint/forms/form_context.h"
#include "addressprint/papers/editor_settings.h"
#include "addressprint/templates/paper_template.h"
#include "addressprint/tests/print_host.h"

namespace {

class EditorPaperTest : public PrintHostTest {
 protected:
  void TearDown() override {
    ResetFormContext(&FormContextAt(kCurrentFormContext));
    PrintHostTest::TearDown();
  }
  SIZE PaperOf(int category, int paper) {
    Prefs().printSelection.category = uint16_t(category);
    Prefs().printSelection.paper = uint16_t(paper);
    SIZE size{-1, -1};
    GetCurrentPaperSize(reinterpret_cast<int*>(&size.cx), reinterpret_cast<int*>(&size.cy));
    return size;
  }
};

TEST_F(EditorPaperTest, ThePaperIsACardALabelOrNothing) {
  // 2 x 5 labels on A4 with margins of 10 mm, each label 2 mm inside its cell.
  LabelFormHeader& label = FormContextAt(kCurrentFormContext).label;
  label = LabelFormHeader{5, 2, 10, 10, 10, 10, 2, 2, 2, 2, 0};
  const struct {
    int category, paper;
    SIZE size;
  } cases[] = {
      {1, 1, {100, 148}}, {1, 11, {105, 150}}, {1, 12, {150, 105}}, {2, 1, {90, 205}},
      {3, 1, {91, 51}},   {4, 1, {201, 102}},  {5, 1, {0, 0}},      {1, 99, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << "/" << c.paper);
    const SIZE size = PaperOf(c.category, c.paper);
    EXPECT_EQ(size.cx, c.size.cx);
    EXPECT_EQ(size.cy, c.size.cy);
  }
  label.columns = 0;  // a sheet without columns has no label
  EXPECT_EQ(PaperOf(3, 1).cx, 0);
}

TEST_F(EditorPaperTest, TheGridComesFromThePreferences) {
  Prefs().snapToGrid = 1;
  Prefs().gridStepX = 0;
  Prefs().gridStepY = 7;
  const GridSteps grid = CurrentGridSteps();
  EXPECT_TRUE(grid.snap);
  EXPECT_EQ(GridStepOf(grid, 0), 1000);  // a step of 0 counts as 10 mm
  EXPECT_EQ(GridStepOf(grid, 1), 700);
  SetSnapToGrid(false);
  EXPECT_EQ(Prefs().snapToGrid, 0);
  SetLayoutFramesShown(true);
  EXPECT_TRUE(LayoutFramesShown());
  Prefs().layoutFrames = 2;  // only 1 shows the frames
  EXPECT_FALSE(LayoutFramesShown());
}

TEST(TemplatePictures, NumbersAndIdsWithoutAPictureDrawNothing) {
  EXPECT_EQ(TemplateIdOf(0), 406);
  EXPECT_EQ(TemplateIdOf(76), 420);
  EXPECT_EQ(TemplateIdOf(169), 0);
  for (int number : {41, -1, kTemplateIdCount, 100000}) EXPECT_EQ(TemplateIdOf(number), 0) << number;
  EXPECT_EQ(LoadTemplateMetafile(0), HENHMETAFILE(0));
  EXPECT_EQ(LoadTemplateMetafile(227), HENHMETAFILE(0));  // an id the library has no picture of
  HENHMETAFILE picture = LoadTemplateMetafile(TemplateIdOf(0));
  ASSERT_NE(picture, HENHMETAFILE(0));
  DeleteEnhMetaFile(picture);
}

TEST(TemplatePictures, ARectangleFitsWithItsProportionsCentredFromZero) {
  const struct {
    RECT source, target;
    bool fit, centre;
    RECT fitted;
  } cases[] = {
      {{0, 0, 100, 200}, {0, 0, 300, 300}, true, false, {0, 0, 150, 300}},
      {{0, 0, 100, 200}, {0, 0, 300, 300}, true, true, {75, 0, 225, 300}},
      {{0, 0, 200, 100}, {10, 20, 310, 320}, true, false, {10, 20, 310, 170}},
      {{0, 0, 200, 100}, {10, 20, 310, 320}, true, true, {0, 75, 300, 225}},  // half the spare size from 0
      {{0, 0, 200, 100}, {0, 0, 300, 300}, false, true, {0, 0, 300, 300}},
      {{0, 0, 0, 100}, {0, 0, 300, 300}, true, true, {0, 0, 300, 300}},  // a source without width
  };
  for (const auto& c : cases) {
    RECT target = c.target;
    FitRectKeepAspect(c.source, &target, c.fit, c.centre);
    EXPECT_EQ(target.left, c.fitted.left);
    EXPECT_EQ(target.top, c.fitted.top);
    EXPECT_EQ(target.right, c.fitted.right);
    EXPECT_EQ(target.bottom, c.fitted.bottom);
  }
}

}  // namespace
