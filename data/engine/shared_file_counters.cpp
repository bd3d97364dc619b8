#include "data/engine/shared_file_counters.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/base/file_mapping.h"
#include "platform/base/files.h"

struct SharedFileCounters {
  std::atomic<uint32_t> locks;
  uint32_t unused;
  std::atomic<uint64_t> writes;
};
static_assert(sizeof(SharedFileCounters) == 16);
static_assert(std::atomic<uint32_t>::is_always_lock_free && std::atomic<uint64_t>::is_always_lock_free,
              "the counters are shared between processes");

namespace {

constexpr DWORD kBuckets = 4096;
constexpr char kTableName[] = "VrnEngineFileCounters";

SharedFileCounters* MapTable() {
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      kBuckets * sizeof(SharedFileCounters), kTableName);
  if (!mapping) return nullptr;
  // The mapping stays open with the process, so that the counts outlive every file's close.
  return static_cast<SharedFileCounters*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
}

// The table lives in the runtime folder, which the environment names; processes that share
// engine files share it, as their working files lie beside it. A process whose environment
// names another folder later (tests do) takes that folder's table for the files it opens then.
SharedFileCounters* Table() {
  static std::map<std::string, SharedFileCounters*>* tables = new std::map<std::string, SharedFileCounters*>;
  std::string folder;
  for (const char* name : {"VRN_RUNTIME_DIR", "VRN_TEST_ROOT", "XDG_RUNTIME_DIR", "TMPDIR"}) {
    const char* value = std::getenv(name);
    folder.append(value ? value : "").push_back('\n');
  }
  auto found = tables->find(folder);
  if (found != tables->end()) return found->second;
  SharedFileCounters* table = MapTable();
  // Without a table every answer is the cautious one; a later open tries again.
  if (table) (*tables)[folder] = table;
  return table;
}

uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  return x ^ (x >> 33);
}

}  // namespace

void IsamStartSharedCounters() { Table(); }

SharedFileCounters* IsamSharedCounters(HANDLE handle) {
  SharedFileCounters* table = Table();
  BY_HANDLE_FILE_INFORMATION info;
  if (!table || !GetFileInformationByHandle(handle, &info)) return nullptr;
  uint64_t index = (uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return &table[Mix(index ^ Mix(info.dwVolumeSerialNumber)) % kBuckets];
}

void IsamCountLocks(SharedFileCounters* counters, int change) {
  if (!counters) return;
  if (change > 0) counters->locks.fetch_add(static_cast<uint32_t>(change));
  else counters->locks.fetch_sub(static_cast<uint32_t>(-change));
}

bool IsamLocksPossible(const SharedFileCounters* counters) {
  return !counters || counters->locks.load() != 0;
}

uint64_t IsamCountWrite(SharedFileCounters* counters) {
  return counters ? counters->writes.fetch_add(1) : 0;
}

uint64_t IsamWriteCount(const SharedFileCounters* counters) {
  return counters ? counters->writes.load() : 0;
}
