// The template of the measure and date conversion tool. The date-calculation controls stand
// between the first date label and the unit list, in that order: the tab switch shows them as
// one run.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

const DialogTemplate kConvert = {
    kModal, 0, 0, 300, 194, "度量衡・日付の変換",
    {
        {IDC_CONVERT_TABS, "SysTabControl32", "", WS_TABSTOP, 7, 7, 286, 158},
        {IDC_FIRST_DATE_LABEL, "Static", "開始日(&S):", SS_LEFT, 24, 44, 56, 8, 0, true},
        {IDC_START_DATE, "ComboBox", "", kDateBox, 84, 42, 80, 120, 0, true},
        {kStatic, "Static", "から", SS_LEFT, 168, 44, 20, 8, 0, true},
        {IDC_SECOND_DATE_LABEL, "Static", "終了日(&E):", SS_LEFT, 24, 66, 56, 8, 0, true},
        {IDC_END_DATE, "ComboBox", "", kDateBox, 84, 64, 80, 120, 0, true},
        {kStatic, "Static", "まで", SS_LEFT, 168, 66, 20, 8, 0, true},
        {kStatic, "Static", "日数(&T):", SS_LEFT, 24, 88, 56, 8, 0, true},
        {IDC_DAY_COUNT, "Edit", "", ES_NUMBER | kEdit, 84, 86, 40, 12, 0, true},
        {kStatic, "Static", "日間", SS_LEFT, 128, 88, 20, 8, 0, true},
        {IDC_WITHOUT_HOLIDAYS, "Button", "休日を含まない(&D)", BS_AUTOCHECKBOX | WS_TABSTOP, 84, 106, 100, 10, 0, true},
        {IDC_CLEAR_DATES, "Button", "ｸﾘｱ(&C)", BS_PUSHBUTTON | WS_TABSTOP, 230, 140, 50, 14, 0, true},
        {IDC_UNIT_LIST, "ListBox", "",
         LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
         14, 40, 272, 100},
        {IDC_RESOLUTION_LABEL, "Static", "解像度(&I)", SS_LEFT, 14, 146, 40, 8},
        {IDC_RESOLUTION, "Edit", "", ES_NUMBER | kEdit, 56, 144, 30, 12},
        {IDC_RESOLUTION_SPIN, "msctls_updown32", "", UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, 86, 144, 10, 12},
        {IDC_RESOLUTION_DPI, "Static", "dpi", SS_LEFT, 90, 146, 20, 8},
        {IDC_WESTERN_DATE, "ComboBox", "", kDateBox, 84, 42, 80, 120, 0, true},
        {IDC_ERA_DATE, "Edit", "", kEdit, 84, 64, 80, 12, 0, true},
        {IDOK, "Button", "閉じる", BS_DEFPUSHBUTTON | WS_TABSTOP, 188, 172, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 243, 172, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

std::vector<ResourceEntry> ConvertDialogResources() { return {DialogEntry(IDD_CONVERT, &kConvert)}; }
