#include "data/server/server_lists.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/server/shared_server_list.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_blocks.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

constexpr int kGroupNameOffset = 10;
constexpr int kGroupListKeyOffset = 84;

// A list block grown by one zeroed entry (an empty list first gets a 1-byte block); 0 when it
// cannot grow, the block then being as it was.
// The entries of a list that its block really holds: the count comes from a data file.
int EntriesHeld(HGLOBAL block, int count, size_t entrySize) {
  return static_cast<int>(std::min<size_t>(static_cast<size_t>(count), GlobalSize(block) / entrySize));
}

// Whether a fixed text field, which need not end in a NUL, holds `text`.
template <size_t N>
bool FieldHolds(const char (&field)[N], const char* text) {
  return strncmp(field, text, N) == 0 && (strlen(text) < N || text[N] == '\0');
}

HGLOBAL GrowList(HGLOBAL* block, int count, size_t entrySize) {
  if (*block == 0) {
    *block = GlobalAlloc(GHND, 1);
    if (*block == 0) return 0;
  }
  return GlobalReAlloc(*block, (count + 1) * entrySize, GMEM_MOVEABLE | GMEM_ZEROINIT);
}

}  // namespace

int MakeDivisionKeyIn(DataPrefs* prefs, void* groupRecord) {
  if (prefs == nullptr || groupRecord == nullptr) return 0;
  auto* record = static_cast<uint8_t*>(groupRecord);
  char name[32] = {};
  memcpy(name, record + kGroupNameOffset, sizeof name - 1);
  if (prefs->divisions != 0) {
    auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
    int held = EntriesHeld(prefs->divisions, prefs->divisionCount, sizeof(DivisionInf));
    for (int i = 0; entries != nullptr && i < held; ++i) {
      if (entries[i].state == 0 && FieldHolds(entries[i].name, name)) {
        int key = static_cast<int>(entries[i].key);
        GlobalUnlock(prefs->divisions);
        return key;
      }
    }
    GlobalUnlock(prefs->divisions);
  }
  HGLOBAL divisions = prefs->divisions;
  HGLOBAL grown = GrowList(&divisions, prefs->divisionCount, sizeof(DivisionInf));
  prefs->divisions = divisions;
  if (grown == 0) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    return 0;
  }
  prefs->divisions = grown;
  if (prefs->divisionKeyCounter < 2) prefs->divisionKeyCounter = 2;
  int key = ++prefs->divisionKeyCounter;
  auto* entries = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
  DivisionInf& entry = entries[prefs->divisionCount];
  entry = DivisionInf{};
  entry.key = static_cast<DWORD>(key);
  memcpy(entry.recordKey, record, sizeof entry.recordKey);
  SetFixedText(entry.name, name);
  entry.serverKey = static_cast<DWORD>(key);
  GlobalUnlock(prefs->divisions);
  int32_t listKey = key;
  memcpy(record + kGroupListKeyOffset, &listKey, sizeof listKey);
  ++prefs->divisionCount;
  if (IsDebugMode()) {
    RecKey recordKey;
    memcpy(&recordKey, record, sizeof recordKey);
    DebugPrintf(" <MakeDivisionKey> DivisionKey=%08x Name=%s RecKey=%08x", key, name,
                recordKey.word[0] != 0 ? recordKey.word[0] : recordKey.word[1]);
  }
  return key;
}

int AppendServerInf(DataPrefs* prefs, DWORD number, const DWORD recordKey[2], const char* name) {
  if (prefs == nullptr || name == nullptr) return 0;
  int count = prefs->servers != 0 ? EntriesHeld(prefs->servers, prefs->serverCount, sizeof(ServerInf)) : 0;
  if (count >= 0xFFFF - 1) return 0;
  int first = count == 0 ? 1 : count;
  size_t bytes = static_cast<size_t>(first + 1) * sizeof(ServerInf);
  HGLOBAL grown = prefs->servers == 0 ? GlobalAlloc(GHND, bytes)
                                      : GlobalReAlloc(prefs->servers, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT);
  if (grown == 0) return 0;
  prefs->servers = grown;
  auto* entries = static_cast<ServerInf*>(GlobalLock(grown));
  if (entries == nullptr) return 0;
  for (int i = count; i < first; ++i) entries[i] = ServerInf{};
  ServerInf& entry = entries[first];
  entry = ServerInf{};
  entry.number = number;
  entry.numberCopy = number;
  if (recordKey != nullptr) memcpy(entry.recordKey, recordKey, sizeof entry.recordKey);
  SetFixedText(entry.name, name);
  GlobalUnlock(grown);
  prefs->serverCount = static_cast<uint16_t>(first + 1);
  return 1;
}

namespace {

// The number of the entry of a server by name in the list of `prefs`: from `from` on, in use
// only when `inUse`; 0 when none. -1 when the list cannot be locked.
int OwnServerNumber(const DataPrefs* prefs, const char* name, int from, bool inUse) {
  if (prefs->servers == 0) return 0;
  auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
  if (entries == nullptr) return -1;
  int held = EntriesHeld(prefs->servers, prefs->serverCount, sizeof(ServerInf));
  int number = 0;
  for (int i = from; i < held && number == 0; ++i)
    if ((!inUse || entries[i].state == 0) && FieldHolds(entries[i].name, name)) number = static_cast<int>(entries[i].number);
  GlobalUnlock(prefs->servers);
  return number;
}

// The entry of a server by name, or a new one whose type-61 key comes from `issue`
// (bool(RecKey*)); 0 when the list cannot be locked or grown or no key is issued, the list and
// counter then being as they were. With `shared`, a server another program on the data file
// added takes that program's entry, and a new one is numbered past every program's and
// added for the others. `listed` looks the list up as the connection dialog does (from the
// second entry, whatever its state) and issues no key. Either way an empty list first gets its
// empty first entry.
template <typename Issue>
int FindOrAddServerEntry(DataPrefs* prefs, const char* name, SharedServerList* shared, bool listed, Issue issue) {
  if (prefs == nullptr || name == nullptr) return 0;
  if (shared != nullptr && shared->failed()) return 0;
  int number = OwnServerNumber(prefs, name, listed ? 1 : 0, !listed);
  if (number != 0) return number > 0 ? number : 0;
  if (shared != nullptr && shared->present()) {
    if (const SharedServerEntry* known = shared->Find(name)) {
      if (static_cast<DWORD>(prefs->serverCounter) < shared->counter())
        prefs->serverCounter = static_cast<int32_t>(shared->counter());
      return AppendServerInf(prefs, known->number, known->recordKey, name) != 0 ? static_cast<int>(known->number) : 0;
    }
    if (!shared->HasRoom()) {
      SetFileError(static_cast<int32_t>(ERROR_NOT_ENOUGH_MEMORY));
      return 0;
    }
  }
  RecKey key{};
  if (!listed && !issue(&key)) return 0;
  int32_t counter = prefs->serverCounter;
  if (shared != nullptr && static_cast<DWORD>(counter) < shared->counter()) counter = static_cast<int32_t>(shared->counter());
  // A counter that a damaged file left at the end (or below 0) numbers nothing: 0 is local data.
  if (counter < 0 || counter == INT32_MAX) return 0;
  number = counter + 1;
  if (AppendServerInf(prefs, static_cast<DWORD>(number), key.word, name) == 0) return 0;
  prefs->serverCounter = number;
  if (shared != nullptr && shared->present()) shared->Add(static_cast<DWORD>(number), key.word, name);
  return number;
}

}  // namespace

int AddServerEntryIn(DataPrefs* prefs, const char* name) {
  return FindOrAddServerEntry(prefs, name, nullptr, false, [prefs](RecKey* key) {
    return MakeNewRecKeyIn(prefs, kServerType, key, 0, nullptr, nullptr) != FALSE;
  });
}

int MakeDivisionKey(void* groupRecord) {
  return MakeDivisionKeyIn(static_cast<DataPrefs*>(GetDataPrefsPtr()), groupRecord);
}

int AddServerEntry(const char* name) {
  // The key of a new entry counts on from every program sharing the open data file, and no
  // other thread or program adds a server meanwhile.
  KeyLockHold hold;
  SharedServerList shared;
  return FindOrAddServerEntry(static_cast<DataPrefs*>(GetDataPrefsPtr()), name, &shared, false, [](RecKey* key) {
    return MakeNewRecKey(kServerType, key, 0, nullptr, nullptr) != FALSE;
  });
}

int AddListedServer(const char* name) {
  KeyLockHold hold;
  SharedServerList shared;
  return FindOrAddServerEntry(static_cast<DataPrefs*>(GetDataPrefsPtr()), name, &shared, true,
                              [](RecKey*) { return true; });
}

DivisionListMark MarkDivisionList() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return {};
  return {prefs->divisionCount, prefs->divisionKeyCounter};
}

void DropDivisionEntriesSince(const DivisionListMark& mark) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || mark.count < 0 || prefs->divisionCount <= mark.count) return;
  prefs->divisionCount = static_cast<uint16_t>(mark.count);
  prefs->divisionKeyCounter = mark.counter;
}
