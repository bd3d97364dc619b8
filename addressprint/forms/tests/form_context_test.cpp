// The forms in memory: the item accessors work on the wizard's form while it is active and
// answer nothing for an index outside the items; the smallest sizes the editors allow follow
// the item's kind, the paper and the writing direction; emptying spares the wizard's form.
#include <gtest/gtest.h>

#include <cstring>

#include "addressprint/forms/form_context.h"

namespace {

FormItem ItemOf(int kind, bool vertical = false) {
  FormItem item{};
  item.kind = kind;
  item.vertical = vertical ? 1 : 0;
  return item;
}

class FormContextTest : public testing::Test {
 protected:
  void TearDown() override {
    SetWizardFormActive(false);
    for (int index : {kCurrentFormContext, kWizardFormContext, kSecondFormContext}) ResetFormContext(&FormContextAt(index));
  }
  void UseForm(int category, int paper, const std::vector<FormItem>& items) {
    FormContext& form = FormContextAt(kCurrentFormContext);
    form.category = category;
    form.paper = paper;
    form.items.items = items;
    form.items.pictures.assign(items.size(), {});
  }
};

TEST_F(FormContextTest, TheSmallestSizeFollowsTheKindThePaperAndTheDirection) {
  const struct {
    int category, paper, kind;
    bool vertical;
    SIZE minimum;
  } cases[] = {
      {1, 1, 0, false, {4770, 1000}},  {1, 1, 2, true, {1000, 4770}},  {1, 10, 1, true, {3000, 600}},
      {3, 1, 0, false, {3000, 600}},   {3, 1, 0, true, {600, 3000}},   {1, 1, 7, false, {3000, 600}},
      {1, 10, 9, true, {4770, 1000}},  {2, 1, 19, false, {8000, 1000}}, {2, 1, 20, true, {1000, 8000}},
      {1, 1, 3, true, {500, 500}},     {1, 1, 100, false, {500, 500}}, {1, 1, 200, false, {500, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << "/" << c.paper << " kind " << c.kind << " vertical " << c.vertical);
    UseForm(c.category, c.paper, {ItemOf(c.kind, c.vertical)});
    const SIZE minimum = FormItemMinimumSize(0);
    EXPECT_EQ(minimum.cx, c.minimum.cx);
    EXPECT_EQ(minimum.cy, c.minimum.cy);
  }
}

TEST_F(FormContextTest, AnIndexOutsideTheItemsAnswersNothingAndChangesNothing) {
  UseForm(1, 1, {ItemOf(3)});
  FormItem item{};
  FormFontBlock font{};
  for (int index : {-1, 1, 1000}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(FormItemKind(index), -1);
    EXPECT_FALSE(GetFormItem(index, &item));
    EXPECT_FALSE(SetFormItemRect(index, RECT{1, 2, 3, 4}));
    EXPECT_FALSE(GetFormItemFont(index, &font));
    EXPECT_FALSE(SetFormItemFont(index, font));
    EXPECT_TRUE(FormItemPicture(index).empty());
  }
  ASSERT_TRUE(SetFormItemRect(0, RECT{10, 20, 30, 40}));
  ASSERT_TRUE(GetFormItem(0, &item));
  EXPECT_EQ(item.left, 10);
  EXPECT_EQ(item.bottom, 40);
}

// Only an illustration has a picture, and only one whose data begins as a placeable metafile
// counts as one.
TEST_F(FormContextTest, APictureIsAnIllustrationsAndAPlaceableMetafileIsKnownByItsKey) {
  UseForm(1, 1, {ItemOf(kIllustrationItem), ItemOf(kIllustrationItem), ItemOf(kFreeTextItem)});
  std::string metafile(40, '\0');
  const uint32_t key = 0x9AC6CDD7;
  std::memcpy(metafile.data(), &key, sizeof key);
  FormContextAt(kCurrentFormContext).items.pictures = {metafile, "BM not a metafile", metafile};
  EXPECT_TRUE(FormItemIsPlaceableMetafile(0));
  EXPECT_FALSE(FormItemIsPlaceableMetafile(1));
  EXPECT_FALSE(FormItemIsPlaceableMetafile(2));  // a free text has no picture at all
  EXPECT_TRUE(FormItemPicture(2).empty());
}

TEST_F(FormContextTest, TheWizardsFormStandsInAndIsNotEmptied) {
  UseForm(1, 1, {ItemOf(3), ItemOf(14)});
  FormContext& wizard = FormContextAt(kWizardFormContext);
  wizard.category = 1;
  wizard.items.items = {ItemOf(100)};
  FormContextAt(kSecondFormContext).items.items = {ItemOf(5)};
  SetWizardFormActive(true);
  EXPECT_EQ(FormItemCount(), 1);
  EXPECT_EQ(FormItemKind(0), 100);
  ResetFormContexts(1);  // nothing is emptied while the wizard runs
  EXPECT_EQ(FormContextAt(kCurrentFormContext).items.items.size(), 2u);
  SetWizardFormActive(false);
  EXPECT_EQ(FormItemCount(), 2);
  ResetFormContexts(0);
  EXPECT_EQ(FormItemCount(), 0);
  EXPECT_EQ(FormContextAt(kCurrentFormContext).category, -1);
  EXPECT_EQ(FormContextAt(kSecondFormContext).items.items.size(), 1u);
  ResetFormContexts(1);
  EXPECT_TRUE(FormContextAt(kSecondFormContext).items.items.empty());
  EXPECT_EQ(FormContextAt(kWizardFormContext).items.items.size(), 1u);
}

}  // namespace
