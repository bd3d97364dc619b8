// The year plan pages: the month groups of a range, lanes that are free on every day a period
// covers, the pages a group of many lanes or periods takes, and both forms printed to PDF on A4
// and on a refill form with the periods in their months and rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "schedule/print/year_plan_pages.h"
#include "schedule/tests/print/pdf_printer.h"
#include "schedule/tests/print/print_page_fixture.h"
#include "testsupport/schedule_records.h"

namespace {

class OpenSummaryPage : public CYearPlanSummaryPrintPage {
 public:
  using CYearPlanSummaryPrintPage::CYearPlanSummaryPrintPage;
  using CYearPlanSummaryPrintPage::DayX;
};

class YearPlanPagesTest : public PrintPageFixture {
 protected:
  void SetUp() override {
    PrintPageFixture::SetUp();
    prefs_->longs512[2] = 1;  // period subjects
    UsePaper("A4", 297, 210, true);
  }

  static std::string Text(CTime day) { return std::string(day.Format("%Y-%m-%d")); }
};

TEST_F(YearPlanPagesTest, GroupsStartOnTheFirstOfTheMonthAndStayWithin1988To2031) {
  struct Case {
    time_t first, last;
    int months;
    std::vector<std::pair<std::string, std::string>> groups;
  };
  const Case cases[] = {
      {Day(2000, 4, 10), Day(2001, 3, 31), 12, {{"2000-04-01", "2001-04-01"}}},
      {Day(2027, 3, 15), Day(2027, 5, 2), 1, {{"2027-03-01", "2027-04-01"}, {"2027-04-01", "2027-05-01"}, {"2027-05-01", "2027-06-01"}}},
      {Day(2027, 11, 1), Day(2028, 6, 30), 6, {{"2027-11-01", "2028-05-01"}, {"2028-05-01", "2028-11-01"}}},
      {Day(2031, 9, 1), Day(2032, 12, 31), 6, {{"2031-07-01", "2032-01-01"}}},  // the end stays in 2031
      {Day(1987, 11, 1), Day(1988, 2, 1), 3, {{"1988-01-01", "1988-04-01"}}},  // moved to 1988
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(CTime(c.first)));
    std::vector<std::pair<std::string, std::string>> groups;
    for (const MonthGroup& group : YearPlanGroups(CTime(c.first), CTime(c.last), c.months))
      groups.emplace_back(Text(group.first), Text(group.next));
    EXPECT_EQ(groups, c.groups);
  }
}

TEST_F(YearPlanPagesTest, APeriodTakesALaneFreeOnEveryDayItCovers) {
  prefs_->words114[0] = 4;  // periods in the order of their subjects
  Period({2027, 3, 10}, {2027, 3, 15}, "A 決算");
  Period({2027, 3, 5}, {2027, 3, 12}, "B 監査");  // its first day is free in lane 0, the 10th is not
  Period({2027, 3, 1}, {2027, 3, 3}, "C 準備");
  Period({2027, 2, 20}, {2027, 3, 4}, "D 引継");  // from February: clipped to the 1st to the 4th
  CYearPlanDetailPrintPage page(nullptr, 1, Day(2027, 3, 1), Day(2027, 3, 31));
  // D fits beside B in lane 1: B starts on the 5th, after D has ended.
  EXPECT_EQ(page.PackLanes(CTime(Day(2027, 3, 1))), (std::vector<int>{0, 1, 0, 1}));
  page.FreeRecords();
}

TEST_F(YearPlanPagesTest, AGroupOfMoreLanesThanAPageHoldsGoesOnAWindowOfLanesAPage) {
  prefs_->schedulePrintOptions[0] = 0;  // one month a page
  for (int i = 0; i < 12; ++i) Period({2027, 3, 1}, {2027, 3, 20}, ("期間" + std::to_string(i)).c_str());
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 100));
  CYearPlanDetailPrintPage page(&printer, 1, Day(2027, 3, 1), Day(2027, 4, 30));
  ASSERT_GE(page.lanesPerPage, 1);
  const int marchPages = (12 + page.lanesPerPage - 1) / page.lanesPerPage;
  EXPECT_EQ(page.pageCount, marchPages + 1);  // April has no lane and takes one page
  CTime first, next;
  int lane = -1;
  page.LayoutGroups(first, next, lane, 2);
  EXPECT_EQ(Text(first), marchPages >= 2 ? "2027-03-01" : "2027-04-01");
  if (marchPages >= 2) EXPECT_EQ(lane, page.lanesPerPage);
  page.LayoutGroups(first, next, lane, page.pageCount);
  EXPECT_EQ(Text(first), "2027-04-01");
  EXPECT_EQ(lane, 0);
}

TEST_F(YearPlanPagesTest, EverySummaryPeriodGetsOneRowOnTheGroupsPages) {
  prefs_->schedulePrintOptions[0] = 4;  // six months a page, summary
  for (int i = 0; i < 25; ++i) Period({2027, 2, 1}, {2027, 2, 10}, ("期間" + std::to_string(i)).c_str());
  for (int i = 0; i < 3; ++i) Period({2027, 9, 1}, {2027, 9, 10}, ("後期" + std::to_string(i)).c_str());
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 100));
  CYearPlanSummaryPrintPage page(&printer, 1, Day(2027, 1, 1), Day(2027, 12, 31));
  ASSERT_EQ(page.groupRows.size(), 2u);
  const int rows = page.groupRows[0];
  EXPECT_EQ(page.pageCount, (25 + rows - 1) / rows + (3 + page.groupRows[1] - 1) / page.groupRows[1]);
  // Each period of each group lies on exactly one page's rows.
  std::set<std::pair<std::string, int>> shown;
  for (int p = 1; p <= page.pageCount; ++p) {
    CTime first, next;
    int period = -1;
    page.LayoutGroups(first, next, period, p);
    const int total = Text(first) == "2027-01-01" ? 25 : 3;
    ASSERT_LT(period, total) << p;
    for (int i = period; i < period + page.rowsPerPage && i < total; ++i) EXPECT_TRUE(shown.insert({Text(first), i}).second);
  }
  EXPECT_EQ(shown.size(), 28u);
}

TEST_F(YearPlanPagesTest, BothFormsPrintThePeriodsInTheirMonthsOnA4AndOnARefillForm) {
  Period({2027, 3, 10}, {2027, 3, 16}, "決算準備期間");
  Period({2027, 7, 20}, {2027, 8, 5}, "夏季休暇");
  struct Form {
    const char* paper;
    short width, height;
    const char* name;
  };
  const Form forms[] = {{"A4", 297, 210, "a4"}, {"ｼｽﾃﾑ手帳", 171, 95, "refill"}};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    UsePaper(form.paper, form.width, form.height, true);
    CDC printer;
    ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 150));

    prefs_->schedulePrintOptions[0] = 5;  // twelve months, detailed
    CYearPlanDetailPrintPage detail(&printer, 1, Day(2027, 1, 1), Day(2027, 12, 31));
    std::vector<GreyImage> sheets =
        PrintSheets(detail, printer, scratch_.Path(std::string("detail_") + form.name + ".pdf"),
                    std::string("schedule_print_year_plan_detail_") + form.name, 150);
    ASSERT_EQ(sheets.size(), 1u);
    // The period's subject under March's day numbers, in the column of the 10th (a Wednesday:
    // March 2027 begins on a Monday, in column 0); nothing there in April.
    const int cw = detail.cellSize.cx;
    auto laneZero = [&](int month, int day) {
      const int left = detail.drawArea.left + (4 + day - 1) * cw;
      const int top = detail.drawArea.top + (month - 1) * detail.gridOrigin.y + detail.dayRowHeight;
      return CRect(left + 2, top + 2, left + cw - 1, top + detail.dayRowHeight - 1);
    };
    EXPECT_LT(DarkestIn(sheets[0], printer, laneZero(3, 10)), 160);
    EXPECT_GT(DarkestIn(sheets[0], printer, laneZero(4, 10)), 200);

    prefs_->schedulePrintOptions[0] = 6;  // twelve months, summary
    OpenSummaryPage summary(&printer, 1, Day(2027, 1, 1), Day(2027, 12, 31));
    sheets = PrintSheets(summary, printer, scratch_.Path(std::string("summary_") + form.name + ".pdf"),
                         std::string("schedule_print_year_plan_summary_") + form.name, 150);
    ASSERT_EQ(sheets.size(), 1u);
    const int rowHeight = summary.cellSize.cy;
    auto label = [&](int row) {
      return CRect(summary.drawArea.left + 2, summary.drawArea.top + row * rowHeight + 3,
                   summary.drawArea.left + summary.labelWidth - 2, summary.drawArea.top + (row + 1) * rowHeight - 2);
    };
    EXPECT_LT(DarkestIn(sheets[0], printer, label(0)), 160);  // 決算準備期間
    EXPECT_LT(DarkestIn(sheets[0], printer, label(1)), 160);  // 夏季休暇
    EXPECT_GT(DarkestIn(sheets[0], printer, label(2)), 200);
    // The first bar's top edge runs over its days from the 10th of March (day 68 of the year).
    const int barTop = summary.drawArea.top + 1;
    EXPECT_LT(DarkestIn(sheets[0], printer, CRect(summary.DayX(70), barTop - 1, summary.DayX(73), barTop + 2)), 160);
  }
}

}  // namespace
