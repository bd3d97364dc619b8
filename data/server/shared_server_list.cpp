#include "data/server/shared_server_list.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "data/core/file_error.h"
#include "data/server/record_keys.h"
#include "data/server/server_lists.h"
#include "data/server/shared_data_block.h"
#include "data/settings/data_prefs.h"
#include "platform/base/global_memory.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/mutex_object.h"

// The block as every program on the file lays it out. An entry is written whole before the
// count takes it in, so that a program that died under the lock leaves no half entry.
struct SharedServerList::Table {
  DWORD counter;
  DWORD count;
  SharedServerEntry entries[kSharedServerCapacity];
};

namespace {

using Table = SharedServerList::Table;

// Another program holds the lock only to look up or add an entry.
constexpr DWORD kLockWaitMs = 10000;

// Guards the kept block; held by a SharedServerList for its whole life, so that a close on
// another thread cannot let go of the block under it.
std::recursive_mutex& BlockLock() {
  static auto* lock = new std::recursive_mutex;
  return *lock;
}
SharedDataBlock Kept("SRVS", sizeof(Table), "SRVL");

// The block of the open data file (see SharedDataBlock::View). Called under BlockLock.
Table* KeptTable(bool* failed) { return static_cast<Table*>(Kept.View(failed)); }

// Whether a fixed text field, which need not end in a NUL, holds `text`.
template <size_t N>
bool FieldHolds(const char (&field)[N], const char* text) {
  return strncmp(field, text, N) == 0 && (strlen(text) < N || text[N] == '\0');
}

}  // namespace

SharedServerList::SharedServerList() {
  BlockLock().lock();
  table_ = KeptTable(&failed_);
  if (table_ == nullptr) return;
  mutex_ = Kept.lock();
  DWORD waited = WaitForSingleObject(mutex_, kLockWaitMs);
  // An abandoned lock is taken: what its holder left is whole (see Table).
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    SetFileError(static_cast<int32_t>(waited == WAIT_TIMEOUT ? ERROR_TIMEOUT : GetLastError()));
    table_ = nullptr;
    mutex_ = 0;
    failed_ = true;
  }
}

SharedServerList::~SharedServerList() {
  if (mutex_ != 0) ReleaseMutex(mutex_);
  BlockLock().unlock();
}

DWORD SharedServerList::counter() const { return table_ != nullptr ? table_->counter : 0; }

size_t SharedServerList::count() const {
  return table_ != nullptr ? std::min<size_t>(table_->count, kSharedServerCapacity) : 0;
}

const SharedServerEntry& SharedServerList::at(size_t index) const { return table_->entries[index]; }

const SharedServerEntry* SharedServerList::Find(const char* name) const {
  for (size_t i = 0; i < count(); ++i)
    if (FieldHolds(table_->entries[i].name, name)) return &table_->entries[i];
  return nullptr;
}

bool SharedServerList::HasRoom() const { return table_ != nullptr && count() < kSharedServerCapacity; }

bool SharedServerList::Add(DWORD number, const DWORD recordKey[2], const char* name) {
  if (!HasRoom()) return false;
  size_t at = count();
  SharedServerEntry& entry = table_->entries[at];
  entry = SharedServerEntry{};
  entry.number = number;
  std::memcpy(entry.recordKey, recordKey, sizeof entry.recordKey);
  std::strncpy(entry.name, name, sizeof entry.name);
  __atomic_store_n(&table_->count, static_cast<DWORD>(at + 1), __ATOMIC_RELEASE);
  if (number > table_->counter) table_->counter = number;
  return true;
}

bool HoldSharedServerList() {
  std::lock_guard guard(BlockLock());
  bool failed = false;
  KeptTable(&failed);
  return !failed;
}

bool MergeSharedServers(DataPrefs* prefs) {
  if (prefs == nullptr) return true;
  // No thread of this process adds a server to the list meanwhile.
  KeyLockHold hold;
  SharedServerList shared;
  if (shared.failed()) return false;
  if (!shared.present()) return true;
  if (static_cast<DWORD>(prefs->serverCounter) < shared.counter())
    prefs->serverCounter = static_cast<int32_t>(shared.counter());
  size_t own = prefs->servers != 0 ? std::min<size_t>(prefs->serverCount, GlobalSize(prefs->servers) / sizeof(ServerInf)) : 0;
  for (size_t n = 0; n < shared.count(); ++n) {
    const SharedServerEntry& entry = shared.at(n);
    bool known = false;
    if (own > 0) {
      const auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
      if (entries == nullptr) return false;
      for (size_t i = 0; i < own && !known; ++i) known = entries[i].number == entry.number;
      GlobalUnlock(prefs->servers);
    }
    if (known) continue;
    char name[sizeof entry.name + 1] = {};
    std::memcpy(name, entry.name, sizeof entry.name);
    if (AppendServerInf(prefs, entry.number, entry.recordKey, name) == 0) {
      SetFileError(static_cast<int32_t>(ERROR_NOT_ENOUGH_MEMORY));
      return false;
    }
    own = prefs->serverCount;
  }
  return true;
}

void ForgetSharedServerList() {
  std::lock_guard guard(BlockLock());
  Kept.LetGo();
}
