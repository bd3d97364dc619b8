#include "address/settings/item_catalog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "address/data/display_items.h"
#include "util/records/prefs_tables.h"

namespace {

struct Named {
  const char* name;
  uint16_t item;
};

void Append(ItemCatalog& catalog, const char* name, int item) {
  ItemCatalogEntry entry{};
  std::snprintf(entry.name, sizeof entry.name, "%s", name);
  entry.item = uint16_t(item);
  catalog.push_back(entry);
}

void Append(ItemCatalog& catalog, std::initializer_list<Named> entries) {
  for (const Named& entry : entries) Append(catalog, entry.name, entry.item);
}

// Each telephone type in use with the item of its position; the name formatted with `format`.
void AppendPhoneTypes(ItemCatalog& catalog, const DataPrefs& prefs, int firstItem, const char* format) {
  const LockedBlock<const TelTypeItem> types = TelTypeTable(prefs);
  // Items 100 + n and 200 + n stay apart only below the 100th type.
  const size_t usable = std::min<size_t>(types.size(), kWorkPhoneOfType - kHomePhoneOfType);
  for (size_t n = 0; n < usable; ++n) {
    if (types[n].key == 0) continue;
    char name[sizeof types[n].name + 1] = {};
    std::memcpy(name, types[n].name, sizeof types[n].name);
    char text[64];
    std::snprintf(text, sizeof text, format, name);
    Append(catalog, text, firstItem + int(n));
  }
}

}  // namespace

ItemCatalog ListColumnCatalog(int kind, const DataPrefs& prefs) {
  ItemCatalog catalog;
  if (kind == kShopKind) {
    Append(catalog, {{"社名・店名", 0}, {"ﾌﾘｶﾞﾅ", 1}, {"分類1", 1041}, {"分類2", 1042}, {"分類3", 1043},
                     {"郵便番号", 4}, {"住所", 6}});
    AppendPhoneTypes(catalog, prefs, kHomePhoneOfType, "%s");
    Append(catalog, "備考", 58);
    return catalog;
  }
  Append(catalog, {{"氏名", 0}, {"ﾌﾘｶﾞﾅ", 1}, {"ｸﾞﾙｰﾌﾟ名", 99}, {"ｼｰｸﾚｯﾄ", 1001}, {"郵便番号", 4}, {"住所", 6}});
  AppendPhoneTypes(catalog, prefs, kHomePhoneOfType, "%s");
  Append(catalog, {{"会社名", 27}, {"ｶﾅ会社名", 28}, {"会社郵便番号", 30}, {"会社住所", 32}, {"内線番号", 53},
                   {"所属", 54}, {"役職", 55}});
  AppendPhoneTypes(catalog, prefs, kWorkPhoneOfType, "会社%s");
  Append(catalog, {{"生年月日", 56}, {"血液型", 57}, {"分類1", 1041}, {"分類2", 1042}, {"分類3", 1043},
                   {"宛先", 59}, {"敬称", 60}, {"旧姓", 1044}, {"備考", 58}});
  return catalog;
}

ItemCatalog DetailCatalog() {
  ItemCatalog catalog;
  Append(catalog, {{"氏名", 0}, {"ﾌﾘｶﾞﾅ", 1}, {"ｼｰｸﾚｯﾄ", 1001}, {"郵便番号", 4}, {"住所", 6}, {"自宅電話番号", 7},
                   {"会社名", 27}, {"ｶﾅ会社名", 28}, {"会社郵便番号", 30}, {"会社住所", 32}, {"勤務先電話番号", 33},
                   {"内線番号", 53}, {"所属", 54}, {"役職", 55}, {"生年月日", 56}, {"血液型", 57}});
  for (int i = 1; i <= 6; ++i) {
    const int first = 2001 + 10 * (i - 1);
    const struct {
      const char* format;
      int item;
    } joint[] = {{"連名%d名前", first}, {"連名%d生年月日", first + 1}, {"連名%d続柄", first + 3}};
    for (const auto& entry : joint) {
      char name[64];
      std::snprintf(name, sizeof name, entry.format, i);
      Append(catalog, name, entry.item);
    }
  }
  Append(catalog, {{"分類1", 1041}, {"分類2", 1042}, {"分類3", 1043}, {"宛先", 59}, {"敬称", 60}, {"旧姓", 1044},
                   {"備考", 58}});
  return catalog;
}

ItemCatalog InputCatalog(int kind) {
  ItemCatalog catalog;
  if (kind == kShopKind) {
    Append(catalog, {{"社名・店名", 0}, {"ﾌﾘｶﾞﾅ", 1}, {"分類1", 1041}, {"分類2", 1042}, {"分類3", 1043},
                     {"郵便番号", 4}, {"住所", 6}, {"TEL", 7}, {"FAX", 9}, {"E-MAIL", 10}, {"URL", 11},
                     {"その他電話番号", 12}, {"備考", 58}});
    return catalog;
  }
  Append(catalog, {{"氏名", 0},           {"ﾌﾘｶﾞﾅ", 1},       {"ｼｰｸﾚｯﾄ", 1001},    {"郵便番号", 4},
                   {"住所", 6},           {"TEL", 7},         {"携帯", 8},         {"E-MAIL", 10},
                   {"URL", 11},           {"その他電話番号", 12}, {"生年月日", 56},    {"血液型", 57},
                   {"会社名", 27},        {"ｶﾅ会社名", 28},   {"所属", 54},        {"役職", 55},
                   {"内線番号", 53},      {"会社郵便番号", 30}, {"会社住所", 32},    {"会社TEL", 33},
                   {"会社携帯", 34},      {"会社FAX", 35},    {"会社E-MAIL", 36},  {"会社URL", 37},
                   {"会社その他電話番号", 38}, {"分類1", 1041}, {"分類2", 1042},     {"分類3", 1043},
                   {"宛先", 59},          {"敬称", 60},       {"旧姓", 1044},      {"備考", 58}});
  return catalog;
}

const ItemCatalogEntry* FindCatalogEntry(const ItemCatalog& catalog, uint16_t item) {
  for (const ItemCatalogEntry& entry : catalog)
    if (entry.item == item && entry.name[0] != '\0') return &entry;
  return nullptr;
}
