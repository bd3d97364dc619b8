// The templates of the synchronisation-information dialogs, of their progress window and of the
// duplicate-check results.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

constexpr DWORD kPdaList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_BORDER | WS_TABSTOP;

const DialogTemplate kSyncClear = {
    kModal, 0, 0, 276, 150, "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ",
    {
        {IDC_PDA_LIST, WC_LISTVIEWA, "", kPdaList, 7, 7, 206, 72},
        {kStatic, "Button", "対象ﾃﾞｰﾀ：", BS_GROUPBOX, 7, 84, 206, 40},
        {IDC_SYNC_SCHEDULE, "Button", "ｽｹｼﾞｭｰﾙ(&S)", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 16, 96, 84, 10},
        {IDC_SYNC_TODO, "Button", "To-Do(&T)", BS_AUTOCHECKBOX | WS_TABSTOP, 110, 96, 84, 10},
        {IDC_SYNC_ADDRESS, "Button", "住所録(&A)", BS_AUTOCHECKBOX | WS_TABSTOP, 16, 109, 84, 10},
        {IDC_SYNC_MEMO, "Button", "ﾒﾓ帳(&M)", BS_AUTOCHECKBOX | WS_TABSTOP, 110, 109, 84, 10},
        {IDC_SYNC_CLEAR_NUMBERS, "Button", "管理番号もｸﾘｱする(&C)", BS_AUTOCHECKBOX | WS_DISABLED | WS_TABSTOP, 9, 131, 150, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_DISABLED | WS_GROUP | WS_TABSTOP, 220, 7, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 220, 24, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 220, 41, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kSyncDupCheck = {
    kModal, 0, 0, 276, 132, "ｼﾝｸﾛﾅｲｽﾞ情報の重複ﾁｪｯｸ",
    {
        {IDC_PDA_LIST, WC_LISTVIEWA, "", kPdaList, 7, 7, 206, 72},
        {kStatic, "Button", "対象ﾃﾞｰﾀ：", BS_GROUPBOX, 7, 84, 206, 40},
        {IDC_CHECK_SCHEDULE, "Button", "ｽｹｼﾞｭｰﾙ(&S)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 16, 96, 84, 10},
        {IDC_CHECK_TODO, "Button", "To-Do(&T)", BS_AUTORADIOBUTTON, 110, 96, 84, 10},
        {IDC_CHECK_ADDRESS, "Button", "住所録(&A)", BS_AUTORADIOBUTTON, 16, 109, 84, 10},
        {IDC_CHECK_MEMO, "Button", "ﾒﾓ帳(&M)", BS_AUTORADIOBUTTON, 110, 109, 84, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_DISABLED | WS_GROUP | WS_TABSTOP, 220, 7, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 220, 24, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 220, 41, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kSyncDelete = {
    kModal, 0, 0, 276, 86, "ｼﾝｸﾛﾅｲｽﾞ情報の削除",
    {
        {IDC_PDA_LIST, WC_LISTVIEWA, "", kPdaList, 7, 7, 206, 72},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_DISABLED | WS_TABSTOP, 220, 7, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 220, 24, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 220, 41, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kSyncProgress = {
    DS_MODALFRAME | DS_SETFONT | DS_3DLOOK | WS_POPUP | WS_CAPTION, 0, 0, 230, 46, "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ",
    {
        {IDC_SYNC_PROGRESS_TEXT, "Static", "", SS_LEFT | SS_NOPREFIX, 8, 8, 214, 9},
        {IDC_SYNC_PROGRESS_BAR, "msctls_progress32", "", WS_BORDER, 8, 22, 214, 12},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON, 90, 40, 50, 14, 0, true},
    },
    "ＭＳ Ｐゴシック", 9};

constexpr DWORD kResultList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | LVS_SORTASCENDING |
                              LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

const DialogTemplate kDupCheck = {
    DS_SETFONT | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, 0, 0, 400, 200,
    "重複ﾁｪｯｸ結果",
    {
        {IDC_DUP_SCHEDULES, WC_LISTVIEWA, "List1", kResultList, 7, 7, 386, 166, 0, true},
        {IDC_DUP_SCHEDULES + 1, WC_LISTVIEWA, "List1", kResultList, 7, 7, 386, 166, 0, true},
        {IDC_DUP_SCHEDULES + 2, WC_LISTVIEWA, "List1", kResultList, 7, 7, 386, 166, 0, true},
        {IDC_DUP_MEMOS, WC_LISTVIEWA, "List1", kResultList, 7, 7, 386, 166, 0, true},
        {IDC_DUP_DELETE, "Button", "削除(&D)", BS_DEFPUSHBUTTON | WS_DISABLED | WS_TABSTOP, 7, 179, 56, 14},
        {IDC_DUP_CLEAR, "Button", "ｸﾘｱ(&C)", BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 70, 179, 56, 14},
        {IDCANCEL, "Button", "終了(&X)", BS_PUSHBUTTON | WS_TABSTOP, 133, 179, 56, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 196, 179, 56, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

std::vector<ResourceEntry> SyncDialogResources() {
  return {DialogEntry(IDD_SYNC_CLEAR, &kSyncClear), DialogEntry(IDD_SYNC_DUP_CHECK, &kSyncDupCheck),
          DialogEntry(IDD_SYNC_DELETE, &kSyncDelete), DialogEntry(IDD_SYNC_PROGRESS, &kSyncProgress),
          DialogEntry(IDD_DUP_CHECK, &kDupCheck)};
}
