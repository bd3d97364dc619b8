// The registration target of the name lists of the schedule and the address book: "ﾛｰｶﾙ" and
// the servers with which the data file has been synchronised.
#pragma once

#include "platform/afx/afx.h"

class CLocalGroupCombo : public CComboBox {
 public:
  // `mainWindow` is asked for the logged-in server's id.
  explicit CLocalGroupCombo(HWND mainWindow);

  int m_selectedTarget = 0;
  int m_serverId = 0;

  // "ﾛｰｶﾙ" and every listed server that has been synchronised; line 0 selected; enabled only
  // with a server to choose.
  void Fill();
  // The selected line's target (0 for "ﾛｰｶﾙ" or none), remembered.
  int GetSelectedGroup();
};
