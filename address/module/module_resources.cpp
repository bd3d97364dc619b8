// The address module's pictures: the business card the card view draws on (bitmap 235), drawn
// at build time.
#include "address/card/adrs_card_pane.h"
#include "generated/card_picture_dib.h"
#include "platform/base/resources.h"

namespace {

const ModuleResources kModuleResources({ResourceEntry{RT_BITMAP, MAKEINTRESOURCEA(kCardPictureResource),
                                                      kCardPictureDib, DWORD(kCardPictureDib_size)}});

}  // namespace
