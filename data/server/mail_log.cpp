/*
 * Hands out numbers for open mail logs and finds their MailLogFile objects again through a fixed
 * table. The functions that work on a log clear the file error first, look the number up, pass the
 * work to the file object and store its error. They return 0 or a null block on failure, and the
 * file error then tells the reason where there is one. InitMailLog empties the table and starts
 * the numbers again.
 */
#include "data/server/mail_log.h"

#include <memory>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/server/mail_log_file.h"
#include "platform/base/last_error.h"

namespace {

// Errors of the table itself, kept in the same file error as Windows codes such as
// ERROR_PATH_NOT_FOUND.
constexpr int32_t kNoFreeLog = 4;
constexpr int32_t kLogNotOpen = 6;

struct OpenLog {
  int number = 0;  // 0: a free entry
  std::unique_ptr<MailLogFile> file;
};

OpenLog Logs[kMailLogSlots];
int LastLogNumber = 0;

// The table keeps the ownership: the pointer is good only until the log is closed or the table is
// emptied.
MailLogFile* FindLog(int log) {
  if (log == 0) return nullptr;
  for (OpenLog& entry : Logs) {
    if (entry.number == log) return entry.file.get();
  }
  return nullptr;
}

const char* Outcome(bool ok) { return ok ? "成功" : "失敗"; }

// Stores the error of a failed step; the result tells whether the step succeeded.
bool Succeeded(DWORD error) {
  // A success stores nothing, so the callers clear the file error at their start to keep an old
  // one from showing.
  if (error != 0) SetFileError(static_cast<int32_t>(error));
  return error == 0;
}

}  // namespace

int InitMailLog() {
  // Replacing an entry destroys its file object. As the numbers start at 1 again, a number from
  // before this call may later name another log.
  for (OpenLog& entry : Logs) entry = OpenLog{};
  LastLogNumber = 0;
  return 1;
}

int OpenMailLog(const char* name) {
  ClearFileError();
  DebugPrintf("[OpenMailLog]: Satrt LogName=%s", name != nullptr ? name : "");
  int number = 0;
  OpenLog* free = nullptr;
  for (OpenLog& entry : Logs) {
    if (entry.number == 0) {
      free = &entry;
      break;
    }
  }
  if (name == nullptr) {
    SetFileError(ERROR_PATH_NOT_FOUND);
  } else if (free == nullptr) {
    SetFileError(kNoFreeLog);
  } else {
    auto file = std::make_unique<MailLogFile>();
    // The file enters the table only once it is open. After a failed open it is destroyed here,
    // and the entry stays free.
    if (Succeeded(file->Open(name))) {
      // Numbers go up and are not taken from the entry: open, close and open again gives 1 and
      // then 2 in the same entry, so the old number 1 finds nothing.
      number = ++LastLogNumber;
      free->number = number;
      free->file = std::move(file);
    }
  }
  if (number != 0) {
    DebugPrintf("[OpenMailLog]: Exit 成功 FileNo=%d", number);
  } else {
    DebugPrintf("[OpenMailLog]: Exit 失敗 code=%d", GetFileError());
  }
  return number;
}

int CloseMailLog(int log) {
  ClearFileError();
  DebugPrintf("[CloseMailLog]: Satrt LogNo=%d", log);
  int result = 0;
  for (OpenLog& entry : Logs) {
    // 0 marks the free entries, which have no file object. Without this test, closing log 0 would
    // call Close through a null pointer.
    if (log == 0 || entry.number != log) continue;
    bool closed = false;
    bool ok = Succeeded(entry.file->Close(&closed));
    // The entry is freed whenever the file did close, even with an error. The result is then 0
    // although the number is gone; a file that did not close keeps its number.
    if (closed) entry = OpenLog{};
    if (ok) result = log;
    break;
  }
  // Reached without an error when no entry has the number; an error from Close is left standing.
  if (result == 0 && GetFileError() == 0) SetFileError(kLogNotOpen);
  if (result != 0) {
    DebugPrintf("[CloseMailLog] Exit 成功 FileNo=%d", result);
  } else {
    DebugPrintf("[CloseMailLog]: Exit 失敗 code=%d", GetFileError());
  }
  return result;
}

DWORD GetMailLogLastkey(int log) {
  ClearFileError();
  DWORD key = 0;
  bool ok = false;
  if (MailLogFile* file = FindLog(log)) {
    // On failure the key returned may say nothing, so a caller has to look at the file error.
    ok = Succeeded(file->LastKey(&key));
  } else {
    SetFileError(kLogNotOpen);
  }
  DebugPrintf("[GetMailLogLastkey]: result=%s code=%d LastKey=%d", Outcome(ok), GetFileError(),
              static_cast<int>(key));
  return key;
}

HGLOBAL ReadMailLog(int log, DWORD key, DWORD* length, DWORD* foundKey) {
  ClearFileError();
  DebugPrintf("[ReadMailLog]: Start FileNo=%d Key=%d", log, static_cast<int>(key));
  DWORD size = 0;
  DWORD found = 0;
  HGLOBAL block = 0;
  // Cleared before the lookup, so that a caller finds zeros after a failure and not old values.
  if (length != nullptr) *length = 0;
  if (foundKey != nullptr) *foundKey = 0;
  if (MailLogFile* file = FindLog(log)) {
    Succeeded(file->Read(key, &block, &size, &found));
  } else {
    SetFileError(kLogNotOpen);
  }
  // The block decides, not the error: length and key are handed out only together with a block.
  if (block != 0) {
    if (length != nullptr) *length = size;
    if (foundKey != nullptr) *foundKey = found;
    DebugPrintf("[ReadMailLog]: Exit 成功 FileNo=%d Key=%d size=%d outKey=%d", log,
                static_cast<int>(key), static_cast<int>(size), static_cast<int>(found));
  } else {
    DebugPrintf("[ReadMailLog]: Exit 失敗 FileNo=%d Key=%d code=%d", log, static_cast<int>(key),
                GetFileError());
  }
  return block;
}

DWORD WriteMailLog(int log, const void* data, DWORD length) {
  ClearFileError();
  DebugPrintf("[WriteMailLog]: Start FileNo=%d size=%d", log, static_cast<int>(length));
  DWORD key = 0;
  MailLogFile* file = FindLog(log);
  if (file == nullptr) {
    SetFileError(kLogNotOpen);
  } else if (data == nullptr && length != 0) {
    SetFileError(ERROR_INVALID_PARAMETER);
  } else {
    Succeeded(file->Write(data, length, &key));
  }
  // Key 0 stands for failure, and the mail fetch stops when it gets it.
  if (key != 0) {
    DebugPrintf("[WriteMailLog]: Exit 成功 FileNo=%d Key=%d", log, static_cast<int>(key));
  } else {
    DebugPrintf("[WriteMailLog]: Exit 失敗 FileNo=%d code=%d", log, GetFileError());
  }
  return key;
}

DWORD RewriteMailLog(int log, DWORD key, const void* data, DWORD length) {
  ClearFileError();
  DebugPrintf("[RewriteMailLog]: Start FileNo=%d Key=%d size=%d", log, static_cast<int>(key),
              static_cast<int>(length));
  bool done = false;
  MailLogFile* file = FindLog(log);
  if (file == nullptr) {
    SetFileError(kLogNotOpen);
  } else if (data == nullptr && length != 0) {
    SetFileError(ERROR_INVALID_PARAMETER);
  } else {
    bool found = false;
    // Rewrite tells a missing key through `found`, apart from its error, so both must be good
    // before the key is returned.
    done = Succeeded(file->Rewrite(key, data, length, &found)) && found;
  }
  if (done) {
    DebugPrintf("[RewriteMailLog]: Exit 成功 FileNo=%d Key=%d", log, static_cast<int>(key));
  } else {
    DebugPrintf("[RewriteMailLog]: Exit 失敗 FileNo=%d Key=%d error=%d", log, static_cast<int>(key),
                GetFileError());
  }
  return done ? key : 0;
}

BOOL DeleteMailLog(int log, DWORD key) {
  ClearFileError();
  DebugPrintf("[DeleteMailLog]: Start FileNo=%d Key=%d", log, static_cast<int>(key));
  bool found = false;
  if (MailLogFile* file = FindLog(log)) {
    bool ok = Succeeded(file->Delete(key, &found));
    // A key that was found but not deleted for an error counts as a failure.
    found = found && ok;
  } else {
    SetFileError(kLogNotOpen);
  }
  DebugPrintf("[DeleteMailLog]: Exit %s FileNo=%d Key=%d code=%d", Outcome(found), log,
              static_cast<int>(key), GetFileError());
  return found ? TRUE : FALSE;
}
