/*
 * Both controls use mirrored orders: default handling and then opening when the focus arrives,
 * closing and then default handling when it leaves.
 */
#include "schedule/view/ime_controls.h"

#include "platform/ui/input_method_opening.h"

BEGIN_MESSAGE_MAP(CImeComboBox, CComboBox)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CImeEdit, CEdit)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CImeComboBox::OnSetFocus(CWnd*) {
  Default();
  OpenInputMethod(m_hWnd);
}

void CImeComboBox::OnKillFocus(CWnd*) {
  CloseInputMethod(m_hWnd);
  Default();
}

void CImeEdit::OnSetFocus(CWnd*) {
  Default();
  OpenInputMethod(m_hWnd);
}

void CImeEdit::OnKillFocus(CWnd*) {
  CloseInputMethod(m_hWnd);
  Default();
}
