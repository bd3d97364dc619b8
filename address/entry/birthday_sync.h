// An address's birthday in the schedule: one yearly repeat master with one schedule entry per
// year up to the schedule's last year, tied to the address by a link pair, and kept in step
// with the address's name, birthday and the home page's check box. Every change is one run of
// record changes: it is done whole or, after a failure anywhere, not at all, so that a failed
// write never leaves half an entry, a link without its master or an address that lost its
// old entry.
#pragma once

#include <cstdint>

#include "data/core/rec_key.h"
#include "util/records/address_record.h"

class RecordChangeSet;

// The years within which repeat rules are expanded into entries.
inline constexpr int16_t kFirstBirthdayYear = 1988;
inline constexpr int16_t kLastBirthdayYear = 2031;

// The day a birthday falls on in `year`: 29 February is 28 February in a common year.
AddressDate BirthdayInYear(const AddressDate& birthday, int16_t year);

// Asks the application's main window to show the schedule's changed entries.
void RequestScheduleRedraw();

class CBirthdaySync {
 public:
  virtual ~CBirthdaySync() = default;

  // Brings the schedule in step after `record` was committed: adds, replaces, deletes or
  // leaves the entry, given the name and birthday the record had when it was loaded, whether
  // it had an entry then and whether the box is checked (1) or not (0). 1 when nothing was to
  // be done, else the result of the action.
  int SyncBirthdayToSchedule(const AddressRecord& record, const char* oldName, const AddressDate& oldBirthday,
                             int hadEntry, int boxChecked);
  // Writes the master, its entries and the link pair; 1 written, 0 when the record has no key
  // or no valid birthday, or when a write failed (nothing is then left written).
  int AddBirthdayToSchedule(const AddressRecord& record);
  // 1 when the address has a key, a birthday year and a link to a birthday master that can be
  // read.
  int HasBirthdayEntry(const AddressRecord& record);
  // Deletes every birthday master linked from the address with its entries and both links of
  // each pair; 1 also when there was none, 0 when a delete failed (everything then stays).
  int DeleteBirthdayEntries(const AddressRecord& record);
  // Deletes a master with its sound record and its entries; 1 also for an unset key, 0 when
  // the master cannot be read or a delete failed (everything then stays).
  int DeleteRepeatEntry(RecKey masterKey, const AddressRecord& record);
  // The entry made anew for the record's name and birthday: the old entries go and the new one
  // comes in one run, so that on a failure the old entry stays as it was. 1 replaced, else 0.
  int ReplaceBirthdayEntry(const AddressRecord& record);
  // The same as a step of a larger run (a paste): true when written, or when the record has no
  // valid birthday and nothing is to be written; false when a write failed.
  bool AddBirthdayEntry(RecordChangeSet& changes, const AddressRecord& record);
  // Writes the link from the address (table `ownerType`) to the master (table `targetType`)
  // and its reverse; both or neither. 1 written, else 0.
  int WriteLinkPair(int16_t ownerType, const AddressRecord& record, int16_t targetType, RecKey masterKey);

 private:
  bool AddEntry(RecordChangeSet& changes, const AddressRecord& record);
  bool DeleteEntries(RecordChangeSet& changes, const AddressRecord& record);
  bool DeleteRepeat(RecordChangeSet& changes, RecKey masterKey);
};
