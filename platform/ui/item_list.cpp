/*
 * Keeps the rows of a list control in a vector and orders, searches and copies them out. Sorted
 * adding and searching share one byte comparison, so texts that differ just in ASCII case count as
 * equal in both. Indexes are zero-based and shift when a row is inserted or removed before them,
 * so callers must adjust the ones they hold. The methods here answer a bad index with -1 or false
 * and leave the rows as they were.
 */
#include "platform/ui/item_list.h"

#include <algorithm>
#include <cstring>

namespace {

unsigned char Fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Compares the first `n` bytes of two texts without case; a double-byte character is compared
// whole, so its second byte is never folded as a letter.
int CompareBytes(const std::string& a, const std::string& b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    bool wide = IsLeadByte(x) && IsLeadByte(y) && x == y;
    if (!wide) {
      x = Fold(x);
      y = Fold(y);
    }
    if (x != y) return x < y ? -1 : 1;
    // Both texts ended together, so they are equal. When one ends first its 0 is the smaller byte,
    // so AB sorts before ABC.
    if (x == 0) return 0;
    if (wide && i + 1 < n) {
      ++i;
      unsigned char tx = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
      unsigned char ty = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
      if (tx != ty) return tx < ty ? -1 : 1;
    }
  }
  return 0;
}

}  // namespace

int CompareItemText(const std::string& a, const std::string& b) {
  return CompareBytes(a, b, std::max(a.size(), b.size()) + 1);
}

int ItemList::Add(const std::string& text, LPARAM data) {
  if (!sorted_) return Insert(-1, text, data);
  // After every line that sorts before it or equal to it: a binary search, as a list of
  // thousands of lines is filled one line at a time.
  auto at = std::upper_bound(items_.begin(), items_.end(), text, [](const std::string& wanted, const ListItem& item) {
    return CompareItemText(item.text, wanted) > 0;
  });
  at = items_.insert(at, ListItem{text, data, false, 0});
  return int(at - items_.begin());
}

int ItemList::Insert(int index, const std::string& text, LPARAM data) {
  // -1 becomes the end before the range test; an index equal to size() passes it and appends too.
  if (index == -1) index = size();
  if (index < 0 || index > size()) return -1;
  items_.insert(items_.begin() + index, ListItem{text, data, false, 0});
  return index;
}

bool ItemList::Remove(int index) {
  if (!valid(index)) return false;
  items_.erase(items_.begin() + index);
  return true;
}

int ItemList::Find(int start, const std::string& prefix, bool exact) const {
  int n = size();
  if (n == 0) return -1;
  if (start < -1 || start >= n) start = -1;
  for (int k = 1; k <= n; ++k) {
    // With 5 items and start 3 the order is 4, 0, 1, 2, 3, so the start row is tried last; start
    // -1 gives 0 to 4.
    int i = (start + k) % n;
    const std::string& text = items_[size_t(i)].text;
    bool match = exact ? CompareItemText(text, prefix) == 0
                       : text.size() >= prefix.size() && CompareBytes(text, prefix, prefix.size()) == 0;
    if (match) return i;
  }
  return -1;
}

LRESULT ItemList::CopyText(int index, bool hasStrings, LPARAM buffer) const {
  if (!valid(index) || buffer == 0) return -1;
  const ListItem& item = items_[size_t(index)];
  if (!hasStrings) {
    // Copied as bytes, since the caller's buffer need not be aligned for an LPARAM.
    std::memcpy(reinterpret_cast<void*>(buffer), &item.data, sizeof(LPARAM));
    return sizeof(LPARAM);
  }
  std::memcpy(reinterpret_cast<char*>(buffer), item.text.c_str(), item.text.size() + 1);
  return LRESULT(item.text.size());
}

LRESULT ItemList::TextLength(int index, bool hasStrings) const {
  if (!valid(index)) return -1;
  return hasStrings ? LRESULT(items_[size_t(index)].text.size()) : LRESULT(sizeof(LPARAM));
}
