// The alarm preferences: the settings record of the alarm and desk-memo program (the watched
// data file, clocks, its own alarms and alarm kinds, the desk-memo font and window, alarm
// animations and the desk-mail connection with its group address book).
// Other modules read the record by offset: the layout below is fixed byte for byte.
#pragma once

#include "platform/base/types.h"

#pragma pack(push, 1)

struct AlarmEntry {
  int16_t hour;
  int16_t minute;
  char firstFile[260];
  char secondFile[260];
  char message[256];
  char kindName[30];
  int16_t on;
};
static_assert(sizeof(AlarmEntry) == 812);
static_assert(offsetof(AlarmEntry, message) == 524 && offsetof(AlarmEntry, on) == 810);

struct AlarmKindEntry {
  char name[30];
  char firstFile[260];
  char secondFile[260];
  char message[256];
};
static_assert(sizeof(AlarmKindEntry) == 806);

// One group of the desk-mail address book; it owns its mailbox block.
struct MailGroupEntry {
  char name[64];
  int32_t mailboxCount;
  HGLOBAL mailboxes;  // MailboxEntry[mailboxCount]
};
static_assert(sizeof(MailGroupEntry) == 72);

// One mailbox of a group; it owns its addressee block.
struct MailboxEntry {
  char name[64];
  int32_t addresseeCount;
  HGLOBAL addressees;  // AddresseeEntry[addresseeCount]
};
static_assert(sizeof(MailboxEntry) == 72);

struct AddresseeEntry {
  char name[64];
  int32_t number;
};
static_assert(sizeof(AddresseeEntry) == 68);

struct AlarmAnimationSet {
  char folder[260];
  char files[9][32];  // morning, evening, the four seasons, Christmas, New Year, birthday
};
static_assert(sizeof(AlarmAnimationSet) == 548);

struct WorldClockSlot {
  int16_t city;
  int32_t summerTime;
};
static_assert(sizeof(WorldClockSlot) == 6);

struct AlermPrefs {
  DWORD version;  // low word the first number, high word the second
  char dataFile[260];
  uint8_t clockKind;
  uint8_t clockHidden;
  uint16_t timeFormat;
  uint16_t alarmCount;
  HGLOBAL alarms;  // AlarmEntry[alarmCount]
  int32_t voiceOutput;
  int32_t animation;
  uint16_t animationType;
  WorldClockSlot worldClocks[10];
  char fontFace[32];
  uint16_t fontPoints;
  uint8_t fontStyle[4];
  DWORD fontColour;
  int32_t memoWindow[2];  // x, y
  AlarmAnimationSet animationSets[4];
  int32_t clockRect[4];
  char mailbox[64];
  char mailUser[64];
  char mailPassword[64];  // plain in memory; never stored in plain text
  int32_t autoConnect;
  uint16_t timeout;
  int32_t autoWatch;
  uint16_t watchInterval;
  int32_t alarmOnMail;
  char mailAlarmSound[260];
  int32_t autoShow;
  int32_t useColour;
  DWORD windowColour;
  char receivedLog[260];
  char sentLog[260];
  int32_t groupCount;
  HGLOBAL groups;  // MailGroupEntry[groupCount]
  uint16_t holidayImport;
  int16_t protocol;
  int8_t dialUp;
  int8_t checkProtocol;
  uint16_t kindCount;
  HGLOBAL kinds;  // AlarmKindEntry[kindCount]
};

#pragma pack(pop)

inline constexpr int kAlermPrefsSize = 3622;
static_assert(sizeof(AlermPrefs) == kAlermPrefsSize);
static_assert(offsetof(AlermPrefs, dataFile) == 4 && offsetof(AlermPrefs, clockKind) == 264);
static_assert(offsetof(AlermPrefs, clockHidden) == 265 && offsetof(AlermPrefs, timeFormat) == 266);
static_assert(offsetof(AlermPrefs, alarmCount) == 268 && offsetof(AlermPrefs, alarms) == 270);
static_assert(offsetof(AlermPrefs, voiceOutput) == 274 && offsetof(AlermPrefs, animation) == 278);
static_assert(offsetof(AlermPrefs, animationType) == 282);
static_assert(offsetof(AlermPrefs, worldClocks) == 284 && offsetof(AlermPrefs, fontFace) == 344);
static_assert(offsetof(AlermPrefs, fontPoints) == 376 && offsetof(AlermPrefs, fontStyle) == 378);
static_assert(offsetof(AlermPrefs, fontColour) == 382 && offsetof(AlermPrefs, memoWindow) == 386);
static_assert(offsetof(AlermPrefs, animationSets) == 394);
static_assert(offsetof(AlermPrefs, clockRect) == 2586 && offsetof(AlermPrefs, mailbox) == 2602);
static_assert(offsetof(AlermPrefs, mailUser) == 2666 && offsetof(AlermPrefs, mailPassword) == 2730);
static_assert(offsetof(AlermPrefs, autoConnect) == 2794 && offsetof(AlermPrefs, timeout) == 2798);
static_assert(offsetof(AlermPrefs, autoWatch) == 2800);
static_assert(offsetof(AlermPrefs, watchInterval) == 2804);
static_assert(offsetof(AlermPrefs, alarmOnMail) == 2806);
static_assert(offsetof(AlermPrefs, mailAlarmSound) == 2810);
static_assert(offsetof(AlermPrefs, autoShow) == 3070 && offsetof(AlermPrefs, useColour) == 3074);
static_assert(offsetof(AlermPrefs, windowColour) == 3078);
static_assert(offsetof(AlermPrefs, receivedLog) == 3082 && offsetof(AlermPrefs, sentLog) == 3342);
static_assert(offsetof(AlermPrefs, groupCount) == 3602 && offsetof(AlermPrefs, groups) == 3606);
static_assert(offsetof(AlermPrefs, holidayImport) == 3610);
static_assert(offsetof(AlermPrefs, protocol) == 3612 && offsetof(AlermPrefs, dialUp) == 3614);
static_assert(offsetof(AlermPrefs, checkProtocol) == 3615);
static_assert(offsetof(AlermPrefs, kindCount) == 3616 && offsetof(AlermPrefs, kinds) == 3618);

// Fills a locked record with the built-in defaults; the alarm list and the group address book
// start empty, the four alarm kinds get a block (empty when it cannot be had).
extern "C" void BuildAlermPrefsDefaults(AlermPrefs* prefs);

// The built-in alarm animation sets.
void SetBuiltInAlarmAnimations(AlarmAnimationSet sets[4]);
// The received-mail and sent-mail logs below the library's own folder.
void SetBuiltInMailLogs(AlermPrefs* prefs);
