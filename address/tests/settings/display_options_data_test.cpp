// What the display options work on without their windows: the item catalogs, the column
// layouts with rows that stand for the columns they name, the chosen items, the kind order and
// the stored font size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "address/settings/column_layout.h"
#include "address/settings/font_page.h"
#include "address/settings/item_catalog.h"
#include "address/settings/item_choices.h"
#include "address/settings/kind_priority_choice.h"
#include "platform/base/global_memory.h"
#include "platform/base/global_memory_faults.h"
#include "platform/base/locked_block.h"
#include "testsupport/address_test_support.h"
#include "testsupport/new_data_file.h"

// Calls the catalog, layout and table functions directly and compares their results with literal
// item numbers, widths and positions. The tests on the fixture read and change the shared Prefs()
// of a new file, while the plain TEST cases build their own input and need no file. A layout is
// loaded from Prefs(), edited as a list of columns and stored again; an item table is turned into
// flags that run parallel to a catalog and then back into a table. This operator lets EXPECT_EQ
// compare columns, and vectors of them, by item and width.
inline bool operator==(const AddressColumn& a, const AddressColumn& b) { return a.item == b.item && a.width == b.width; }

namespace {

std::vector<std::string> Names(const ItemCatalog& catalog) {
  std::vector<std::string> names;
  for (const ItemCatalogEntry& entry : catalog) names.emplace_back(entry.name);
  return names;
}

std::vector<uint16_t> Items(const ItemCatalog& catalog) {
  std::vector<uint16_t> items;
  for (const ItemCatalogEntry& entry : catalog) items.push_back(entry.item);
  return items;
}

class DisplayOptionsDataTest : public NewDataFileTest {};

TEST_F(DisplayOptionsDataTest, TheColumnCatalogsFollowTheTelephoneTypesOfTheFile) {
  // A new file has eight telephone types, TEL to その他.
  const ItemCatalog person = ListColumnCatalog(kPersonKind, Prefs());
  // Each telephone type counts twice, as a home item from 100 and a work item from 200, so eight
  // types make 22 + 16 = 38. Six items precede the home types: the eighth type is at 6 + 7 = 13
  // with item 107, and after seven company items the first work type is at 21.
  ASSERT_EQ(person.size(), 22u + 2 * 8);
  const std::vector<std::string> names = Names(person);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 8),
            (std::vector<std::string>{"氏名", "ﾌﾘｶﾞﾅ", "ｸﾞﾙｰﾌﾟ名", "ｼｰｸﾚｯﾄ", "郵便番号", "住所", "TEL", "携帯"}));
  EXPECT_EQ(person[13].item, 107);
  EXPECT_EQ(names[14], "会社名");
  EXPECT_EQ(names[21], "会社TEL");
  EXPECT_EQ(person[21].item, 200);
  EXPECT_EQ(names.back(), "備考");
  EXPECT_EQ(Items(ListColumnCatalog(kGroupKind, Prefs())), Items(person));

  const ItemCatalog shop = ListColumnCatalog(kShopKind, Prefs());
  // A shop has no work numbers, so each type counts once. The types fill positions 7 to 14 and the
  // item 58 closes the catalog at 15.
  ASSERT_EQ(shop.size(), 7u + 8 + 1);
  EXPECT_EQ(names.size(), person.size());
  EXPECT_EQ(std::string(shop[0].name), "社名・店名");
  EXPECT_EQ(shop[7].item, 100);
  EXPECT_EQ(shop[14].item, 107);
  EXPECT_EQ(shop[15].item, 58);
}

TEST_F(DisplayOptionsDataTest, TelephoneTypesPastTheHundredthAndFreeSlotsAreNotOffered) {
  std::vector<TelTypeItem> types(130);
  for (size_t n = 0; n < types.size(); ++n) {
    types[n] = {};
    types[n].key = DWORD(n + 1);
    std::snprintf(types[n].name, sizeof types[n].name, "T%u", unsigned(n % 1000));
  }
  // A key of 0 marks a free slot. The slot still uses up its position: items 102 and 202 are
  // missing, while the next type keeps 103 and 203.
  types[2].key = 0;
  std::memcpy(types[3].name, "ABCDEFGHIJKL", 12);  // all twelve bytes, no terminator
  DataPrefs prefs{};
  prefs.telTypeCount = uint16_t(types.size());
  prefs.telTypes = NewBlockOf(types.data(), types.size() * sizeof(TelTypeItem));
  const ItemCatalog catalog = ListColumnCatalog(kPersonKind, prefs);
  // 99 types in use below the hundredth position, each with a home and a work item.
  EXPECT_EQ(catalog.size(), 22u + 2 * 99);
  std::set<uint16_t> items;
  // Item numbers must be unique. A home item for position 100 would be 100 + 100 = 200, the work
  // item of position 0, so the cut at a hundred positions keeps the two ranges apart.
  for (const ItemCatalogEntry& entry : catalog) EXPECT_TRUE(items.insert(entry.item).second) << entry.item;
  EXPECT_EQ(items.count(102), 0u);
  EXPECT_EQ(items.count(202), 0u);
  EXPECT_EQ(items.count(199), 1u);
  EXPECT_EQ(std::string(FindCatalogEntry(catalog, 103)->name), "ABCDEFGHIJKL");
  EXPECT_EQ(std::string(FindCatalogEntry(catalog, 203)->name), "会社ABCDEFGHIJKL");
  // A count beyond the block reads only what the block holds.
  prefs.telTypeCount = 60000;
  EXPECT_EQ(ListColumnCatalog(kShopKind, prefs).size(), 7u + 99 + 1);
  // This block belongs to the local prefs, not to the file, so the test frees it itself.
  GlobalFree(prefs.telTypes);
}

TEST_F(DisplayOptionsDataTest, TheDetailAndInputCatalogsHoldTheirItems) {
  const ItemCatalog detail = DetailCatalog();
  ASSERT_EQ(detail.size(), 41u);
  EXPECT_EQ(std::string(detail[16].name), "連名1名前");
  // Joint names take three entries and ten item numbers per person. The sixth person's birth date
  // is therefore at 16 + 5 * 3 + 1 = 32, with item 2000 + 5 * 10 + 2 = 2052.
  EXPECT_EQ(detail[16].item, 2001);
  EXPECT_EQ(std::string(detail[18].name), "連名1続柄");
  EXPECT_EQ(detail[18].item, 2004);
  EXPECT_EQ(std::string(detail[32].name), "連名6生年月日");
  EXPECT_EQ(detail[32].item, 2052);
  EXPECT_EQ(detail.back().item, 58);
  EXPECT_EQ(InputCatalog(kPersonKind).size(), 32u);
  EXPECT_EQ(std::string(InputCatalog(kCompanyKind)[24].name), "会社その他電話番号");
  EXPECT_EQ(Items(InputCatalog(kShopKind)),
            (std::vector<uint16_t>{0, 1, 1041, 1042, 1043, 4, 6, 7, 9, 10, 11, 12, 58}));
}

// A catalog naming items 0, 27, 6, 100, 1 and 58.
ItemCatalog SmallCatalog() {
  ItemCatalog catalog;
  for (auto [name, item] : std::initializer_list<std::pair<const char*, uint16_t>>{
           {"氏名", 0}, {"会社名", 27}, {"住所", 6}, {"TEL", 100}, {"ﾌﾘｶﾞﾅ", 1}, {"備考", 58}, {"", 59}}) {
    // The entry is zeroed before its short name is copied in. The last name is empty, which gives
    // a catalog entry that must not be offered.
    ItemCatalogEntry entry{};
    std::strcpy(entry.name, name);
    entry.item = item;
    catalog.push_back(entry);
  }
  return catalog;
}

TEST(ColumnLayoutTest, RowsStandForTheColumnsTheCatalogNames) {
  const ItemCatalog catalog = SmallCatalog();
  // 250 has no entry and 59 one without a name: neither is listed.
  ColumnLayout layout{{{0, 150}, {27, 150}, {250, 60}, {100, 100}, {59, 40}, {6, 200}}};
  // These are positions in the layout, not row numbers. Position 0 is left out because column 1 is
  // not a row, and 2 and 4 hold the hidden items 250 and 59.
  EXPECT_EQ(layout.ListedPositions(catalog), (std::vector<size_t>{1, 3, 5}));
  EXPECT_EQ(layout.Candidates(catalog), (std::vector<uint16_t>{1, 58}));

  // Moving the second row up swaps it with the first listed column, past the hidden one.
  std::vector<size_t> rows = layout.ListedPositions(catalog);
  layout.Swap(rows[1], rows[0]);
  EXPECT_EQ(layout.columns, (std::vector<AddressColumn>{{0, 150}, {100, 100}, {250, 60}, {27, 150}, {59, 40}, {6, 200}}));
  // Removing the last row takes its own column, not the hidden neighbour.
  rows = layout.ListedPositions(catalog);
  // Rows must be worked out anew after each edit, because positions shift. Here the third row is
  // position 5, while taking the row number 2 as a position would hit the hidden 250.
  layout.Remove(rows[2]);
  EXPECT_EQ(layout.columns, (std::vector<AddressColumn>{{0, 150}, {100, 100}, {250, 60}, {27, 150}, {59, 40}}));
  rows = layout.ListedPositions(catalog);
  layout.Change(rows[1], 58);
  // A changed column gets the width 80 of a new one instead of keeping the 150 of the item it
  // replaces.
  EXPECT_EQ(layout.columns[3], (AddressColumn{58, 80}));
  EXPECT_EQ(layout.columns[2], (AddressColumn{250, 60}));
}

TEST(ColumnLayoutTest, AddedColumnsGoBeforeTheSelectedOneUpToEightyColumns) {
  struct Case {
    size_t columns;        // the layout's count before
    size_t position;       // where the items go
    size_t added;          // how many
    bool taken;
  };
  // The cases cover a middle position, a position past the end that appends, 78 + 2 = 80 which
  // just fits, and 79 + 2 and 80 + 1 which are both one too many.
  const Case cases[] = {{6, 3, 3, true}, {4, 99, 2, true}, {78, 1, 2, true}, {79, 1, 2, false}, {80, 80, 1, false}};
  for (const Case& c : cases) {
    ColumnLayout layout;
    // Items from 300 and rising widths make every old column distinct from the others and from the
    // inserted items, which start at 1.
    for (size_t i = 0; i < c.columns; ++i) layout.columns.push_back({uint16_t(300 + i), uint16_t(10 + i)});
    const std::vector<AddressColumn> before = layout.columns;
    std::vector<uint16_t> items;
    for (size_t i = 0; i < c.added; ++i) items.push_back(uint16_t(1 + i));
    EXPECT_EQ(layout.Insert(c.position, items), c.taken) << c.columns << " + " << c.added;
    if (!c.taken) {
      // Insert is all or nothing: with 79 columns and two items, not even the first one goes in.
      EXPECT_EQ(layout.columns, before);
      continue;
    }
    ASSERT_EQ(layout.columns.size(), c.columns + c.added);
    const size_t at = std::min(c.position, c.columns);
    for (size_t i = 0; i < c.added; ++i) EXPECT_EQ(layout.columns[at + i], (AddressColumn{uint16_t(1 + i), 80}));
    if (at < c.columns) {
      EXPECT_EQ(layout.columns[at + c.added], before[at]) << "the selected column follows them";
    }
  }
}

TEST(ColumnLayoutTest, Column1TakesTheNewWidthOnlyWhenItsItemChanges) {
  ColumnLayout layout{{{0, 150}, {6, 200}}};
  layout.SetFirst(0);
  EXPECT_EQ(layout.columns[0], (AddressColumn{0, 150}));
  layout.SetFirst(27);
  EXPECT_EQ(layout.columns[0], (AddressColumn{27, 80}));
  EXPECT_FALSE(layout.ShowsBelowFirst(27));
  EXPECT_TRUE(layout.ShowsBelowFirst(6));
  ColumnLayout empty;
  // An empty layout has no first column to replace, and SetFirst does not create one.
  empty.SetFirst(27);
  EXPECT_TRUE(empty.columns.empty());
}

// Copies the columns out while the block is locked, so the result stays valid after the stored
// block is replaced.
std::vector<AddressColumn> Stored(int kind) {
  LockedBlock<const AddressColumn> layout(Prefs().columnLayouts[kind], Prefs().columnLayoutCounts[kind]);
  return std::vector<AddressColumn>(layout.begin(), layout.end());
}

TEST_F(DisplayOptionsDataTest, LayoutsAreReadWithinTheirBlocksAndAKindWithoutColumnsKeepsItsTable) {
  const std::vector<AddressColumn> shop = Stored(kShopKind);
  ASSERT_EQ(shop.size(), 3u);
  Prefs().columnLayoutCounts[kPersonKind] = 500;  // past the block of four
  ColumnLayout layouts[4];
  LoadColumnLayouts(Prefs(), layouts);
  EXPECT_EQ(layouts[kPersonKind].columns.size(), 4u);
  EXPECT_EQ(layouts[kShopKind].columns, shop);

  layouts[kPersonKind].columns.push_back({58, 80});
  // Emptying the shop's layout must not wipe the stored table: StoreColumnLayouts leaves a kind
  // without columns as it was.
  layouts[kShopKind].columns.clear();
  StoreColumnLayouts(Prefs(), layouts);
  // The unary plus makes a plain value of the field, so EXPECT_EQ binds its reference to a
  // temporary and not to the preferences record.
  EXPECT_EQ(+Prefs().columnLayoutCounts[kPersonKind], 5);
  EXPECT_EQ(GlobalSize(Prefs().columnLayouts[kPersonKind]), 5 * sizeof(AddressColumn));
  EXPECT_EQ(Stored(kPersonKind).back(), (AddressColumn{58, 80}));
  EXPECT_EQ(Stored(kShopKind), shop);
}

TEST_F(DisplayOptionsDataTest, ChosenItemsAreStoredInCatalogOrderAndOthersDropped) {
  const ItemCatalog catalog = InputCatalog(kPersonKind);
  // A new file's input items of a person hold 13, 39 and 77, which the catalog does not offer.
  const PrefsTable stored{Prefs().secondItemCounts[0], Prefs().secondItems[0]};
  const ItemFlags flags = FlagsFromTable(catalog, stored);
  ASSERT_EQ(flags.size(), catalog.size());
  for (size_t i = 0; i < catalog.size(); ++i) EXPECT_TRUE(flags[i]) << catalog[i].name;
  const PrefsTable written = StoreItemTable(stored, catalog, flags);
  // The 32 catalog items are written and 13, 39 and 77 fall away, since only items with a flag,
  // and so a place in the catalog, can be stored.
  EXPECT_EQ(written.count, 32);
  LockedBlock<const uint16_t> items(written.block, written.count);
  EXPECT_EQ(std::vector<uint16_t>(items.begin(), items.end()), FlaggedItems(catalog, flags));
  EXPECT_EQ(std::count(items.begin(), items.end(), 13), 0);

  // Items listed out of order come back in catalog order.
  const uint16_t reversed[] = {58, 1041, 4, 0};
  HGLOBAL block = NewBlockOf(reversed, sizeof reversed);
  // The order is that of the catalog passed in, not numeric: here 4 stands before 1041, while the
  // shop's input catalog has 1041 first.
  EXPECT_EQ(FlaggedItems(catalog, FlagsFromTable(catalog, {4, block})), (std::vector<uint16_t>{0, 4, 1041, 58}));
  EXPECT_EQ(FlaggedItems(catalog, FlagsFromTable(catalog, {400, block})).size(), 4u) << "count cut to the block";
  GlobalFree(block);

  // With no flag set the result is a count of 0 and a null handle, not a block of no items.
  const PrefsTable none = StoreItemTable(written, catalog, ItemFlags(catalog.size(), 0));
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(none.block, HGLOBAL(0));
}

// Every allocation fails while it lives.
struct NoMemory {
  NoMemory() { SetGlobalAllocFault([](SIZE_T) { return true; }); }
  // Takes the fault away at the end of the scope, so that later allocations succeed again.
  ~NoMemory() { SetGlobalAllocFault({}); }
};

TEST_F(DisplayOptionsDataTest, AFailedAllocationKeepsEveryStoredTableWhole) {
  ColumnLayout layouts[4];
  LoadColumnLayouts(Prefs(), layouts);
  const std::vector<AddressColumn> person = Stored(kPersonKind);
  // The handle and the contents are both kept for comparison: an equal handle alone would not show
  // that the block had been written over.
  const HGLOBAL personBlock = Prefs().columnLayouts[kPersonKind];
  layouts[kPersonKind].columns.push_back({58, 80});
  const ItemCatalog catalog = InputCatalog(kPersonKind);
  const PrefsTable input{Prefs().secondItemCounts[0], Prefs().secondItems[0]};
  const std::vector<uint16_t> inputItems = [&] {
    LockedBlock<const uint16_t> items(input.block, input.count);
    return std::vector<uint16_t>(items.begin(), items.end());
  }();
  PrefsTable written{};
  {
    NoMemory failing;
    StoreColumnLayouts(Prefs(), layouts);
    written = StoreItemTable(input, catalog, ItemFlags(catalog.size(), 1));
  }
  EXPECT_EQ(+Prefs().columnLayouts[kPersonKind], personBlock);
  EXPECT_EQ(Stored(kPersonKind), person);
  EXPECT_EQ(written.count, input.count);
  EXPECT_EQ(written.block, input.block);
  LockedBlock<const uint16_t> items(written.block, written.count);
  EXPECT_EQ(std::vector<uint16_t>(items.begin(), items.end()), inputItems) << "the old table, 13 and all";
}

TEST(KindPriorityChoiceTest, ARankTakingAnotherKindSwapsTheTwo) {
  struct Case {
    // A row numbers one order of the four kinds, sorted as digits, from 0 for 0123 to 23 for 3210.
    // Row 21 is 3, 1, 2, 0: 3 * 6 + 1 * 2 + 1.
    int row, rank, kind, after;
  };
  const Case cases[] = {
      {0, 0, 1, 6},    // 会社 first: 会社 > 個人 > ｸﾞﾙｰﾌﾟ > 社名・店名
      {0, 0, 0, 0},    // the kind it shows already
      {0, 3, 0, 21},   // 個人 last: 社名・店名 > 会社 > ｸﾞﾙｰﾌﾟ > 個人
      {6, 1, 2, 8},    // 会社 > ｸﾞﾙｰﾌﾟ > 個人 > 社名・店名
      {23, 0, 0, 2},   // from the reversed order: 個人 > ｸﾞﾙｰﾌﾟ > 会社 > 社名・店名
      {40, 0, 1, 6},   // a row outside the table counts as row 0
  };
  for (const Case& c : cases) {
    const int after = RowAfterRankChange(c.row, c.rank, c.kind);
    EXPECT_EQ(after, c.after) << c.row << " " << c.rank << " " << c.kind;
    std::array<int, 4> kinds = KindsByRank(after);
    EXPECT_EQ(kinds[size_t(c.rank)], c.kind);
  }
  EXPECT_EQ(KindsByRank(6), (std::array<int, 4>{1, 0, 2, 3}));
}

TEST(FontSizeTextTest, TheStoredSizeIsTheLeadingWholeNumber) {
  struct Case {
    const char* text;
    uint16_t points;
  };
  // Reading stops at the first character that is no digit, so a leading blank already gives 0. A
  // value too large for 16 bits is held at 65535; cut to its low bits, 9999999 would become 38527.
  const Case cases[] = {{"10.5", 10}, {"12", 12}, {"", 0}, {"abc", 0}, {" 9", 0}, {"14pt", 14}, {"9999999", 65535}};
  for (const Case& c : cases) EXPECT_EQ(WholePointsOf(c.text), c.points) << "'" << c.text << "'";
}

}  // namespace
