// The order of the kinds as the priority page edits it: four rank boxes, each showing one kind,
// kept a permutation by swapping two kinds whenever one box takes another's kind.
#pragma once

#include <array>

// The kind each rank (0 highest) shows under a row of the priority table; row 0 for a row
// outside it.
std::array<int, 4> KindsByRank(int row);
// The row after the box of `rank` was set to `kind`: the box that showed that kind before takes
// the kind the change left out. The row itself when nothing changes, row 0 for no match.
int RowAfterRankChange(int row, int rank, int kind);
