// The alarm of a stored entry, as the screens' alarm commands change it: the settings dialog on
// the entry's alarm, and on OK the alarm fields, the sound-file record and the moment stored.
#pragma once

#include "data/core/rec_key.h"
#include "platform/afx/afx.h"
#include "util/alarm/alarm_setting.h"
#include "util/records/stored_entry.h"

// Kind flags of changed alarms, as the main window's alarm update takes them.
inline constexpr int kAlarmOfSchedules = 1;
inline constexpr int kAlarmOfPeriods = 2;
inline constexpr int kAlarmOfToDos = 4;

// The alarm of an entry (any of types 1 to 4) as a setting, its sound's path read.
CAlarmSetting AlarmOf(const StoredEntry& entry);
// Puts the setting's fields and the sound-file key into the entry and, but for a master, the
// moment from its own date and start time. A period schedule's alarm counts in days.
void ApplyAlarm(StoredEntry& entry, const CAlarmSetting& alarm, RecKey soundKey);

// Runs the alarm settings of the stored entry of `type` (1 to 4) and `key` over `parent`. On OK
// an entry of a repeat becomes an entry of its own (its master goes with its last occurrence),
// a master passes the alarm to every occurrence, and each record changed is marked for the PDA
// links; the records change together or not at all, and those of a group only when the host
// frame's password check lets them. Returns the kind flag of the changed
// alarms, 0 when the dialog was cancelled or nothing could be stored. Refreshing the screens,
// the undo store and telling the main window are the caller's.
int EditEntryAlarm(CWnd* parent, int16_t type, RecKey key);
