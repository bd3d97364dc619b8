#include "schedule/view/ime_controls.h"

#include "platform/ui/input_method.h"

BEGIN_MESSAGE_MAP(CImeComboBox, CComboBox)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CImeEdit, CEdit)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void OpenInputMethodOnFocus(HWND window) {
  HIMC context = ImmGetContext(window);
  if (context == 0) return;
  if (!ImmGetOpenStatus(context)) ImmSetOpenStatus(context, TRUE);
  ImmReleaseContext(window, context);
}

void CloseInputMethodOnBlur(HWND window) {
  HIMC context = ImmGetContext(window);
  if (context == 0) return;
  if (ImmGetOpenStatus(context)) ImmSetOpenStatus(context, FALSE);
  ImmReleaseContext(window, context);
}

void CImeComboBox::OnSetFocus(CWnd*) {
  Default();
  OpenInputMethodOnFocus(m_hWnd);
}

void CImeComboBox::OnKillFocus(CWnd*) {
  CloseInputMethodOnBlur(m_hWnd);
  Default();
}

void CImeEdit::OnSetFocus(CWnd*) {
  Default();
  OpenInputMethodOnFocus(m_hWnd);
}

void CImeEdit::OnKillFocus(CWnd*) {
  CloseInputMethodOnBlur(m_hWnd);
  Default();
}
