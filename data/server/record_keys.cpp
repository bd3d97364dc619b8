/*
 * Issues record keys and edits the server number and serial packed into one 32-bit key word. A new
 * key takes the next serial of its type's counter in the preferences, unless its division or owner
 * belongs to a server; then it carries only the server number and the serial is given back. The
 * exported call wraps this in a loop that keeps the counter in step with a block shared between
 * programs. One re-entrant lock covers issuing and changes of the current server and user.
 */
#include "data/server/record_keys.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>

#include "data/core/file_error.h"
#include "data/core/record_types.h"
#include "data/server/shared_key_counters.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

// Guards the counters, the current server and the current user; re-entered from inside
// MakeNewRecKey by the division lookup.
std::recursive_mutex& KeyLock() {
  // The mutex is allocated once and never destroyed, so code still running while the process exits
  // finds it usable.
  static std::recursive_mutex* lock = new std::recursive_mutex;
  return *lock;
}

// Atomic because it is read without the key lock; writers still take the lock, so the number
// cannot change while a key is being issued.
std::atomic<int> currentServer{0};
std::atomic<int> serverFormatVersion{0};
std::atomic<bool> userPerThread{false};
int processUser = 0;
thread_local int threadUser = 0;

constexpr int kErrorDivisionNotFound = -47;

struct CounterSlot {
  int type;
  int offset;
};
// Pairs of record type and byte offset in the preferences. The order is free, as the lookup
// compares types: type 7 uses the counter at 52 although it stands after type 31.
constexpr CounterSlot kCounters[] = {
    {1, 4},   {2, 8},   {3, 12},  {4, 16}, {5, 20},  {6, 24},  {11, 28}, {12, 32}, {13, 36},
    {14, 40}, {21, 44}, {31, 48}, {7, 52}, {51, 56}, {61, 60}, {71, 64}, {72, 68}, {41, 72},
};

// Key words are read and written by copy: a key may lie at any offset of a packed record.
DWORD LoadWord(const void* key, int word) {
  DWORD value;
  memcpy(&value, static_cast<const uint8_t*>(key) + word * sizeof value, sizeof value);
  return value;
}

void StoreWord(void* key, int word, DWORD value) {
  memcpy(static_cast<uint8_t*>(key) + word * sizeof value, &value, sizeof value);
}

// Index (0 or 1) of the effective key word.
int EffectiveWord(int type, const void* key) {
  // Table types keep word 0 even when it is 0. For other types {0, 5} has its serial in word 1,
  // while {9, 5} is governed by word 0.
  if (IsTableRecordType(type)) return 0;
  return LoadWord(key, 0) != 0 ? 0 : 1;
}

DWORD* Counter(DataPrefs* prefs, int type) {
  int offset = RecKeyCounterOffset(type);
  if (offset < 0) return nullptr;
  return reinterpret_cast<DWORD*>(reinterpret_cast<uint8_t*>(prefs) + offset);
}

// The current server of the process, read without the key lock.
int CurrentServer() { return currentServer.load(); }

}  // namespace

int RecKeyCounterOffset(int type) {
  for (const CounterSlot& slot : kCounters)
    if (slot.type == type) return slot.offset;
  return -1;
}

DWORD GetRecKeyServer(int type, const void* key) {
  return GetRecKeyServerPart(LoadWord(key, EffectiveWord(type, key)));
}

DWORD GetRecordKeySerial(int type, const void* key) {
  return GetRecKeySerial(LoadWord(key, EffectiveWord(type, key)));
}

void SetRecordKeyServer(int type, void* key, DWORD server) {
  int word = EffectiveWord(type, key);
  DWORD value = LoadWord(key, word);
  // A record of its own may wait for its serial with only a server number, so word 1 is numbered
  // even at serial 0. For types 4 and 7 a zero serial leaves the word as it is.
  bool anySerial = word == 1 && type != 4 && type != 7;
  if (GetRecKeySerial(value) != 0 || anySerial)
    StoreWord(key, word, MakeRecKeyWord(GetRecKeySerial(value), server));
}

void PutRecordKeyServer(int type, void* key, DWORD server) {
  int word = EffectiveWord(type, key);
  StoreWord(key, word, MakeRecKeyWord(GetRecKeySerial(LoadWord(key, word)), server));
}

void SetRecordKeySerial(int type, void* key, DWORD serial) {
  int word = EffectiveWord(type, key);
  StoreWord(key, word, MakeRecKeyWord(serial, GetRecKeyServerPart(LoadWord(key, word))));
}

int GetServerkeyFromDivisionIn(const DataPrefs* prefs, int division) {
  if (prefs == nullptr || prefs->divisionCount == 0 || prefs->divisions == 0) return 0;
  auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
  if (entries == nullptr) return 0;
  int server = 0;
  for (int i = 0; i < prefs->divisionCount; ++i) {
    // Entries with state 1 are passed over, so a later entry with the same key can still match.
    if (entries[i].state == 1 || entries[i].key != static_cast<DWORD>(division)) continue;
    server = static_cast<int>(entries[i].serverNumber);
    break;
  }
  GlobalUnlock(prefs->divisions);
  return server;
}

int GetDivisionServerForKeyIn(const DataPrefs* prefs, int division) {
  if (division >= 0 && division <= 2) return 0;
  // Re-entered when the call comes from the issuing of a key, which already holds the lock.
  std::lock_guard<std::recursive_mutex> hold(KeyLock());
  if (prefs == nullptr || prefs->divisionCount == 0 || prefs->divisions == 0) {
    SetFileError(kErrorDivisionNotFound);
    return 0;
  }
  auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
  if (entries == nullptr) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    return 0;
  }
  int current = CurrentServer();
  for (int i = 0; i < prefs->divisionCount; ++i) {
    const DivisionInf& entry = entries[i];
    if (entry.key != static_cast<DWORD>(division)) continue;
    int server = static_cast<int>(entry.serverNumber);
    // A division key may occur more than once, for different servers; an entry of a server other
    // than the current one is skipped and the search goes on.
    if (server == 0 || server == current) {
      GlobalUnlock(prefs->divisions);
      return server;
    }
  }
  GlobalUnlock(prefs->divisions);
  SetFileError(kErrorDivisionNotFound);
  return 0;
}

BOOL MakeNewRecKeyIn(DataPrefs* prefs, int type, RecKey* key, int division, const void* owner,
                     const void* secondOwner) {
  if (prefs == nullptr || key == nullptr) return FALSE;
  std::lock_guard<std::recursive_mutex> hold(KeyLock());
  DWORD* counter = Counter(prefs, type);
  if (counter == nullptr) return FALSE;
  int server = GetServerkeyFromDivisionIn(prefs, division);
  // Every refusal comes before the first write to the key, which keeps a refused key untouched. At
  // this limit another increment would run past the largest serial.
  if (*counter >= kMaxKeySerial) return FALSE;

  int current = CurrentServer();
  // Type 51 is left out because a new division takes its server from the current login, not from
  // the division list.
  if (type != 51 && server != 0 && server != current) {
    // A division of another server, or any server division while logged out: the server
    // numbers the record when it receives it.
    key->word[0] = 0;
    key->word[1] = MakeRecKeyWord(0, static_cast<DWORD>(server));
    return TRUE;
  }

  key->word[0] = 0;
  // The serial is taken first and handed back below if a server is to number the record. With the
  // counter at 7, a local key becomes {0, 8} and the counter stays at 8; a server key ends with
  // serial 0 and the counter at 7 again.
  key->word[1] = ++*counter;
  auto giveBackSerial = [&] {
    SetRecordKeySerial(type, key, 0);
    --*counter;
  };
  auto divisionStep = [&] {
    // Divisions up to 2 keep their local serial even while logged in.
    if (division <= 2) return;
    int s = current;
    if (s != 0) {
      key->word[1] = 0;
      --*counter;
    }
    PutRecordKeyServer(51, key, static_cast<DWORD>(s));
  };

  if (owner != nullptr) {
    DWORD ownerServer = GetRecKeyServer(type, owner);
    // Owners on different servers make the new record local, with a serial of its own.
    if (secondOwner != nullptr && GetRecKeyServer(type, secondOwner) != ownerServer)
      ownerServer = 0;
    if (type == 51) {
      divisionStep();
    } else {
      // The server number must go in before the serial is cleared, since types 4 and 7 refuse a
      // number once their serial is 0.
      SetRecordKeyServer(type, key, ownerServer);
      if (ownerServer != 0) giveBackSerial();
    }
  } else if (type == 51) {
    // Serials 1 and 2 belong to the built-in divisions.
    while (key->word[1] <= 2) key->word[1] = ++*counter;
    divisionStep();
  } else {
    // An unknown division gives 0 here, so the key is issued as a local one with the file error
    // set.
    int s = GetDivisionServerForKeyIn(prefs, division);
    SetRecordKeyServer(type, key, static_cast<DWORD>(s));
    if (s != 0) giveBackSerial();
  }
  return TRUE;
}

int SetCurrentServerID(int server) {
  std::lock_guard<std::recursive_mutex> hold(KeyLock());
  currentServer = server;
  return server;
}

int GetCurrentServerID() { return CurrentServer(); }

void SetUserIdPerThread(BOOL perThread) { userPerThread = perThread != FALSE; }

int SetCurrentUserID(int user) {
  std::lock_guard<std::recursive_mutex> hold(KeyLock());
  // The two ids are stored apart: switching the mode does not carry the user over.
  if (userPerThread) {
    threadUser = user;
  } else {
    processUser = user;
  }
  return user;
}

int GetCurrentUserID() {
  std::lock_guard<std::recursive_mutex> hold(KeyLock());
  return userPerThread ? threadUser : processUser;
}

void SetServerFormatVersion(int version) { serverFormatVersion = version; }

int ServerFormatVersion() { return serverFormatVersion.load(); }

// Version 0, before any login has set one, counts as the previous layout too.
BOOL IsPreviousLayoutServer() { return serverFormatVersion.load() <= 1 ? TRUE : FALSE; }

namespace {

DataPrefs* PrefsInForce() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

}  // namespace

BOOL MakeNewRecKey(int16_t type, RecKey* key, int division, const void* owner,
                   const void* secondOwner) {
  DataPrefs* prefs = PrefsInForce();
  std::lock_guard<std::recursive_mutex> hold(KeyLock());
  bool failed = false;
  DWORD* block = SharedKeyBlock(&failed);
  int offset = RecKeyCounterOffset(type);
  if (failed) return FALSE;
  // Without a shared block the private counter is enough; missing preferences, a missing key or an
  // unknown type are refused by the called function.
  if (block == nullptr || prefs == nullptr || key == nullptr || offset < 0)
    return MakeNewRecKeyIn(prefs, type, key, division, owner, secondOwner);
  // Another program on the same data file may have issued keys since: a key is issued from the
  // higher counter and stands once the block has moved on from the value it was issued from.
  DWORD& counter = *Counter(prefs, type);
  // The block holds counters alone, so the byte offset in the preferences becomes a word index
  // counted from the first counter.
  DWORD& shared = block[(offset - offsetof(DataPrefs, keyCounters)) / sizeof(DWORD)];
  const DWORD own = counter;
  for (;;) {
    DWORD seen = __atomic_load_n(&shared, __ATOMIC_ACQUIRE);
    // With an own counter of 10 and a shared one of 12, the counter rises to 12 and the key gets
    // 13. If another program moves the block to 13 first, the exchange fails, the counter returns
    // to 10, and the next round issues 14.
    if (seen > counter) counter = seen;
    DWORD from = counter;
    // Issued into a copy, so an attempt that loses the exchange leaves nothing in the caller's
    // key.
    RecKey issued = *key;
    if (!MakeNewRecKeyIn(prefs, type, &issued, division, owner, secondOwner)) return FALSE;
    // An unchanged counter means that no serial was used up, as for a server's record, and there
    // is nothing to publish.
    if (counter == from ||
        __atomic_compare_exchange_n(&shared, &seen, counter, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
      *key = issued;
      return TRUE;
    }
    counter = own;
  }
}

int GetServerkeyFromDivision(int division) {
  return GetServerkeyFromDivisionIn(PrefsInForce(), division);
}

int GetDivisionServerForKey(int division) {
  return GetDivisionServerForKeyIn(PrefsInForce(), division);
}

KeyLockHold::KeyLockHold() { KeyLock().lock(); }

KeyLockHold::~KeyLockHold() { KeyLock().unlock(); }
