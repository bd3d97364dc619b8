// The templates of the version information and of the date range of desk mail.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

const DialogTemplate kVersionInfo = {
    kModal, 0, 0, 200, 70, "ﾊﾞｰｼﾞｮﾝ情報",
    {
        {IDC_VERSION_PRODUCT, "Static", "VRN2000 Version 4.0", SS_LEFT | SS_NOPREFIX, 14, 12, 176, 8},
        {IDC_VERSION_COPYRIGHT, "Static", "利用者ごとの予定・To-Do・住所録・メモ帳", SS_LEFT | SS_NOPREFIX, 14, 28, 176, 8},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 142, 48, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const DialogTemplate kDateRange = {
    kModal, 0, 0, 180, 62, "日付指定",
    {
        {kStatic, "Static", "開始日(&S):", SS_LEFT, 8, 10, 46, 8},
        {IDC_RANGE_START, "ComboBox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 56, 8, 64, 120},
        {kStatic, "Static", "終了日(&E):", SS_LEFT, 8, 30, 46, 8},
        {IDC_RANGE_END, "ComboBox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 56, 28, 64, 120},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 124, 7, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 124, 24, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

std::vector<ResourceEntry> RangeAndVersionDialogResources() {
  ResourceEntry version = DialogEntry(IDD_VERSION_INFO, &kVersionInfo);
  version.language = 1041;  // the frame asks for the Japanese one
  return {version, DialogEntry(IDD_DATE_RANGE, &kDateRange)};
}
