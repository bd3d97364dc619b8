// The address module's pictures: the business card the card view draws on (bitmap 235), made
// by code when the module is loaded.
#include <memory>
#include <vector>

#include "address/card/adrs_card_pane.h"
#include "platform/base/resources.h"
#include "tools/cards/card_picture.h"

namespace {

ResourceEntry CardPicture() {
  auto dib = std::make_shared<std::vector<uint8_t>>(CardPictureDib());
  ResourceEntry entry{RT_BITMAP, MAKEINTRESOURCEA(kCardPictureResource), dib->data(), DWORD(dib->size())};
  entry.owned = dib;
  return entry;
}

const ModuleResources kModuleResources(std::vector<ResourceEntry>{CardPicture()}, {});

}  // namespace
