// The text controls of the dialogs that switch the input method when they get the focus, so
// that Japanese text can be typed at once and numbers without it: the combo box always opens
// it; the edit opens it (mode 1, the default) or closes it (mode 0, time fields). The help key
// gets default processing in both, which hands it to the parent dialog.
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
  // 1: the input method is opened on focus and closed when the focus leaves; 0: it is closed
  // on focus and left alone when the focus leaves.
  void SetImeMode(int mode) { m_nImeMode = mode; }
  int ImeMode() const { return m_nImeMode; }

  void OnSetFocus(CWnd* previous);
  void OnKillFocus(CWnd* next);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  int m_nImeMode = 1;
};
