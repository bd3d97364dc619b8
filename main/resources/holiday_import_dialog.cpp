// The template of the holiday import options of a group server.
#include "main/resources/main_dialog_tables.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

const DialogTemplate kHolidayImport = {
    kModal, 0, 0, 266, 72, "休日ﾃﾞｰﾀの取り込み",
    {
        {IDC_HOLIDAY_IMPORT, "Button", "ｻｰﾊﾞより休日ﾃﾞｰﾀの取り込みを行う(&K)", BS_AUTOCHECKBOX | WS_TABSTOP, 8, 8, 176, 10},
        {IDC_HOLIDAY_REPLACE, "Button", "ｻｰﾊﾞの休日ﾃﾞｰﾀと既存の休日ﾃﾞｰﾀを置き換える(&R)",
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 18, 26, 188, 10},
        {IDC_HOLIDAY_MERGE, "Button", "ｻｰﾊﾞの休日ﾃﾞｰﾀと既存の休日ﾃﾞｰﾀを結合する(&M)", BS_AUTORADIOBUTTON, 18, 42, 188, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 210, 7, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 210, 24, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 210, 41, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

std::vector<ResourceEntry> HolidayImportDialogResources() { return {DialogEntry(IDD_HOLIDAY_IMPORT, &kHolidayImport)}; }
