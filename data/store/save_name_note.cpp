#include "data/store/save_name_note.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "data/store/work_files.h"
#include "platform/base/atomic_file.h"
#include "platform/base/named_object_file.h"

namespace {

// The note's file, named by a prefix this system issues; empty for any other.
std::string NotePath(const char* prefix) {
  if (!IsValidTempPrefix(prefix)) return {};
  return NamedObjectPath("save", prefix);
}

}  // namespace

bool NoteNewSaveName(const char* prefix, const char* path) {
  std::string note = NotePath(prefix);
  if (note.empty() || path == nullptr || path[0] == '\0' || std::strlen(path) >= MAX_PATH) return false;
  return ReplaceFileAtomically(note, path, 0600) == 0;
}

bool ReadNewSaveName(const char* prefix, char* path) {
  std::string note = NotePath(prefix);
  std::string bytes;
  // Another program wrote it: a name that does not fit, or holds a zero byte, is none.
  if (note.empty() || ReadWholeFileLimited(note, MAX_PATH - 1, &bytes) != 0 || bytes.empty() ||
      bytes.find('\0') != std::string::npos)
    return false;
  std::memcpy(path, bytes.c_str(), bytes.size() + 1);
  return true;
}

void ForgetNewSaveName(const char* prefix) {
  std::string note = NotePath(prefix);
  if (note.empty()) return;
  unlink(note.c_str());
  // Only programs of the prefix write its note, and they are done (or dead) when it goes.
  RemoveStaleTemporaries(note);
}
