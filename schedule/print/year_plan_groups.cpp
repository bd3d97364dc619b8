/*
 * Cuts the range of a year plan into groups of whole months, titles each group and picks how many
 * months a page shows. The page constructor limits the range to the last schedule year and reads
 * the stored plan type; the month count then sets the length of the groups. A group's `next` is
 * exclusive, so the title steps back a day to name the last month.
 */
#include "schedule/module/sched_app.h"
#include "schedule/print/year_plan_pages.h"
#include "schedule/records/dated_text.h"
#include "schedule/week/day_marks.h"

namespace {

CString Formatted(CTime date, const char* format) {
  return CDatedText(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0, -1, 0).FormatEraDate(format);
}

}  // namespace

std::vector<MonthGroup> YearPlanGroups(CTime rangeStart, CTime rangeEnd, int months) {
  std::vector<MonthGroup> groups;
  // With a count of zero `first` would not advance and the loop would not end.
  if (months <= 0) return groups;
  const CTime earliest(kFirstScheduleYear, 1, 1, 0, 0, 0);
  const CTime end(kLastScheduleYear + 1, 1, 1, 0, 0, 0);
  CTime first(rangeStart.GetYear(), rangeStart.GetMonth(), 1, 0, 0, 0);
  while (first <= rangeEnd && first < end) {
    MonthGroup group{std::max(first, earliest), CTime()};
    group.next = CPrintPage::AddMonths(group.first, 0, months, 1);
    if (group.next > end) {
      // A group that would pass the end slides back to keep its full length, so it can overlap the
      // group before: twelve months from April 2031 become January to December 2031.
      group.next = end;
      group.first = CPrintPage::AddMonths(end, 0, -months, 1);
    }
    groups.push_back(group);
    first = group.next;
  }
  return groups;
}

CString YearPlanTitle(const MonthGroup& group, bool eraDates) {
  const CTime last = AddDays(group.next, -1);
  if (group.first.GetYear() == last.GetYear())
    return eraDates ? Formatted(group.first, " %y年%#m月") + " - " + Formatted(last, "%#m月")
                    : Formatted(group.first, " %y/%#m") + " - " + Formatted(last, "%#m");
  return eraDates ? Formatted(group.first, " %y年%#m月") + " - " + Formatted(last, "%y年%#m月")
                  : Formatted(group.first, " %y/%#m") + " - " + Formatted(last, "%y/%#m");
}

bool IsYearPlanSummary(int type) { return type == 2 || type == 4 || type == 6; }

CYearPlanPrintPage::CYearPlanPrintPage(CDC* printer, int copyCount, time_t first, time_t last, bool summary)
    : CSchedulePrintPage(printer, copyCount, first, last), summary_(summary) {
  if (rangeEnd.GetYear() > kLastScheduleYear) rangeEnd = CTime(kLastScheduleYear + 1, 1, 1, 0, 0, 0);
  weekStart = 1;
  monthsPerPage = MonthsOption();
}

int CYearPlanPrintPage::MonthsOption() const {
  // Types 0 to 6: one month, then three, six and twelve months, each detailed and summarised.
  const int type = dataPrefs != nullptr ? dataPrefs->schedulePrintOptions[0] : 5;
  if (summary_) return type == 2 ? 3 : type == 4 ? 6 : 12;
  return type == 0 ? 1 : type <= 2 ? 3 : type <= 4 ? 6 : 12;
}
