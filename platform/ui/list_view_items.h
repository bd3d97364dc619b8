// The rows and columns of a list view: texts per column in code page 932, states, images and
// item data, with the searches and the sort of the list view's messages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/list_view_messages.h"

struct ListViewItem {
  std::vector<std::string> texts;  // by sub-item; missing ones are empty
  UINT state = 0;
  int image = 0;
  LPARAM data = 0;

  // The text of a sub-item ("" when it has none).
  const std::string& Text(int subItem) const;
  void SetText(int subItem, std::string text);
};

struct ListViewColumn {
  std::string text;
  int format = LVCFMT_LEFT;
  int width = 0;
  int subItem = 0;
};

class ListViewItems {
 public:
  int size() const { return int(items_.size()); }
  bool valid(int index) const { return index >= 0 && index < size(); }
  ListViewItem& operator[](int index) { return items_[size_t(index)]; }
  const ListViewItem& operator[](int index) const { return items_[size_t(index)]; }

  // Inserts at `index` (clamped to the end), or in the order of the first column's text when
  // `order` is +1 (ascending) or -1 (descending). Returns the index.
  int Insert(int index, ListViewItem item, int order);
  void Remove(int index) { items_.erase(items_.begin() + index); }
  void Clear() { items_.clear(); }
  // The first item after `start` (-1: from the top) matching `find`: by item data
  // (LVFI_PARAM), by text without ASCII case (LVFI_STRING, a prefix with LVFI_PARTIAL),
  // wrapping round with LVFI_WRAP. -1 when none.
  int Find(int start, const LVFINDINFOA& find) const;
  // The next item after `start` (-1: from the top; before it with LVNI_ABOVE) that has every
  // state of `flags` (LVNI_ALL: any item). -1 when none.
  int Next(int start, LPARAM flags) const;
  // Sorts stably with the caller's comparison of item data. The items stay readable while
  // the comparison runs; when it changes their number, the order is kept and false returned.
  bool Sort(const std::function<int(LPARAM, LPARAM)>& compare);

 private:
  std::vector<ListViewItem> items_;
};
