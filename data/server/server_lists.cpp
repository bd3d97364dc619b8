#include "data/server/server_lists.h"

#include <algorithm>
#include <cstring>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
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

namespace {

// The in-use entry of a server by name, or a new one whose type-61 key comes from `issue`
// (bool(RecKey*)); 0 when the list cannot be locked or grown or no key is issued, the list and
// counter then being as they were.
template <typename Issue>
int FindOrAddServerEntry(DataPrefs* prefs, const char* name, Issue issue) {
  if (prefs == nullptr || name == nullptr) return 0;
  if (prefs->servers != 0) {
    auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
    if (entries == nullptr) return 0;
    int held = EntriesHeld(prefs->servers, prefs->serverCount, sizeof(ServerInf));
    for (int i = 0; i < held; ++i) {
      if (entries[i].state == 0 && FieldHolds(entries[i].name, name)) {
        int number = static_cast<int>(entries[i].number);
        GlobalUnlock(prefs->servers);
        return number;
      }
    }
    GlobalUnlock(prefs->servers);
  }
  HGLOBAL servers = prefs->servers;
  HGLOBAL grown = GrowList(&servers, prefs->serverCount, sizeof(ServerInf));
  prefs->servers = servers;
  if (grown == 0) return 0;
  prefs->servers = grown;
  RecKey key{};
  if (!issue(&key)) return 0;
  int number = ++prefs->serverCounter;
  auto* entries = static_cast<ServerInf*>(GlobalLock(prefs->servers));
  ServerInf& entry = entries[prefs->serverCount];
  entry = ServerInf{};
  entry.number = static_cast<DWORD>(number);
  entry.numberCopy = static_cast<DWORD>(number);
  memcpy(entry.recordKey, key.word, sizeof entry.recordKey);
  SetFixedText(entry.name, name);
  GlobalUnlock(prefs->servers);
  ++prefs->serverCount;
  return number;
}

}  // namespace

int AddServerEntryIn(DataPrefs* prefs, const char* name) {
  return FindOrAddServerEntry(prefs, name, [prefs](RecKey* key) {
    return MakeNewRecKeyIn(prefs, kServerType, key, 0, nullptr, nullptr) != FALSE;
  });
}

int MakeDivisionKey(void* groupRecord) {
  return MakeDivisionKeyIn(static_cast<DataPrefs*>(GetDataPrefsPtr()), groupRecord);
}

int AddServerEntry(const char* name) {
  // The key of a new entry counts on from every program sharing the open data file, and no
  // other thread adds the same server meanwhile.
  KeyLockHold hold;
  return FindOrAddServerEntry(static_cast<DataPrefs*>(GetDataPrefsPtr()), name, [](RecKey* key) {
    return MakeNewRecKey(kServerType, key, 0, nullptr, nullptr) != FALSE;
  });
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
