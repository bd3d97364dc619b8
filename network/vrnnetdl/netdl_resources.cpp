// The library's own dialog templates and icons.
#include "network/vrnnetdl/netdl_ids.h"
#include "platform/afx/afx.h"

extern const unsigned char kWritableIcon[];
extern const unsigned int kWritableIcon_size;
extern const unsigned char kShownIcon[];
extern const unsigned int kShownIcon_size;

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

const ModuleResources kResources(
    {
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_SELECT), &kSelect, sizeof kSelect},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_PASSWORD_RELEASE), &kRelease, sizeof kRelease},
        {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_GRP_WRITABLE), kWritableIcon, kWritableIcon_size},
        {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_GRP_SHOWN), kShownIcon, kShownIcon_size},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_PASSWORD_CONFIRM), &kConfirm, sizeof kConfirm},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_GRP_PASSWORD_CONFIRM2), &kConfirm2, sizeof kConfirm2},
    },
    {});

}  // namespace
