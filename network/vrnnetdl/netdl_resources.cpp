// The library's own dialog templates and icons.
#include "network/vrnnetdl/netdl_ids.h"
#include "platform/afx/afx.h"
#include "platform/ui/dialog_item_styles.h"

extern const unsigned char kWritableIcon[];
extern const unsigned int kWritableIcon_size;
extern const unsigned char kShownIcon[];
extern const unsigned int kShownIcon_size;

namespace {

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

constexpr DWORD kGroupList = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                             WS_VSCROLL | WS_BORDER | WS_TABSTOP;

const DialogTemplate kSelect = {
    kModal, 0, 0, 250, 140, "ｸﾞﾙｰﾌﾟの選択",
    {
        {IDC_GRP_LIST, "ListBox", "", kGroupList, 7, 7, 130, 108},
        {IDC_GRP_MOVE_UP, "Button", "１つ上に(&U)", BS_PUSHBUTTON | WS_TABSTOP, 7, 119, 62, 14},
        {IDC_GRP_MOVE_DOWN, "Button", "１つ下に(&W)", BS_PUSHBUTTON | WS_TABSTOP, 75, 119, 62, 14},
        {kStatic, "Button", "ｸﾞﾙｰﾌﾟ情報", BS_GROUPBOX, 144, 7, 99, 66},
        {IDC_GRP_WHERE, "Static", "", SS_LEFT | SS_NOPREFIX, 151, 20, 88, 8},
        {IDC_GRP_SHOW, "Button", "ﾃﾞｰﾀを表示する(&D)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 151, 36, 88, 10},
        {IDC_GRP_HIDE, "Button", "ﾃﾞｰﾀを表示しない(&N)", BS_AUTORADIOBUTTON, 151, 52, 88, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 195, 85, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 195, 102, 48, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 195, 119, 48, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kRelease = {
    kModal, 0, 0, 250, 133, "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの解除",
    {
        {IDC_GRP_LIST, "ListBox", "", kGroupList, 7, 7, 130, 119},
        {kStatic, "Button", "ｸﾞﾙｰﾌﾟ情報", BS_GROUPBOX, 144, 7, 99, 66},
        {IDC_GRP_WHERE, "Static", "", SS_LEFT | SS_NOPREFIX, 151, 20, 88, 8},
        {IDC_GRP_WRITABLE, "Button", "書き込み可能(&W)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 151, 36, 88, 10},
        {IDC_GRP_READ_ONLY, "Button", "書き込み不可(&N)", BS_AUTORADIOBUTTON, 151, 52, 88, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 195, 78, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 195, 95, 48, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 195, 112, 48, 14},
    },
    "ＭＳ Ｐゴシック", 9};

constexpr DWORD kColorCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate kEntry = {
    kModal, 0, 0, 292, 203, "ｸﾞﾙｰﾌﾟの登録",
    {
        {IDC_GRP_LIST, "ListBox", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 120, 132},
        {IDC_GRP_MOVE_UP, "Button", "１つ上に(&U)", kPush, 7, 143, 58, 14},
        {IDC_GRP_MOVE_DOWN, "Button", "１つ下に(&W)", kPush, 69, 143, 58, 14},
        {IDC_GRP_ADD, "Button", "追加(&A)", kPush, 7, 161, 50, 14},
        {IDC_GRP_CHANGE, "Button", "変更(&M)", kPush, 61, 161, 50, 14},
        {IDC_GRP_DELETE, "Button", "削除(&D)", kPush, 115, 161, 50, 14},
        {IDC_GRP_INITIALISE, "Button", "初期化(&I)", kPush, 169, 161, 50, 14},
        {kStatic, "Button", "ｸﾞﾙｰﾌﾟ情報", BS_GROUPBOX, 134, 7, 151, 150},
        {IDC_GRP_TARGET_LABEL, "Static", "登録先：", SS_LEFT, 141, 20, 34, 8},
        {IDC_GRP_LOCAL, "Button", "ﾛｰｶﾙ(&L)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 177, 19, 100, 10},
        {IDC_GRP_SERVER, "Button", "ｻｰﾊﾞ(&S)", BS_AUTORADIOBUTTON, 177, 31, 100, 10},
        {IDC_GRP_NAME_LABEL, "Static", "ｸﾞﾙｰﾌﾟ名(&G)：", SS_LEFT | WS_GROUP, 141, 47, 80, 8},
        {IDC_GRP_NAME, "Edit", "", kEdit, 141, 57, 136, 12},
        {IDC_GRP_CONNECTION_ON, "Button", "接続時のﾊﾟｽﾜｰﾄﾞ(&N)", kCheck, 141, 77, 90, 10},
        {IDC_GRP_CONNECTION_SET, "Button", "設定(&R)...", kPush, 233, 75, 44, 14},
        {IDC_GRP_UPDATE_ON, "Button", "更新時のﾊﾟｽﾜｰﾄﾞ(&K)", kCheck, 141, 96, 90, 10},
        {IDC_GRP_UPDATE_SET, "Button", "設定(&T)...", kPush, 233, 94, 44, 14},
        {IDC_GRP_COLOR_ON, "Button", "表示ｶﾗｰ(&C)", kCheck, 141, 115, 52, 10},
        {IDC_GRP_COLOR, "ComboBox", "", kColorCombo, 195, 113, 82, 120},
        {IDC_GRP_MAKE_COLOR, "Button", "色の作成(&E)...", kPush, 213, 134, 64, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 127, 182, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 181, 182, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 235, 182, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kNew = {
    kModal, 0, 0, 165, 171, "新規ｸﾞﾙｰﾌﾟの追加",
    {
        {kStatic, "Button", "新規ｸﾞﾙｰﾌﾟの追加", BS_GROUPBOX, 7, 7, 151, 137},
        {IDC_GRP_TARGET_LABEL, "Static", "登録先；", SS_LEFT, 14, 20, 34, 8},
        {IDC_GRP_LOCAL, "Button", "ﾛｰｶﾙ(&L)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 50, 19, 100, 10},
        {IDC_GRP_SERVER, "Button", "ｻｰﾊﾞ(&S)", BS_AUTORADIOBUTTON, 50, 31, 100, 10},
        {kStatic, "Static", "ｸﾞﾙｰﾌﾟ名(&G)：", SS_LEFT | WS_GROUP, 14, 47, 80, 8},
        {IDC_GRP_NAME, "Edit", "", kEdit, 14, 57, 136, 12},
        {IDC_GRP_CONNECTION_ON, "Button", "接続時のﾊﾟｽﾜｰﾄﾞ(&N)", kCheck, 14, 77, 90, 10},
        {IDC_GRP_CONNECTION_SET, "Button", "設定(&R)...", kPush, 106, 75, 44, 14},
        {IDC_GRP_UPDATE_ON, "Button", "更新時のﾊﾟｽﾜｰﾄﾞ(&K)", kCheck, 14, 96, 90, 10},
        {IDC_GRP_UPDATE_SET, "Button", "設定(&T)...", kPush, 106, 94, 44, 14},
        {IDC_GRP_COLOR_ON, "Button", "表示ｶﾗｰ(&C)", kCheck, 14, 115, 52, 10},
        {IDC_GRP_COLOR, "ComboBox", "", kColorCombo, 68, 113, 82, 120},
        {IDC_GRP_NEW_MAKE_COLOR, "Button", "色の作成(&E)...", kPush, 86, 126, 64, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 7, 150, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 59, 150, 48, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 111, 150, 48, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kPasswordSet = {
    kModal, 0, 0, 190, 62, "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの設定",
    {
        {kStatic, "Static", "旧ﾊﾟｽﾜｰﾄﾞ(&O)：", SS_LEFT, 7, 9, 60, 8},
        {IDC_GRP_OLD_PASSWORD, "Edit", "", kPasswordEdit, 70, 7, 60, 12},
        {kStatic, "Static", "新ﾊﾟｽﾜｰﾄﾞ(&N)：", SS_LEFT, 7, 27, 60, 8},
        {IDC_GRP_NEW_PASSWORD, "Edit", "", kPasswordEdit, 70, 25, 60, 12},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 137, 7, 46, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 137, 24, 46, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 137, 41, 46, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kPasswordReenter = {
    kModal, 0, 0, 190, 50, "ﾊﾟｽﾜｰﾄﾞの再入力",
    {
        {kStatic, "Static", "新ﾊﾟｽﾜｰﾄﾞを再入力してください。", SS_LEFT, 7, 7, 125, 8},
        {kStatic, "Static", "新ﾊﾟｽﾜｰﾄﾞ(&P):", SS_LEFT, 7, 27, 56, 8},
        {IDC_GRP_REENTERED_PASSWORD, "Edit", "", kPasswordEdit, 66, 25, 64, 12},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 137, 7, 46, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 137, 24, 46, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const ModuleResources kResources(
    {
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_ENTRY), &kEntry, sizeof kEntry},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_NEW), &kNew, sizeof kNew},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_PASSWORD_SET), &kPasswordSet, sizeof kPasswordSet},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_PASSWORD_REENTER), &kPasswordReenter, sizeof kPasswordReenter},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_SELECT), &kSelect, sizeof kSelect},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_PASSWORD_RELEASE), &kRelease, sizeof kRelease},
        {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_GRP_WRITABLE), kWritableIcon, kWritableIcon_size},
        {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_GRP_SHOWN), kShownIcon, kShownIcon_size},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_PASSWORD_CONFIRM), &kConfirm, sizeof kConfirm},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_PASSWORD_CONFIRM2), &kConfirm2, sizeof kConfirm2},
    },
    {});

}  // namespace
