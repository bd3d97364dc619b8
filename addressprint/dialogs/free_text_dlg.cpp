/*
 * Edits a text field and a direction flag that belong to the caller. Both are read when the dialog
 * opens and written back only in OnOK, so the caller's pointers must stay good while the dialog
 * runs. The base class is handed the library's help function, and the overridden virtuals supply
 * the help numbers.
 */
#include "addressprint/dialogs/free_text_dlg.h"

#include <cstring>

#include "addressprint/dialogs/item_kind_dlg.h"
#include "addressprint/dialogs/library_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kTemplate = {
    kModal,
    0, 0, 220, 86, "ﾃｷｽﾄ設定",
    {
        {kStatic, "Static", "文字列(&T)：", SS_LEFT, 8, 8, 60, 10},
        {kFreeTextEdit, "Edit", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         8, 20, 204, 22},
        {kVerticalRadio, "Button", "縦書き(&V)", kRadio | WS_GROUP | WS_TABSTOP, 8, 48, 60, 10},
        {kHorizontalRadio, "Button", "横書き(&L)", kRadio, 74, 48, 60, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 52, 66, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 108, 66, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 164, 66, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

// Control ids and help numbers alternate, and the pair 0, 0 ends the list.
constexpr DWORD kHelpPairs[] = {kFreeTextEdit, 1700, kVerticalRadio, 1701, kHorizontalRadio, 1702, 0, 0};

}  // namespace

const DWORD* CFreeTextDlg::HelpPairs() const { return kHelpPairs; }

CFreeTextDlg::CFreeTextDlg(CWnd* parent, char* text, int* vertical)
    : CHelpDialog(&kTemplate, parent, ShowLibraryHelp), text_(text), vertical_(vertical) {}

BOOL CFreeTextDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  ::CheckRadioButton(m_hWnd, kVerticalRadio, kHorizontalRadio, *vertical_ != 0 ? kVerticalRadio : kHorizontalRadio);
  // The item's text need not end inside its field.
  char shown[kFreeTextBytes] = {};
  // Copies 255 bytes whatever the text holds, so the last byte of `shown` stays NUL even when the
  // field has none.
  std::memcpy(shown, text_, kFreeTextBytes - 1);
  ::SetDlgItemTextA(m_hWnd, kFreeTextEdit, shown);
  ::SendDlgItemMessageA(m_hWnd, kFreeTextEdit, EM_LIMITTEXT, kFreeTextBytes - 1, 0);
  // A long text opens on its last two lines.
  const LRESULT lines = ::SendDlgItemMessageA(m_hWnd, kFreeTextEdit, EM_GETLINECOUNT, 0, 0);
  // EM_LINESCROLL moves by a number of lines, not to a line: with 5 lines it scrolls 3, which
  // brings the fourth to the top.
  if (lines > 2) ::SendDlgItemMessageA(m_hWnd, kFreeTextEdit, EM_LINESCROLL, 0, lines - 2);
  ::SetFocus(::GetDlgItem(m_hWnd, kFreeTextEdit));
  return FALSE;
}

void CFreeTextDlg::OnOK() {
  char text[kFreeTextBytes] = {};
  ::GetDlgItemTextA(m_hWnd, kFreeTextEdit, text, kFreeTextBytes);
  // The whole field of 256 bytes is written, not just the text up to its NUL, so the end of a
  // longer old text does not stay behind a shorter new one. GetDlgItemText counts the NUL in its
  // limit, which leaves 255 bytes for text.
  std::memcpy(text_, text, kFreeTextBytes);
  *vertical_ = ::IsDlgButtonChecked(m_hWnd, kVerticalRadio) == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
}
