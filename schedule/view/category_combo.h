// The category chooser of the entry dialogs: the categories of one record kind, each line a
// colour box and the name; line n is the category m_ids[n].
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/afx.h"

class CCategoryCombo : public CComboBox {
 public:
  // 1 schedule, 2 period schedule, other values to-do; set before the control is subclassed.
  int m_kind = 3;
  int m_mode = 0;
  std::vector<uint32_t> m_ids;

  // The lines anew from the kind's table: mode 0 the local categories, 1 those registered on
  // server `group`, any other mode all of them.
  void Fill(int kind, int mode, int group);
  // The line of the category; -1 when it is not listed.
  int FindCategory(uint32_t id) const;

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;
};
