// The tick marks of the search results' rows (bitmap 195).
#include "address/search/search_result_dlg.h"
#include "platform/base/resources.h"
#include "platform/ui/resource_bitmaps.h"
#include "platform/ui/tick_box_art.h"

namespace {

const ModuleResources kResultTicks({DrawnBitmap(MAKEINTRESOURCEA(int(kResultTicksBitmap)), kTickBoxArt)});

}  // namespace
