// Saving an entry of the entry dialog: rewritten in place or written anew (the record it
// replaces deleted with its links), single or as a repeat master with one entry per
// occurrence, with its alarm moment, sound-file record and links. A repeat is always changed
// whole: a save that fails anywhere leaves the old master and its occurrences as they were.
#pragma once

#include <cstdint>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/records/stored_entry.h"

class CAlarmSetting;
class CLinkList;
struct RepeatInfo;

struct EntrySave {
  // The entry of type 1 to 3 as the page filled it: its own fields and subject. The key, the
  // division, the master, the alarm, the sound file and the carried trailer are the saver's.
  StoredEntry entry;
  // The new division: 1 personal, 2 company, else the chosen group (0: a group radio without
  // a group, which refuses).
  uint32_t division = 1;
  // The record the dialog was opened with; empty for a new entry.
  StoredEntry edited;
  // No record was opened, or "Add" saves the entry as a new one.
  bool isNew = true;
  // The record the dialog was opened with stays where it is (an entry copied to another kind).
  bool copy = false;
  // The window the questions belong to.
  HWND owner = 0;
};

// Saves as the entry dialog's OK and "Add" do, after the page's own checks: an occurrence of a
// repeat asks whether it may leave its repeat, the group gate is passed for the old and the new
// division, an unreachable server is asked about, and then the entry, its sound file and its
// links are stored. TRUE with the saved key in `savedKey` (a repeat leaves it as it was);
// FALSE when refused or failed, nothing of the repeat or the replaced record then changed.
BOOL SaveEntry(EntrySave& save, const CAlarmSetting& alarm, const RepeatInfo& repeat, CLinkList& links,
               RecKey* savedKey);

// The alarm moment of an entry from its first date and start time (a period has none).
void StoreAlarmMoment(StoredEntry& entry, const CAlarmSetting& alarm);
// Moves an entry to an occurrence date: a period and a to-do keep their length, an open to-do's
// state date follows.
void PlaceOccurrence(StoredEntry& entry, const RecordDate& date);
// The repeat master of an entry: the kind's copied fields, its division, category, secret
// flag, alarm, sound file and subject, and the rule of `repeat`.
StoredEntry MakeRepeatMaster(const StoredEntry& entry, const RepeatInfo& repeat);
