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
  if (months <= 0) return groups;
  const CTime earliest(kFirstScheduleYear, 1, 1, 0, 0, 0);
  const CTime end(kLastScheduleYear + 1, 1, 1, 0, 0, 0);
  CTime first(rangeStart.GetYear(), rangeStart.GetMonth(), 1, 0, 0, 0);
  while (first <= rangeEnd && first < end) {
    MonthGroup group{std::max(first, earliest), CTime()};
    group.next = CPrintPage::AddMonths(group.first, 0, months, 1);
    if (group.next > end) {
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
