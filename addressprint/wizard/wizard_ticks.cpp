// The tick pictures of the wizard's address list (bitmap 195).
#include "addressprint/wizard/address_page.h"
#include "platform/base/resources.h"
#include "platform/ui/resource_bitmaps.h"
#include "platform/ui/tick_box_art.h"

namespace {

const ModuleResources kWizardTicks({DrawnBitmap(MAKEINTRESOURCEA(int(kTickBitmap)), kTickBoxArt)});

}  // namespace
