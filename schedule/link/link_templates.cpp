// The templates of the link list and of the link target dialog; both may be resized, and
// their lists and buttons follow the window's edges.
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/tab_control.h"
#include "schedule/link/link_list_dlg.h"
#include "schedule/link/link_settings_dlg.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

constexpr char kFont[] = "ＭＳ Ｐゴシック";
constexpr DWORD kResizable = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kRows = LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

const DialogTemplate kLinkList = {
    kResizable, 0, 0, 280, 170, "ﾘﾝｸの一覧",
    {
        {IDC_LINK_KIND, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 7, 90, 100},
        {IDC_LINK_ADD, "Button", "ﾘﾝｸの設定(&S)...", kPush, 110, 6, 73, 14},
        {IDC_LINK_REMOVE, "Button", "ﾘﾝｸの解除(&C)", kPush, 200, 6, 73, 14},
        {IDC_LINK_LINKS, WC_LISTVIEWA, "", kRows, 7, 26, 266, 116},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 149, 75, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 99, 149, 75, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 191, 149, 75, 14},
    },
    kFont, 9};

const DialogTemplate kLinkSettings = {
    kResizable, 0, 0, 300, 196, "ﾘﾝｸの設定",
    {
        {IDC_LINK_TABS, WC_TABCONTROLA, "", WS_TABSTOP, 7, 7, 286, 160},
        {IDC_LINK_SCHEDULES, WC_LISTVIEWA, "", kRows, 12, 24, 276, 138},
        {IDC_LINK_PERIODS, WC_LISTVIEWA, "", kRows, 12, 24, 276, 138},
        {IDC_LINK_TODOS, WC_LISTVIEWA, "", kRows, 12, 24, 276, 138},
        {IDC_LINK_NEW_ENTRY, "Button", "新規登録(&A)...", kPush, 7, 175, 50, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 83, 175, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 159, 175, 50, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 235, 175, 50, 14},
    },
    kFont, 9};

const ModuleResources kLinkResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_LINK_LIST)), &kLinkList, DWORD(sizeof kLinkList)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_LINK_SETTINGS)), &kLinkSettings, DWORD(sizeof kLinkSettings)},
});

}  // namespace
