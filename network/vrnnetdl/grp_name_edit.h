// CGrpNameEdit: the group-name field. Japanese names are the rule, so the input method opens
// in hiragana, full width, when the field gets the focus and closes when it leaves.
#pragma once

#include "platform/afx/afx.h"

inline constexpr int kGroupNameLength = 31;

class CGrpNameEdit : public CEdit {
 public:
  void OnSetFocus(CWnd* previous);
  void OnKillFocus(CWnd* next);

 protected:
  DECLARE_MESSAGE_MAP()
};
