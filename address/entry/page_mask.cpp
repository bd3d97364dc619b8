#include "address/entry/page_mask.h"

std::string PageMask(int tab, int kindCode) {
  std::string mask(kEntryPageCount, '0');
  auto show = [&](int page) {
    mask[size_t(page)] = '1';
    return mask;
  };
  const bool foreign = kindCode >= 10;
  const int kind = kindCode % 10;
  if (kindCode != 0 && kindCode != 10 && (kind < 1 || kind > 3)) return mask;
  if (kind == 0) {
    if (tab == 0) return show(foreign ? kForeignShopPageIndex : kShopPageIndex);
    if (tab == 1) return show(kPicturePageIndex);
    return mask;
  }
  switch (tab) {
    case 0: return show(foreign ? kForeignHomePageIndex : kHomePageIndex);
    case 1: return show(foreign ? kForeignWorkPageIndex : kWorkPageIndex);
    case 2: return show(kJointNamesPageIndex);
    case 3: return show(kHistoryPageIndex);
    case 4: return show(kPicturePageIndex);
    case 5: return show(kOtherInfoPageIndex);
    default: return mask;
  }
}
