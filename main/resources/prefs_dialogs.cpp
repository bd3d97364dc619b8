// The templates of the preferences sheet and its pages.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

constexpr const char* kFont = "ＭＳ Ｐゴシック";

const DialogTemplate kSheet = {
    kModal, 0, 0, 252, 186, "環境設定",
    {
        {IDC_PREFS_TABS, "SysTabControl32", "", WS_TABSTOP, 7, 7, 238, 152},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 85, 166, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 140, 166, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 195, 166, 50, 14},
    },
    kFont, 9, WS_EX_CONTROLPARENT};

const DialogTemplate kSavePage = {
    kPage, 0, 0, 226, 128, "",
    {
        {kStatic, "Button", "保存のﾀｲﾐﾝｸﾞ:", BS_GROUPBOX, 6, 4, 214, 50},
        {IDC_SAVE_ON_COMMAND, "Button", "指定時のみ保存(&E)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 14, 18, 100, 10},
        {IDC_SAVE_AUTOMATIC, "Button", "自動保存(&S)", BS_AUTORADIOBUTTON, 14, 35, 58, 10},
        {IDC_SAVE_INTERVAL, "Edit", "", ES_NUMBER | kEdit | WS_GROUP, 74, 33, 24, 12},
        {IDC_SAVE_INTERVAL_SPIN, "msctls_updown32", "", UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, 98, 33, 10, 12},
        {IDC_SAVE_MINUTES, "Static", "分毎", SS_LEFT, 104, 35, 30, 8},
        {IDC_SAVE_COMPRESS, "Button", "保存時ﾃﾞｰﾀﾌｧｲﾙを圧縮する(&F)", BS_AUTOCHECKBOX | WS_TABSTOP, 14, 62, 150, 10},
        {IDC_SAVE_BACKUP, "Button", "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを作成する(&B)", BS_AUTOCHECKBOX | WS_TABSTOP, 14, 77, 150, 10},
        {IDC_SAVE_FOLDER_LABEL, "Static", "保存先(&D):", SS_LEFT, 14, 96, 50, 8},
        {IDC_SAVE_FOLDER, "Edit", "", kEdit, 14, 107, 148, 12},
        {IDC_SAVE_FOLDER_BROWSE, "Button", "参照(&R)...", kPush, 168, 106, 50, 14},
    },
    kFont, 9};

const DialogTemplate kDirectoryPage = {
    kPage, 0, 0, 226, 128, "",
    {
        {kStatic, "Static", "ｻｳﾝﾄﾞﾌｧｲﾙ(&L)：", SS_LEFT, 8, 8, 100, 8},
        {IDC_SOUND_FOLDER, "Edit", "", kEdit, 8, 19, 154, 12},
        {IDC_SOUND_FOLDER_BROWSE, "Button", "参照(&B)...", kPush, 168, 18, 50, 14},
        {kStatic, "Static", "音声ﾌｧｲﾙ(&V)：", SS_LEFT, 8, 44, 100, 8},
        {IDC_VOICE_FOLDER, "Edit", "", kEdit, 8, 55, 154, 12},
        {IDC_VOICE_FOLDER_BROWSE, "Button", "参照(&I)...", kPush, 168, 54, 50, 14},
        {kStatic, "Static", "ｱﾆﾒｰｼｮﾝ(&M)：", SS_LEFT, 8, 80, 100, 8},
        {IDC_ANIMATION_FOLDER, "Edit", "", kEdit, 8, 91, 154, 12},
        {IDC_ANIMATION_FOLDER_BROWSE, "Button", "参照(&J)...", kPush, 168, 90, 50, 14},
    },
    kFont, 9};

const DialogTemplate kEraPage = {
    kPage, 0, 0, 226, 128, "",
    {
        {IDC_ERA_GROUP, "Button", "元号の設定:", BS_GROUPBOX, 6, 4, 214, 120},
        {IDC_ERA_LIST, "ListBox", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 14, 17, 104, 100},
        {IDC_ERA_NAME_LABEL, "Static", "元号(&G)：", SS_LEFT, 124, 19, 34, 8},
        {IDC_ERA_NAME, "Edit", "", kEdit, 160, 17, 44, 12},
        {IDC_ERA_INITIAL_LABEL, "Static", "略称(&Y)：", SS_LEFT, 124, 36, 34, 8},
        {IDC_ERA_INITIAL, "Edit", "", ES_UPPERCASE | kEdit, 160, 34, 20, 12},
        {IDC_ERA_START_LABEL, "Static", "開始(&F)：", SS_LEFT, 124, 53, 34, 8},
        {IDC_ERA_START, "ComboBox", "", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 160, 51, 56, 80},
        {IDC_ERA_ADD, "Button", "追加(&A)", kPush, 166, 70, 50, 14},
        {IDC_ERA_CHANGE, "Button", "変更(&C)", kPush, 166, 87, 50, 14},
        {IDC_ERA_DELETE, "Button", "削除(&D)", kPush, 166, 104, 50, 14},
    },
    kFont, 9};

const DialogTemplate kTrashPage = {
    kPage, 0, 0, 226, 128, "",
    {
        {kStatic, "Static", "ﾀﾞｽﾄｼｭｰﾄへﾃﾞｰﾀを捨てたときの動作について設定します。", SS_LEFT, 8, 8, 210, 8},
        {IDC_TRASH_SOUND_ON, "Button", "ﾀﾞｽﾄｼｭｰﾄ音の出力を行う(&S)", BS_AUTOCHECKBOX | WS_TABSTOP, 8, 26, 150, 10},
        {IDC_TRASH_SOUND_LABEL, "Static", "音の種類(&K):", SS_LEFT, 20, 44, 50, 8},
        {IDC_TRASH_SOUND, "ComboBox", "TRASH.WAV", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 20, 55, 142, 80},
        {IDC_TRASH_SOUND_BROWSE, "Button", "参照(&R)...", kPush, 168, 54, 50, 14},
        {IDC_TRASH_SOUND_TEST, "Button", "ﾃｽﾄ(&T)", kPush, 168, 71, 50, 14},
        {IDC_TRASH_ANIMATION, "Button", "ﾀﾞｽﾄｼｭｰﾄｱﾆﾒｰｼｮﾝを再生する(&A)", BS_AUTOCHECKBOX | WS_TABSTOP, 8, 96, 160, 10},
    },
    kFont, 9};

const DialogTemplate kOptionPage = {
    kPage, 0, 0, 226, 128, "",
    {
        {kStatic, "Button", "区分の初期値:", BS_GROUPBOX, 6, 2, 214, 32},
        {IDC_DIVISION_PERSONAL, "Button", "個人(&P)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 14, 15, 40, 10},
        {IDC_DIVISION_COMPANY, "Button", "会社(&U)", BS_AUTORADIOBUTTON, 56, 15, 40, 10},
        {IDC_DIVISION_GROUP, "Button", "ｸﾞﾙｰﾌﾟ(&G)", BS_AUTORADIOBUTTON, 98, 15, 46, 10},
        {IDC_DIVISION_GROUPS, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 146, 13, 68, 80},
        {kStatic, "Button", "ｱﾗｰﾑの初期値：", BS_GROUPBOX, 6, 36, 214, 60},
        {IDC_ALARM_ON, "Button", "ｽｹｼﾞｭｰﾙ・To-Do登録ﾀﾞｲｱﾛｸはｱﾗｰﾑを鳴らすに指定する(&A)", BS_AUTOCHECKBOX | WS_TABSTOP, 8, 47, 212, 10},
        {IDC_ALARM_LEAD_LABEL, "Static", "開始時刻の(&M)：", SS_LEFT, 14, 64, 50, 8},
        {IDC_ALARM_LEAD, "Edit", "", ES_NUMBER | kEdit, 64, 62, 26, 12},
        {IDC_ALARM_LEAD_SPIN, "msctls_updown32", "", UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, 90, 62, 10, 12},
        {IDC_ALARM_UNIT, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 94, 62, 36, 60},
        {IDC_ALARM_BEFORE, "Static", "前に鳴らす", SS_LEFT, 134, 64, 44, 8},
        {IDC_ALARM_SOUND_LABEL, "Static", "ｻｳﾝﾄﾞ(&S)：", SS_LEFT, 14, 80, 40, 8},
        {IDC_ALARM_SOUND, "ComboBox", "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 56, 78, 106, 80},
        {IDC_ALARM_SOUND_TEST, "Button", "ﾃｽﾄ(&T)", kPush, 166, 77, 48, 14},
        {IDC_DESIGN_GROUP, "Button", "ﾌﾚｰﾑのﾃﾞｻﾞｲﾝ：", BS_GROUPBOX, 6, 98, 214, 28},
        {IDC_DESIGN_LABEL, "Static", "表示ﾌﾚｰﾑ(&F)：", SS_LEFT, 14, 110, 50, 8},
        {IDC_DESIGN, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 66, 108, 100, 60},
    },
    kFont, 9};

}  // namespace

std::vector<ResourceEntry> PrefsDialogResources() {
  return {
      DialogEntry(IDD_PREFS, &kSheet),
      DialogEntry(IDD_SAVE_PAGE, &kSavePage),
      DialogEntry(IDD_DIRECTORY_PAGE, &kDirectoryPage),
      DialogEntry(IDD_ERA_PAGE, &kEraPage),
      DialogEntry(IDD_TRASH_PAGE, &kTrashPage),
      DialogEntry(IDD_OPTION_PAGE, &kOptionPage),
  };
}
