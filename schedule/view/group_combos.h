// The group chooser of the schedule dialogs: the groups of the division list, whose change the
// main window confirms (group password).
#pragma once

#include <cstdint>

#include "platform/afx/afx.h"

class CGroupCombo : public CComboBox {
 public:
  // Selects the line of the group id; with none, no line.
  void SelectGroup(int group);
  // The line's group id; 0 for a line out of range.
  uint32_t GetGroupAt(int line);
  // Asks the main window whether the selected group may replace `previous` (lParam 0 when it
  // is the same); the selected id when it says yes, else 0.
  uint32_t ConfirmSelection(uint32_t previous);

 protected:
  // Adds the groups in use that are shown, after the lines already there.
  void PreSubclassWindow() override;
};
