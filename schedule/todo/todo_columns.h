// The five columns of the to-do list (category, priority, due date, person, subject): which
// are shown, and their widths, kept per to-do order in the data-file preferences so that they
// are saved with the data file.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kToDoColumnCount = 5;
inline constexpr int kCategoryColumn = 0;
inline constexpr int kPriorityColumn = 1;
inline constexpr int kDueColumn = 2;
inline constexpr int kPersonColumn = 3;
inline constexpr int kSubjectColumn = 4;

using ToDoColumnWidths = std::array<int, kToDoColumnCount>;
using ToDoColumnFlags = std::array<bool, kToDoColumnCount>;

// The to-do order of the screen (0 to 3; another stored value counts as 0).
int ToDoOrder();
// Sets every table's entry count to 5 and makes the missing width tables of the four orders
// with the default widths 80, 80, 200, 80, 300.
void EnsureToDoColumnTables();
// The widths of the current order's table, made first when missing; all 0 when no table can
// be made.
ToDoColumnWidths CurrentToDoColumnWidths();
// Stores one width (at least 1) in the current order's table.
void SetToDoColumnWidth(int column, int width);
// Which columns the preferences show (all without a data file).
ToDoColumnFlags ShownToDoColumns();
// The sum of the widths of the shown columns.
int ShownToDoColumnsWidth(const ToDoColumnWidths& widths, const ToDoColumnFlags& shown);
