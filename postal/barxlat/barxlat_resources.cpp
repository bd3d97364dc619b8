// The library's dialog templates and fixed strings; the names of prefectures, counties and
// municipalities are made at build time from the national postal-code table.
#include "platform/base/resources.h"
#include "platform/ui/dialog_item_styles.h"
#include "postal/barxlat/address_part_ids.h"
#include "postal/barxlat/barxlat_ids.h"

namespace {

// Never shown: it only gives the dictionary library lists to fill and a bar to move.
constexpr DWORD kHiddenDialog = DS_SETFONT | DS_3DLOOK | WS_POPUP | WS_CAPTION;

// The two result lists and the progress bar the dictionary's loader moves, in one window, so
// that a conversion makes one hidden window, not two.
const DialogTemplate kResultLists = {
    kHiddenDialog, 0, 0, 231, 133, "",
    {
        {IDC_CODE_RESULTS, "ListBox", "", WS_BORDER | WS_VSCROLL, 7, 7, 217, 41, 0, true},
        {IDC_ADDRESS_RESULTS, "ListBox", "", WS_BORDER | WS_VSCROLL, 7, 53, 217, 53, 0, true},
        {IDC_DICTIONARY_PROGRESS, "msctls_progress32", "", WS_BORDER, 7, 113, 217, 13},
    },
    "ＭＳ Ｐゴシック", 9};

const ModuleResources kResources(
    {
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_RESULT_LISTS), &kResultLists, sizeof kResultLists},
    },
    {
        {kWholeMunicipalityString, "以下に記載がない場合"},
        {kOtherTownsString, "その他"},
    });

}  // namespace
