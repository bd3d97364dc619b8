/*
 * Picks the page class of a print job from its stored form number, and the word that names the
 * form, with the check list standing in for numbers out of range.
 */
#include "schedule/print/print_jobs.h"

#include "schedule/print/calendar_pages.h"
#include "schedule/print/check_list_page.h"
#include "schedule/print/day_pages.h"
#include "schedule/print/todo_pages.h"
#include "schedule/print/week_pages.h"
#include "schedule/print/week_plan_page.h"
#include "schedule/print/year_plan_pages.h"

namespace {

// Indexed by the form number itself, so the order has to follow the stored values.
const char* const kFormWords[kSchedulePrintFormCount] = {
    "日予定", "日計画", "週予定", "週計画", "月予定", "年計画", "週ｶﾚﾝﾀﾞｰ", "月ｶﾚﾝﾀﾞｰ", "年ｶﾚﾝﾀﾞｰ", "ﾁｪｯｸﾘｽﾄ",
};

}  // namespace

// The page comes from `new` and passes to the caller, who must be ready for null: a number from 0
// to below kCheckListLayout that no case names gets no page.
CPrintPage* MakeSchedulePrintPage(CDC* dc, int copies, time_t first, time_t last, int form, int yearPlanType) {
  switch (form) {
    case kDayScheduleLayout: return new CDaySchedulePrintPage(dc, copies, first, last);
    case kDayPlanLayout: return new CDayPlanPrintPage(dc, copies, first, last);
    case kWeekScheduleLayout: return new CWeekSchedulePrintPage(dc, copies, first, last);
    case kWeekPlanLayout: return new CWeekPlanPrintPage(dc, copies, first, last);
    case kMonthScheduleLayout: return new CMonthSchedulePrintPage(dc, copies, first, last);
    case kYearPlanLayout:
      if (IsYearPlanSummary(yearPlanType)) return new CYearPlanSummaryPrintPage(dc, copies, first, last);
      return new CYearPlanDetailPrintPage(dc, copies, first, last);
    case kWeekCalendarLayout: return new CWeekCalendarPrintPage(dc, copies, first, last);
    case kMonthCalendarLayout: return new CMonthCalendarPrintPage(dc, copies, first, last);
    case kYearCalendarLayout: return new CYearCalendarPrintPage(dc, copies, first, last);
    default:
      // Every form beyond the layouts is the check list.
      if (form < 0 || form >= kCheckListLayout) return new CCheckListPrintPage(dc, copies, first, last);
      return nullptr;
  }
}

// Form 12 or -1 reads entry 9, the last word, which matches the check list page made for such
// numbers.
const char* SchedulePrintFormWord(int form) {
  return kFormWords[form >= 0 && form < kSchedulePrintFormCount ? form : kSchedulePrintFormCount - 1];
}

// `month` reaches the table page only; the list is made without it.
CPrintPage* MakeToDoPrintPage(CDC* dc, int copies, time_t month, int order, int pageBreak, bool table) {
  if (table) return new CToDoTablePrintPage(dc, copies, order, pageBreak, month);
  return new CToDoListPrintPage(dc, copies, order, pageBreak);
}
