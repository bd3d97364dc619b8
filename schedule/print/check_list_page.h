// The check list: every schedule of the print range and then every period schedule, one entry
// under the other, each a heading line (date, times or days, category) over its subject
// wrapped to as many lines as it needs; a page begins where the next entry would not fit, and
// each page opens with the print date and its number.
#pragma once

#include <vector>

#include "schedule/print/schedule_print_page.h"

class CCheckListPrintPage : public CSchedulePrintPage {
 public:
  // Tells the user when the range holds nothing to print; the page count is then 0.
  CCheckListPrintPage(CDC* dc, int copies, time_t first, time_t last);
  ~CCheckListPrintPage() override;

  void DrawPage(int page) override;

  CPtrArray schedules;  // copies made with std::malloc, in display order
  CPtrArray periods;
  // For page p (from 1), element p - 1: the first schedule (period) the page prints.
  std::vector<int> scheduleStarts;
  std::vector<int> periodStarts;

 protected:
  // The heading line of an entry.
  CString ScheduleHeading(const ScheduleRecord* schedule) const;
  CString PeriodHeading(const PeriodScheduleRecord* period) const;
  // A schedule is finished once its end (or, without one, its start, else its day) has passed.
  static bool IsFinished(const ScheduleRecord* schedule, time_t now);
  // The height of a subject wrapped to the width of `area`.
  int SubjectHeight(const char* subject, const CRect& area);
  // Draws an entry at the top of the drawing area and moves the area below it; `alone` lets
  // an entry taller than a page show as much of its subject as the page holds.
  void DrawEntry(const CString& heading, const char* subject, int lineHeight, bool alone);
};

inline constexpr int kCheckListLayout = 9;
