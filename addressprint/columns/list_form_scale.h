// The page a list form is laid out on, and the lengths every list form keeps: column widths
// and the row height are at least one 0.1 mm step, and the columns fill the table between
// the margins exactly, so that no table reaches past its paper.
#pragma once

#include <vector>

#include "addressprint/forms/form_formats.h"

// The list page of a paper of the list category (from 1) in mm: the paper's own size, except
// the organiser papers 12 and 13, whose pages are smaller than the sheet they print on.
// `known` is false when the paper's record cannot be read or gives no size.
struct ListPageSize {
  int widthMm = 0;
  int heightMm = 0;
  bool known = false;
};
ListPageSize ListFormPageSize(int paper);

// The width the columns of a list share on a page, in 0.1 mm.
int ListTableWidth(int pageWidthMm, const ListFormHeader& header);

// Every column at least 0.1 mm wide and the last taking what is left of `available`; when
// that leaves it nothing, the columns before it give way from the right.
void FitColumnWidths(int available, std::vector<CTblColumn>* columns);

// The list form a new form of the list category starts as: the missing-file form with margins
// of 10 mm and its three columns shared out over the table. Pages too narrow for those
// margins share their whole width.
ListForm NewListForm(int pageWidthMm);
