// The items of a list box or combo box: text in code page 932 and a value of the caller's.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

struct ListItem {
  std::string text;
  LPARAM data = 0;
  bool selected = false;
  int height = 0;  // variable owner-drawn height, 0 for the fixed one
};

class ItemList {
 public:
  explicit ItemList(bool sorted) : sorted_(sorted) {}
  int size() const { return int(items_.size()); }
  bool valid(int index) const { return index >= 0 && index < size(); }
  ListItem& operator[](int index) { return items_[size_t(index)]; }
  const ListItem& operator[](int index) const { return items_[size_t(index)]; }
  // Adds an item: in order when sorted, else at the end. Returns its index.
  int Add(const std::string& text, LPARAM data);
  // Inserts at `index` (-1: the end); returns the index or -1 when it is out of range.
  int Insert(int index, const std::string& text, LPARAM data);
  bool Remove(int index);
  void Clear() { items_.clear(); }
  // The first item after `start` (-1: from the top), wrapping round, whose text begins with
  // `prefix` (or equals it when `exact`), ignoring ASCII case; -1 when none.
  int Find(int start, const std::string& prefix, bool exact) const;
  // LB_GETTEXT / CB_GETLBTEXT: copies an item's text with its NUL into `buffer` (or, for a list
  // without strings, its value) and returns the bytes copied without the NUL; -1 for a bad
  // index or no buffer.
  LRESULT CopyText(int index, bool hasStrings, LPARAM buffer) const;
  // LB_GETTEXTLEN / CB_GETLBTEXTLEN: what CopyText would copy; -1 for a bad index.
  LRESULT TextLength(int index, bool hasStrings) const;

 private:
  bool sorted_;
  std::vector<ListItem> items_;
};

// Compares code page 932 texts as the list controls sort them: ASCII letters without case,
// other bytes by value.
int CompareItemText(const std::string& a, const std::string& b);
