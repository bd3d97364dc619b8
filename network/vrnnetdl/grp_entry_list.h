// CGrpEntryList: the group list of the registration dialog. A click below or beside its items
// also reaches the dialog, as a click at the same point of the dialog, so that the dialog can
// leave the group it shows.
#pragma once

#include "platform/afx/afx.h"

class CGrpEntryList : public CListBox {
 public:
  void OnLButtonDown(UINT flags, CPoint point);

 protected:
  DECLARE_MESSAGE_MAP()
};
