#include "addressprint/forms/item_kinds.h"

namespace {
constexpr char kMincho[] = "ＭＳ 明朝";
constexpr char kBarcode[] = "CN-YUBIN";
}  // namespace

const ItemKindEntry ItemKindTable[kItemKindCount + 1] = {
    {"〒(9999999)", "〒(9999999)", 0, kMincho},
    {"〒(999-9999)", "〒(999-9999)", 1, kMincho},
    {"〒(9999999枠付)", "〒(9999999枠付)", 2, kMincho},
    {"住所", "住所", 3, kMincho},
    {"宛名", "宛名", 14, kMincho},
    {"宛名+連名", "宛名+連名", 4, kMincho},
    {"宛名(会社名のみ)", "宛名(会社名のみ)", 5, kMincho},
    {"宛名TEL", "宛名TEL", 16, kMincho},
    {"宛名TEL・FAX", "宛名TEL・FAX", 6, kMincho},
    {"差出人〒(9999999)", "差出人〒(9999999)", 7, kMincho},
    {"差出人〒(999-9999)", "差出人〒(999-9999)", 8, kMincho},
    {"差出人〒(9999999枠付)", "差出人〒(9999999枠付)", 9, kMincho},
    {"差出人住所", "差出人住所", 10, kMincho},
    {"差出人", "差出人", 15, kMincho},
    {"差出人+連名", "差出人+連名", 11, kMincho},
    {"差出人(会社名のみ)", "差出人(会社名のみ)", 12, kMincho},
    {"差出人TEL", "差出人TEL", 17, kMincho},
    {"差出人TEL・FAX", "差出人TEL・FAX", 13, kMincho},
    {"画像", "画像", 18, kMincho},
    {"ｶｽﾀﾏﾊﾞｰｺｰﾄﾞ", "ｶｽﾀﾏﾊﾞｰｺｰﾄﾞ", 19, kBarcode},
    {"ｶｽﾀﾏﾊﾞｰｺｰﾄﾞ(ﾁｪｯｸ無し)", "ｶｽﾀﾏﾊﾞｰｺｰﾄﾞ(ﾁｪｯｸ無し)", 20, kBarcode},
    {"E_MAILｱﾄﾞﾚｽ", "E_MAILｱﾄﾞﾚｽ", 21, kMincho},
    {"URL", "URL", 22, kMincho},
    {"", "", 0, ""},
};

const char* DefaultKindFace(int kind) {
  for (int i = 0; i < kItemKindCount; ++i) {
    if (ItemKindTable[i].kind == kind) return ItemKindTable[i].defaultFace;
  }
  return ItemKindTable[0].defaultFace;
}
