// Which of the entry dialog's ten pages a tab shows for a kind and form.
#pragma once

#include <string>

// The pages in the order of the masks.
enum EntryPageIndex {
  kHomePageIndex,
  kForeignHomePageIndex,
  kWorkPageIndex,
  kForeignWorkPageIndex,
  kJointNamesPageIndex,
  kHistoryPageIndex,
  kPicturePageIndex,
  kOtherInfoPageIndex,
  kShopPageIndex,
  kForeignShopPageIndex,
  kEntryPageCount
};

// The kind code: shop 0, person 1, company 2, group 3 (the `kind`), plus 10 in the foreign
// form.
inline int KindCode(int kind, int form) { return kind + (form == 2 ? 10 : 0); }
// The shop kind's two tabs: 1 for the picture (tab 4 or any tab above 0), else 0.
inline int NormalizeShopTab(int tab) { return tab >= 1 ? 1 : 0; }
// Ten characters, '1' for a page shown; all '0' for a tab the kind code does not have.
std::string PageMask(int tab, int kindCode);
