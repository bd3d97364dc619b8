/*
 * Hands out numeric handles for shared objects and resolves them again under one lock. The table
 * holds one reference per handle, so closing a handle drops only that reference, and a thread
 * still using the object keeps it alive. Lookups copy the pointer out, so no wait runs with the
 * lock held.
 */
#include "platform/base/handle_table.h"

#include <mutex>
#include <unordered_map>

#include "platform/base/last_error.h"

KernelObject::~KernelObject() = default;

DWORD KernelObject::Wait(DWORD) {
  SetLastError(ERROR_INVALID_HANDLE);
  return WAIT_FAILED;
}

namespace {

// Handle values are multiples of four, as on Windows, counted up from a base that keeps them
// clear of small integers that callers use as "no handle" markers.
constexpr HANDLE kFirstHandle = 0x1000;
constexpr HANDLE kLastHandle = 0x7FFFFFF0;

struct HandleTable {
  std::mutex lock;
  std::unordered_map<HANDLE, std::shared_ptr<KernelObject>> objects;
  HANDLE next = kFirstHandle;
};

HandleTable& Table() {
  static HandleTable* table = new HandleTable;  // never destroyed: handles outlive static order
  return *table;
}

}  // namespace

HANDLE AddHandle(std::shared_ptr<KernelObject> object) {
  HandleTable& table = Table();
  std::lock_guard guard(table.lock);
  constexpr size_t kSlots = (kLastHandle - kFirstHandle) / 4;
  if (table.objects.size() >= kSlots) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  // The check above leaves at least one value free, so this search ends. After 0x7FFFFFF0 it
  // starts again at 0x1000, stepping over handles that are still open.
  while (table.objects.count(table.next) != 0) {
    table.next = table.next >= kLastHandle ? kFirstHandle : table.next + 4;
  }
  HANDLE handle = table.next;
  table.next = handle >= kLastHandle ? kFirstHandle : handle + 4;
  table.objects.emplace(handle, std::move(object));
  return handle;
}

std::shared_ptr<KernelObject> FindHandle(HANDLE handle) {
  HandleTable& table = Table();
  std::lock_guard guard(table.lock);
  auto it = table.objects.find(handle);
  return it == table.objects.end() ? nullptr : it->second;
}

bool RemoveHandle(HANDLE handle) {
  // Declared before the guard and so destroyed after it; a destructor that closes another handle
  // would otherwise lock the same mutex twice.
  std::shared_ptr<KernelObject> doomed;  // destroyed outside the table's lock
  HandleTable& table = Table();
  std::lock_guard guard(table.lock);
  auto it = table.objects.find(handle);
  if (it == table.objects.end()) return false;
  doomed = std::move(it->second);
  table.objects.erase(it);
  return true;
}

BOOL CloseHandle(HANDLE handle) {
  if (!RemoveHandle(handle)) return FailWith(ERROR_INVALID_HANDLE);
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  std::shared_ptr<KernelObject> object = FindHandle(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  // The local reference keeps the object alive if another thread closes the handle during the
  // wait.
  return object->Wait(milliseconds);
}

BOOL DuplicateHandle(HANDLE, HANDLE source, HANDLE, LPHANDLE target, DWORD, BOOL, DWORD) {
  std::shared_ptr<KernelObject> object = FindHandle(source);
  if (!object || target == nullptr) return FailWith(ERROR_INVALID_HANDLE);
  // The copy is a second entry for the same object, which lives at least until both are closed.
  HANDLE copy = AddHandle(std::move(object));
  if (copy == 0) return FALSE;
  *target = copy;
  return TRUE;
}
