#include "addressprint/labels/label_sheet.h"

#include <algorithm>

RECT LabelSheet::Inner(int row, int column) const {
  const int left = (column * labelWidth + form.innerLeft + form.left) * 10;
  const int top = (row * labelHeight + form.innerTop + form.top) * 10;
  return RECT{left, top, left + (labelWidth - form.innerRight - form.innerLeft) * 10,
              top + (labelHeight - form.innerBottom - form.innerTop) * 10};
}

bool MakeLabelSheet(const LabelFormHeader& form, const PrintJobRecord& job, LabelSheet* sheet) {
  if (form.rows < 1 || form.rows > kMaxLabelLines || form.columns < 1 || form.columns > kMaxLabelLines) return false;
  // Margins of a file are bounded by the paper before any arithmetic on them.
  for (int32_t margin : {form.top, form.bottom, form.left, form.right, form.innerTop, form.innerBottom, form.innerLeft,
                         form.innerRight}) {
    if (margin < 0 || margin > 10000) return false;
  }
  LabelSheet made;
  made.form = form;
  made.labelWidth = (job.paperWidth - form.left - form.right) / form.columns;
  made.labelHeight = (job.paperHeight - form.top - form.bottom) / form.rows;
  if (made.labelWidth - form.innerLeft - form.innerRight <= 0 || made.labelHeight - form.innerTop - form.innerBottom <= 0)
    return false;
  made.startRow = std::clamp(job.startRow - 1, 0, form.rows - 1);
  made.startColumn = std::clamp(job.startColumn - 1, 0, form.columns - 1);
  *sheet = made;
  return true;
}
