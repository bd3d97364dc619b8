// The kinds of the items of a form, as the form files store them (FormItem::kind), and the
// kinds the form editor offers, in the order it lists them, with the face a new item of the
// kind starts with.
#pragma once

#include <cstdint>

// Address fields: the recipient is the address record being printed, the sender the data
// file's sender record.
inline constexpr int32_t kRecipientPostcodeItem = 0;
inline constexpr int32_t kRecipientPostcodeHyphenItem = 1;  // with a hyphen line
inline constexpr int32_t kRecipientPostcodeBoxedItem = 2;   // in drawn boxes
inline constexpr int32_t kRecipientAddressItem = 3;
inline constexpr int32_t kRecipientJointNamesItem = 4;  // name with the joint names
inline constexpr int32_t kRecipientCompanyItem = 5;
inline constexpr int32_t kRecipientTelFaxItem = 6;
inline constexpr int32_t kSenderPostcodeItem = 7;
inline constexpr int32_t kSenderPostcodeHyphenItem = 8;
inline constexpr int32_t kSenderPostcodeBoxedItem = 9;
inline constexpr int32_t kSenderAddressItem = 10;
inline constexpr int32_t kSenderJointNamesItem = 11;
inline constexpr int32_t kSenderCompanyItem = 12;
inline constexpr int32_t kSenderTelFaxItem = 13;
inline constexpr int32_t kRecipientNameItem = 14;
inline constexpr int32_t kSenderNameItem = 15;
inline constexpr int32_t kRecipientTelItem = 16;
inline constexpr int32_t kSenderTelItem = 17;
inline constexpr int32_t kPictureItem = 18;  // the address's picture record
inline constexpr int32_t kBarcodeItem = 19;
inline constexpr int32_t kBarcodeWithoutCheckItem = 20;
inline constexpr int32_t kMailItem = 21;
inline constexpr int32_t kUrlItem = 22;
// Not offered by the editor; printed as kMailItem and kUrlItem.
inline constexpr int32_t kSecondMailItem = 23;
inline constexpr int32_t kSecondUrlItem = 24;
// The last address field kind.
inline constexpr int32_t kLastFieldItem = kSecondUrlItem;
// The item's own text and its attached picture.
inline constexpr int32_t kFreeTextItem = 100;
inline constexpr int32_t kIllustrationItem = 200;

// The sender's postcode kinds lie this far above the recipient's, form by form.
inline constexpr int32_t kSenderPostcodeOffset = kSenderPostcodeItem - kRecipientPostcodeItem;

inline constexpr bool IsRecipientPostcodeKind(int kind) {
  return kind >= kRecipientPostcodeItem && kind <= kRecipientPostcodeBoxedItem;
}
inline constexpr bool IsSenderPostcodeKind(int kind) {
  return kind >= kSenderPostcodeItem && kind <= kSenderPostcodeBoxedItem;
}
inline constexpr bool IsPostcodeKind(int kind) { return IsRecipientPostcodeKind(kind) || IsSenderPostcodeKind(kind); }
inline constexpr bool IsBarcodeKind(int kind) { return kind == kBarcodeItem || kind == kBarcodeWithoutCheckItem; }

struct ItemKindEntry {
  const char* caption;
  const char* caption2;
  int16_t kind;
  const char* defaultFace;
};

inline constexpr int kItemKindCount = 23;
// kItemKindCount rows, then one with an empty caption.
extern const ItemKindEntry ItemKindTable[kItemKindCount + 1];

// The face a new item of an address kind (0-22) starts with; the first row's for others.
const char* DefaultKindFace(int kind);
