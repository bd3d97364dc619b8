/*
 * Asks for a name in a modal dialog and copies it into the caller's buffer only when OK finds its
 * length acceptable.
 */
#include "addressprint/dialogs/form_name_dlg.h"

#include <cstring>

#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kTemplate = {
    kModal,
    0, 0, 200, 62, "ﾌｫｰﾑ名入力",
    {
        {kStatic, "Static", "ﾌｫｰﾑ名(&N)：", SS_LEFT, 8, 10, 50, 10},
        {kFormNameEdit, "Edit", "", kEdit, 60, 8, 132, 13},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 46, 38, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 104, 38, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

CFormNameDlg::CFormNameDlg(CWnd* parent, char* name) : CDialog(&kTemplate, parent), name_(name) {}

BOOL CFormNameDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ::SendDlgItemMessageA(m_hWnd, kFormNameEdit, EM_LIMITTEXT, kFormNameLongest, 0);
  ::SetFocus(::GetDlgItem(m_hWnd, kFormNameEdit));
  // FALSE tells the dialog manager that the focus has been set here; TRUE would let it choose the
  // control itself.
  return FALSE;
}

void CFormNameDlg::OnOK() {
  // Read one byte more than fits, so that a text put in past the limit is seen as too long.
  char name[kFormNameLongest + 2] = {};
  const int length = ::GetDlgItemTextA(m_hWnd, kFormNameEdit, name, sizeof name);
  // Lengths are in bytes, so a double-byte character counts as two. The 65-byte buffer takes 64
  // and the NUL: 70 single-byte letters come back as 64 and are refused.
  if (length < 1 || length > kFormNameLongest) {
    ::MessageBeep(MB_ICONWARNING);
    ::SetFocus(::GetDlgItem(m_hWnd, kFormNameEdit));
    return;
  }
  // The extra byte carries the NUL, so at most 64 bytes are written to the caller's buffer.
  std::memcpy(name_, name, size_t(length) + 1);
  EndDialog(IDOK);
}
