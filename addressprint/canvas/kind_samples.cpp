#include "addressprint/canvas/kind_samples.h"

#include "addressprint/forms/item_kinds.h"

namespace {
constexpr char kDigits[] = "９９９９９９９";
constexpr char kDashedDigits[] = "９９９－９９９９";
constexpr int kLabelSheets = 2, kCourierSlips = 3;
}  // namespace

const KindSample KindSampleTable[kKindSampleCount + 1] = {
    {18, 14, kDigits},
    {18, 16, kDashedDigits},
    {18, 14, kDigits},
    {20, 4, "住所"},
    {26, 10, "宛名＋連名"},
    {26, 14, "宛名（会社名）"},
    {10, 18, "宛名ＴＥＬ・ＦＡＸ"},
    {10, 14, kDigits},
    {10, 16, kDashedDigits},
    {10, 14, kDigits},
    {14, 10, "差出人住所"},
    {16, 12, "差出人＋連名"},
    {16, 16, "差出人（会社名）"},
    {8, 20, "差出人ＴＥＬ・ＦＡＸ"},
    {26, 4, "宛名"},
    {16, 6, "差出人"},
    {10, 10, "宛名ＴＥＬ"},
    {8, 12, "差出人ＴＥＬ"},
    {20, 4, "画像"},
    {9, 18, "カスタマバーコード"},
    {9, 18, "カスタマバーコード(チェックなし)"},
    {10, 11, "E_MAILｱﾄﾞﾚｽ"},
    {10, 3, "URL"},
    {0, 0, nullptr},
};

const KindSample ReplyCardSampleTable[kKindSampleCount + 1] = {
    {10, 14, kDigits},
    {10, 16, kDashedDigits},
    {10, 14, kDigits},
    {14, 4, "住所"},
    {16, 10, "宛名＋連名"},
    {16, 14, "宛名（会社名）"},
    {8, 18, "宛名ＴＥＬ・ＦＡＸ"},
    {18, 14, kDigits},
    {18, 16, kDashedDigits},
    {18, 14, kDigits},
    {20, 10, "差出人住所"},
    {26, 12, "差出人＋連名"},
    {26, 16, "差出人（会社名）"},
    {10, 20, "差出人ＴＥＬ・ＦＡＸ"},
    {16, 4, "宛名"},
    {26, 6, "差出人"},
    {8, 10, "宛名ＴＥＬ"},
    {10, 12, "差出人ＴＥＬ"},
    {20, 4, "画像"},
    {9, 11, "ｶｽﾀﾏﾊﾞｰｺｰﾄﾞ"},
    {9, 11, "ｶｽﾀﾏﾊﾞｰｺｰﾄﾞ(ﾁｪｯｸ無し)"},
    {10, 11, "E_MAILｱﾄﾞﾚｽ"},
    {10, 3, "URL"},
    {0, 0, nullptr},
};

bool IsReplyCard(int categoryIndex, int paperIndex) { return categoryIndex == 0 && paperIndex == 9; }

int DefaultKindSize(int categoryIndex, int paperIndex, int kind) {
  if (kind < 0 || kind >= kKindSampleCount) return 0;
  if (IsReplyCard(categoryIndex, paperIndex)) return ReplyCardSampleTable[kind].size;
  if (categoryIndex == kLabelSheets || categoryIndex == kCourierSlips) {
    // Labels are small: the recipient's lines take the sender's sizes.
    int model = kind;
    if (IsRecipientPostcodeKind(kind)) model = kSenderPostcodeItem;
    else if (kind == kRecipientAddressItem) model = kSenderAddressItem;
    else if (kind == kRecipientJointNamesItem) model = kSenderJointNamesItem;
    else if (kind == kRecipientCompanyItem) model = kSenderCompanyItem;
    else if (kind == kRecipientNameItem) model = kSenderNameItem;
    return KindSampleTable[model].size;
  }
  return KindSampleTable[kind].size;
}

const char* KindSampleText(int kind) {
  return kind >= 0 && kind < kKindSampleCount ? KindSampleTable[kind].text : "";
}

int KindSampleLength(int kind) { return kind >= 0 && kind < kKindSampleCount ? KindSampleTable[kind].length : 0; }
