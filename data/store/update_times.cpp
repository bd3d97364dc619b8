/*
 * Keeps the last local change, its user and the last server state of each known record type as
 * 32-bit values at byte offsets in the data-file preferences. The getters and setters go through
 * Locate, which fetches the preferences anew for the call and asks FindUpdateSlots for the
 * offsets; without either, reads give 0 and writes do nothing. The two time setters only move a
 * time forward, while SetFileUpdateUser overwrites whatever is there. The to-do person list hangs
 * off the same preferences as a global memory block, and the folder calls at the end use the
 * application preferences and the shell instead.
 */
#include "data/store/update_times.h"

#include <cstddef>
#include <algorithm>
#include <cstring>
#include <ctime>

#include "data/core/name_compare.h"
#include "data/core/record_types.h"
#include "data/core/sjis_bytes.h"
#include "data/server/record_keys.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"

namespace {

constexpr int kSlotCount = 20;
constexpr int kExtraSlotCount = 4;
constexpr int kLocalTimes = offsetof(DataPrefs, localChangeTimes);
constexpr int kLocalUsers = offsetof(DataPrefs, localChangeUsers);
constexpr int kServerTimes = offsetof(DataPrefs, serverStateTimes);
// The slots of the four types beyond the arrays: local times and users in the spare bytes
// after the arrays (4068 to 4099), server times in the spare bytes at the end (4174 to 4189).
constexpr int kExtraLocalTimes = offsetof(DataPrefs, unused4068);
constexpr int kExtraLocalUsers = kExtraLocalTimes + 4 * kExtraSlotCount;
constexpr int kExtraServerTimes = offsetof(DataPrefs, unused4174);
static_assert(kExtraLocalUsers + 4 * kExtraSlotCount <= kExtraLocalTimes + int(sizeof(DataPrefs::unused4068)));
static_assert(4 * kExtraSlotCount <= int(sizeof(DataPrefs::unused4174)));
static_assert(kExtraLocalTimes == 4068 && kExtraServerTimes == 4174);

// The position in this array is the slot number, so reordering or inserting would attach stored
// times to other types. Type 21 stands at index 10, so its local time lies 40 bytes into
// localChangeTimes.
constexpr int kSlotTypes[kSlotCount] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 21, 31, 51, 61, 71, 101, 102, 103, 104, 110};
constexpr int kExtraSlotTypes[kExtraSlotCount] = {14, 22, 72, 41};

constexpr int kPersonNameSize = 32;

uint8_t* PrefsBytes() { return static_cast<uint8_t*>(GetDataPrefsPtr()); }

// Copies bytes instead of reading through an int32_t pointer, since offsets such as 4174 are not
// multiples of four.
int32_t ReadSlot(const uint8_t* prefs, int offset) {
  int32_t value;
  std::memcpy(&value, prefs + offset, sizeof value);
  return value;
}

void WriteSlot(uint8_t* prefs, int offset, int32_t value) { std::memcpy(prefs + offset, &value, sizeof value); }

// The prefs and the slots of a type, or null.
uint8_t* Locate(int type, UpdateSlots* slots) {
  uint8_t* prefs = PrefsBytes();
  return prefs != nullptr && FindUpdateSlots(type, slots) ? prefs : nullptr;
}

// The 8 bytes beyond MAX_PATH leave room for the appended wildcard. The separator test goes by
// character because the second byte of a Shift-JIS character can have the value of a backslash; a
// folder ending in such a character still needs its separator.
bool HasEntries(const char* folder) {
  char pattern[MAX_PATH + 8];
  CopyTextCut(pattern, folder, MAX_PATH);
  size_t length = std::strlen(pattern);
  bool separated = length > 0 && (IsSbcsCharAt(pattern, '\\', int(length - 1)) || IsSbcsCharAt(pattern, '/', int(length - 1)));
  std::strcat(pattern, separated ? "*.*" : "\\*.*");
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

}  // namespace

// Searches the regular slots first, then the extra ones; `slots` is left untouched when the type
// is in neither list.
bool FindUpdateSlots(int type, UpdateSlots* slots) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (kSlotTypes[slot] != type) continue;
    *slots = {kLocalTimes + 4 * slot, kLocalUsers + 4 * slot, kServerTimes + 4 * slot};
    return true;
  }
  for (int slot = 0; slot < kExtraSlotCount; ++slot) {
    if (kExtraSlotTypes[slot] != type) continue;
    *slots = {kExtraLocalTimes + 4 * slot, kExtraLocalUsers + 4 * slot, kExtraServerTimes + 4 * slot};
    return true;
  }
  return false;
}

// The clock is read once, so the type's time and the record's time come from the same second. The
// result speaks only for the record: 0 can be returned although the type's time was moved forward.
int SetRecordUpdateTime(int type, void* record, int fileFlag) {
  int32_t now = static_cast<int32_t>(ClockSeconds());
  if (fileFlag != 0) SetFileUpdateTime(type, now);
  return record != nullptr ? StoreRecordUpdateTime(type, record, now) : 0;
}

int32_t GetFileUpdateTime(int type) {
  UpdateSlots slots;
  uint8_t* prefs = Locate(type, &slots);
  return prefs == nullptr ? 0 : ReadSlot(prefs, slots.localTime);
}

void SetFileUpdateTime(int type, int32_t time) {
  UpdateSlots slots;
  uint8_t* prefs = Locate(type, &slots);
  // Stored times are signed, as every other reader of them takes them (finds by update time
  // run up to 0x7FFFFFFF): a stored time with the top bit set is no later than any real one.
  if (prefs == nullptr || time <= ReadSlot(prefs, slots.localTime)) return;
  // Time and user change together, so the user is the one who made the change at that time. A
  // second change within the same second is not later and leaves the first user in place.
  WriteSlot(prefs, slots.localTime, time);
  WriteSlot(prefs, slots.localUser, GetCurrentUserID());
}

int32_t GetSrvrUpdateTime(int type) {
  UpdateSlots slots;
  uint8_t* prefs = Locate(type, &slots);
  return prefs == nullptr ? 0 : ReadSlot(prefs, slots.serverTime);
}

void SetSrvrUpdateTime(int type, int32_t time) {
  UpdateSlots slots;
  uint8_t* prefs = Locate(type, &slots);
  if (prefs == nullptr || time <= ReadSlot(prefs, slots.serverTime)) return;
  WriteSlot(prefs, slots.serverTime, time);
}

int32_t GetFileUpdateUser(int type) {
  UpdateSlots slots;
  uint8_t* prefs = Locate(type, &slots);
  return prefs == nullptr ? 0 : ReadSlot(prefs, slots.localUser);
}

// Not tied to the time: the user is replaced even by an equal or zero id. A returned 0 can also be
// a stored 0.
int32_t SetFileUpdateUser(int type, int32_t user) {
  UpdateSlots slots;
  uint8_t* prefs = Locate(type, &slots);
  if (prefs == nullptr) return 0;
  int32_t previous = ReadSlot(prefs, slots.localUser);
  WriteSlot(prefs, slots.localUser, user);
  return previous;
}

// The list is a block of 32-byte names, its count at byte 890 and its handle at byte 892 of the
// preferences. The returned index is the name's position in that block.
int AddToDoPersonName(const char* name) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (name == nullptr || name[0] == '\0' || prefs == nullptr) return -1;
  uint16_t count;
  HGLOBAL list;
  std::memcpy(&count, reinterpret_cast<uint8_t*>(prefs) + 890, sizeof count);
  std::memcpy(&list, reinterpret_cast<uint8_t*>(prefs) + 892, sizeof list);
  // The count comes from a data file: never trust it beyond the block.
  if (list != 0) count = static_cast<uint16_t>(std::min<SIZE_T>(count, GlobalSize(list) / kPersonNameSize));
  else count = 0;
  // The name is cut before the comparison, so a long name finds the shortened form stored for it
  // earlier and is not appended again.
  char wanted[kPersonNameSize];
  CopyTextCut(wanted, name, sizeof wanted);
  if (list != 0) {
    auto* names = static_cast<char*>(GlobalLock(list));
    if (names == nullptr) return -1;
    for (int i = 0; i < count; ++i) {
      // One byte more than an entry, so a name filling all 32 bytes still ends in a NUL.
      char stored[kPersonNameSize + 1] = {};
      std::memcpy(stored, names + i * kPersonNameSize, kPersonNameSize);
      if (CompareNameNoCase(stored, wanted) == 0) {
        GlobalUnlock(list);
        return i;
      }
    }
    GlobalUnlock(list);
  }
  // One more entry would wrap the 16-bit count to 0.
  if (count == 0xFFFF) return -1;
  // With two names stored the block becomes 96 bytes and the new name goes to byte 64.
  SIZE_T bytes = SIZE_T(count + 1) * kPersonNameSize;
  HGLOBAL grown = list != 0 ? GlobalReAlloc(list, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT) : GlobalAlloc(GHND, bytes);
  // When growing fails, the old block stays valid and the preferences still refer to it, so
  // nothing is lost.
  if (grown == 0) return -1;
  auto* names = static_cast<char*>(GlobalLock(grown));
  // GMEM_ZEROINIT clears only bytes added by the growth; if the block was already larger than the
  // count needs, old bytes could remain in this entry.
  std::memset(names + count * kPersonNameSize, 0, kPersonNameSize);
  std::memcpy(names + count * kPersonNameSize, wanted, std::strlen(wanted));
  GlobalUnlock(grown);
  uint16_t newCount = count + 1;
  std::memcpy(reinterpret_cast<uint8_t*>(prefs) + 890, &newCount, sizeof newCount);
  // Growing may return a different handle, so the new one has to replace the old one here.
  std::memcpy(reinterpret_cast<uint8_t*>(prefs) + 892, &grown, sizeof grown);
  return count;
}

int GetSaveFolder(char* folder) {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (app != nullptr) {
    char saved[sizeof app->backupFolder + 1] = {};
    std::memcpy(saved, app->backupFolder, sizeof app->backupFolder);
    // An empty setting or a folder that yields no search result falls through to the documents
    // folder.
    if (saved[0] != '\0' && HasEntries(saved)) {
      CopyTextCut(folder, saved, MAX_PATH);
      return static_cast<int>(std::strlen(folder));
    }
  }
  return GetFolderPath(CSIDL_PERSONAL, folder);
}

int GetFolderPath(int folderId, char* path) {
  char found[MAX_PATH];
  // The shell writes into a local buffer, which keeps `path` unchanged on failure. FALSE means
  // that a missing folder is not created.
  if (!SHGetSpecialFolderPathA(0, found, folderId, FALSE)) return 0;
  std::strcpy(path, found);
  return 1;
}
