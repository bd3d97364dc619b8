#include "address/settings/kind_priority_choice.h"

#include "address/data/kind_priority.h"

std::array<int, 4> KindsByRank(int row) {
  if (row < 0 || row >= kKindPriorityRows) row = 0;
  std::array<int, 4> kinds{};
  for (int kind = 0; kind < 4; ++kind) kinds[KindPriorityTable[row].ranks[kind] & 3] = kind;
  return kinds;
}

int RowAfterRankChange(int row, int rank, int kind) {
  if (rank < 0 || rank > 3 || kind < 0 || kind > 3) return row;
  std::array<int, 4> kinds = KindsByRank(row);
  const int missing = kinds[rank];
  if (missing == kind) return row;
  for (int other = 0; other < 4; ++other)
    if (other != rank && kinds[other] == kind) kinds[other] = missing;
  kinds[rank] = kind;
  for (int candidate = 0; candidate < kKindPriorityRows; ++candidate) {
    bool fits = true;
    for (int r = 0; r < 4; ++r) fits = fits && KindPriorityTable[candidate].ranks[kinds[r]] == r;
    if (fits) return candidate;
  }
  return 0;
}
