// The group list the dialogs work on: a private working copy of the division list of the
// data-file preferences, taken with its size checked, and handed back to them whole.
#pragma once

#include <cstdint>

#include "data/settings/data_prefs.h"

inline constexpr uint16_t kLiveMark = 0;
inline constexpr uint16_t kDeletedMark = 1;
inline constexpr uint16_t kInitialisedMark = 9999;

// Fills the last division key, the count and a new movable block of count entries (0 for an
// empty list). -1 when the preferences are not available, their block is smaller than their
// count says, or the copy cannot be made.
int LoadDivisionList(DWORD* lastKey, uint16_t* count, HGLOBAL* copy);
// Frees the preferences' block and gives them the working copy, which they own from then on;
// false (the copy still the caller's) when the preferences are not available.
bool ReplaceDivisionList(DWORD lastKey, uint16_t count, HGLOBAL copy);

// A working copy loaded and locked for the length of one question, freed at its end.
class LockedDivisionList {
 public:
  LockedDivisionList();
  ~LockedDivisionList();
  LockedDivisionList(const LockedDivisionList&) = delete;
  LockedDivisionList& operator=(const LockedDivisionList&) = delete;

  // False when the list could not be loaded or locked.
  bool ok() const { return ok_; }
  uint16_t count() const { return count_; }
  const DivisionInf* entries() const { return entries_; }
  // The first live entry with the key, or null.
  const DivisionInf* FindLive(DWORD key) const;

 private:
  bool ok_ = false;
  DWORD lastKey_ = 0;
  uint16_t count_ = 0;
  HGLOBAL block_ = 0;
  DivisionInf* entries_ = nullptr;
};
