// The find types and the find-key table: which pairs of record type and find type a find
// accepts, and the key of the type's logical file each pair runs on.
#pragma once

#include "data/core/record_types.h"
#include "platform/base/types.h"

inline constexpr FindType DATE_FND = 1;
inline constexpr FindType GRUP_FND = 2;
inline constexpr FindType TODO_FND = 3;
inline constexpr FindType RETD_FND = 4;
inline constexpr FindType RESC_FND = 5;
inline constexpr FindType REPT_FND = 6;
inline constexpr FindType RTYP_FND = 7;
inline constexpr FindType MMDD_FND = 8;
// To-dos of a date range, with the option rules of TODO_FND but without its finished rule.
inline constexpr FindType kTodoRangeFind = 9;
inline constexpr FindType ADRS_FND = 10;
inline constexpr FindType MEMO_FND = 11;
inline constexpr FindType LINK_FND = 12;
inline constexpr FindType ALRM_FND = 13;
inline constexpr FindType RKEY_FND = 14;
inline constexpr FindType DVSN_FND = 15;
inline constexpr FindType UPDT_FND = 16;
inline constexpr FindType DKEY_FND = 17;
inline constexpr FindType SYNC_FND = 18;
inline constexpr FindType OWNR_FND = 19;
inline constexpr FindType NEXT_FND = 99;
inline constexpr FindType ALLF_FND = 999;

inline constexpr int kFindKeyRowCount = 84;

#pragma pack(push, 1)
struct FindKeyRow {
  FileType type;  // not positive in the row that ends the table
  FindType findType;
  char keyName[256];
};
#pragma pack(pop)
static_assert(sizeof(FindKeyRow) == 260);

// The allowed pairs in table order, then the end row.
extern const FindKeyRow FindKeyTable[kFindKeyRowCount + 1];

// 1 when the find type is NEXT_FND or the pair is in the table, else 0.
int IsFindTypeAllowed(int type, int findType);
// The key name of the pair, or null for a pair outside the table. SYNC_FND names the key of the
// PDA slot of the argument's PDA type (16-bit at 0): the row's name followed by the slot number
// 1 to 8, in one static buffer; null when the type has no slot.
const char* GetFindKeyName(int type, int findType, const void* argument);
// Whether a find type reads its find argument (all but RKEY_FND, ALLF_FND, MEMO_FND, NEXT_FND).
bool NeedsArgument(int findType);
// The key definition of the type's key named `name`, or null when the type has no such key.
const RecordKeyDefinition* FindTypeKey(int type, const char* name);
