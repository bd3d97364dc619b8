// The file-backed store behind one registry root: a tree of keys with typed values, kept in
// one text file of the configuration folder and shared by every process of the user.
//
// File format (one record a line, "\n" line ends):
//   VRN registry 1                      header
//   key NAME NAME ...                   a key, by the names of its path from the root
//   value TYPE NAME DATA                a value of the key above it
//   end CRC                             CRC-32 of every byte before this line, 8 hex digits
// Every key is written, the root first, each before its sub-keys (sorted by folded name);
// values follow their key in the order they were created. NAME is the code page 932 name with
// every byte outside "!" to "~" and every "%" and "@" written as %XX; an empty name is "@".
// TYPE is the value type in decimal; DATA is the value's bytes in hex, "-" when there are none.
// A file that does not follow this exactly is damaged: it is set aside as
// "<file>.damaged-<time>" (never overwritten), reported on standard error, and the store
// starts empty.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/file_lock.h"
#include "platform/base/types.h"

// Names longer than these are refused; a store file larger than kMaxStoreBytes is damaged.
inline constexpr size_t kMaxKeyNameBytes = 255;
inline constexpr size_t kMaxValueNameBytes = 16383;
inline constexpr size_t kMaxValueDataBytes = 1024 * 1024;
inline constexpr size_t kMaxStoreBytes = 64 * 1024 * 1024;

struct RegistryValue {
  std::string name;
  DWORD type = 0;
  std::string data;  // the bytes exactly as set
};

struct RegistryKey {
  std::string name;  // as first created; compared without regard to ASCII case
  std::map<std::string, std::unique_ptr<RegistryKey>> subKeys;  // by folded name
  std::vector<RegistryValue> values;                              // in creation order

  // The sub-key of that name, or null.
  RegistryKey* FindSubKey(std::string_view keyName) const;
  // The sub-key of that name, made when missing; `created` tells which.
  RegistryKey& AddSubKey(std::string_view keyName, bool* created);
  // The value of that name, or null.
  RegistryValue* FindValue(std::string_view valueName);
  const RegistryValue* FindValue(std::string_view valueName) const;
  // Removes a sub-key with everything below it; false when there is none of that name.
  bool RemoveSubKey(std::string_view keyName);
  // Removes a value; false when there is none of that name.
  bool RemoveValue(std::string_view valueName);
};

// The file text of a tree, and back. ParseRegistryStore returns false, with a reason, for
// text that is not a well-formed store.
std::string SerializeRegistryStore(const RegistryKey& root);
bool ParseRegistryStore(std::string_view text, RegistryKey* root, std::string* reason);

class RegistryStore {
 public:
  // The store kept in `<ConfigFolder()>/registry/<stem>.reg`, locked through `<stem>.lock`.
  // The folder is looked up at every call, so a test's scratch folder is honoured.
  explicit RegistryStore(std::string stem);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  // Runs `read` on the tree as it is stored now (inside a batch of the calling thread, with the
  // batch's changes). Returns what `read` returns, or the error that kept the store from being
  // read.
  LONG Read(const std::function<LONG(const RegistryKey& root)>& read);
  // Runs `change` on the tree as it is stored now, holding the store's lock against every other
  // process; when it returns ERROR_SUCCESS and sets its flag, the tree is written back
  // atomically before the lock is released. A failed write leaves the stored tree as it was and
  // is returned as a Win32 error code. A `change` that fails must leave the tree unchanged.
  // Inside a batch of the calling thread the change stays in memory until the batch writes.
  LONG Update(const std::function<LONG(RegistryKey& root, bool& changed)>& change);

  // Starts a batch of the calling thread, so that many changes cost one file replacement: the
  // store's lock is taken (the tree read again under it) and kept until the outermost
  // EndBatch, which writes every change at once. Meanwhile other processes still read the
  // file as it was and wait to change it; other threads of this process wait for the batch.
  // Batches nest. Returns 0, or the error that kept the batch from starting (none is open).
  LONG BeginBatch();
  // Writes the changes of the calling thread's batch so far and keeps the batch open; 0
  // when there is no batch or nothing to write, else the error of the write, after which the
  // stored tree is as it was when last written and the batch's changes so far are dropped.
  LONG FlushBatch();
  // Ends a batch begun by a successful BeginBatch on the same thread. The outermost end
  // writes what is left and releases the lock: 0, or the error of the write, after which the
  // stored tree is as it was when last written and the unwritten changes are dropped.
  LONG EndBatch();

 private:
  // Brings the tree up to date with the file; `locked` tells whether the caller holds the lock.
  LONG Load(bool locked);
  LONG SetAsideDamaged(const std::string& reason);
  // Writes the tree over the file; the caller holds the lock.
  LONG WriteBack();
  // Inside a batch: the tree, read again if a failed write left it unknown.
  LONG LoadInBatch();
  // Keeps `fd` (or nothing, with -1) as the file the cached tree stands for.
  void HoldFile(int fd);

  // What tells the file the tree was read from or written to from any later one: while it is
  // held open its inode cannot pass to another file, and an edit in place changes its size or
  // times. A path whose identity still matches is not read again.
  struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = -1;
    long long modifiedNs = 0;
    long long changedNs = 0;
    bool operator==(const FileIdentity&) const = default;
  };
  static FileIdentity IdentityOf(const struct stat& st);

  std::string stem_;
  // Recursive, because a batch keeps it for the calls of its own thread.
  std::recursive_mutex mutex_;
  int batchDepth_ = 0;
  bool batchChanged_ = false;  // the batch's tree differs from the file
  std::unique_ptr<ExclusiveFileLock> batchLock_;
  std::string path_;   // the file the cached tree came from
  std::string bytes_;  // its bytes as last read or written
  bool cached_ = false;
  bool missing_ = false;  // the file did not exist
  int heldFd_ = -1;       // the file behind the cached tree, -1 when unknown
  FileIdentity held_;
  RegistryKey root_;
};
