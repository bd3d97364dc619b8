// The library's dialog template.
#include "platform/base/resources.h"
#include "platform/ui/dialog_item_styles.h"
#include "postal/user_dictionary_ids.h"

namespace {

const DialogTemplate kUserDictionary = {
    DS_MODALFRAME | DS_SETFONT | DS_3DLOOK | WS_POPUP | WS_CAPTION, 0, 0, 252, 135, "郵便番号ユーザー辞書登録",
    {
        {kStatic, "Static", "郵便番号:", SS_LEFT, 4, 8, 36, 8},
        {IDC_ZIPUSER_CODE, "Edit", "", kEdit, 42, 6, 30, 12},
        {IDC_ZIPUSER_CODE_ARROW, "Button", "", BS_OWNERDRAW, 72, 6, 6, 10},
        {kStatic, "Static", "住所:", SS_LEFT, 78, 8, 20, 8},
        {IDC_ZIPUSER_ADDRESS, "Edit", "", ES_MULTILINE | ES_AUTOHSCROLL | ES_WANTRETURN | WS_BORDER | WS_TABSTOP,
         100, 6, 138, 20},
        {IDC_ZIPUSER_ADDRESS_ARROW, "Button", "", BS_OWNERDRAW, 238, 6, 6, 10},
        {kStatic, "Static", "登録一覧:", SS_LEFT, 4, 28, 38, 8},
        {IDC_ZIPUSER_LIST, "ListBox", "", LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 12, 40, 226, 74},
        {IDC_ZIPUSER_ADD, "Button", "登録(&R)", BS_DEFPUSHBUTTON | WS_TABSTOP, 4, 118, 58, 14},
        {IDC_ZIPUSER_DELETE, "Button", "削除(&D)", kPush, 66, 118, 58, 14},
        {IDC_ZIPUSER_DELETE_ALL, "Button", "すべて削除(&A)", kPush, 128, 118, 58, 14},
        {IDOK, "Button", "終了(&E)", kPush, 190, 118, 58, 14},
        {IDC_ZIPUSER_HIDDEN_LIST, "ListBox", "", LBS_SORT | LBS_NOTIFY, 40, 32, 211, 52, 0, true},
    },
    "ＭＳ Ｐゴシック", 9};

const ModuleResources kResources({
    {RT_DIALOG, kUserDictionaryDialog, &kUserDictionary, sizeof kUserDictionary},
});

}  // namespace
