/*
 * Builds the entries of both caption pop-ups and answers the lookups from command to item and from
 * item to text by building the same list again and searching it. Menu, commands and captions
 * therefore agree without a second table, as long as the phone types in the preferences stay the
 * same in between.
 */
#include "address/view/column_menu.h"

#include <cstring>
#include <iterator>

#include "address/data/display_items.h"
#include "address/frame/address_commands.h"
#include "address/table/list_columns.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr int kPhoneCommands = 100;
// The items past 99 the pop-up offers from kFirstSpecialItemCommand on.
constexpr int kSpecialItems[] = {99, 1001, 1041, 1042, 1043, 1044};
// The fields of the other columns, in menu order; the home phones go before the company's
// name, the work phones before the extension.
constexpr int kOtherItems[] = {0, 1, 2, 3, 4, 6, 27, 28, 29, 30, 32, 53, 54, 55, 56, 57, 58, 60};
// Both values must occur in kOtherItems: the phones are inserted when the loop reaches them, and
// would be missing otherwise.
constexpr int kHomePhonesBefore = 27;
constexpr int kWorkPhonesBefore = 53;

std::string ItemName(int item) {
  char name[64] = {};
  GetItemName(item, name, sizeof name);
  return name;
}

// Adds one entry per phone type, with the type's index added to both the command and the item
// base; type 2 gets base + 2 in each. Without preferences there are none.
void AddPhones(bool home, std::vector<ColumnMenuItem>* items) {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return;
  auto types = TelTypeTable(*prefs);
  for (size_t n = 0; n < types.size() && n < size_t(kPhoneCommands); ++n) {
    // The length is bounded because a name may fill its field with no terminating zero.
    std::string name(types[n].name, strnlen(types[n].name, sizeof types[n].name));
    if (home) {
      items->push_back({kFirstHomePhoneItemCommand + UINT(n), kHomePhoneOfType + int(n), name});
    } else {
      items->push_back({kFirstWorkPhoneItemCommand + UINT(n), kWorkPhoneOfType + int(n), "会社" + name});
    }
  }
}

}  // namespace

std::vector<ColumnMenuItem> ColumnMenuItems(int popup) {
  std::vector<ColumnMenuItem> items;
  if (popup == kFirstColumnPopup) {
    for (int item : {int(kNameItem), int(kCompanyNameItem)}) items.push_back({kFirstOrderCommand + UINT(item), item, ItemName(item)});
    return items;
  }
  for (int item : kOtherItems) {
    if (item == kHomePhonesBefore) AddPhones(true, &items);
    if (item == kWorkPhonesBefore) AddPhones(false, &items);
    items.push_back({kFirstColumnItemCommand + UINT(item), item, ItemName(item)});
  }
  // These commands count positions, not items: 1041 stands at index 2 and gets
  // kFirstSpecialItemCommand + 2. Reordering the array changes what each command means.
  for (size_t i = 0; i < std::size(kSpecialItems); ++i)
    items.push_back({kFirstSpecialItemCommand + UINT(i), kSpecialItems[i], ItemName(kSpecialItems[i])});
  return items;
}

int ColumnItemOfCommand(int popup, UINT command) {
  for (const ColumnMenuItem& entry : ColumnMenuItems(popup))
    if (entry.command == command) return entry.item;
  return -1;
}

// The empty result makes RefreshColumnCaptions fall back to the item's plain name.
std::string ColumnItemCaption(int popup, int item) {
  for (const ColumnMenuItem& entry : ColumnMenuItems(popup))
    if (entry.item == item) return entry.text;
  return {};
}
