#include "addressprint/forms/item_kinds.h"

namespace {
constexpr char kMincho[] = "ＭＳ 明朝";
constexpr char kBarcode[] = "CN-YUBIN";
}  // namespace

const ItemKindEntry ItemKindTable[kItemKindCount + 1] = {
    {"〒(9999999)", "〒(9999999)", kRecipientPostcodeItem, kMincho},
    {"〒(999-9999)", "〒(999-9999)", kRecipientPostcodeHyphenItem, kMincho},
    {"〒(9999999枠付)", "〒(9999999枠付)", kRecipientPostcodeBoxedItem, kMincho},
    {"住所", "住所", kRecipientAddressItem, kMincho},
    {"宛名", "宛名", kRecipientNameItem, kMincho},
    {"宛名+連名", "宛名+連名", kRecipientJointNamesItem, kMincho},
    {"宛名(会社名のみ)", "宛名(会社名のみ)", kRecipientCompanyItem, kMincho},
    {"宛名TEL", "宛名TEL", kRecipientTelItem, kMincho},
    {"宛名TEL・FAX", "宛名TEL・FAX", kRecipientTelFaxItem, kMincho},
    {"差出人〒(9999999)", "差出人〒(9999999)", kSenderPostcodeItem, kMincho},
    {"差出人〒(999-9999)", "差出人〒(999-9999)", kSenderPostcodeHyphenItem, kMincho},
    {"差出人〒(9999999枠付)", "差出人〒(9999999枠付)", kSenderPostcodeBoxedItem, kMincho},
    {"差出人住所", "差出人住所", kSenderAddressItem, kMincho},
    {"差出人", "差出人", kSenderNameItem, kMincho},
    {"差出人+連名", "差出人+連名", kSenderJointNamesItem, kMincho},
    {"差出人(会社名のみ)", "差出人(会社名のみ)", kSenderCompanyItem, kMincho},
    {"差出人TEL", "差出人TEL", kSenderTelItem, kMincho},
    {"差出人TEL・FAX", "差出人TEL・FAX", kSenderTelFaxItem, kMincho},
    {"画像", "画像", kPictureItem, kMincho},
    {"ｶｽﾀﾏﾊﾞｰｺｰﾄﾞ", "ｶｽﾀﾏﾊﾞｰｺｰﾄﾞ", kBarcodeItem, kBarcode},
    {"ｶｽﾀﾏﾊﾞｰｺｰﾄﾞ(ﾁｪｯｸ無し)", "ｶｽﾀﾏﾊﾞｰｺｰﾄﾞ(ﾁｪｯｸ無し)", kBarcodeWithoutCheckItem, kBarcode},
    {"E_MAILｱﾄﾞﾚｽ", "E_MAILｱﾄﾞﾚｽ", kMailItem, kMincho},
    {"URL", "URL", kUrlItem, kMincho},
    {"", "", 0, ""},
};

const char* DefaultKindFace(int kind) {
  for (int i = 0; i < kItemKindCount; ++i) {
    if (ItemKindTable[i].kind == kind) return ItemKindTable[i].defaultFace;
  }
  return ItemKindTable[0].defaultFace;
}
