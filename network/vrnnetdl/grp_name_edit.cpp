#include "network/vrnnetdl/grp_name_edit.h"

#include "platform/ui/input_method.h"

BEGIN_MESSAGE_MAP(CGrpNameEdit, CEdit)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CGrpNameEdit::OnSetFocus(CWnd*) {
  Default();
  HIMC context = ImmGetContext(m_hWnd);
  if (context == 0) return;
  ImmSetOpenStatus(context, TRUE);
  DWORD conversion = 0, sentence = 0;
  ImmGetConversionStatus(context, &conversion, &sentence);
  conversion = (conversion & ~IME_CMODE_KATAKANA) | IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
  ImmSetConversionStatus(context, conversion, sentence);
  ImmReleaseContext(m_hWnd, context);
}

void CGrpNameEdit::OnKillFocus(CWnd*) {
  if (HIMC context = ImmGetContext(m_hWnd); context != 0) {
    if (ImmGetOpenStatus(context)) ImmSetOpenStatus(context, FALSE);
    ImmReleaseContext(m_hWnd, context);
  }
  Default();
}
