// The pages of a check list: a data sheet for each record, and for the forms with history the
// record's history pages, as many as its log entries fill.
#pragma once

#include <vector>

#include "addressprint/job/address_module_link.h"
#include "addressprint/job/print_job_record.h"

// Log rows of the first history page and of every further one.
struct HistoryCapacity {
  int first, further;
};
HistoryCapacity HistoryCapacityOf(bool portrait);
// History pages of a record with `logs` log entries: one at least.
int HistoryPageCount(int logs, bool portrait);
// The first log entry (0-based) on history page `page` (from 1).
int FirstLogOfHistoryPage(int page, bool portrait);

// One page of a check list: the record (key-table index) and what of it: 0 its data sheet,
// n its n-th history page.
struct CheckPage {
  int record;
  int history;
};
// Form 1: data sheet and history pages; form 2: data sheet only; form 3: history pages only,
// and nothing for a shop. `logs` gives each record's log entries (-1: it cannot be read, and
// gets no page); `shops` whether it is a shop.
std::vector<CheckPage> PlanCheckPages(int form, bool portrait, const std::vector<int>& logs,
                                      const std::vector<bool>& shops);
// Portrait papers of the check-list category.
inline bool IsPortraitCheckPaper(int paper) { return paper % 2 == 1; }
