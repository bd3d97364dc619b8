// The templates of the data-file password dialogs and of the secret display's unlock.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

const DialogTemplate kPassword = {
    kModal, 0, 0, 190, 62, "ﾊﾟｽﾜｰﾄﾞの設定",
    {
        {kStatic, "Static", "旧ﾊﾟｽﾜｰﾄﾞ(&O):", SS_LEFT, 7, 10, 52, 8},
        {IDC_OLD_PASSWORD, "Edit", "", kPasswordEdit, 62, 8, 66, 12},
        {kStatic, "Static", "新ﾊﾟｽﾜｰﾄﾞ(&N):", SS_LEFT, 7, 30, 52, 8},
        {IDC_NEW_PASSWORD, "Edit", "", kPasswordEdit, 62, 28, 66, 12},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 136, 7, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 136, 24, 48, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 136, 41, 48, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kPasswordConfirm = {
    kModal, 0, 0, 190, 50, "ﾊﾟｽﾜｰﾄﾞの確認",
    {
        {kStatic, "Static", "新ﾊﾟｽﾜｰﾄﾞを再入力してください.", SS_LEFT, 7, 8, 124, 8},
        {kStatic, "Static", "新ﾊﾟｽﾜｰﾄﾞ(&P):", SS_LEFT, 7, 28, 52, 8},
        {IDC_NEW_PASSWORD, "Edit", "", kPasswordEdit, 62, 26, 66, 12},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 136, 7, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 136, 24, 48, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kSecretUnlock = {
    kModal, 0, 0, 190, 62, "ｼｰｸﾚｯﾄ解除",
    {
        {kStatic, "Static", "ﾊﾟｽﾜｰﾄﾞを入力してください.", SS_LEFT, 7, 8, 124, 8},
        {kStatic, "Static", "ﾊﾟｽﾜｰﾄﾞ(&P):", SS_LEFT, 7, 28, 46, 8},
        {IDC_UNLOCK_PASSWORD, "Edit", "", kPasswordEdit, 56, 26, 72, 12},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 136, 7, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 136, 24, 48, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 136, 41, 48, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

std::vector<ResourceEntry> PasswordDialogResources() {
  return {
      DialogEntry(IDD_PASSWORD, &kPassword),
      DialogEntry(IDD_PASSWORD_CONFIRM, &kPasswordConfirm),
      DialogEntry(IDD_SECRET_UNLOCK, &kSecretUnlock),
  };
}
