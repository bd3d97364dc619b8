/*
 * Keeps a grid of days by rows, stored day after day, where zero is a free cell and any other
 * value a bar or the reserved mark. Reserve overwrites what a cell holds, so it belongs between
 * Reset and the first Place.
 */
#include "schedule/week/bar_rows.h"

#include <algorithm>

void BarRows::Reset(int days) {
  days_ = std::max(days, 0);
  cells_.assign(size_t(days_) * rows_, 0);
}

void BarRows::Reserve(int day, int row) {
  if (Valid(day, row)) cells_[size_t(day) * rows_ + row] = kReserved;
}

int BarRows::Place(int first, int last, uintptr_t bar) {
  first = std::max(first, 0);
  last = std::min(last, days_ - 1);
  // Zero and the reserved mark have meanings of their own in the grid, so neither can be placed as
  // a bar.
  if (first > last || bar == 0 || bar == kReserved) return -1;
  // With row 0 taken on day 2 only, a bar over days 1 to 3 goes whole into row 1.
  for (int row = 0; row < rows_; ++row) {
    bool free = true;
    for (int day = first; day <= last && free; ++day) free = cells_[size_t(day) * rows_ + row] == 0;
    if (!free) continue;
    for (int day = first; day <= last; ++day) cells_[size_t(day) * rows_ + row] = bar;
    return row;
  }
  return -1;
}

uintptr_t BarRows::At(int day, int row) const {
  if (!Valid(day, row)) return 0;
  uintptr_t value = cells_[size_t(day) * rows_ + row];
  return value == kReserved ? 0 : value;
}

int BarRows::HighestTaken(int day, int rowLimit) const {
  if (day < 0 || day >= days_) return -1;
  for (int row = std::min(rowLimit, rows_) - 1; row >= 0; --row) {
    if (cells_[size_t(day) * rows_ + row] != 0) return row;
  }
  return -1;
}
