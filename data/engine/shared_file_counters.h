// Counters that the engine processes of a session share for every engine file, in one named
// mapping: how many byte-range locks engine handles hold on the file, and how many writes have
// reached it. A process uses them to skip work whose answer cannot have changed: a file that no
// engine handle locks needs no lock test before a transfer, and what a process read from a file
// that nobody has written since is still what the file holds.
//
// Files whose identities fall in one bucket of the table share its counters, which makes a
// process test or read again more often than needed, never less. A process that dies holding
// locks leaves its count behind, and transfers on that bucket are always tested.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

struct SharedFileCounters;

// Maps the table, once per process; the engine does it at start, before the files it opens
// can use up the process's descriptors.
void IsamStartSharedCounters();
// The counters of the file open as `handle`; null when there is no table or the file has no
// identity, and every answer below is then the cautious one.
SharedFileCounters* IsamSharedCounters(HANDLE handle);
// Raised before a lock is taken and lowered once it is released or was refused, so that no
// transfer skips its test while a lock may be held.
void IsamCountLocks(SharedFileCounters* counters, int change);
// False only when no engine handle anywhere holds or is taking a lock on the file.
bool IsamLocksPossible(const SharedFileCounters* counters);
// Counts a write (made after the write) and returns the count from before it.
uint64_t IsamCountWrite(SharedFileCounters* counters);
// The writes counted so far.
uint64_t IsamWriteCount(const SharedFileCounters* counters);
