#include "platform/base/mutex_object.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/named_object_file.h"
#include "platform/base/process_liveness.h"
#include "platform/base/threads.h"

namespace {

// The owning process of a mutex in one word: its id in the top bits, the low bits of its start
// time below (process_liveness.h), 0 while nobody owns it.
using OwnerWord = uint64_t;
constexpr int kOwnerIdShift = 42;
constexpr uint64_t kOwnerStartMask = (uint64_t(1) << kOwnerIdShift) - 1;

// The contents of a named mutex's file.
struct MutexBlock {
  uint32_t magic;
  uint32_t blockSize;
  pthread_mutex_t mutex;
  std::atomic<OwnerWord> owner;  // written by the owning thread only
};
constexpr uint32_t kMutexMagic = 0x5854554D;  // "MUTX"
static_assert(std::atomic<OwnerWord>::is_always_lock_free, "the owner word is shared between processes");

// How long a wait goes on for the system to take down a killed owner, whose mutex it then
// hands over as abandoned.
constexpr DWORD kOwnerReleaseWait = 5000;

// This process's word, worked out on first use and again in a forked child, so that taking a
// mutex costs no system call for it.
std::atomic<OwnerWord> OwnWordCache{0};

OwnerWord OwnWord() {
  OwnerWord word = OwnWordCache.load(std::memory_order_relaxed);
  if (word != 0) return word;
  static std::once_flag forks;
  std::call_once(forks, [] { pthread_atfork(nullptr, nullptr, [] { OwnWordCache.store(0); }); });
  ProcessStamp stamp;
  if (GetProcessStamp(0, &stamp)) word = (OwnerWord(stamp.processId) << kOwnerIdShift) | (stamp.startTime & kOwnerStartMask);
  OwnWordCache.store(word, std::memory_order_relaxed);
  return word;
}

// The stamp of an owner that no longer runs (killed, or ending); false while it runs, or
// when the word names nobody.
bool IsGoneOwner(OwnerWord word, ProcessStamp* gone) {
  if (word == 0) return false;
  DWORD id = static_cast<DWORD>(word >> kOwnerIdShift);
  ProcessStamp stamp;
  if (!GetProcessStamp(id, &stamp) || (stamp.startTime & kOwnerStartMask) != (word & kOwnerStartMask)) {
    *gone = ProcessStamp{id, 0};  // nothing left to wait for
    return true;
  }
  if (IsProcessRunning(stamp)) return false;
  *gone = stamp;
  return true;
}

// Robust, so that the death of the owner is reported; recursive, so that the owner may wait
// again.
bool InitialiseMutex(MutexBlock* block, bool shared) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
  if (shared) pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
  int error = pthread_mutex_init(&block->mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
  if (error != 0) {
    SetLastError(ErrorFromErrno(error));
    return false;
  }
  block->blockSize = sizeof(MutexBlock);
  block->magic = kMutexMagic;
  return true;
}

// One process's view of a mutex; every handle of the process to the mutex shares it, so
// that the mutex is always locked and unlocked at one address.
class MutexShared {
 public:
  MutexShared() = default;
  MutexShared(const MutexShared&) = delete;
  MutexShared& operator=(const MutexShared&) = delete;
  ~MutexShared() {
    // A mutex still owned by a thread of this process stays in that thread's list of robust
    // mutexes until the thread ends, so its memory must stay where it is; only the file is let
    // go. Closing the last handle of an owned mutex is rare enough for that page to be kept.
    bool owned = owner_.load() != 0;
    if (file_.fd >= 0) {
      if (!owned) munmap(block_, sizeof(MutexBlock));
      CloseNamedObjectFile(file_);
    } else if (!owned) {
      delete block_;
    }
  }

  bool InitialiseUnnamed() {
    block_ = new MutexBlock{};
    return InitialiseMutex(block_, false);
  }

  // Opens or creates the named mutex of `path`; `lockIfNew` takes a mutex that is new while
  // no other process can reach it yet.
  bool OpenNamed(const std::string& path, bool create, bool lockIfNew, bool* existed) {
    auto prepare = [&](int fd, bool isNew) {
      if (isNew && ftruncate(fd, sizeof(MutexBlock)) != 0) return FailWithErrno() != FALSE;
      struct stat st;
      if (fstat(fd, &st) != 0 || st.st_size != static_cast<off_t>(sizeof(MutexBlock))) {
        return FailWith(ERROR_INVALID_HANDLE) != FALSE;
      }
      void* memory = mmap(nullptr, sizeof(MutexBlock), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      if (memory == MAP_FAILED) return FailWithErrno() != FALSE;
      block_ = static_cast<MutexBlock*>(memory);
      bool ready = isNew ? InitialiseMutex(block_, true)
                         : (block_->magic == kMutexMagic && block_->blockSize == sizeof(MutexBlock)) ||
                               FailWith(ERROR_INVALID_HANDLE);
      if (ready && isNew && lockIfNew) {
        ready = pthread_mutex_lock(&block_->mutex) == 0;
        if (ready) NoteAcquired(false);
      }
      if (!ready) {
        munmap(memory, sizeof(MutexBlock));
        block_ = nullptr;
      }
      return ready;
    };
    file_ = OpenNamedObjectFile(path, create, prepare, existed);
    return file_.fd >= 0;
  }

  pthread_mutex_t* mutex() { return &block_->mutex; }

  // Kept by the owning thread, which alone changes them: who in this process owns the mutex,
  // and which process owns it, for the others.
  void NoteAcquired(bool abandoned) {
    depth_ = abandoned ? 1 : depth_ + 1;
    owner_.store(static_cast<pid_t>(GetCurrentThreadId()));
    if (depth_ == 1) block_->owner.store(OwnWord());
  }
  void NoteReleasing() {
    if (--depth_ == 0) {
      owner_.store(0);
      block_->owner.store(0);
    }
  }
  // The owning process when it no longer runs.
  bool HasGoneOwner(ProcessStamp* gone) const { return IsGoneOwner(block_->owner.load(), gone); }
  bool IsOwnedByCaller() const { return owner_.load() == static_cast<pid_t>(GetCurrentThreadId()); }

 private:
  NamedObjectFile file_;
  MutexBlock* block_ = nullptr;
  std::atomic<pid_t> owner_{0};
  int depth_ = 0;
};

class MutexObject : public KernelObject {
 public:
  explicit MutexObject(std::shared_ptr<MutexShared> shared) : shared(std::move(shared)) {}

  DWORD Wait(DWORD milliseconds) override {
    DWORD result = Take(milliseconds);
    // An owner that was killed no longer holds the mutex: the wait goes on until the system
    // has taken the owner down and hands the mutex over, as a wait on Windows finds it
    // abandoned at once.
    ProcessStamp gone;
    if (result == WAIT_TIMEOUT && shared->HasGoneOwner(&gone) && WaitForProcessRelease(gone, kOwnerReleaseWait))
      result = Take(0);
    return result;
  }

  std::shared_ptr<MutexShared> shared;

 private:
  DWORD Take(DWORD milliseconds) {
    pthread_mutex_t* mutex = shared->mutex();
    int result;
    if (milliseconds == INFINITE) {
      result = pthread_mutex_lock(mutex);
    } else if (milliseconds == 0) {
      result = pthread_mutex_trylock(mutex);
    } else {
      timespec deadline{};
      clock_gettime(CLOCK_MONOTONIC, &deadline);
      deadline.tv_sec += milliseconds / 1000;
      deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
      if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
      }
      result = pthread_mutex_clocklock(mutex, CLOCK_MONOTONIC, &deadline);
    }
    switch (result) {
      case 0: shared->NoteAcquired(false); return WAIT_OBJECT_0;
      case EOWNERDEAD:
        // The owner died holding it: this thread owns it now, and it is usable again.
        pthread_mutex_consistent(mutex);
        shared->NoteAcquired(true);
        return WAIT_ABANDONED;
      case EBUSY:
      case ETIMEDOUT: return WAIT_TIMEOUT;
      default: SetLastError(result == EAGAIN ? ERROR_NOT_ENOUGH_MEMORY : ErrorFromErrno(result)); return WAIT_FAILED;
    }
  }
};

// The named mutexes this process has open, by file path.
struct OpenMutexes {
  std::mutex lock;
  std::map<std::string, std::weak_ptr<MutexShared>> byPath;
};

OpenMutexes& Opened() {
  static OpenMutexes* opened = new OpenMutexes;  // never destroyed: handles outlive static order
  return *opened;
}

HANDLE OpenOrCreate(LPCSTR name, bool create, bool initialOwner) {
  std::string path = NamedObjectPath("mutex", name);
  if (path.empty()) return 0;
  OpenMutexes& opened = Opened();
  std::lock_guard guard(opened.lock);
  std::shared_ptr<MutexShared> shared = opened.byPath[path].lock();
  bool existed = shared != nullptr;
  if (!shared) {
    shared = std::make_shared<MutexShared>();
    if (!shared->OpenNamed(path, create, initialOwner, &existed)) {
      opened.byPath.erase(path);
      return 0;
    }
    opened.byPath[path] = shared;
  }
  HANDLE handle = AddHandle(std::make_shared<MutexObject>(shared));
  if (handle != 0) SetLastError(existed && create ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

}  // namespace

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name) {
  if (name != nullptr && *name != '\0') return OpenOrCreate(name, true, initialOwner != FALSE);
  auto shared = std::make_shared<MutexShared>();
  if (!shared->InitialiseUnnamed()) return 0;
  if (initialOwner && pthread_mutex_lock(shared->mutex()) == 0) shared->NoteAcquired(false);
  HANDLE handle = AddHandle(std::make_shared<MutexObject>(shared));
  if (handle != 0) SetLastError(ERROR_SUCCESS);
  return handle;
}

HANDLE OpenMutexA(DWORD, BOOL, LPCSTR name) {
  if (name == nullptr || *name == '\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return OpenOrCreate(name, false, false);
}

BOOL ReleaseMutex(HANDLE mutex) {
  auto object = FindHandleAs<MutexObject>(mutex);
  if (!object) return FailWith(ERROR_INVALID_HANDLE);
  MutexShared& shared = *object->shared;
  if (!shared.IsOwnedByCaller()) return FailWith(ERROR_NOT_OWNER);
  // The count is given back before the unlock, after which another thread may own it.
  shared.NoteReleasing();
  int result = pthread_mutex_unlock(shared.mutex());
  if (result != 0) return FailWith(result == EPERM ? ERROR_NOT_OWNER : ErrorFromErrno(result));
  return TRUE;
}
