#include "platform/base/memory_faults.h"

#include <atomic>
#include <mutex>

namespace {

struct FaultState {
  std::mutex lock;
  MemoryFaultHook hook;
  std::atomic<bool> active{false};
};

FaultState& State() {
  static FaultState* state = new FaultState;  // never destroyed: blocks may be freed at exit
  return *state;
}

}  // namespace

void SetMemoryFaultHook(MemoryFaultHook hook) {
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  state.active = bool(hook);
  state.hook = std::move(hook);
}

bool CheckMemoryFault(SIZE_T bytes) {
  FaultState& state = State();
  if (!state.active.load(std::memory_order_acquire)) return false;
  MemoryFaultHook hook;
  {
    std::lock_guard guard(state.lock);
    hook = state.hook;
  }
  return hook && hook(bytes);
}
