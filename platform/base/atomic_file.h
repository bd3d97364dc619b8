// Whole-file replacement that a crash or a concurrent reader never sees half done.
#pragma once

#include <string>
#include <string_view>

// Replaces the file at the native `path` with `bytes`: they go to a new file beside it, which
// is synced and then renamed over the target, and the folder is synced so that the rename
// survives a crash too. With a `mode` (permission bits) the file gets exactly those, and is
// never readable by others on the way; without one it keeps the permissions it had, and a new
// one gets 0666 less the umask. Returns 0, or the errno value of the step that failed (the old
// file is then as it was).
int ReplaceFileAtomically(const std::string& path, std::string_view bytes, int mode = -1);

// Removes the temporary files that interrupted replacements of `path` left beside it. Only
// for a caller that holds the lock every writer of `path` takes around its replacement, so
// that no temporary file found can still be in use.
void RemoveStaleTemporaries(const std::string& path);

// Whether a process that is still running is replacing `path` now: the temporary file of its
// replacement lies beside it. A file written for the first time is missing until then.
bool ReplacementUnderway(const std::string& path);

// Reads a whole file. Returns 0, ENOENT when it does not exist, or another errno value; a file
// larger than `limit` bytes gives EFBIG.
int ReadWholeFileLimited(const std::string& path, size_t limit, std::string* bytes);
// The same for a file already open (read from where its offset stands), which stays open.
int ReadOpenFileLimited(int fd, size_t limit, std::string* bytes);
