#include "network/vrnnetdl/grp_name_edit.h"

#include "platform/ui/input_method_opening.h"

BEGIN_MESSAGE_MAP(CGrpNameEdit, CEdit)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CGrpNameEdit::OnSetFocus(CWnd*) {
  Default();
  OpenInputMethodInMode(m_hWnd, kHiraganaFullWidth);
}

void CGrpNameEdit::OnKillFocus(CWnd*) {
  CloseInputMethod(m_hWnd);
  Default();
}
