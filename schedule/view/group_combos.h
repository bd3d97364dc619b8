// The group choosers of the schedule dialogs: the groups of the division list, whose change
// the main window confirms (group password); and the registration target of categories, "ﾛｰｶﾙ"
// and the servers with which the data file has been synchronised.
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

class CLocalGroupCombo : public CComboBox {
 public:
  // The main window is asked for the logged-in server's id.
  CLocalGroupCombo();

  int m_selectedTarget = 0;
  int m_serverId = 0;

  // "ﾛｰｶﾙ" and every listed server that has been synchronised; line 0 selected; enabled only
  // with a server to choose.
  void Fill();
  // The selected line's target (0 for "ﾛｰｶﾙ" or none), remembered.
  int GetSelectedGroup();
};
