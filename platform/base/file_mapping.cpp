#include "platform/base/file_mapping.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/named_object_file.h"

namespace {

// One process's hold on a mapping: the file descriptor of its memory and its size. Shared by
// every handle and view of the mapping in this process.
class Section {
 public:
  Section() = default;
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;
  ~Section() {
    if (named_) {
      CloseNamedObjectFile(file_);
    } else if (file_.fd >= 0) {
      close(file_.fd);
    }
  }

  bool CreateUnnamed(uint64_t size) {
    file_.fd = memfd_create("vrn-mapping", MFD_CLOEXEC);
    if (file_.fd < 0) return FailWithErrno() != FALSE;
    if (ftruncate(file_.fd, static_cast<off_t>(size)) != 0) return FailWithErrno() != FALSE;
    size_ = size;
    return true;
  }

  bool OpenNamed(const std::string& path, bool create, uint64_t size, bool* existed) {
    auto prepare = [&](int fd, bool isNew) {
      // The file of a new mapping is empty, so growing it gives zeros.
      if (isNew && ftruncate(fd, static_cast<off_t>(size)) != 0) return FailWithErrno() != FALSE;
      struct stat st;
      if (fstat(fd, &st) != 0) return FailWithErrno() != FALSE;
      if (st.st_size <= 0) return FailWith(ERROR_INVALID_HANDLE) != FALSE;
      size_ = static_cast<uint64_t>(st.st_size);
      return true;
    };
    file_ = OpenNamedObjectFile(path, create, prepare, existed);
    named_ = file_.fd >= 0;
    return named_;
  }

  int fd() const { return file_.fd; }
  uint64_t size() const { return size_; }

 private:
  NamedObjectFile file_;
  bool named_ = false;
  uint64_t size_ = 0;
};

class MappingObject : public KernelObject {
 public:
  MappingObject(std::shared_ptr<Section> section, DWORD access) : section(std::move(section)), access(access) {}
  std::shared_ptr<Section> section;
  DWORD access;
};

struct View {
  std::shared_ptr<Section> section;  // a view keeps its mapping alive, as on Windows
  size_t length;
};

struct Mappings {
  std::mutex lock;
  std::map<std::string, std::weak_ptr<Section>> byPath;
  std::map<const void*, View> views;
};

Mappings& State() {
  static Mappings* state = new Mappings;  // never destroyed: handles outlive static order
  return *state;
}

bool IsNamed(LPCSTR name) { return name != nullptr && *name != '\0'; }

HANDLE OpenOrCreate(LPCSTR name, bool create, uint64_t size, DWORD access) {
  std::string path = NamedObjectPath("mapping", name);
  if (path.empty()) return 0;
  Mappings& state = State();
  std::shared_ptr<Section> section;
  bool existed = false;
  {
    std::lock_guard guard(state.lock);
    section = state.byPath[path].lock();
    existed = section != nullptr;
    if (!section) {
      section = std::make_shared<Section>();
      if (!section->OpenNamed(path, create, size, &existed)) {
        state.byPath.erase(path);
        return 0;
      }
      state.byPath[path] = section;
    }
  }
  HANDLE handle = AddHandle(std::make_shared<MappingObject>(std::move(section), access));
  if (handle != 0) SetLastError(existed && create ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

}  // namespace

HANDLE CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES, DWORD protect, DWORD sizeHigh, DWORD sizeLow,
                          LPCSTR name) {
  if (file != INVALID_HANDLE_VALUE) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return 0;
  }
  DWORD access;
  switch (protect & ~(SEC_COMMIT | SEC_RESERVE)) {
    case PAGE_READONLY: access = FILE_MAP_READ; break;
    case PAGE_READWRITE: access = FILE_MAP_ALL_ACCESS; break;
    case PAGE_WRITECOPY: access = FILE_MAP_READ | FILE_MAP_COPY; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
  }
  uint64_t size = (static_cast<uint64_t>(sizeHigh) << 32) | sizeLow;
  if (size == 0 || size > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (IsNamed(name)) return OpenOrCreate(name, true, size, access);
  auto section = std::make_shared<Section>();
  if (!section->CreateUnnamed(size)) return 0;
  HANDLE handle = AddHandle(std::make_shared<MappingObject>(std::move(section), access));
  if (handle != 0) SetLastError(ERROR_SUCCESS);
  return handle;
}

HANDLE OpenFileMappingA(DWORD access, BOOL, LPCSTR name) {
  if (!IsNamed(name)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return OpenOrCreate(name, false, 0, access);
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, SIZE_T bytes) {
  auto object = FindHandleAs<MappingObject>(mapping);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  bool write = (access & FILE_MAP_WRITE) != 0;
  bool copy = !write && (access & FILE_MAP_COPY) != 0;
  bool allowed = write ? (object->access & FILE_MAP_WRITE) != 0
                       : (object->access & (FILE_MAP_READ | FILE_MAP_WRITE | FILE_MAP_COPY)) != 0;
  if ((access & (FILE_MAP_READ | FILE_MAP_WRITE | FILE_MAP_COPY)) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!allowed) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  uint64_t offset = (static_cast<uint64_t>(offsetHigh) << 32) | offsetLow;
  if (offset % MAPPING_GRANULARITY != 0) {
    SetLastError(ERROR_MAPPED_ALIGNMENT);
    return nullptr;
  }
  uint64_t size = object->section->size();
  if (offset >= size || bytes > size - offset) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  size_t length = bytes != 0 ? bytes : static_cast<size_t>(size - offset);
  int protection = write ? PROT_READ | PROT_WRITE : copy ? PROT_READ | PROT_WRITE : PROT_READ;
  void* view = mmap(nullptr, length, protection, copy ? MAP_PRIVATE : MAP_SHARED, object->section->fd(),
                    static_cast<off_t>(offset));
  if (view == MAP_FAILED) {
    FailWithErrno();
    return nullptr;
  }
  Mappings& state = State();
  std::lock_guard guard(state.lock);
  state.views[view] = View{object->section, length};
  return view;
}

BOOL UnmapViewOfFile(LPCVOID view) {
  std::shared_ptr<Section> section;  // released after the lock, since it may close the file
  Mappings& state = State();
  {
    std::lock_guard guard(state.lock);
    auto it = state.views.find(view);
    if (it == state.views.end()) return FailWith(ERROR_INVALID_ADDRESS);
    munmap(const_cast<void*>(view), it->second.length);
    section = std::move(it->second.section);
    state.views.erase(it);
  }
  return TRUE;
}
