// The library's own dialog templates.
#include "network/vrnnetdl/netdl_ids.h"
#include "platform/afx/afx.h"

namespace {

constexpr DWORD kModal = DS_MODALFRAME | DS_SETFONT | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kPasswordEdit = ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr int kStatic = 0xFFFF;

const DialogTemplate kConfirm = {
    kModal, 0, 0, 232, 70, "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの確認",
    {
        {IDC_GRP_PROMPT, "Static", "ｸﾞﾙｰﾌﾟ「１２３４５６８７９０１２３４５６」のﾊﾟｽﾜｰﾄﾞを入力してください。",
         SS_LEFT, 7, 7, 218, 20},
        {IDC_GRP_PASSWORD_LABEL, "Static", "ﾊﾟｽﾜｰﾄﾞ(&P)：", SS_LEFT, 7, 33, 50, 8},
        {IDC_GRP_PASSWORD, "Edit", "", kPasswordEdit, 60, 31, 70, 12},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 124, 50, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 177, 50, 48, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kConfirm2 = {
    kModal, 0, 0, 232, 104, "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの確認",
    {
        {IDC_GRP_PROMPT, "Static", "ｸﾞﾙｰﾌﾟのﾊﾟｽﾜｰﾄﾞを入力してください。", SS_LEFT, 7, 7, 218, 8},
        {IDC_GRP_BEFORE_LABEL, "Static", "変更前ｸﾞﾙｰﾌﾟ「%s」のﾊﾟｽﾜｰﾄﾞ(&B)", SS_LEFT, 7, 22, 218, 8},
        {IDC_GRP_BEFORE_PASSWORD, "Edit", "", kPasswordEdit, 17, 32, 80, 12},
        {IDC_GRP_AFTER_LABEL, "Static", "変更後ｸﾞﾙｰﾌﾟ「%s」のﾊﾟｽﾜｰﾄﾞ(&A)", SS_LEFT, 7, 50, 218, 8},
        {IDC_GRP_AFTER_PASSWORD, "Edit", "", kPasswordEdit, 17, 60, 80, 12},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 124, 84, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 177, 84, 48, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const ModuleResources kResources(
    {
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_PASSWORD_CONFIRM), &kConfirm, sizeof kConfirm},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_PASSWORD_CONFIRM2), &kConfirm2, sizeof kConfirm2},
    },
    {});

}  // namespace
