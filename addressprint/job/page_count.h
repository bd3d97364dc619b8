// How many pages a job of a paper category takes for a number of records.
#pragma once

// Four postcards a sheet.
int MultiCardPageCount(int records);
// Label sheets of `columns` x `rows` labels, the first sheet starting at the 1-based row and
// column (each limited to the sheet).
int LabelPageCount(int records, int columns, int rows, int startColumn, int startRow);
