// The template of the desk-mail send dialog.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

const DialogTemplate kDeskMail = {
    kModal, 0, 0, 232, 150, "ﾃﾞｽｸﾒｰﾙ送信",
    {
        {kStatic, "Button", "送信時のﾃﾞｰﾀﾀｲﾌﾟ(&T)", BS_GROUPBOX, 7, 4, 160, 42},
        {IDC_MAIL_AS_RECORDS, "Button", "VRNﾃﾞｰﾀとして送信", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 16, 17, 140, 10},
        {IDC_MAIL_AS_DESK_MEMO, "Button", "ﾃﾞｽｸﾒﾓとして送信", BS_AUTORADIOBUTTON, 16, 30, 140, 10},
        {kStatic, "Button", "送信ﾃﾞｰﾀ選択(&S)", BS_GROUPBOX, 7, 51, 160, 92},
        {IDC_MAIL_SELECTED, "Button", "選択ﾃﾞｰﾀ", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 16, 64, 140, 10},
        {IDC_MAIL_SEARCHED, "Button", "検索ﾃﾞｰﾀ", BS_AUTORADIOBUTTON, 16, 77, 140, 10},
        {IDC_MAIL_MARKED, "Button", "ﾏｰｸﾃﾞｰﾀ", BS_AUTORADIOBUTTON, 16, 90, 140, 10},
        {IDC_MAIL_DATE_RANGE, "Button", "日付指定", BS_AUTORADIOBUTTON, 16, 103, 140, 10},
        {IDC_MAIL_ANNIVERSARIES, "Button", "記念日ﾃﾞｰﾀ", BS_AUTORADIOBUTTON, 16, 116, 140, 10},
        {IDC_MAIL_HOLIDAYS, "Button", "休日ﾃﾞｰﾀ", BS_AUTORADIOBUTTON, 16, 129, 140, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 175, 7, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 175, 24, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 175, 41, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

std::vector<ResourceEntry> DeskMailDialogResources() { return {DialogEntry(IDD_DESK_MAIL, &kDeskMail)}; }
