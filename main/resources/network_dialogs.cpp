// The templates of the network settings and of the server addresses.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

constexpr DWORD kNumber = ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP;
constexpr DWORD kSpin = UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS;

const DialogTemplate kNetwork = {
    kModal, 0, 0, 270, 178, "ﾈｯﾄﾜｰｸ環境設定",
    {
        {kStatic, "Button", "ﾛｸﾞｲﾝ時ﾀｲﾑｱｳﾄ(&T)", BS_GROUPBOX, 7, 4, 200, 30},
        {IDC_LOGIN_TIMEOUT, "Edit", "", kNumber, 16, 16, 36, 12},
        {IDC_LOGIN_TIMEOUT_SPIN, "msctls_updown32", "", kSpin, 52, 16, 10, 12},
        {kStatic, "Static", "秒", SS_LEFT, 58, 18, 20, 8},
        {kStatic, "Button", "ｻｰﾊﾞｰ監視間隔", BS_GROUPBOX, 7, 38, 200, 46},
        {IDC_SERVER_WATCH, "Button", "ｻｰﾊﾞｰより更新ﾃﾞｰﾀを一定間隔で取得する(&S)", kCheck, 16, 50, 186, 10},
        {IDC_WATCH_INTERVAL, "Edit", "", kNumber, 26, 65, 30, 12},
        {IDC_WATCH_INTERVAL_SPIN, "msctls_updown32", "", kSpin, 56, 65, 10, 12},
        {kStatic, "Static", "分間隔で監視する(&M)", SS_LEFT, 62, 67, 100, 8},
        {IDC_CHECK_PROTOCOLS, "Button", "ｲﾝｽﾄｰﾙされているﾈｯﾄﾜｰｸﾌﾟﾛﾄｺﾙをﾁｪｯｸする(&C)", kCheck, 9, 90, 196, 10},
        {kStatic, "Button", "ﾌﾟﾛﾄｺﾙ(&P)", BS_GROUPBOX, 7, 104, 200, 30},
        {IDC_PROTOCOL, "ComboBox", "", kDropList, 16, 116, 90, 60},
        {kStatic, "Button", "ｻｰﾊﾞｰｱﾄﾞﾚｽ", BS_GROUPBOX, 7, 138, 200, 34},
        {IDC_CONNECTED_SERVER, "Static", "", SS_LEFT | SS_NOPREFIX, 16, 150, 186, 8},
        {IDC_SERVER_ADDRESSES, "Button", "VRNｻｰﾊﾞｱﾄﾞﾚｽの設定(&V)...", BS_PUSHBUTTON | WS_TABSTOP, 96, 158, 106, 12},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 214, 8, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 214, 25, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 214, 42, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kServerAddress = {
    kModal, 0, 0, 270, 160, "VRNｻｰﾊﾞｱﾄﾞﾚｽの設定",
    {
        {kStatic, "Button", "VRNｻｰﾊﾞｱﾄﾞﾚｽ(&A)", BS_GROUPBOX, 7, 4, 200, 84},
        {IDC_ADDRESS, "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 14, 18, 76, 12},
        {IDC_ADDRESS_ADD, "Button", ">>", BS_PUSHBUTTON | WS_TABSTOP, 95, 18, 22, 14},
        {IDC_ADDRESS_REMOVE, "Button", "<<", BS_PUSHBUTTON | WS_TABSTOP, 95, 36, 22, 14},
        {IDC_ADDRESS_LIST, "ListBox", "", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 122, 18, 78, 64},
        {IDC_DIAL_UP, "Button", "ﾀﾞｲｱﾙｱｯﾌﾟ接続を行なう(&D)", kCheck, 9, 94, 150, 10},
        {kStatic, "Button", "ﾌﾟﾛﾄｺﾙ", BS_GROUPBOX, 7, 106, 200, 48},
        {IDC_PROTOCOL, "ComboBox", "", kDropList, 14, 118, 80, 60},
        {IDC_CHECK_PROTOCOLS, "Button", "ｲﾝｽﾄｰﾙされているﾈｯﾄﾜｰｸﾌﾟﾛﾄｺﾙをﾁｪｯｸする", kCheck, 14, 137, 186, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 214, 8, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 214, 25, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 214, 42, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

std::vector<ResourceEntry> NetworkDialogResources() {
  return {DialogEntry(IDD_NETWORK, &kNetwork), DialogEntry(IDD_SERVER_ADDRESS, &kServerAddress)};
}
