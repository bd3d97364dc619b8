// The division list of the data-file preferences: the names of the divisions other than the
// built-in personal (1) and company (2) divisions, each with its division record (type 51),
// and the lookups between names and keys.
#pragma once

#include <cstddef>
#include <string>

#include "data/server/record_keys.h"
#include "platform/base/types.h"

struct DataPrefs;

inline constexpr int kPersonalDivision = 1;
inline constexpr int kCompanyDivision = 2;

#pragma pack(push, 1)
struct DivisionRecord {
  RecKey key;
  uint16_t state;
  char name[32];
  uint16_t value42;
  char text44[10];
  uint16_t value54;
  char text56[10];
  uint16_t value66;
  int32_t value68;
  int32_t updateTime;
  int32_t updateUser;
  DWORD serverNumber;    // of divisions received from a server
  DWORD serverDivision;  // the division's number on its server
  int32_t value88;
};
#pragma pack(pop)
static_assert(sizeof(DivisionRecord) == 92);
static_assert(offsetof(DivisionRecord, name) == 10 && offsetof(DivisionRecord, value42) == 42 &&
              offsetof(DivisionRecord, text44) == 44 && offsetof(DivisionRecord, value54) == 54 &&
              offsetof(DivisionRecord, text56) == 56 && offsetof(DivisionRecord, value66) == 66 &&
              offsetof(DivisionRecord, value68) == 68 &&
              offsetof(DivisionRecord, updateTime) == 72 &&
              offsetof(DivisionRecord, serverNumber) == 80 &&
              offsetof(DivisionRecord, serverDivision) == 84 &&
              offsetof(DivisionRecord, value88) == 88);

// Name (at least 32 bytes) of a division: "" for 0, "個人" for 1, "会社" for 2, else the
// name of its entry. 1, or 0 with an empty name when no entry has the key.
int GetDivisionNameIn(const DataPrefs* prefs, int division, char* name);
// 1 when the division has an entry of a server (server number not 0), else 0.
int IsServerDivisionIn(const DataPrefs* prefs, int division);

// The in-use entry (state not 1) named exactly `name`: its key, or 0 when none has it. With
// the check mode on, entries of a server are passed over; `onlyServer` then tells whether one
// of them carried the name when no other entry has it.
int FindDivisionByNameIn(const DataPrefs* prefs, const char* name, bool checkMode,
                         bool* onlyServer);
// The name a new division takes: `name` cut to 31 bytes; with the check mode on, numbered
// ("%s%d", the name cut to leave room) while an in-use server division has it.
std::string NewDivisionNameIn(const DataPrefs* prefs, const char* name, bool checkMode);
// The name searched next when only server divisions carry `name`: an at-sign before it, cut
// to 31 bytes.
std::string AtSignDivisionName(const std::string& name);

// The exported calls, on the data-file preferences in force.
VRN_API int GetDivisionName(int division, char* name);
VRN_API int IsServerDivision(int division);
// Adds a division: its record (type 51, a key of the current server when `server` is set) and
// its entry with the next division key, which is the result; 0 when either cannot be stored
// (the record is then deleted again). In check mode the name is numbered away from server
// divisions.
VRN_API int AddDivisionInf(const char* name, BOOL server);
// Key of the division with this name ("個人" 1, "会社" 2), adding a local division when no
// entry has it; in check mode a name held only by server divisions is looked up with an
// at-sign before it. 0 for an empty name or when the division cannot be added.
VRN_API int GetDivisionKey(const char* name);
// The division check mode (0 at start): while it is 1, names of server divisions are kept
// apart from local ones. Set returns the previous mode.
VRN_API int GetDivisionCheckMode();
VRN_API int SetDivisionCheckMode(int mode);
