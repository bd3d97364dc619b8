// The files behind named kernel objects that processes share (mutexes, memory mappings).
// Each object is a file in the runtime folder. Every process that has the object open holds
// a shared flock on its file; a file that nobody holds is a leftover of processes that have
// closed it or died, so the object no longer exists: the next create starts it afresh, as a
// Windows object vanishes with its last handle. Creating, opening and closing run under one
// exclusive lock of the folder, so that no process sees an object half made or half gone.
// The flock is held through a descriptor of its own that is never mapped: memory mapped from
// a file keeps its open file, and so a lock on it, alive as long as the address space lives,
// and another process (one reading the dead one's /proc files) may keep that of a dead process
// for a while after it has been reaped. The file table, and with it the mark, goes at exit.
#pragma once

#include <functional>
#include <string>

#include "platform/base/types.h"

// The path of the file of the object `name` of a kind ("mutex", "mapping"). Any byte of a
// name is allowed: the name is escaped into one file name, so it can never reach another
// folder. Empty, with the last error set, for a name longer than MAX_PATH or when there is no
// runtime folder.
std::string NamedObjectPath(const char* kind, const char* name);

struct NamedObjectFile {
  int fd = -1;      // for sizing, reading and mapping the object
  int markFd = -1;  // holds the flock that marks the object in use by this process
  std::string path;
  std::string guardPath;
};

// Opens the file of a named object and marks it in use by this process. `prepare(fd, isNew)`
// runs under the folder lock: for a new object the file is empty and `prepare` sizes and
// fills it; for one in use elsewhere it checks and maps it. Without `create` an object
// not in use fails with ERROR_FILE_NOT_FOUND. `existed` tells whether another process had the
// object open. On failure returns fd -1 with the last error set.
NamedObjectFile OpenNamedObjectFile(const std::string& path, bool create,
                                    const std::function<bool(int fd, bool isNew)>& prepare, bool* existed);
// Gives up this process's use of the object; the last user removes its file.
void CloseNamedObjectFile(NamedObjectFile& file);

// Whether a process has open any named object whose name begins with `namePrefix`.
bool IsAnyNamedObjectInUse(const char* namePrefix);

// Removes the files of the runtime folder's named objects that no process has open: what
// processes that died with objects open left there. A file another user owns is left alone.
// How many files were removed.
int RemoveUnusedNamedObjects();
