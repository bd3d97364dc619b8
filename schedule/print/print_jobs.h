// The page object of a print job, by the stored print form, and the word that names the form
// in the job's title.
#pragma once

#include <ctime>

#include "schedule/print/print_page.h"

// The schedule print forms (the layout list of the schedule print dialog).
inline constexpr int kSchedulePrintFormCount = 10;

// A new page object of schedule print form `form` over `dc` (the year plan in its summary form
// for year-plan types 2, 4 and 6); null for a form whose page is not there.
CPrintPage* MakeSchedulePrintPage(CDC* dc, int copies, time_t first, time_t last, int form, int yearPlanType);
const char* SchedulePrintFormWord(int form);
// A new page object of the to-do list or, with `table`, of the to-do table of `month`'s month.
CPrintPage* MakeToDoPrintPage(CDC* dc, int copies, time_t month, int order, int pageBreak, bool table);
