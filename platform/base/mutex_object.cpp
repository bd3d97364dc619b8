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
#include "platform/base/threads.h"

namespace {

// The contents of a named mutex's file.
struct MutexBlock {
  uint32_t magic;
  uint32_t blockSize;
  pthread_mutex_t mutex;
};
constexpr uint32_t kMutexMagic = 0x5854554D;  // "MUTX"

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

  // Kept by the owning thread, which alone changes them: who in this process owns the mutex.
  void NoteAcquired(bool abandoned) {
    depth_ = abandoned ? 1 : depth_ + 1;
    owner_.store(static_cast<pid_t>(GetCurrentThreadId()));
  }
  void NoteReleasing() {
    if (--depth_ == 0) owner_.store(0);
  }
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

  std::shared_ptr<MutexShared> shared;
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
