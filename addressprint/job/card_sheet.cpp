#include "addressprint/job/card_sheet.h"

RECT CardSheetCell(const PrintJobRecord& job, int position) {
  const int width = job.paperWidth / 2 * 10;
  const int height = job.paperHeight / 2 * 10;
  const int column = position % 2, row = position / 2 % 2;
  return RECT{width * column, height * row, width * (column + 1), height * (row + 1)};
}
