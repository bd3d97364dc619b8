#include "addressprint/items/item_kind_drawers.h"

#include <map>

namespace {

std::map<int, ItemKindDrawer>& Drawers() {
  static std::map<int, ItemKindDrawer> drawers;
  return drawers;
}

}  // namespace

void SetItemKindDrawer(int kind, ItemKindDrawer drawer) {
  if (drawer == nullptr) {
    Drawers().erase(kind);
  } else {
    Drawers()[kind] = drawer;
  }
}

ItemKindDrawer FindItemKindDrawer(int kind) {
  auto found = Drawers().find(kind);
  return found != Drawers().end() ? found->second : nullptr;
}
