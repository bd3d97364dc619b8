#include "addressprint/job/page_count.h"

#include <algorithm>

int MultiCardPageCount(int records) { return records > 0 ? (records + 3) / 4 : 0; }

int LabelPageCount(int records, int columns, int rows, int startColumn, int startRow) {
  if (records <= 0 || columns <= 0 || rows <= 0) return 0;
  const int column = std::clamp(startColumn - 1, 0, columns - 1);
  const int row = std::clamp(startRow - 1, 0, rows - 1);
  const int first = (rows - row) * columns - column;
  const int rest = records - first;
  if (rest <= 0) return 1;
  return 1 + (rest + rows * columns - 1) / (rows * columns);
}
