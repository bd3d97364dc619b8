// Waiting in a test for what another process or thread brings about.
#pragma once

// std::chrono comes with <thread>: <chrono> itself does not build in code page 932.
#include <thread>

// Looks every 50 ms whether `ready` holds, for at most `limit`; whether it held at the end.
template <class Ready>
bool WaitFor(Ready ready, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return ready();
}
