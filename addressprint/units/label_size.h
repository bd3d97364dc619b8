// The size of one label of a label sheet: the paper less its margins, shared by
// the columns or rows, less each label's inner margins. All in mm.
#pragma once

#include "platform/ui/ui_types.h"

struct LabelSheetSize {
  int paperWidth = 0, paperHeight = 0;
  int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
  int columns = 0, rows = 0;
  int innerLeft = 0, innerTop = 0, innerRight = 0, innerBottom = 0;
};

// Never below 0; 0 across a sheet without columns (or down one without rows).
SIZE LabelSize(const LabelSheetSize& sheet);
