// The templates of the server connection and of the progress panel of a log-in.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

constexpr DWORD kPicture = SS_ICON | SS_CENTERIMAGE;
// The pictures as their icon ids name them in the template's text.
constexpr const char kFrame1[] = "#250";
constexpr const char kFrame2[] = "#251";
constexpr const char kFrame3[] = "#252";
constexpr const char kFrame4[] = "#253";

const DialogTemplate kServerConnect = {
    kModal, 0, 0, 240, 120, "VRNｻｰﾊﾞとの接続",
    {
        {IDC_SERVER_GROUP, "Button", "VRNｻｰﾊﾞの選択(&S)", BS_GROUPBOX, 7, 4, 168, 88},
        {IDC_SERVER_LIST, "ListBox", "", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 14, 16, 154, 70},
        {IDC_ANIMATION_FIRST, "Static", kFrame1, kPicture, 190, 70, 21, 20},
        {IDC_ANIMATION_FIRST + 1, "Static", kFrame2, kPicture, 190, 70, 21, 20, 0, true},
        {IDC_ANIMATION_FIRST + 2, "Static", kFrame3, kPicture, 190, 70, 21, 20, 0, true},
        {IDC_ANIMATION_LAST, "Static", kFrame4, kPicture, 190, 70, 21, 20, 0, true},
        {IDC_PROGRESS_TEXT, "Static", "", SS_CENTER, 178, 94, 58, 8},
        {IDC_AUTO_CONNECT, "Button", "自動接続する(&A)", BS_AUTOCHECKBOX | WS_TABSTOP, 9, 100, 90, 10},
        {IDC_CONNECT_OPTIONS, "Button", "ｵﾌﾟｼｮﾝ(&O)...", BS_PUSHBUTTON | WS_TABSTOP, 110, 98, 64, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 184, 8, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 184, 25, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 184, 42, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kProgressPanel = {
    DS_SETFONT | DS_3DLOOK | WS_POPUP | WS_BORDER, 0, 0, 160, 62, "",
    {
        {IDC_ANIMATION_FIRST, "Static", kFrame1, kPicture, 8, 8, 21, 20},
        {IDC_ANIMATION_FIRST + 1, "Static", kFrame2, kPicture, 8, 8, 21, 20, 0, true},
        {IDC_ANIMATION_FIRST + 2, "Static", kFrame3, kPicture, 8, 8, 21, 20, 0, true},
        {IDC_ANIMATION_LAST, "Static", kFrame4, kPicture, 8, 8, 21, 20, 0, true},
        {IDC_PROGRESS_TEXT, "Static", "", SS_CENTER | SS_NOPREFIX, 34, 14, 120, 8},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 55, 40, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

std::vector<ResourceEntry> ServerConnectDialogResources() {
  return {DialogEntry(IDD_SERVER_CONNECT, &kServerConnect), DialogEntry(IDD_PROGRESS_PANEL, &kProgressPanel)};
}
