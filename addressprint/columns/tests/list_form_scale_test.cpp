// The lengths of list forms: the organiser papers' pages, widths fitted into the table, and the
// columns of new list forms, which stay positive and fill the table on every paper.
#include "addressprint/columns/list_form_scale.h"

#include <gtest/gtest.h>

#include <numeric>

#include "addressprint/tests/print_host.h"

namespace {

std::vector<CTblColumn> WithWidths(std::vector<int> widths) {
  std::vector<CTblColumn> columns(widths.size());
  for (size_t i = 0; i < widths.size(); ++i) columns[i].width = widths[i];
  return columns;
}

std::vector<int> WidthsOf(const std::vector<CTblColumn>& columns) {
  std::vector<int> widths;
  for (const CTblColumn& column : columns) widths.push_back(column.width);
  return widths;
}

TEST(FitColumnWidthsTest, TheLastTakesWhatIsLeftAndTheOthersGiveWayFromTheRight) {
  const struct {
    int available;
    std::vector<int> in, out;
  } cases[] = {
      {1900, {400, 600, 900}, {400, 600, 900}},
      {1900, {400, 600, 0}, {400, 600, 900}},
      {1900, {400, 600, 2000}, {400, 600, 900}},
      {1900, {0, -30, 5}, {1, 1, 1898}},
      {1900, {1500, 1500, 1500}, {1500, 399, 1}},
      {1900, {3000, 10, 10}, {1898, 1, 1}},
      {2, {5, 5, 5}, {1, 1, 1}},  // no room for three: each keeps one step
      {1900, {7}, {1900}},
  };
  for (const auto& c : cases) {
    std::vector<CTblColumn> columns = WithWidths(c.in);
    FitColumnWidths(c.available, &columns);
    EXPECT_EQ(WidthsOf(columns), c.out) << c.available << " " << c.in[0];
  }
}

TEST(NewListFormTest, ColumnsShareTheTableAndNeverGoBelowOneStep) {
  const struct {
    int widthMm;
    int margin;
    std::vector<int> widths;
  } cases[] = {
      {210, 10, {666, 666, 568}},  // as new list forms have always been made
      {95, 10, {283, 283, 184}},
      {41, 10, {103, 103, 4}},
      {40, 10, {66, 66, 68}},      // the old rule gave the last column nothing
      {25, 10, {16, 16, 18}},      // and here less than nothing
      {20, 0, {66, 66, 68}},       // no room for the margins
      {0, 0, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widthMm);
    const ListForm form = NewListForm(c.widthMm);
    EXPECT_EQ(int(form.header.left), c.margin);
    EXPECT_EQ(int(form.header.top), c.margin);
    EXPECT_EQ(WidthsOf(form.columns), c.widths);
    if (c.widthMm > 0) {
      EXPECT_EQ(std::accumulate(c.widths.begin(), c.widths.end(), 0), ListTableWidth(c.widthMm, form.header));
    }
    EXPECT_STREQ(form.columns[1].caption, "住所");
    EXPECT_EQ(int(form.header.rowHeight), 100);
  }
}

class ListPageSizeTest : public PrintHostTest {};

TEST_F(ListPageSizeTest, OrganiserSheetsHaveSmallerPagesThanTheirPaper) {
  const struct {
    int paper, width, height;
  } cases[] = {{1, 210, 297}, {2, 297, 210}, {9, 95, 171}, {12, 95, 170}, {13, 148, 210}};
  for (const auto& c : cases) {
    const ListPageSize page = ListFormPageSize(c.paper);
    EXPECT_TRUE(page.known) << c.paper;
    EXPECT_EQ(page.widthMm, c.width) << c.paper;
    EXPECT_EQ(page.heightMm, c.height) << c.paper;
  }
  EXPECT_FALSE(ListFormPageSize(40).known);
}

}  // namespace
