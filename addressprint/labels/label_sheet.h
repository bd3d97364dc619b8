// Where the labels of a sheet lie: the paper less the sheet's margins shared by the columns and
// rows (whole mm, truncated), each label less its inner margins. The first sheet of a job
// starts at the chosen row and column; later sheets at the top left.
#pragma once

#include "addressprint/forms/form_records.h"
#include "addressprint/job/print_job_record.h"
#include "platform/ui/ui_types.h"

// The most rows or columns a sheet may have; a form file with more is refused.
inline constexpr int kMaxLabelLines = 100;

struct LabelSheet {
  LabelFormHeader form{};
  int labelWidth = 0, labelHeight = 0;  // mm
  int startRow = 0, startColumn = 0;    // 0-based, within the sheet

  int PerSheet() const { return form.rows * form.columns; }
  // Labels of the first sheet: from the start position to the end.
  int FirstCapacity() const { return (form.rows - startRow) * form.columns - startColumn; }
  // The label's rectangle inside its inner margins, in layout units (0.1 mm).
  RECT Inner(int row, int column) const;
  // The 0-based index of the first record of host page `page` (from 1).
  int FirstRecordOfPage(int page) const { return page <= 1 ? 0 : FirstCapacity() + (page - 2) * PerSheet(); }
};

// False for a form whose counts are out of bounds or whose labels have no room inside their
// inner margins.
bool MakeLabelSheet(const LabelFormHeader& form, const PrintJobRecord& job, LabelSheet* sheet);
