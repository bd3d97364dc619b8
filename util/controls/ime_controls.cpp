#include "util/controls/ime_controls.h"

#include "platform/ui/input_method_opening.h"

BEGIN_MESSAGE_MAP(CImeComboBox, CComboBox)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CImeEdit, CEdit)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

bool InputMethodOpen(HWND window) {
  HIMC context = ImmGetContext(window);
  if (context == 0) return false;
  const bool open = ImmGetOpenStatus(context) != FALSE;
  ImmReleaseContext(window, context);
  return open;
}

}  // namespace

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
  // Opening is asked every time: the context's open state may still be the one the field had
  // before the desktop's input method showed the user's own setting.
  if (m_nImeMode == 1)
    OpenInputMethod(m_hWnd);
  else if (InputMethodOpen(m_hWnd))
    CloseInputMethod(m_hWnd);
}

void CImeEdit::OnKillFocus(CWnd*) {
  if (m_nImeMode == 1) CloseInputMethod(m_hWnd);
  Default();
}
