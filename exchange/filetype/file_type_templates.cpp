// The template of the file-type dialog.
#include "exchange/filetype/file_type_ids.h"
#include "platform/base/resources.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

// Without LBS_NOTIFY the list would not report the double-click that the dialog takes as OK.
// LBS_SORT is left out, so added entries stay in the order given.
constexpr DWORD kTypeList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// Serves both directions: the caption here is the import's, and OnInitDialog replaces it for an
// export.
const DialogTemplate kFileType = {
    kModal, 0, 0, 218, 118, "ｲﾝﾎﾟｰﾄﾌｧｲﾙの選択",
    {
        {kStatic, "Static", "ﾌｧｲﾙの種類(&T):", SS_LEFT, 7, 7, 140, 8},
        {IDC_FILE_TYPE_LIST, "ListBox", "", kTypeList, 7, 18, 148, 93},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 163, 18, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 163, 36, 48, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 163, 54, 48, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const ModuleResources kFileTypeResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_IMPORT_FILE_TYPE)), &kFileType, DWORD(sizeof kFileType)},
});

}  // namespace
