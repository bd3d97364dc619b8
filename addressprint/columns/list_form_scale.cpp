#include "addressprint/columns/list_form_scale.h"

#include <algorithm>

#include "addressprint/papers/paper_catalogue.h"

namespace {

constexpr int kListCategoryIndex = 4;
constexpr int kNewFormMarginMm = 10;

}  // namespace

ListPageSize ListFormPageSize(int paper) {
  if (paper == 12) return {95, 170, true};
  if (paper == 13) return {148, 210, true};
  PaperRecord record{};
  if (GetPaperInfo(kListCategoryIndex, paper - 1, &record) != 0 || record.width <= 0 || record.height <= 0) return {};
  return {record.width, record.height, true};
}

int ListTableWidth(int pageWidthMm, const ListFormHeader& header) {
  return (pageWidthMm - header.left - header.right) * 10;
}

void FitColumnWidths(int available, std::vector<CTblColumn>* columns) {
  if (columns->empty()) return;
  long long others = 0;
  for (size_t i = 0; i + 1 < columns->size(); ++i) {
    CTblColumn& column = (*columns)[i];
    column.width = std::max(column.width, 1);
    others += column.width;
  }
  long long deficit = 1 - (available - others);
  for (size_t i = columns->size() - 1; deficit > 0 && i-- > 0;) {
    CTblColumn& column = (*columns)[i];
    const long long give = std::min<long long>(deficit, column.width - 1);
    column.width -= int(give);
    others -= give;
    deficit -= give;
  }
  columns->back().width = int(std::max<long long>(available - others, 1));
}

ListForm NewListForm(int pageWidthMm) {
  const int w = std::max(pageWidthMm, 0);
  ListForm form = DefaultListForm(w);
  ListFormHeader& h = form.header;
  std::vector<CTblColumn>& columns = form.columns;
  if (5 * w > 200) {
    // Wide enough for every column to come out with a width.
    h.top = h.bottom = h.left = h.right = kNewFormMarginMm;
    const int first = (10 * w - 100) / 3;
    columns[0].width = columns[1].width = first;
    columns[2].width = (5 * w - first - 100) * 2;
    return form;
  }
  const bool marginsFit = 10 * w - 20 * kNewFormMarginMm >= int(columns.size());
  const int margin = marginsFit ? kNewFormMarginMm : 0;
  h.top = h.bottom = h.left = h.right = margin;
  const int table = std::max(ListTableWidth(w, h), int(columns.size()));
  for (CTblColumn& column : columns) column.width = table / int(columns.size());
  FitColumnWidths(table, &columns);
  return form;
}
