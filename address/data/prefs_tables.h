// The tables of the data-file preferences the address book reads (telephone types,
// classification names, groups, item lists), held locked while one is in use. A count larger
// than its block holds is cut to the block: the tables come from the data file.
#pragma once

#include <algorithm>
#include <cstddef>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"

template <class T>
class LockedPrefsTable {
 public:
  LockedPrefsTable(uint16_t count, HGLOBAL block) : block_(block) {
    if (count == 0 || block == 0) return;
    entries_ = static_cast<const T*>(GlobalLock(block));
    if (entries_ != nullptr) count_ = std::min<size_t>(count, GlobalSize(block) / sizeof(T));
  }
  ~LockedPrefsTable() {
    if (entries_ != nullptr) GlobalUnlock(block_);
  }
  LockedPrefsTable(const LockedPrefsTable&) = delete;
  LockedPrefsTable& operator=(const LockedPrefsTable&) = delete;

  size_t size() const { return count_; }
  const T& operator[](size_t index) const { return entries_[index]; }
  const T* begin() const { return entries_; }
  const T* end() const { return entries_ + count_; }

 private:
  HGLOBAL block_;
  const T* entries_ = nullptr;
  size_t count_ = 0;
};

// The data-file preferences in force, null when no data file is open.
inline DataPrefs* CurrentDataPrefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

inline LockedPrefsTable<TelTypeItem> TelTypeTable(const DataPrefs& prefs) {
  return LockedPrefsTable<TelTypeItem>(prefs.telTypeCount, prefs.telTypes);
}
inline LockedPrefsTable<ClassNameRecord> ClassNameTable(const DataPrefs& prefs) {
  return LockedPrefsTable<ClassNameRecord>(prefs.classCount, prefs.classes);
}
inline LockedPrefsTable<DivisionInf> GroupTable(const DataPrefs& prefs) {
  return LockedPrefsTable<DivisionInf>(prefs.divisionCount, prefs.divisions);
}

// The group of a division as the address list shows it: listed, in use and offered. Null for
// another division.
inline const DivisionInf* FindListedGroup(const LockedPrefsTable<DivisionInf>& groups, DWORD division,
                                          bool offeredExactly) {
  for (const DivisionInf& group : groups)
    if (group.key == division && group.state == 0 && (offeredExactly ? group.onServer == 1 : group.onServer != 0))
      return &group;
  return nullptr;
}
