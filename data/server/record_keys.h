// Record keys and server numbers: the 8-byte key every record begins with, the issuing of new
// keys from the per-type counters of the data-file preferences, the server number inside a
// key, and the current server and user of the process.
#pragma once

#include "data/core/rec_key.h"
#include "platform/base/types.h"

struct DataPrefs;

// Offset of a record type's serial counter in the data-file preferences; -1 for a type
// without a counter.
int RecKeyCounterOffset(int type);

// Server number and serial of the record's effective key word (word 0 when it is not 0, else
// word 1; always word 0 for the table types 101 to 104 and 110).
DWORD GetRecKeyServer(int type, const void* key);
DWORD GetRecordKeySerial(int type, const void* key);
// Replaces the server number of the effective word when its serial is not 0; when the
// effective word is word 1, types other than 4 and 7 get the number whatever the serial.
void SetRecordKeyServer(int type, void* key, DWORD server);
// Replaces the server number of the effective word without looking at the serial.
void PutRecordKeyServer(int type, void* key, DWORD server);
// Replaces the serial of the effective word, keeping its server number.
void SetRecordKeySerial(int type, void* key, DWORD serial);

// Issues a new key into `key` from the counters of `prefs`: {0, serial} for local data,
// {0, server << 24} for data of a server division (the server numbers it later), and a record
// made from owners follows their server. 1 issued, 0 refused (unknown type, exhausted
// counter, no record); a refused key is left untouched.
BOOL MakeNewRecKeyIn(DataPrefs* prefs, int type, RecKey* key, int division, const void* owner,
                     const void* secondOwner);
// Server number of a division from the division list, skipping entries not in use; 0 when
// local, unknown or when the list is empty.
int GetServerkeyFromDivisionIn(const DataPrefs* prefs, int division);
// Server number that new keys of a division take: the first entry of that division that is
// local or of the current server. Divisions 0 to 2 give 0; an unknown division sets the file
// error -47 and gives 0.
int GetDivisionServerForKeyIn(const DataPrefs* prefs, int division);

// Sets the current server number (0: not logged in); returns it.
int SetCurrentServerID(int server);
// Whether the current user id is kept per thread (the server program) or per process.
void SetUserIdPerThread(BOOL perThread);
// Records the server's format version word of the last login.
void SetServerFormatVersion(int version);
// The format version word of the last login (0 until a reply carried one).
int ServerFormatVersion();
// 1 when the server speaks the previous record layout (format version 1 or lower).
BOOL IsPreviousLayoutServer();

// The exported calls, on the data-file preferences in force. MakeNewRecKey counts on from the
// counters of every program sharing the open data file (their shared counters that cannot be
// had refuse the key, with the file error).
extern "C" BOOL MakeNewRecKey(int16_t type, RecKey* key, int division, const void* owner,
                              const void* secondOwner);
extern "C" int GetServerkeyFromDivision(int division);
extern "C" int GetCurrentServerID();
extern "C" int SetCurrentUserID(int user);
extern "C" int GetCurrentUserID();

// Server number that new keys of a division take, on the data-file preferences in force.
int GetDivisionServerForKey(int division);

// Holds the key lock (re-entrant) for a step that issues a key together with other changes of
// the counters' preferences, so that no other thread of the process comes between them.
class KeyLockHold {
 public:
  KeyLockHold();
  ~KeyLockHold();
  KeyLockHold(const KeyLockHold&) = delete;
  KeyLockHold& operator=(const KeyLockHold&) = delete;
};
