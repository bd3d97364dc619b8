// The template of the user information dialog.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

const DialogTemplate kUserInfo = {
    kModal, 0, 0, 292, 214, "利用者の情報",
    {
        {kStatic, "Static", "利用者名：", SS_LEFT, 8, 9, 52, 8},
        {IDC_USER_NAME, "Static", "", SS_LEFT | SS_NOPREFIX, 62, 9, 160, 8},
        {kStatic, "Static", "会社名(&C)：", SS_LEFT, 8, 26, 52, 8},
        {IDC_USER_COMPANY, "Edit", "", kEdit, 62, 24, 160, 12},
        {kStatic, "Static", "所属(&B)：", SS_LEFT, 8, 42, 52, 8},
        {IDC_USER_DEPARTMENT, "Edit", "", kEdit, 62, 40, 160, 12},
        {kStatic, "Static", "〒7桁(&X)：", SS_LEFT, 8, 58, 52, 8},
        {IDC_USER_POSTAL_CODE, "Edit", "", kEdit, 62, 56, 56, 12},
        {kStatic, "Static", "住所(&D)：", SS_LEFT, 8, 74, 52, 8},
        {IDC_USER_ADDRESS, "Edit", "", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP, 62, 72, 160, 30},
        {kStatic, "Static", "TEL(&T)：", SS_LEFT, 8, 110, 52, 8},
        {IDC_USER_TEL, "Edit", "", kEdit, 62, 108, 80, 12},
        {kStatic, "Static", "携帯(&Q)：", SS_LEFT, 148, 110, 44, 8},
        {IDC_USER_MOBILE, "Edit", "", kEdit, 194, 108, 90, 12},
        {kStatic, "Static", "ﾎﾟｹﾍﾞﾙ(&P)：", SS_LEFT, 8, 126, 52, 8},
        {IDC_USER_PAGER, "Edit", "", kEdit, 62, 124, 80, 12},
        {kStatic, "Static", "FAX(&F)：", SS_LEFT, 148, 126, 44, 8},
        {IDC_USER_FAX, "Edit", "", kEdit, 194, 124, 90, 12},
        {kStatic, "Static", "E-MAIL(&M)：", SS_LEFT, 8, 142, 52, 8},
        {IDC_USER_MAIL, "Edit", "", kEdit, 62, 140, 222, 12},
        {kStatic, "Static", "URL(&R)：", SS_LEFT, 8, 158, 52, 8},
        {IDC_USER_URL, "Edit", "", kEdit, 62, 156, 222, 12},
        {kStatic, "Static", "その他(&O)：", SS_LEFT, 8, 174, 52, 8},
        {IDC_USER_OTHER, "Edit", "", kEdit, 62, 172, 222, 12},
        {kStatic, "Static", "生年月日(&W)：", SS_LEFT, 8, 192, 52, 8},
        {IDC_USER_BIRTHDAY, "Edit", "", kEdit, 62, 190, 56, 12},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 234, 8, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 234, 25, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 234, 42, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

std::vector<ResourceEntry> UserInfoDialogResources() { return {DialogEntry(IDD_USER_INFO, &kUserInfo)}; }
