// The layout that every name-set page shares: the list with the set, name and attribute fields
// under it on the left, the buttons that add, change, delete and move entries on the right.
#pragma once

#include <vector>

#include "address/settings/name_set_page.h"
#include "platform/ui/dialog.h"

// What a page's layout has of its own.
struct NameSetLayout {
  const char* targetLabel;  // the 登録先 label with its access key
  int nameLabelId;
  const char* nameLabel;
  int secondLabelId;
  const char* secondLabel;
  DWORD secondStyle;  // the second combo's styles besides a drop-down list's
  std::vector<DialogItemTemplate> extras;  // after the second combo in the tab order
};

// The page's template over the controls of `ids`.
DialogTemplate NameSetTemplate(const NameSetControls& ids, const NameSetLayout& layout);
