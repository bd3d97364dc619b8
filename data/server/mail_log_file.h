// One open mail log. Several processes (the main and the alarm program) may have the same log
// open: every operation holds the log's lock between processes, reads the head and the index
// afresh from the file and writes its change back before it lets go, so each process sees the
// others' messages and none overwrites them. The head and index in the file are therefore
// always whole; closing only packs the file when nobody else has it open.
#pragma once

#include <string>
#include <vector>

#include "data/server/mail_log_format.h"
#include "platform/base/types.h"

// The library's code for a short read or write, or a stored size that the file cannot hold.
inline constexpr DWORD kMailLogShortTransfer = 1101;

class MailLogFile {
 public:
  MailLogFile() = default;
  // Gives up the file and the lock; everything written is already in the file.
  ~MailLogFile();
  MailLogFile(const MailLogFile&) = delete;
  MailLogFile& operator=(const MailLogFile&) = delete;

  // Opens the log at `name`, creating a new 28-byte log when there is no file or an empty one.
  // 0, or the error code (kMailLogShortTransfer for a file that is not a whole log).
  DWORD Open(const char* name);
  // The last key issued.
  DWORD LastKey(DWORD* key);
  // Appends a message marked unread and gives its key.
  DWORD Write(const void* data, DWORD length, DWORD* key);
  // Gives the entry of `key` (deleted or not) new data and brings it back; `found` tells
  // whether the key exists.
  DWORD Rewrite(DWORD key, const void* data, DWORD length, bool* found);
  // Marks the entry of `key` deleted; `found` tells whether the key exists.
  DWORD Delete(DWORD key, bool* found);
  // Reads the first message that is not deleted with `key`, or with key 0 the first unread
  // one, into a new movable block (unlocked, for the caller to free) and marks it read.
  // `*block` stays 0 when there is none.
  DWORD Read(DWORD key, HGLOBAL* block, DWORD* length, DWORD* foundKey);
  // Closes the log, first packing out deleted and moved data when no other open of the log
  // is left. `closed` tells whether the file was given up; after a failure to pack it stays
  // open.
  DWORD Close(bool* closed);

  // The head and index as last read or written.
  const MailLogHeader& head() const { return head_; }
  const std::vector<MailLogEntry>& index() const { return index_; }
  // Where the message data begins: after the head and the index.
  DWORD dataStart() const { return kMailLogHeadLength + head_.indexLength; }

 private:
  class Lock;
  DWORD Load();
  DWORD MoveDataOutOf(ULONGLONG from, ULONGLONG to, ULONGLONG* end);
  DWORD AppendData(ULONGLONG at, const void* data, DWORD length);
  DWORD StoreIndex();
  DWORD StoreEntry(size_t at);
  DWORD StoreHead();
  DWORD Pack(bool* closed);
  int Find(DWORD key) const;
  void Release();

  std::string name_;
  HANDLE file_ = 0;
  HANDLE lock_ = 0;
  MailLogHeader head_ = {};
  std::vector<MailLogEntry> index_;
  ULONGLONG fileSize_ = 0;
};
