#include "data/store/find_keys.h"

#include <cstdio>
#include <cstring>

#include "data/store/pda_marks.h"

const FindKeyRow FindKeyTable[kFindKeyRowCount + 1] = {
    {1, DATE_FND, "Date"}, {1, GRUP_FND, "Group"}, {1, REPT_FND, "RepeatKey"},
    {1, ALRM_FND, "AlarmKey"}, {1, RKEY_FND, "RecKey"}, {1, DVSN_FND, "Division"},
    {1, UPDT_FND, "upDate"},
    {2, DATE_FND, "TermDate"}, {2, GRUP_FND, "Group"}, {2, REPT_FND, "RepeatKey"},
    {2, ALRM_FND, "AlarmKey"}, {2, RKEY_FND, "RecKey"}, {2, DVSN_FND, "Division"},
    {2, UPDT_FND, "upDate"},
    {3, DATE_FND, "KeyDate"}, {3, GRUP_FND, "Group"}, {3, TODO_FND, "TermDate"},
    {3, kTodoRangeFind, "TermDate"}, {3, REPT_FND, "RepeatKey"}, {3, ALRM_FND, "AlarmKey"},
    {3, RKEY_FND, "RecKey"}, {3, DVSN_FND, "Division"}, {3, UPDT_FND, "upDate"},
    {4, DATE_FND, "TermDate"}, {4, GRUP_FND, "Group"}, {4, TODO_FND, "TermDate"},
    {4, RETD_FND, "RepType"}, {4, RESC_FND, "RecType"}, {4, ALRM_FND, "AlarmKey"},
    {4, RKEY_FND, "RecKey"}, {4, DVSN_FND, "Division"}, {4, UPDT_FND, "upDate"},
    {5, RTYP_FND, "RecType+Date"}, {5, MMDD_FND, "RecType+Date"}, {5, ALRM_FND, "AlarmKey"},
    {5, RKEY_FND, "RecKey"}, {5, DVSN_FND, "Division"}, {5, UPDT_FND, "upDate"},
    {6, RTYP_FND, "RecType+RecDate"}, {6, DATE_FND, "RecType+RecDate"}, {6, RKEY_FND, "RecKey"},
    {6, UPDT_FND, "upDate"},
    {7, RKEY_FND, "RecKey"}, {7, UPDT_FND, "upDate"},
    {11, ALLF_FND, "RecKey"}, {11, RKEY_FND, "RecKey"}, {11, DVSN_FND, "Division"},
    {11, UPDT_FND, "upDate"},
    {12, ADRS_FND, "Address+RecType"}, {12, RKEY_FND, "RecKey"}, {12, UPDT_FND, "upDate"},
    {13, ADRS_FND, "AddressKey"}, {13, RKEY_FND, "RecKey"}, {13, UPDT_FND, "upDate"},
    {14, ADRS_FND, "AddressKey"}, {14, RKEY_FND, "RecKey"},
    {21, RTYP_FND, "RecType"}, {21, MEMO_FND, "RecKey"}, {21, RKEY_FND, "RecKey"},
    {21, DVSN_FND, "Division"}, {21, UPDT_FND, "upDate"}, {21, OWNR_FND, "Division"},
    {31, LINK_FND, "LinkKey"}, {31, RKEY_FND, "RecKey"}, {31, UPDT_FND, "upDate"},
    {51, ALLF_FND, "RecKey"}, {51, RKEY_FND, "RecKey"}, {51, UPDT_FND, "upDate"},
    {61, ALLF_FND, "RecKey"}, {61, RKEY_FND, "RecKey"}, {61, UPDT_FND, "upDate"},
    {71, DKEY_FND, "DeleteKey"}, {71, UPDT_FND, "upDate"},
    {22, RKEY_FND, "RecKey"},
    {72, DKEY_FND, "DeleteKey"}, {72, UPDT_FND, "upDate"},
    {41, RKEY_FND, "RecKey"}, {41, RTYP_FND, "RecType"}, {41, ADRS_FND, "Key"},
    {41, SYNC_FND, "SyncKey+SyncFlag"}, {41, UPDT_FND, "upDate"},
    {42, RKEY_FND, "RecKey"},
    {52, RKEY_FND, "RecKey"},
    {95, RKEY_FND, "RecKey"},
    {0, 0, ""},
};

namespace {

const FindKeyRow* FindRow(int type, int findType) {
  for (const FindKeyRow* row = FindKeyTable; row->type > 0; ++row)
    if (row->type == type && row->findType == findType) return row;
  return nullptr;
}

}  // namespace

int IsFindTypeAllowed(int type, int findType) {
  return findType == NEXT_FND || FindRow(type, findType) != nullptr ? 1 : 0;
}

const char* GetFindKeyName(int type, int findType, const void* argument) {
  const FindKeyRow* row = FindRow(type, findType);
  if (row == nullptr) return nullptr;
  if (findType != SYNC_FND) return row->keyName;
  if (argument == nullptr) return nullptr;
  int16_t pdaType;
  std::memcpy(&pdaType, argument, sizeof pdaType);
  int slot = GetPDAIdx(pdaType);
  if (slot < 0 || slot >= kPdaSlotCount) return nullptr;
  // One key per PDA slot, numbered from 1.
  static char name[sizeof row->keyName + 4];
  std::snprintf(name, sizeof name, "%s%d", row->keyName, slot + 1);
  return name;
}

bool NeedsArgument(int findType) {
  return findType != RKEY_FND && findType != ALLF_FND && findType != MEMO_FND &&
         findType != NEXT_FND;
}

const RecordKeyDefinition* FindTypeKey(int type, const char* name) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  if (attr == nullptr || name == nullptr) return nullptr;
  for (int k = 0; k < attr->keyCount; ++k)
    if (std::strcmp(attr->keys[k].name, name) == 0) return &attr->keys[k];
  return nullptr;
}
