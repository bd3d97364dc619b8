// The tables of the data-file preferences the address book and its printing read (telephone
// types, classification names, groups), held locked while one is in use.
#pragma once

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"

// The data-file preferences in force, null when no data file is open.
inline DataPrefs* CurrentDataPrefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

inline LockedBlock<const TelTypeItem> TelTypeTable(const DataPrefs& prefs) {
  return LockedBlock<const TelTypeItem>(prefs.telTypes, prefs.telTypeCount);
}
inline LockedBlock<const ClassNameRecord> ClassNameTable(const DataPrefs& prefs) {
  return LockedBlock<const ClassNameRecord>(prefs.classes, prefs.classCount);
}
inline LockedBlock<const DivisionInf> GroupTable(const DataPrefs& prefs) {
  return LockedBlock<const DivisionInf>(prefs.divisions, prefs.divisionCount);
}

// The group of a division as the lists show it: in the table, in use, and offered (the byte
// at 76 non-zero, or exactly 1 where a name or a search is asked for). Null for none.
inline const DivisionInf* FindListedGroup(const LockedBlock<const DivisionInf>& groups, DWORD division,
                                          bool offeredExactly) {
  for (const DivisionInf& group : groups)
    if (group.key == division && group.state == 0 && (offeredExactly ? group.onServer == 1 : group.onServer != 0))
      return &group;
  return nullptr;
}
