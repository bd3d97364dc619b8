// The user-ID file of an open data file: the names behind the updater ids that records carry.
// Local users get serial ids issued by the file; users of a group server get the server number
// in the high 8 bits and the server's serial in the low 24. Each process keeps two sides, each
// with its working file, header copy and table: side 2 for the exchange file, every other
// value side 1 for the data file, and 99 the scratch file ("work" + "user4.rec") used while
// converting, on side 1's table. The file is opened and closed within every call. Errors of
// these calls replace the file error: the system code, 2 for a missing file, 1101 for a short
// transfer or a count that promises more entries than the file holds.
#pragma once

#include "platform/base/types.h"

inline constexpr DWORD kUserIdFileVersion = 0x00020000;
// Ids at or above this belong to server users.
inline constexpr DWORD kFirstServerUserId = 0x1000000;
inline constexpr int kExchangeUserSide = 2;
inline constexpr int kScratchUserSide = 99;

#pragma pack(push, 1)
struct UserIdFileHeader {
  DWORD version;
  int32_t created;
  DWORD lastLocalId;
  DWORD count;
};
static_assert(sizeof(UserIdFileHeader) == 16);

struct UserIdEntry {
  DWORD id;
  char name[64];  // code page 932, NUL-terminated, compared with case distinguished
  BYTE deleted;   // 1: flagged, dropped at the next write
};
static_assert(sizeof(UserIdEntry) == 69);
static_assert(offsetof(UserIdEntry, deleted) == 68);
#pragma pack(pop)

// The side's header copy as last read or written.
VRN_API void* GetUserIDFileHeader(int side);
// The side's table (UserIdEntry in file order, deleted ones flagged), or 0 when not loaded.
VRN_API HGLOBAL GetUserIDhandle(int side);
// Loads the file into the side's header and table, freeing the old table. 1, or 0 with no
// table (a missing file is not created: file error 2).
VRN_API int ReadUserIDFile(int side);
// The id of the live local user of this name in `id`, issued (last local id + 1) and written
// to the file when there is none. Always reads the file again first. 1, or 0 when the file
// cannot be read, the table cannot grow, the local ids are used up or the write fails.
VRN_API int AddUserID(int side, const char* name, DWORD* id);
// The id of the first live local user of this name: 1 found, 0 not.
VRN_API int GetUserID(int side, const char* name, DWORD* id);
// Flags the first live entry with `id` (not 0), else the first live local one named `name`,
// and writes the file. 1 when an entry was flagged, else 0.
VRN_API int DelUserID(int side, const char* name, DWORD id);
// The name (64 bytes) of the side-1 user whose id has the division's server number (0 for a
// local division) above the serial; the last live match wins. 1 found, 0 not.
VRN_API int GetLoginUserName(int division, DWORD serial, char* name);

// Enters server users received from the group server (a head block in the file header's
// layout and a list of that many entries, each id holding the server's serial; entries past
// the list block's end are not read) into side 1 under the current server number, writes the
// file and frees both blocks, also when one is missing. 1 when all went in and were written.
int MergeUserIDList(HGLOBAL list, HGLOBAL head);
// A new file holding only a header (version, now, 0, 0); the side's table is dropped. 1 or 0
// (the file is deleted again).
int CreateUserIDFile(int side);
// Writes the header with the live count and the live entries in table order (no truncation:
// bytes after the last entry are ignored by readers). 1 or 0.
int WriteUserIDFile(int side);
// Writes one piece of a stored user-ID section back into the side's file: the first piece
// recreates it from offset 0, later ones append. 1, or 0 with the file deleted.
int RestoreUserIDFile(int side, HGLOBAL block, DWORD bytes, BOOL first);
// Copies the whole file into a container at `offset` in pieces of at most 3,145,727 bytes,
// truncating the container after each. The byte count, 0 on failure.
LONGLONG StoreUserIDFile(HANDLE target, int side, ULONGLONG offset);
// Deletes the side's file and frees its table, as a full close of the file does. 1 when no
// file is left.
int DeleteUserIDFile(int side);
// The path of the side's file.
void GetUserIDFileName(int side, char* path);
