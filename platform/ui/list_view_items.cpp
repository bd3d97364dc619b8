/*
 * Keeps a list view's rows in one vector and answers searches with positions in it, -1 when
 * nothing matches. Ordered insertion and the text search both compare through CompareItemText.
 * Sort calls the caller's comparison while the rows still lie in their old places, and moves them
 * only after the last answer.
 */
#include "platform/ui/list_view_items.h"

#include <algorithm>

#include "platform/ui/item_list.h"

namespace {

bool EqualWithoutCase(const std::string& text, const std::string& wanted, bool prefix) {
  if (prefix ? text.size() < wanted.size() : text.size() != wanted.size()) return false;
  return CompareItemText(text.substr(0, wanted.size()), wanted) == 0;
}

}  // namespace

const std::string& ListViewItem::Text(int subItem) const {
  // Static, so that the reference returned for a missing sub-item outlives the call.
  static const std::string empty;
  if (subItem < 0 || subItem >= int(texts.size())) return empty;
  return texts[size_t(subItem)];
}

void ListViewItem::SetText(int subItem, std::string text) {
  if (subItem < 0) return;
  if (subItem >= int(texts.size())) texts.resize(size_t(subItem) + 1);
  texts[size_t(subItem)] = std::move(text);
}

int ListViewItems::Insert(int index, ListViewItem item, int order) {
  if (order != 0) {
    index = 0;
    while (index < size()) {
      // Multiplying by the order turns the comparison round for descending lists. Equal texts
      // don't stop the walk, so a new row lands behind its equals.
      int c = CompareItemText(item.Text(0), items_[size_t(index)].Text(0)) * order;
      if (c < 0) break;
      ++index;
    }
  }
  index = std::clamp(index, 0, size());
  items_.insert(items_.begin() + index, std::move(item));
  return index;
}

int ListViewItems::Find(int start, const LVFINDINFOA& find) const {
  int n = size();
  if (n == 0) return -1;
  bool wrap = (find.flags & LVFI_WRAP) != 0;
  // With five rows and start 3, wrapping visits 4, 0, 1, 2 and lastly 3 itself; without wrapping
  // only row 4 is tried.
  int first = start < 0 ? 0 : start + 1;
  int steps = wrap ? n : n - std::min(first, n);
  for (int k = 0; k < steps; ++k) {
    int i = (first + k) % n;
    const ListViewItem& item = items_[size_t(i)];
    if (find.flags & LVFI_PARAM) {
      if (item.data == find.lParam) return i;
    } else if (find.flags & (LVFI_STRING | LVFI_PARTIAL)) {
      if (find.psz != nullptr && EqualWithoutCase(item.Text(0), find.psz, (find.flags & LVFI_PARTIAL) != 0)) return i;
    }
  }
  return -1;
}

int ListViewItems::Next(int start, LPARAM flags) const {
  // The LVNI_ state bits equal the LVIS_ ones. With none set the mask is 0 and every row passes.
  UINT wanted = UINT(flags) & (LVIS_FOCUSED | LVIS_SELECTED | LVIS_CUT | LVIS_DROPHILITED);
  int step = (flags & LVNI_ABOVE) ? -1 : 1;
  int i = start < 0 ? (step > 0 ? 0 : -1) : start + step;
  for (; i >= 0 && i < size(); i += step) {
    if ((items_[size_t(i)].state & wanted) == wanted) return i;
  }
  return -1;
}

bool ListViewItems::Sort(const std::function<int(LPARAM, LPARAM)>& compare) {
  // A merge sort of positions, bounded whatever the comparison answers.
  int n = size();
  std::vector<int> order(static_cast<size_t>(n)), scratch(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) order[size_t(i)] = i;
  for (int width = 1; width < n; width *= 2) {
    for (int low = 0; low < n; low += 2 * width) {
      int mid = std::min(low + width, n), high = std::min(low + 2 * width, n);
      int a = low, b = mid, out = low;
      while (a < mid && b < high) {
        // The comparison is the caller's code and may add or remove rows, so the count is checked
        // before positions are used again.
        if (size() != n) return false;
        // The right run's row wins only when strictly less; ties take the left one, which keeps
        // the sort stable.
        bool takeRight = compare(items_[size_t(order[size_t(b)])].data, items_[size_t(order[size_t(a)])].data) < 0;
        scratch[size_t(out++)] = takeRight ? order[size_t(b++)] : order[size_t(a++)];
      }
      while (a < mid) scratch[size_t(out++)] = order[size_t(a++)];
      while (b < high) scratch[size_t(out++)] = order[size_t(b++)];
    }
    order.swap(scratch);
  }
  if (size() != n) return false;
  std::vector<ListViewItem> sorted;
  sorted.reserve(size_t(n));
  for (int i : order) sorted.push_back(std::move(items_[size_t(i)]));
  items_ = std::move(sorted);
  return true;
}
