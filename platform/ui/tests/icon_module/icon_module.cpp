// A library with two icons and nothing else, for the icon look-up tests.
#include "platform/base/resources.h"
#include "testsupport/icon_images.h"

namespace {

const ModuleResources kResources({
    {RT_GROUP_ICON, MAKEINTRESOURCEA(9), kRedIcon16, sizeof kRedIcon16},
    {RT_GROUP_ICON, MAKEINTRESOURCEA(4), kBlueIcon32, sizeof kBlueIcon32},
});

}  // namespace
