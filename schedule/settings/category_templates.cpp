// The templates of the category and person settings dialog and of the category and person
// pages, which sit in the dialog's tab.
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tab_control.h"
#include "schedule/settings/category_ids.h"
#include "util/dialogs/base_dialog.h"

namespace {

constexpr char kFont[] = "ＭＳ Ｐゴシック";
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kList = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                        WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr short kPageWidth = 264;
constexpr short kPageHeight = 160;

const DialogTemplate kCategoryPage = {
    kPageStyle, 0, 0, kPageWidth, kPageHeight, "",
    {
        {IDC_CATEGORY_LIST, "ListBox", "", kList, 7, 7, 120, 128},
        {IDC_CATEGORY_NAME_LABEL, "Static", "分類名(&G)：", SS_LEFT, 136, 8, 60, 8},
        {IDC_CATEGORY_NAME, "Edit", "", kEdit, 136, 18, 120, 12},
        {IDC_CATEGORY_COLOUR_LABEL, "Static", "色(&O)：", SS_LEFT, 136, 36, 40, 8},
        {IDC_CATEGORY_COLOUR, "ComboBox", "", kDropList | CBS_OWNERDRAWFIXED, 136, 46, 60, 120},
        {IDC_CATEGORY_MAKE_COLOUR, "Button", "色の作成(&E)...", kPush, 200, 45, 56, 14},
        {IDC_CATEGORY_ALARM_GROUP, "Button", "ｱﾗｰﾑ時:", BS_GROUPBOX, 136, 64, 120, 40},
        {IDC_CATEGORY_SOUND_LABEL, "Static", "音声(&V)：", SS_LEFT, 142, 75, 50, 8},
        {IDC_CATEGORY_SOUND, "ComboBox", "", kDropList, 142, 85, 74, 100},
        {IDC_CATEGORY_TEST, "Button", "ﾃｽﾄ(&T)", kPush, 220, 84, 32, 14},
        {IDC_CATEGORY_TARGET_LABEL, "Static", "登録先(&T)：", SS_LEFT, 136, 110, 60, 8},
        {IDC_CATEGORY_TARGET, "ComboBox", "", kDropList, 136, 120, 120, 100},
        {IDC_CATEGORY_ADD, "Button", "追加(&A)", kPush, 7, 140, 38, 14},
        {IDC_CATEGORY_CHANGE, "Button", "変更(&C)", kPush, 48, 140, 38, 14},
        {IDC_CATEGORY_DELETE, "Button", "削除(&D)", kPush, 89, 140, 38, 14},
        {IDC_CATEGORY_UP, "Button", "１つ上に(&U)", kPush, 136, 140, 58, 14},
        {IDC_CATEGORY_DOWN, "Button", "１つ下に(&W)", kPush, 198, 140, 58, 14},
    },
    kFont, 9};

const DialogTemplate kPersonPage = {
    kPageStyle, 0, 0, kPageWidth, kPageHeight, "",
    {
        {IDC_CATEGORY_LIST, "ListBox", "", kList, 7, 7, 120, 128},
        {IDC_CATEGORY_NAME_LABEL, "Static", "担当者名(&G)：", SS_LEFT, 136, 8, 60, 8},
        {IDC_CATEGORY_NAME, "Edit", "", kEdit, 136, 18, 120, 12},
        {IDC_CATEGORY_ADD, "Button", "追加(&A)", kPush, 7, 140, 38, 14},
        {IDC_CATEGORY_CHANGE, "Button", "変更(&C)", kPush, 48, 140, 38, 14},
        {IDC_CATEGORY_DELETE, "Button", "削除(&D)", kPush, 89, 140, 38, 14},
        {IDC_CATEGORY_UP, "Button", "１つ上に(&U)", kPush, 136, 140, 58, 14},
        {IDC_CATEGORY_DOWN, "Button", "１つ下に(&W)", kPush, 198, 140, 58, 14},
    },
    kFont, 9};

const DialogTemplate kCategoryDialog = {
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 290, 214, "分類の設定",
    {
        {IDC_CATEGORY_TABS, WC_TABCONTROLA, "", WS_TABSTOP, 7, 7, 276, 182},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 117, 194, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 175, 194, 50, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 233, 194, 50, 14},
    },
    kFont, 9};

const ModuleResources kCategoryResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_CATEGORY_SETTINGS)), &kCategoryDialog, DWORD(sizeof kCategoryDialog)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_CATEGORY_PAGE)), &kCategoryPage, DWORD(sizeof kCategoryPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_PERSON_PAGE)), &kPersonPage, DWORD(sizeof kPersonPage)},
});

}  // namespace
