// The rows of the period bars over a run of consecutive days: a bar takes the lowest row that
// is free on every day it covers, so that no two bars ever share a row on any day.
#pragma once

#include <cstdint>
#include <vector>

class BarRows {
 public:
  // The rows of the week and month screens.
  static constexpr int kRows = 8;

  explicit BarRows(int days = 0, int rows = kRows) : rows_(rows > 0 ? rows : kRows) { Reset(days); }
  void Reset(int days);
  int Days() const { return days_; }
  int Rows() const { return rows_; }
  // Takes a row of a day for something other than a bar (the holiday names of the day).
  void Reserve(int day, int row);
  // Places a bar over days first..last (clipped to the run); its row, or -1 when every row is
  // taken on one of its days (the bar is then left out).
  int Place(int first, int last, uintptr_t bar);
  // The bar in a row of a day; 0 when free or reserved.
  uintptr_t At(int day, int row) const;
  // The highest row of a day below `rowLimit` that holds a bar or is reserved; -1 when none.
  int HighestTaken(int day, int rowLimit) const;

 private:
  static constexpr uintptr_t kReserved = ~uintptr_t(0);
  bool Valid(int day, int row) const { return day >= 0 && day < days_ && row >= 0 && row < rows_; }
  int rows_;
  int days_ = 0;
  std::vector<uintptr_t> cells_;  // days_ x rows_
};
