// The templates of the find dialog, the group selection dialog, the search results window and
// the replace dialog.
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view_messages.h"
#include "schedule/search/search_ids.h"
#include "platform/ui/dialog_item_styles.h"
#include "util/dialogs/base_dialog.h"

namespace {

// All four templates use this face at size 9. Dialog units are measured from the dialog's font, so
// another face or size here rescales every rectangle below.
constexpr char kFont[] = "ＭＳ Ｐゴシック";

// The order of the items matters as much as their places. A label's mnemonic moves the focus to
// the next control that can take it, so each static label stands directly before its edit or combo
// box; Alt+A reaches the search text that way. WS_GROUP on the first check box of a row starts a
// new arrow-key group. No mnemonic letter occurs twice. The heights 120 and 100 of the combo boxes
// include their dropped lists. The bottom buttons end at 206 + 50 = 256, the right edge of the
// group boxes (6 + 250).
const DialogTemplate kFindDialog = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0, 0, 262, 206, "検索",
    {
        {kStatic, "Button", "検索対象", BS_GROUPBOX, 6, 4, 250, 26},
        {int(IDC_FIND_SCHEDULES), "Button", "ｽｹｼﾞｭｰﾙ(&S)", kCheck | WS_GROUP, 14, 15, 70, 10},
        {int(IDC_FIND_PERIODS), "Button", "期間ｽｹｼﾞｭｰﾙ(&P)", kCheck, 90, 15, 80, 10},
        {int(IDC_FIND_TODOS), "Button", "To-Do(&T)", kCheck, 176, 15, 60, 10},
        {kStatic, "Button", "検索条件", BS_GROUPBOX, 6, 34, 250, 46},
        {kStatic, "Static", "文字列(&A)：", SS_LEFT, 14, 47, 44, 8},
        {int(IDC_FIND_TEXT), "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 60, 45, 188, 12},
        {int(IDC_FIND_CATEGORY_LABEL), "Static", "分類(&K)：", SS_LEFT, 14, 64, 44, 8},
        {int(IDC_FIND_CATEGORY), "ComboBox", "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 60, 62, 124, 120},
        {kStatic, "Button", "検索期間", BS_GROUPBOX, 6, 84, 250, 28},
        {kStatic, "Static", "開始(&F)：", SS_LEFT, 14, 97, 34, 8},
        {int(IDC_FIND_START), "ComboBox", "", kDateBox, 50, 95, 70, 100},
        {kStatic, "Static", "終了(&E)：", SS_LEFT, 134, 97, 34, 8},
        {int(IDC_FIND_END), "ComboBox", "", kDateBox, 170, 95, 70, 100},
        {kStatic, "Button", "区分", BS_GROUPBOX, 6, 116, 250, 28},
        {int(IDC_FIND_PERSONAL), "Button", "個人(&I)", kCheck | WS_GROUP, 14, 129, 44, 10},
        {int(IDC_FIND_COMPANY), "Button", "会社(&O)", kCheck, 62, 129, 44, 10},
        {int(IDC_FIND_GROUP), "Button", "ｸﾞﾙｰﾌﾟ(&G)", kCheck, 110, 129, 54, 10},
        {int(IDC_FIND_GROUP_SELECT), "Button", "ｸﾞﾙｰﾌﾟ選択(&C)...", kPush, 172, 127, 76, 14},
        {kStatic, "Button", "検索するTo-Doの属性", BS_GROUPBOX, 6, 148, 250, 28},
        {int(IDC_FIND_UNFINISHED), "Button", "未終了(&U)", kCheck | WS_GROUP, 14, 161, 60, 10},
        {int(IDC_FIND_EXPIRED), "Button", "期限切れ(&L)", kCheck, 90, 161, 64, 10},
        {int(IDC_FIND_FINISHED), "Button", "終了済み(&N)", kCheck, 170, 161, 64, 10},
        {IDOK, "Button", "検索", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 96, 184, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 151, 184, 50, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 206, 184, 50, 14},
    },
    kFont, 9};

// The list has the same id number as the one in the results window, 2639, which works because a
// control id only has to be unique within its own dialog. The template gives the report list no
// columns; they have to be inserted at run time before rows can show. The buttons stand in one
// column that ends at 139 + 50 = 189, which leaves the same margin of 7 as on the left.
const DialogTemplate kGroupSelect = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0, 0, 196, 150, "ｸﾞﾙｰﾌﾟの指定",
    {
        {int(IDC_GROUP_LIST), WC_LISTVIEWA, "", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7, 126, 136},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 139, 7, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 139, 25, 50, 14},
        {int(IDC_GROUP_ALL), "Button", "全選択", kPush, 139, 51, 50, 14},
        {int(IDC_GROUP_NONE), "Button", "全解除", kPush, 139, 69, 50, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 139, 129, 50, 14},
    },
    kFont, 9};

// WS_THICKFRAME, which the other three templates lack, lets the user resize this window. There is
// no OK or cancel button: Enter goes to the narrowing button, the default one, while Esc still
// arrives as IDCANCEL. LVS_OWNERDRAWFIXED leaves the drawing of the rows to the program. The
// buttons join without gaps, so a wider one shifts all that follow: 7 + 82 = 89, 89 + 68 = 157.
const DialogTemplate kSearchResult = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT,
    0, 0, 440, 190, "検索結果",
    {
        {int(IDC_RESULT_LIST), WC_LISTVIEWA, "",
         LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7, 426, 140},
        {int(IDC_RESULT_COUNT), "Static", "9999/9999件", SS_LEFT, 7, 152, 200, 8},
        {int(IDC_RESULT_NARROW), "Button", "絞込検索(&F)...", BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 168, 82, 14},
        {int(IDC_RESULT_REPLACE), "Button", "置換(&E)...", kPush, 89, 168, 68, 14},
        {int(IDC_RESULT_JUMP), "Button", "ｼﾞｬﾝﾌﾟ(&J)", kPush, 157, 168, 68, 14},
        {int(IDC_RESULT_DELETE), "Button", "削除(&D)", kPush, 225, 168, 68, 14},
        {int(IDC_RESULT_CLOSE), "Button", "終了(&X)", kPush, 293, 168, 68, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 361, 168, 68, 14},
    },
    kFont, 9};

// SS_NOPREFIX keeps an ampersand in the search text visible: "A&B" would otherwise show as "AB"
// with the B underlined. That text has an id of its own, unlike the plain labels, so that it can
// be filled in at run time.
const DialogTemplate kReplaceDialog = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0, 0, 240, 70, "置換",
    {
        {kStatic, "Static", "検索文字列:", SS_LEFT, 7, 9, 60, 8},
        {int(IDC_REPLACE_SEARCH_TEXT), "Static", "", SS_LEFT | SS_NOPREFIX, 70, 9, 163, 8},
        {kStatic, "Static", "置換文字列(&S):", SS_LEFT, 7, 27, 60, 8},
        {int(IDC_REPLACE_TEXT), "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 70, 25, 163, 12},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 73, 49, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 128, 49, 50, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 183, 49, 50, 14},
    },
    kFont, 9};

// Each entry points at the template object itself, so the templates must live as long as this
// table. Objects of one source file are constructed in the order they are defined, which is why
// the table stands below all four.
const ModuleResources kSearchResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_SCHEDULE_FIND)), &kFindDialog, DWORD(sizeof kFindDialog)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_GROUP_SELECT)), &kGroupSelect, DWORD(sizeof kGroupSelect)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_SEARCH_RESULT)), &kSearchResult, DWORD(sizeof kSearchResult)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_SCHEDULE_REPLACE)), &kReplaceDialog, DWORD(sizeof kReplaceDialog)},
});

}  // namespace
