/*
 * Lets the user pick an address item's kind from a combo and its writing direction from two radio
 * buttons, working on two integers that belong to the caller. Opening the dialog fills the combo
 * from ItemKindTable and shows the caller's values. Choosing another kind resets the direction and
 * greys out what that kind does not allow. The integers are written in OnOK, so cancelling leaves
 * them as they were.
 */
#include "addressprint/dialogs/item_kind_dlg.h"

#include "addressprint/dialogs/library_help.h"
#include "addressprint/forms/item_kinds.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kTemplate = {
    kModal,
    0, 0, 190, 76, "項目設定",
    {
        {kStatic, "Static", "項目(&T)：", SS_LEFT, 8, 10, 40, 10},
        {kItemKindCombo, "ComboBox", "", kDropList, 50, 8, 132, 160},
        {kVerticalRadio, "Button", "縦書き(&V)", kRadio | WS_GROUP | WS_TABSTOP, 50, 28, 60, 10},
        {kHorizontalRadio, "Button", "横書き(&L)", kRadio, 116, 28, 60, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 20, 54, 46, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 72, 54, 46, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 124, 54, 46, 14},
    },
    "ＭＳ Ｐゴシック", 9};

constexpr DWORD kHelpPairs[] = {kItemKindCombo, 1681, kVerticalRadio, 1682, kHorizontalRadio, 1683, 0, 0};

}  // namespace

const DWORD* CItemKindDlg::HelpPairs() const { return kHelpPairs; }

CItemKindDlg::CItemKindDlg(CWnd* parent, int* kind, int* vertical, int wide)
    : CHelpDialog(&kTemplate, parent, ShowLibraryHelp), kind_(kind), vertical_(vertical), wide_(wide) {}

// A sender postcode kind is horizontal on any paper, a recipient postcode kind only when wide_ is
// 0.
bool CItemKindDlg::HorizontalOnly(int kind) const {
  return IsSenderPostcodeKind(kind) || (wide_ == 0 && IsRecipientPostcodeKind(kind));
}

// The kind comes from the row's item data, not from its position. With nothing selected
// CB_GETCURSEL gives a negative row and the result is -1.
int CItemKindDlg::SelectedKind() const {
  const LRESULT row = ::SendDlgItemMessageA(m_hWnd, kItemKindCombo, CB_GETCURSEL, 0, 0);
  if (row < 0) return -1;
  return int(::SendDlgItemMessageA(m_hWnd, kItemKindCombo, CB_GETITEMDATA, WPARAM(row), 0));
}

BOOL CItemKindDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  // The table ends at its first empty caption or at kItemKindCount. Each kind is attached to the
  // row number CB_ADDSTRING returns, so SelectedKind works wherever the combo puts the row.
  // CB_SETCURSEL sends no CBN_SELCHANGE, so opening the dialog does not run OnKindChanged and the
  // stored direction stays.
  for (int i = 0; i < kItemKindCount && ItemKindTable[i].caption[0] != '\0'; ++i) {
    const LRESULT row = ::SendDlgItemMessageA(m_hWnd, kItemKindCombo, CB_ADDSTRING, 0, LPARAM(ItemKindTable[i].caption));
    ::SendDlgItemMessageA(m_hWnd, kItemKindCombo, CB_SETITEMDATA, WPARAM(row), LPARAM(ItemKindTable[i].kind));
    if (ItemKindTable[i].kind == *kind_) ::SendDlgItemMessageA(m_hWnd, kItemKindCombo, CB_SETCURSEL, WPARAM(row), 0);
  }
  ::CheckRadioButton(m_hWnd, kVerticalRadio, kHorizontalRadio, *vertical_ != 0 ? kVerticalRadio : kHorizontalRadio);
  if (HorizontalOnly(*kind_)) ::EnableWindow(::GetDlgItem(m_hWnd, kVerticalRadio), FALSE);
  if (*kind_ == kPictureItem) {
    ::EnableWindow(::GetDlgItem(m_hWnd, kVerticalRadio), FALSE);
    ::EnableWindow(::GetDlgItem(m_hWnd, kHorizontalRadio), FALSE);
  }
  ::SetFocus(::GetDlgItem(m_hWnd, kItemKindCombo));
  // FALSE keeps the focus just set on the combo; TRUE would let the dialog manager move it to its
  // default control.
  return FALSE;
}

void CItemKindDlg::OnKindChanged() {
  const int kind = SelectedKind();
  HWND vertical = ::GetDlgItem(m_hWnd, kVerticalRadio), horizontal = ::GetDlgItem(m_hWnd, kHorizontalRadio);
  if (HorizontalOnly(kind)) {
    ::EnableWindow(vertical, FALSE);
    ::EnableWindow(horizontal, TRUE);
    ::CheckRadioButton(m_hWnd, kVerticalRadio, kHorizontalRadio, kHorizontalRadio);
    return;
  }
  ::EnableWindow(vertical, kind != kPictureItem);
  ::EnableWindow(horizontal, kind != kPictureItem);
  // Mail sorters read a customer barcode lying along the card, so a newly chosen barcode starts
  // horizontal; upright stays selectable for the forms that already have one.
  ::CheckRadioButton(m_hWnd, kVerticalRadio, kHorizontalRadio, IsBarcodeKind(kind) ? kHorizontalRadio : kVerticalRadio);
}

BOOL CItemKindDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kItemKindCombo && HIWORD(wParam) == CBN_SELCHANGE) {
    OnKindChanged();
    return TRUE;
  }
  return CHelpDialog::OnCommand(wParam, lParam);
}

void CItemKindDlg::OnOK() {
  const int kind = SelectedKind();
  // A stored kind that matches no table row leaves the combo unselected; OK then keeps that kind
  // and writes only the direction.
  if (kind >= 0) *kind_ = kind;
  *vertical_ = ::IsDlgButtonChecked(m_hWnd, kVerticalRadio) == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
}
