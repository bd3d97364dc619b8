// The text controls of the schedule dialogs that open the input method when they get the focus
// and close it when they lose it, so that Japanese text can be typed at once.
#pragma once

#include "platform/afx/afx.h"

class CImeComboBox : public CComboBox {
 public:
  // Default processing, then the input method opened when it is closed.
  void OnSetFocus(CWnd* previous);
  // The input method closed when it is open, then default processing.
  void OnKillFocus(CWnd* next);

 protected:
  DECLARE_MESSAGE_MAP()
};

class CImeEdit : public CEdit {
 public:
  void OnSetFocus(CWnd* previous);
  void OnKillFocus(CWnd* next);

 protected:
  DECLARE_MESSAGE_MAP()
};
