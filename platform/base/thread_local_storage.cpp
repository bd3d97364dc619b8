#include "platform/base/thread_local_storage.h"

#include <atomic>
#include <vector>

#include "platform/base/last_error.h"

namespace {

// Each allocation of a slot gets a new, odd generation; a free slot's generation is even.
// A thread's value counts only if it was stored under the slot's current generation, so a
// reallocated slot starts at 0 in every thread without visiting the threads. (64 bits never
// wrap in practice.)
std::atomic<uint64_t> g_generation[TLS_SLOT_COUNT];

struct Cell {
  uint64_t generation = 0;
  LPVOID value = nullptr;
};
thread_local std::vector<Cell> t_cells;

bool IsAllocated(DWORD index, uint64_t* generation) {
  if (index >= TLS_SLOT_COUNT) return false;
  *generation = g_generation[index].load(std::memory_order_acquire);
  return (*generation & 1) != 0;
}

}  // namespace

DWORD TlsAlloc() {
  for (DWORD index = 0; index < TLS_SLOT_COUNT; ++index) {
    uint64_t generation = g_generation[index].load(std::memory_order_relaxed);
    while ((generation & 1) == 0) {
      if (g_generation[index].compare_exchange_weak(generation, generation + 1, std::memory_order_acq_rel)) {
        return index;
      }
    }
  }
  SetLastError(ERROR_NO_MORE_ITEMS);
  return TLS_OUT_OF_INDEXES;
}

LPVOID TlsGetValue(DWORD index) {
  uint64_t generation = 0;
  if (!IsAllocated(index, &generation)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  SetLastError(ERROR_SUCCESS);
  if (index >= t_cells.size() || t_cells[index].generation != generation) return nullptr;
  return t_cells[index].value;
}

BOOL TlsSetValue(DWORD index, LPVOID value) {
  uint64_t generation = 0;
  if (!IsAllocated(index, &generation)) return FailWith(ERROR_INVALID_PARAMETER);
  if (index >= t_cells.size()) t_cells.resize(index + 1);
  t_cells[index] = Cell{generation, value};
  return TRUE;
}

BOOL TlsFree(DWORD index) {
  uint64_t generation = 0;
  if (!IsAllocated(index, &generation)) return FailWith(ERROR_INVALID_PARAMETER);
  if (!g_generation[index].compare_exchange_strong(generation, generation + 1, std::memory_order_acq_rel)) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  return TRUE;
}
