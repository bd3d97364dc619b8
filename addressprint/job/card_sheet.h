// The four postcards of a sheet: each card is half the paper across and down (whole mm),
// filled row by row from the top left. Printing, the preview and the card printer all place
// their cards here.
#pragma once

#include "addressprint/job/print_job_record.h"
#include "platform/ui/ui_types.h"

inline constexpr int kCardsPerSheet = 4;

// The cell of card `position` (0-3) in layout units (0.1 mm) from the paper's corner.
RECT CardSheetCell(const PrintJobRecord& job, int position);
