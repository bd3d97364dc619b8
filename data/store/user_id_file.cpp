/*
 * Maps user names to ids and back through a table loaded from a small file, one table for each of
 * two sides. ReadUserIDFile fills a side's header and table; lookups load them on demand, and
 * additions reload them first, append in memory and rewrite the file. Deletion flags an entry,
 * which searches then skip and the next write leaves out. MergeUserIDList feeds server users
 * through the same path as local ones. The create, restore, store and delete calls handle the file
 * as a whole, and failed file calls leave their code through StoreError.
 */
#include "data/store/user_id_file.h"

#include <cstring>
#include <string>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/server/record_keys.h"
#include "data/settings/prefs_blocks.h"
#include "data/store/container_format.h"
#include "data/store/container_io.h"
#include "data/store/work_files.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/record_time.h"

namespace {

constexpr DWORD kShortTransfer = 1101;
constexpr DWORD kSerialMask = 0xFFFFFF;

struct UserIdSide {
  UserIdFileHeader header = {};
  HGLOBAL table = 0;
  DWORD entries = 0;  // entries in the table, flagged ones included
};

// Kept between calls. A table of 0 means not loaded, which is what EnsureLoaded tests.
constinit UserIdSide Sides[2];

// Side 2 uses Sides[1]; 1, 99 and other values share Sides[0]. Reading the scratch file therefore
// replaces the data file's table, and the next use of side 1 has to read its own file again.
UserIdSide& SideOf(int side) { return Sides[side == kExchangeUserSide ? 1 : 0]; }

// A zero code is turned into 1101, so a failure is not recorded as no error.
void StoreError(DWORD code) { ReplaceFileError(static_cast<int32_t>(code != 0 ? code : kShortTransfer)); }

// The header copy is left as it was; only the table and its entry count are reset.
void DropTable(UserIdSide& state) {
  if (state.table != 0) GlobalFree(state.table);
  state.table = 0;
  state.entries = 0;
}

HANDLE OpenShared(const char* path, DWORD creation) {
  return CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     creation, FILE_FLAG_SEQUENTIAL_SCAN, 0);
}

// Opens the existing file; a missing one is not left behind (file error 2).
HANDLE OpenExisting(const char* path) {
  // OPEN_ALWAYS reports through GetLastError whether the file was there before, so that value has
  // to be read before another system call replaces it. A file that had to be created is deleted
  // again below.
  HANDLE file = OpenShared(path, OPEN_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) {
    StoreError(GetLastError());
    return file;
  }
  if (GetLastError() != ERROR_ALREADY_EXISTS) {
    CloseHandle(file);
    DeleteFileA(path);
    StoreError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  return file;
}

bool Transfer(HANDLE file, void* bytes, DWORD size, bool write) {
  DWORD moved = 0;
  BOOL ok = write ? WriteFile(file, bytes, size, &moved, nullptr) : ReadFile(file, bytes, size, &moved, nullptr);
  if (!ok) {
    StoreError(GetLastError());
    return false;
  }
  // ReadFile succeeds with fewer bytes at the end of a file, so success alone does not prove that
  // `size` bytes arrived.
  if (moved != size) {
    StoreError(kShortTransfer);
    return false;
  }
  return true;
}

// The name as a field holds it: cut at a character boundary to 63 bytes.
void NameField(const char* name, char* field) {
  // The whole field is cleared because all 64 bytes are later copied into the entry and written to
  // the file.
  std::memset(field, 0, 64);
  PutFieldText(field, 64, name != nullptr ? name : "");
}

// The limit of 64 keeps the comparison inside the field even if a stored name has no NUL.
bool SameName(const UserIdEntry& entry, const char* field) { return std::strncmp(entry.name, field, 64) == 0; }

bool EnsureLoaded(int side) { return SideOf(side).table != 0 || ReadUserIDFile(side) == 1; }

constexpr DWORD kNoEntry = 0xFFFFFFFFu;

// Position of an entry of the loaded table, or kNoEntry; `pick` tells whether a live entry is
// the one wanted.
template <class Pick>
DWORD FindEntry(UserIdSide& state, bool lastFirst, Pick pick) {
  // The table must be loaded. Failure to lock it looks the same to the caller as no match.
  const auto* entries = static_cast<const UserIdEntry*>(GlobalLock(state.table));
  if (entries == nullptr) return kNoEntry;
  DWORD found = kNoEntry;
  for (DWORD n = 0; n < state.entries && found == kNoEntry; ++n) {
    // With five entries and `lastFirst`, the positions tried are 4, 3, 2, 1, 0.
    DWORD at = lastFirst ? state.entries - 1 - n : n;
    if (entries[at].deleted == 0 && pick(entries[at])) found = at;
  }
  GlobalUnlock(state.table);
  return found;
}

// Returns a copy, since a pointer into the table is not valid after the unlock. `at` has to come
// from a search of the same table, with no reload in between.
UserIdEntry EntryAt(UserIdSide& state, DWORD at) {
  UserIdEntry entry = static_cast<const UserIdEntry*>(GlobalLock(state.table))[at];
  GlobalUnlock(state.table);
  return entry;
}

// Finds or enters a user: a local one (server 0) gets the next local id, a server one the
// server number above the serial it brings.
int AddUserIdEntry(int side, const char* name, DWORD* id, DWORD server) {
  UserIdSide& state = SideOf(side);
  DropTable(state);
  // Reading again makes the last local id and the names those of the file as it is now, not those
  // of an older copy in memory.
  if (ReadUserIDFile(side) != 1) return 0;
  char field[64];
  NameField(name, field);
  // Local and server users are separate name spaces: a local user and one of server 3 may share a
  // name. An id of 0x03000025 shifted right by 24 gives 3.
  DWORD found = FindEntry(state, false, [&](const UserIdEntry& entry) {
    bool sameKind = server == 0 ? entry.id < kFirstServerUserId : (entry.id >> 24) == server;
    return sameKind && SameName(entry, field);
  });
  // A known server user keeps the id already stored, and the serial the caller brought in is
  // overwritten with that full id.
  if (found != kNoEntry) {
    *id = EntryAt(state, found).id;
    return 1;
  }
  // A local id past 24 bits would read as a server user's.
  if (server == 0 && state.header.lastLocalId >= kSerialMask) {
    StoreError(ERROR_INVALID_DATA);
    return 0;
  }
  // On failure the old block is still valid and still belongs to the side, so `state.table` is
  // replaced only after the check.
  HGLOBAL grown = GlobalReAlloc(state.table, (state.entries + 1) * sizeof(UserIdEntry), GMEM_MOVEABLE | GMEM_ZEROINIT);
  if (grown == 0) {
    StoreError(GetLastError());
    return 0;
  }
  state.table = grown;
  UserIdEntry entry = {};
  std::memcpy(entry.name, field, sizeof entry.name);
  // Server 3 with serial 0x25 gives 0x03000025. For a local user a last id of 7 becomes 8, in the
  // header too, so the write below saves it and the number is not issued again.
  entry.id = server != 0 ? (server << 24) | (*id & kSerialMask) : ++state.header.lastLocalId;
  auto* entries = static_cast<UserIdEntry*>(GlobalLock(state.table));
  entries[state.entries] = entry;
  GlobalUnlock(state.table);
  ++state.entries;
  ++state.header.count;
  *id = entry.id;
  // The id is already set at this point, so callers have to go by the result to know whether it
  // reached the file.
  return WriteUserIDFile(side);
}

}  // namespace

// Side 2 takes the second kind of work name, 99 the "work" name, and other sides the data file's
// remembered working folder.
void GetUserIDFileName(int side, char* path) {
  int mode = side == kExchangeUserSide ? 1 : side == kScratchUserSide ? kWorkFolderWork : kWorkDataFile;
  char base[MAX_PATH];
  GetWorkFolder(kUserIdType, base, TRUE, mode);
  std::string name = std::string(base) + ".rec";
  CopyTextCut(path, name.c_str(), MAX_PATH);
}

void* GetUserIDFileHeader(int side) { return &SideOf(side).header; }

HGLOBAL GetUserIDhandle(int side) { return SideOf(side).table; }

int ReadUserIDFile(int side) {
  UserIdSide& state = SideOf(side);
  DropTable(state);
  char path[MAX_PATH];
  GetUserIDFileName(side, path);
  HANDLE file = OpenExisting(path);
  if (file == INVALID_HANDLE_VALUE) return 0;
  UserIdFileHeader header;
  ULONGLONG size = 0;
  // The header is read first, so the file is known to hold at least 16 bytes and the subtraction
  // below cannot wrap. Three entries need 207 bytes after it, a file of 223 or more; extra bytes
  // are accepted because WriteUserIDFile does not shorten the file.
  bool done = Transfer(file, &header, sizeof header, false) && GetFileSize64(file, &size);
  // The count is checked against the file before anything is allocated for it.
  if (done && static_cast<ULONGLONG>(header.count) * sizeof(UserIdEntry) > size - sizeof header) {
    StoreError(kShortTransfer);
    done = false;
  }
  HGLOBAL table = 0;
  if (done) {
    SIZE_T bytes = static_cast<SIZE_T>(header.count) * sizeof(UserIdEntry);
    // Never an empty block: a loaded table is always a block.
    table = GlobalAlloc(GHND, bytes != 0 ? bytes : sizeof(UserIdEntry));
    void* entries = table != 0 ? GlobalLock(table) : nullptr;
    if (entries == nullptr) StoreError(GetLastError());
    done = entries != nullptr && (bytes == 0 || Transfer(file, entries, static_cast<DWORD>(bytes), false));
    if (entries != nullptr) GlobalUnlock(table);
  }
  CloseHandle(file);
  if (!done) {
    if (table != 0) GlobalFree(table);
    return 0;
  }
  // The side is filled only after everything was read. After a failure its table is gone but its
  // header copy is still the earlier one.
  state.header = header;
  state.table = table;
  state.entries = header.count;
  return 1;
}

int WriteUserIDFile(int side) {
  UserIdSide& state = SideOf(side);
  char path[MAX_PATH];
  GetUserIDFileName(side, path);
  HANDLE file = OpenExisting(path);
  if (file == INVALID_HANDLE_VALUE) return 0;
  auto* entries = state.table != 0 ? static_cast<UserIdEntry*>(GlobalLock(state.table)) : nullptr;
  DWORD live = 0;
  // A separate counting pass, because the header goes to the file ahead of the entries and must
  // already hold their number.
  for (DWORD n = 0; entries != nullptr && n < state.entries; ++n)
    if (entries[n].deleted == 0) ++live;
  // The header counts live entries while `state.entries` still covers the flagged ones in memory.
  // With five entries and one flagged, the file says 4 and the table keeps 5 until it is read
  // again.
  state.header.count = live;
  bool done = Transfer(file, &state.header, sizeof state.header, true);
  for (DWORD n = 0; done && entries != nullptr && n < state.entries; ++n)
    if (entries[n].deleted == 0) done = Transfer(file, &entries[n], sizeof(UserIdEntry), true);
  if (entries != nullptr) GlobalUnlock(state.table);
  CloseHandle(file);
  return done ? 1 : 0;
}

int AddUserID(int side, const char* name, DWORD* id) {
  if (id == nullptr) return 0;
  return AddUserIdEntry(side, name, id, 0);
}

int GetUserID(int side, const char* name, DWORD* id) {
  // Unlike AddUserID, this uses a table already loaded and does not look at the file again.
  if (id == nullptr || !EnsureLoaded(side)) return 0;
  char field[64];
  NameField(name, field);
  DWORD found = FindEntry(SideOf(side), false, [&](const UserIdEntry& entry) {
    return entry.id < kFirstServerUserId && SameName(entry, field);
  });
  if (found == kNoEntry) return 0;
  *id = EntryAt(SideOf(side), found).id;
  return 1;
}

int DelUserID(int side, const char* name, DWORD id) {
  if (!EnsureLoaded(side)) return 0;
  char field[64];
  NameField(name, field);
  DWORD found = kNoEntry;
  // A non-zero id decides alone and can hit a local or a server user; the name is used only when
  // the id is 0, and then for local users only.
  if (id != 0) {
    found = FindEntry(SideOf(side), false, [&](const UserIdEntry& entry) { return entry.id == id; });
  } else if (name != nullptr) {
    found = FindEntry(SideOf(side), false, [&](const UserIdEntry& entry) {
      return entry.id < kFirstServerUserId && SameName(entry, field);
    });
  }
  if (found == kNoEntry) return 0;
  UserIdSide& state = SideOf(side);
  // The entry stays in place, so positions in the table do not shift.
  static_cast<UserIdEntry*>(GlobalLock(state.table))[found].deleted = 1;
  GlobalUnlock(state.table);
  // The result reports the flagging, not this write; a failed write shows only in the file error.
  WriteUserIDFile(side);
  return 1;
}

int GetLoginUserName(int division, DWORD serial, char* name) {
  if (name == nullptr || !EnsureLoaded(1)) return 0;
  DWORD server = static_cast<DWORD>(GetServerkeyFromDivision(division)) & 0xFF;
  DWORD id = (server << 24) | (serial & kSerialMask);
  // Searches from the end because a server user whose name changed is appended by MergeUserIDList
  // as a new entry with the same id. The last one holds the newest name.
  DWORD found = FindEntry(SideOf(1), true, [&](const UserIdEntry& entry) { return entry.id == id; });
  if (found == kNoEntry) return 0;
  UserIdEntry entry = EntryAt(SideOf(1), found);
  std::memcpy(name, entry.name, sizeof entry.name);
  name[sizeof entry.name - 1] = '\0';
  return 1;
}

int MergeUserIDList(HGLOBAL list, HGLOBAL head) {
  int result = 0;
  // A head block too small for a header counts as missing. It is then not locked, which is why the
  // unlocks below test the pointers and the frees test the handles.
  const auto* header = head != 0 && GlobalSize(head) >= sizeof(UserIdFileHeader)
                           ? static_cast<const UserIdFileHeader*>(GlobalLock(head))
                           : nullptr;
  const auto* entries = list != 0 ? static_cast<const UserIdEntry*>(GlobalLock(list)) : nullptr;
  if (header != nullptr && entries != nullptr) {
    // The server's count is believed only as far as the list block goes.
    DWORD count = header->count;
    DWORD fits = static_cast<DWORD>(GlobalSize(list) / sizeof(UserIdEntry));
    if (count > fits) count = fits;
    DWORD server = static_cast<DWORD>(GetCurrentServerID()) & 0xFF;
    // One failed entry turns the result to 0 but does not stop the others from being entered.
    result = 1;
    for (DWORD n = 0; n < count; ++n) {
      // The extra byte ends a received name that fills its whole field.
      char name[sizeof entries[n].name + 1] = {};
      std::memcpy(name, entries[n].name, sizeof entries[n].name);
      // A copy, since AddUserIdEntry writes the full id back through the pointer.
      DWORD id = entries[n].id;
      if (!AddUserIdEntry(1, name, &id, server)) result = 0;
    }
    if (!WriteUserIDFile(1)) result = 0;
  }
  if (header != nullptr) GlobalUnlock(head);
  if (entries != nullptr) GlobalUnlock(list);
  if (head != 0) GlobalFree(head);
  if (list != 0) GlobalFree(list);
  return result;
}

int CreateUserIDFile(int side) {
  UserIdSide& state = SideOf(side);
  char path[MAX_PATH];
  GetUserIDFileName(side, path);
  HANDLE file = OpenShared(path, CREATE_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) {
    StoreError(GetLastError());
    return 0;
  }
  UserIdFileHeader header = {kUserIdFileVersion, RecordTimeNow(), 0, 0};
  bool done = Transfer(file, &header, sizeof header, true);
  CloseHandle(file);
  if (!done) {
    DeleteFileA(path);
    return 0;
  }
  // The side in memory changes only once the header is in the file. With no table left, the next
  // lookup reads the new file.
  DropTable(state);
  state.header = header;
  return 1;
}

// Works on the file alone; the side's table and header copy are not changed here. Pieces have to
// come in order, as each one is appended.
int RestoreUserIDFile(int side, HGLOBAL block, DWORD bytes, BOOL first) {
  char path[MAX_PATH];
  GetUserIDFileName(side, path);
  // Later pieces need the file to exist. Since a failed piece deletes it, the pieces after that
  // fail too and no file with a gap can result.
  HANDLE file = OpenShared(path, first ? CREATE_ALWAYS : OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) {
    StoreError(GetLastError());
    DeleteFileA(path);
    return 0;
  }
  // A block smaller than `bytes` gives no source and is reported as an invalid parameter. With
  // `bytes` 0 no source is needed.
  void* source = block != 0 && GlobalSize(block) >= bytes ? GlobalLock(block) : nullptr;
  bool done = SetFilePointer(file, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER;
  if (!done) StoreError(GetLastError());
  if (done && bytes > 0) {
    if (source == nullptr) StoreError(ERROR_INVALID_PARAMETER);
    done = source != nullptr && Transfer(file, source, bytes, true);
  }
  if (source != nullptr) GlobalUnlock(block);
  CloseHandle(file);
  if (!done) DeleteFileA(path);
  return done ? 1 : 0;
}

// Copies what is on disk, not the table in memory. An empty file also gives 0, like a failure.
LONGLONG StoreUserIDFile(HANDLE target, int side, ULONGLONG offset) {
  char path[MAX_PATH];
  GetUserIDFileName(side, path);
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, 0);
  if (file == INVALID_HANDLE_VALUE) {
    StoreError(GetLastError());
    return 0;
  }
  ULONGLONG size = 0;
  bool done = GetFileSize64(file, &size);
  // The section's size is a dword of the container header.
  if (done && size > 0xFFFFFFFFull) {
    StoreError(kShortTransfer);
    done = false;
  }
  ULONGLONG copied = 0;
  while (done && copied < size) {
    DWORD piece = static_cast<DWORD>(size - copied < kCopyChunkBytes ? size - copied : kCopyChunkBytes);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, piece);
    void* bytes = block != 0 ? GlobalLock(block) : nullptr;
    if (bytes == nullptr) StoreError(GetLastError());
    done = bytes != nullptr && Transfer(file, bytes, piece, false);
    // Unlocked before the handle is passed on to WriteSaveFile.
    if (bytes != nullptr) GlobalUnlock(block);
    done = done && WriteSaveFile(target, nullptr, block, piece, offset + copied, TRUE) == piece;
    if (block != 0) GlobalFree(block);
    // Also advances after a failed piece, but the loop then ends and the result is 0, so the wrong
    // total is not seen.
    copied += piece;
  }
  CloseHandle(file);
  return done ? static_cast<LONGLONG>(copied) : 0;
}

int DeleteUserIDFile(int side) {
  DropTable(SideOf(side));
  char path[MAX_PATH];
  GetUserIDFileName(side, path);
  // A failed delete still counts as success when the file has no attributes to read, as when it
  // was already gone.
  return DeleteFileA(path) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES ? 1 : 0;
}
