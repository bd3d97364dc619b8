// What the postal dictionary's tests share: the build's dictionary loaded for a test, small
// dictionaries made from a few rows, and lists to search into.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_types.h"
#include "testsupport/scratch_folder.h"
#include "tools/postal/postal_table.h"

// The dictionary of the whole country, loaded from the program folder while it lives, with
// the user dictionary of a scratch folder of its own.
class LoadedDictionary {
 public:
  LoadedDictionary();
  ~LoadedDictionary();
  bool loaded() const { return loaded_; }
  const ScratchFolder& scratch() const { return scratch_; }

 private:
  ScratchFolder scratch_;
  bool loaded_;
};

// The bytes of a dictionary made from the rows.
std::string DictionaryOf(const std::vector<PostalRow>& rows);
// A small dictionary of a few codes of 北海道 and 東京都.
std::string SmallDictionary();

// A list box (or combo box) on a window of its own, both destroyed by ResetLists.
HWND MakeList(bool combo = false);
void ResetLists();
std::vector<std::string> Items(HWND list, bool combo = false);
