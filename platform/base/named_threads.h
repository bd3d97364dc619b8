// The process's threads by the name the system shows for them (/proc/self/task/*/comm, at
// most 15 bytes). A library's thread can be waited for by its name where the library gives no
// way to join it: a thread is gone from the list only once it has ended entirely, its
// thread-local records freed.
#pragma once

#include <string>

#include "platform/base/types.h"

// How many threads of the process have that name.
int CountThreadsNamed(const std::string& name);
// Waits until no thread of that name is left, looking every millisecond, for at most
// `limitMs`; true when none is left.
bool WaitForThreadsNamed(const std::string& name, DWORD limitMs);
