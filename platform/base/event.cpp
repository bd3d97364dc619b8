/*
 * Keeps each event as a shared state: a flag, its mode, a mutex and a condition variable.
 * CreateEventA finds or makes the state and registers a handle object that points to it. SetEvent
 * and ResetEvent find the state through the handle and change the flag under its lock, while Wait
 * sleeps on the condition variable until the flag is set. The name map holds weak pointers, so a
 * name alone keeps no event alive.
 */
#include "platform/base/event.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"

namespace {

struct EventState {
  std::mutex lock;
  std::condition_variable changed;
  bool manualReset = false;
  bool signalled = false;
};

class EventObject : public KernelObject {
 public:
  explicit EventObject(std::shared_ptr<EventState> state) : state(std::move(state)) {}

  DWORD Wait(DWORD milliseconds) override {
    std::unique_lock guard(state->lock);
    auto isSet = [&] { return state->signalled; };
    if (milliseconds == INFINITE) {
      // The flag is tested before sleeping and after each wake-up, so a wait of 0 ms just polls it
      // and a spurious wake-up does not end the wait.
      state->changed.wait(guard, isSet);
    } else if (!state->changed.wait_for(guard, std::chrono::milliseconds(milliseconds), isSet)) {
      return WAIT_TIMEOUT;
    }
    // Cleared under the lock that saw it set, so one SetEvent lets only one waiter through.
    if (!state->manualReset) state->signalled = false;
    return WAIT_OBJECT_0;
  }

  std::shared_ptr<EventState> state;
};

// Named events of the process; an entry lapses when the last handle of its event closes.
struct EventNames {
  std::mutex lock;
  std::map<std::string, std::weak_ptr<EventState>> events;
};

EventNames& Names() {
  static EventNames* names = new EventNames;  // never destroyed: handles outlive static order
  return *names;
}

std::shared_ptr<EventState> FindEvent(HANDLE handle) {
  auto object = FindHandleAs<EventObject>(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return object->state;
}

bool IsNamed(LPCSTR name) { return name != nullptr && *name != '\0'; }

}  // namespace

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name) {
  std::shared_ptr<EventState> state;
  bool existed = false;
  EventNames& names = Names();
  // Held from look-up to insertion, so that two threads creating the same name share one state.
  std::lock_guard guard(names.lock);
  if (IsNamed(name)) {
    // Gives null both for a new name, whose entry is added empty here, and for a lapsed one;
    // either way a new state is made below.
    state = names.events[name].lock();
    existed = state != nullptr;
  }
  if (!state) {
    state = std::make_shared<EventState>();
    state->manualReset = manualReset != FALSE;
    state->signalled = initialState != FALSE;
    if (IsNamed(name)) names.events[name] = state;
  }
  HANDLE handle = AddHandle(std::make_shared<EventObject>(state));
  if (handle != 0) SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL SetEvent(HANDLE event) {
  auto state = FindEvent(event);
  if (!state) return FALSE;
  std::lock_guard guard(state->lock);
  state->signalled = true;
  if (state->manualReset) {
    state->changed.notify_all();
  } else {
    state->changed.notify_one();
  }
  return TRUE;
}

BOOL ResetEvent(HANDLE event) {
  auto state = FindEvent(event);
  if (!state) return FALSE;
  std::lock_guard guard(state->lock);
  state->signalled = false;
  return TRUE;
}
