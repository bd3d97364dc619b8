// The alarm display windows still open: the program does not end while one is, and a sixth
// alarm of one minute only beeps.
#pragma once

inline constexpr int kMaxAlarmDisplays = 5;

// The count of open displays, for the whole process.
int PendingAlarmDisplays();
void SetPendingAlarmDisplays(int count);
// One display closed (never below zero).
void AlarmDisplayClosed();
