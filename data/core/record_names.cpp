#include "data/core/record_names.h"

#include <cstdio>

namespace {

#pragma pack(push, 1)
struct NameEntry {
  int16_t type;
  char name[128];
};
#pragma pack(pop)
static_assert(sizeof(NameEntry) == 130);

constexpr NameEntry RecordNames[] = {
    {1, "ｽｹｼﾞｭｰﾙﾃﾞｰﾀ"},
    {2, "期間ｽｹｼﾞｭｰﾙﾃﾞｰﾀ"},
    {3, "To-Doﾃﾞｰﾀ"},
    {4, "繰り返しﾃﾞｰﾀ"},
    {5, "祝日・記念日ﾃﾞｰﾀ"},
    {6, "ｽﾀﾝﾌﾟｱｲｺﾝﾃﾞｰﾀ"},
    {7, "ｻｳﾝﾄﾞﾃﾞｰﾀ"},
    {11, "住所録ﾃﾞｰﾀ"},
    {12, "発行履歴ﾃﾞｰﾀ"},
    {13, "画像ﾃﾞｰﾀ"},
    {21, "ﾒﾓ帳ﾃﾞｰﾀ"},
    {31, "ﾘﾝｸﾃﾞｰﾀ"},
    {51, "ｸﾞﾙｰﾌﾟﾃﾞｰﾀ"},
    {61, "ｻｰﾊﾞｰﾃﾞｰﾀ"},
    {71, "削除情報ﾃﾞｰﾀ"},
    {99, "全ﾃﾞｰﾀ"},
    {-1, "ﾃﾝﾎﾟﾗﾘﾃﾞｰﾀ"},
    {101, "ｽｹｼﾞｭｰﾙ分類ﾃﾞｰﾀ"},
    {102, "期間ｽｹｼﾞｭｰﾙ分類ﾃﾞｰﾀ"},
    {103, "ToDo分類ﾃﾞｰﾀ"},
    {104, "住所録分類ﾃﾞｰﾀ"},
    {110, "TEL区分ﾃﾞｰﾀ"},
    {14, "連名ﾃﾞｰﾀ"},
    {22, "ﾂﾘｰﾃﾞｰﾀ"},
    {41, "ｼﾝｸﾛﾃﾞｰﾀ"},
    {42, "PDAInfoﾃﾞｰﾀ"},
    {72, "ﾈｯﾄﾜｰｸ削除情報ﾃﾞｰﾀ"},
    {52, "ｸﾞﾙｰﾌﾟ管理情報ﾃﾞｰﾀ"},
    {95, "予備ﾚｺｰﾄﾞ"},
    {0, ""},
};

constexpr NameEntry FindNames[] = {
    {1, "DATE_FND"},  {2, "GRUP_FND"},  {3, "TODO_FND"},  {4, "RETD_FND"},
    {5, "RESC_FND"},  {6, "REPT_FND"},  {7, "RTYP_FND"},  {8, "MMDD_FND"},
    {10, "ADRS_FND"}, {11, "MEMO_FND"}, {12, "LINK_FND"}, {13, "ALRM_FND"},
    {14, "RKEY_FND"}, {15, "DVSN_FND"}, {16, "UPDT_FND"}, {17, "DKEY_FND"},
    {18, "SYNC_FND"}, {19, "OWNR_FND"}, {99, "NEXT_FND"}, {999, "ALLF_FND"},
    {0, ""},
};

// Each thread gets its own buffer, so that the server program's threads do not overwrite
// each other's names.
thread_local char RecordNumberText[16];
thread_local char FindNumberText[16];

}  // namespace

const char* GetRecName(int type) {
  if (type > 1000 && type != 10051) type -= 1000;
  for (const NameEntry* entry = RecordNames; entry->type != 0; ++entry) {
    if (entry->type == type) return entry->name;
  }
  std::snprintf(RecordNumberText, sizeof RecordNumberText, "%d", type);
  return RecordNumberText;
}

const char* GetFindName(int type) {
  for (const NameEntry* entry = FindNames; entry->type > 0; ++entry) {
    if (entry->type == type) return entry->name;
  }
  std::snprintf(FindNumberText, sizeof FindNumberText, "%d", type);
  return FindNumberText;
}
