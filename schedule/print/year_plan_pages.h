// The year plan layouts: the period schedules of a range on groups of 1, 3, 6 or 12 months a
// page. The detailed form gives each month a row of weekday-aligned day columns with the
// month's periods as bars packed into lanes; the summary form lays the group's months along one
// axis and gives every period a row of its own. A group with more lanes or periods than a page
// holds continues on the next pages.
#pragma once

#include <ctime>
#include <map>
#include <vector>

#include "schedule/print/schedule_print_page.h"

// A group of months a year plan page shows: its first day and the first day after it.
struct MonthGroup {
  CTime first;
  CTime next;
};
// The groups of `months` months from the first day of `rangeStart`'s month while they begin
// on or before `rangeEnd`, kept within 1988 to 2031.
std::vector<MonthGroup> YearPlanGroups(CTime rangeStart, CTime rangeEnd, int months);
// The title of a group's page: its first and last month, in the era style when `eraDates`.
CString YearPlanTitle(const MonthGroup& group, bool eraDates);

// What both forms share: the range kept within 2031, weeks that begin on Monday, and the months
// a page shows by the stored year plan type.
class CYearPlanPrintPage : public CSchedulePrintPage {
 public:
  CYearPlanPrintPage(CDC* dc, int copies, time_t first, time_t last, bool summary);

  int monthsPerPage = 12;

 protected:
  int MonthsOption() const;

 private:
  bool summary_;
};

class CYearPlanDetailPrintPage : public CYearPlanPrintPage {
 public:
  CYearPlanDetailPrintPage(CDC* dc, int copies, time_t first, time_t last);
  ~CYearPlanDetailPrintPage() override;

  // With page -1 counts the pages (`pageCount`, `lanesPerPage`); else finds page `page`'s group
  // and the first lane it shows.
  virtual void LayoutGroups(CTime& first, CTime& next, int& lane, int page);
  void DrawPage(int page) override;
  void DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries, BOOL monthMode,
                 CTime monthDate) override;
  int DrawPeriodBar(int line, LineMask& mask, CTime first, CTime day, int daysLeft,
                    const PeriodScheduleRecord* period) override;
  BOOL PrintsPeriods() override { return TRUE; }
  int GetLinesPerCell(CTime day, int lineHeight) override;

  // Collects the periods of the month of `monthFirst` into `records` and gives each its lane:
  // the lowest lane free on every day it covers in the month. The lanes in collection order.
  std::vector<int> PackLanes(CTime monthFirst);

  int dayRowHeight = 0;
  int lanesPerPage = 1;
  int firstLane = 0;
  CTime groupFirst;

 private:
  // A month's periods (copies made with std::malloc) and their lanes.
  struct MonthLanes {
    std::vector<void*> periods;
    std::vector<int> lanes;
    int count = 0;  // lanes the month needs
  };
  // The month's periods and lanes, packed once for the counting and every page.
  const MonthLanes& LanesOf(CTime monthFirst);
  // The weekday-aligned column (0 to 36) of a day of the month beginning on `monthFirst`.
  int DayColumn(CTime monthFirst, CTime day) const;
  CTime barEnd_;  // the clipped last day of the bar being drawn
  std::map<time_t, MonthLanes> months_;
  std::vector<int> groupPages_;
};

class CYearPlanSummaryPrintPage : public CYearPlanPrintPage {
 public:
  CYearPlanSummaryPrintPage(CDC* dc, int copies, time_t first, time_t last);
  ~CYearPlanSummaryPrintPage() override;

  // With page -1 counts the pages and each group's rows a page; else finds page `page`'s group
  // and the first of its periods the page shows.
  virtual void LayoutGroups(CTime& first, CTime& next, int& period, int page);
  void DrawPage(int page) override;
  void DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries, BOOL monthMode,
                 CTime monthDate) override;
  // Draws the period of `line`'s row from day offset `day` for `daysLeft` + 1 days.
  int DrawPeriodBar(int line, LineMask& mask, CTime first, CTime day, int daysLeft,
                    const PeriodScheduleRecord* period) override;
  BOOL PrintsPeriods() override { return TRUE; }
  int GetLinesPerCell(CTime, int) override { return rowsPerPage; }

  int rowsPerPage = 1;
  int labelWidth = 0;
  double dayWidth = 1.0;
  int firstPeriod = 0;
  // The rows a page of each group holds, as counted for that group.
  std::vector<int> groupRows;

 protected:
  // The x of day offset `day` on the time axis.
  int DayX(double day) const;

 private:
  // The groups and their periods (copies made with std::malloc), collected once.
  std::vector<MonthGroup> groups_;
  std::vector<std::vector<void*>> groupPeriods_;
};

inline constexpr int kYearPlanLayout = 5;
// Year plan types that choose the summary form.
bool IsYearPlanSummary(int type);
