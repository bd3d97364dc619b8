// Where a search writes its items: a list box, or the end of a combo box's list. Items are
// code page 932 texts of at most kLongestSearchItem bytes.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"

inline constexpr size_t kLongestSearchItem = 511;

class SearchList {
 public:
  SearchList(HWND window, bool combo) : window_(window), combo_(combo) {}
  void Clear() const;
  // Adds the item and remembers it when it is the longest so far (the first of equal lengths).
  void Add(const std::string& item);
  const std::string& longest() const { return longest_; }
  // Fits a list box's horizontal extent to its longest item (to its client width when nothing
  // was added).
  void FitExtent() const;

 private:
  HWND window_;
  bool combo_;
  std::string longest_;
};

// Sets the list's horizontal extent to its client width, or to the width of `text` measured
// on one line in the list's font when that is wider (a null or empty text: the client width).
void FitListHorizontalExtent(HWND list, const char* text);

// The text of the selected item of a list box (or of a combo box's list); false when none is
// selected or it is longer than kLongestSearchItem.
bool SelectedItemText(HWND window, bool combo, std::string* text);

// The code of an item as the searches write it: "123-4567" for the seven-digit form, else its
// first three characters.
std::string ItemCode(const std::string& item);
// Where the address of an item begins: after "123-4567 : ".
inline constexpr size_t kItemAddressStart = 11;
