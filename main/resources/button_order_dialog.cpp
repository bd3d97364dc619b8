// The template of the function-button order dialog.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"

namespace {

const DialogTemplate kButtonOrder = {
    DS_MODALFRAME | DS_SETFONT | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 196, 130, "機能ﾎﾞﾀﾝの並び順設定",
    {
        {IDC_BUTTON_LIST, "ListBox", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 7, 7, 120, 116},
        {IDC_BUTTON_UP, "Button", "１つ上へ(&U)", BS_PUSHBUTTON | WS_TABSTOP, 134, 60, 56, 14},
        {IDC_BUTTON_DOWN, "Button", "１つ下へ(&D)", BS_PUSHBUTTON | WS_TABSTOP, 134, 77, 56, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 134, 7, 56, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 134, 24, 56, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 134, 109, 56, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

std::vector<ResourceEntry> ButtonOrderDialogResources() { return {DialogEntry(IDD_BUTTON_ORDER, &kButtonOrder)}; }
