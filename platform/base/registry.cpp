#include "platform/base/registry.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/ascii_fold.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/registry_store.h"

namespace {

// An open key: which root, the names of its path, and what it may be used for. Keys are found
// again by path at every call, so a handle sees what other processes wrote meanwhile.
class RegistryKeyHandle : public KernelObject {
 public:
  RegistryKeyHandle(HKEY root, std::vector<std::string> path, REGSAM access)
      : root(root), path(std::move(path)), access(access) {}
  const HKEY root;
  const std::vector<std::string> path;
  const REGSAM access;
};

struct KeyReference {
  HKEY root = 0;
  RegistryStore* store = nullptr;
  std::vector<std::string> path;
  REGSAM access = 0;
  bool isRoot = false;
};

RegistryStore* StoreOfRoot(HKEY root) {
  // Never destroyed: other libraries may use the registry while the process ends.
  static RegistryStore* classesRoot = new RegistryStore("classes_root");
  static RegistryStore* currentUser = new RegistryStore("current_user");
  static RegistryStore* localMachine = new RegistryStore("local_machine");
  switch (root) {
    case HKEY_CLASSES_ROOT: return classesRoot;
    case HKEY_CURRENT_USER: return currentUser;
    case HKEY_LOCAL_MACHINE: return localMachine;
    default: return nullptr;
  }
}

LONG Resolve(HKEY key, KeyReference* reference) {
  if (RegistryStore* store = StoreOfRoot(key)) {
    reference->root = key;
    reference->store = store;
    reference->access = KEY_ALL_ACCESS;
    reference->isRoot = true;
    return ERROR_SUCCESS;
  }
  std::shared_ptr<RegistryKeyHandle> handle = FindHandleAs<RegistryKeyHandle>(key);
  if (!handle) return ERROR_INVALID_HANDLE;
  reference->root = handle->root;
  reference->store = StoreOfRoot(handle->root);
  reference->path = handle->path;
  reference->access = handle->access;
  return ERROR_SUCCESS;
}

// Splits a key path at its "\" characters. A single "\" at the end is allowed.
LONG SplitKeyPath(LPCSTR subKey, std::vector<std::string>* names) {
  names->clear();
  if (subKey == nullptr) return ERROR_SUCCESS;
  std::string_view path(subKey);
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = FindBackslash(path, start);
    size_t end = slash == std::string_view::npos ? path.size() : slash;
    if (end == start) return ERROR_BAD_PATHNAME;
    if (end - start > kMaxKeyNameBytes) return ERROR_INVALID_PARAMETER;
    names->emplace_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return ERROR_SUCCESS;
}

template <class Key>
Key* Walk(Key* key, const std::vector<std::string>& path, size_t count) {
  for (size_t i = 0; i < count && key != nullptr; ++i) key = key->FindSubKey(path[i]);
  return key;
}

template <class Key>
Key* Walk(Key* key, const std::vector<std::string>& path) {
  return Walk(key, path, path.size());
}

std::string ValueName(LPCSTR name) { return name == nullptr ? std::string() : std::string(name); }

bool IsStringType(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// The bytes a reader gets: string values always end in a NUL, even when stored without one.
std::string PresentedData(const RegistryValue& value) {
  if (IsStringType(value.type) && (value.data.empty() || value.data.back() != '\0')) {
    return value.data + '\0';
  }
  return value.data;
}

LONG CopyData(const std::string& bytes, LPBYTE data, LPDWORD size) {
  if (data == nullptr) {
    if (size != nullptr) *size = static_cast<DWORD>(bytes.size());
    return ERROR_SUCCESS;
  }
  if (*size < bytes.size()) {
    *size = static_cast<DWORD>(bytes.size());
    return ERROR_MORE_DATA;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  *size = static_cast<DWORD>(bytes.size());
  return ERROR_SUCCESS;
}

LONG CopyName(const std::string& name, LPSTR buffer, LPDWORD size) {
  if (buffer == nullptr || size == nullptr) return ERROR_INVALID_PARAMETER;
  if (name.size() + 1 > *size) return ERROR_MORE_DATA;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  *size = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

LONG OpenHandle(HKEY root, std::vector<std::string> path, REGSAM access, PHKEY result) {
  HANDLE handle = AddHandle(std::make_shared<RegistryKeyHandle>(root, std::move(path), access));
  if (handle == 0) return ERROR_NOT_ENOUGH_MEMORY;
  *result = handle;
  return ERROR_SUCCESS;
}

std::vector<std::string> Joined(std::vector<std::string> path, const std::vector<std::string>& more) {
  path.insert(path.end(), more.begin(), more.end());
  return path;
}

}  // namespace

LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access,
                     LPSECURITY_ATTRIBUTES, PHKEY result, LPDWORD disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = 0;
  KeyReference reference;
  std::vector<std::string> names;
  LONG status = Resolve(key, &reference);
  if (status == ERROR_SUCCESS) status = SplitKeyPath(subKey, &names);
  if (status != ERROR_SUCCESS) return status;
  if (!names.empty() && (reference.access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
  DWORD outcome = REG_OPENED_EXISTING_KEY;
  status = reference.store->Update([&](RegistryKey& root, bool& changed) -> LONG {
    RegistryKey* current = Walk(&root, reference.path);
    if (current == nullptr) return ERROR_KEY_DELETED;
    for (const std::string& name : names) {
      bool created = false;
      current = &current->AddSubKey(name, &created);
      outcome = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
      changed = changed || created;
    }
    return ERROR_SUCCESS;
  });
  if (status != ERROR_SUCCESS) return status;
  status = OpenHandle(reference.root, Joined(reference.path, names), access, result);
  if (status == ERROR_SUCCESS && disposition != nullptr) *disposition = outcome;
  return status;
}

LONG RegCreateKeyA(HKEY key, LPCSTR subKey, PHKEY result) {
  return RegCreateKeyExA(key, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                         nullptr, result, nullptr);
}

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = 0;
  KeyReference reference;
  std::vector<std::string> names;
  LONG status = Resolve(key, &reference);
  if (status == ERROR_SUCCESS) status = SplitKeyPath(subKey, &names);
  if (status != ERROR_SUCCESS) return status;
  status = reference.store->Read([&](const RegistryKey& root) -> LONG {
    const RegistryKey* current = Walk(&root, reference.path);
    if (current == nullptr) return ERROR_KEY_DELETED;
    return Walk(current, names) == nullptr ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
  });
  if (status != ERROR_SUCCESS) return status;
  return OpenHandle(reference.root, Joined(reference.path, names), access, result);
}

LONG RegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result) {
  return RegOpenKeyExA(key, subKey, 0, KEY_ALL_ACCESS, result);
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data,
                      LPDWORD size) {
  if (data != nullptr && size == nullptr) return ERROR_INVALID_PARAMETER;
  KeyReference reference;
  LONG status = Resolve(key, &reference);
  if (status != ERROR_SUCCESS) return status;
  RegistryValue found;
  status = reference.store->Read([&](const RegistryKey& root) -> LONG {
    const RegistryKey* current = Walk(&root, reference.path);
    if (current == nullptr) return ERROR_KEY_DELETED;
    const RegistryValue* value = current->FindValue(ValueName(valueName));
    if (value == nullptr) return ERROR_FILE_NOT_FOUND;
    found = *value;
    return ERROR_SUCCESS;
  });
  if (status != ERROR_SUCCESS) return status;
  if (type != nullptr) *type = found.type;
  return CopyData(PresentedData(found), data, size);
}

LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
  std::string name = ValueName(valueName);
  if ((data == nullptr && size != 0) || size > kMaxValueDataBytes ||
      name.size() > kMaxValueNameBytes) {
    return ERROR_INVALID_PARAMETER;
  }
  KeyReference reference;
  LONG status = Resolve(key, &reference);
  if (status != ERROR_SUCCESS) return status;
  if ((reference.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
  std::string bytes(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  return reference.store->Update([&](RegistryKey& root, bool& changed) -> LONG {
    RegistryKey* current = Walk(&root, reference.path);
    if (current == nullptr) return ERROR_KEY_DELETED;
    RegistryValue* value = current->FindValue(name);
    if (value == nullptr) {
      current->values.push_back(RegistryValue{name, type, bytes});
      changed = true;
    } else if (value->type != type || value->data != bytes) {
      value->type = type;
      value->data = bytes;
      changed = true;
    }
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteValueA(HKEY key, LPCSTR valueName) {
  KeyReference reference;
  LONG status = Resolve(key, &reference);
  if (status != ERROR_SUCCESS) return status;
  if ((reference.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
  return reference.store->Update([&](RegistryKey& root, bool& changed) -> LONG {
    RegistryKey* current = Walk(&root, reference.path);
    if (current == nullptr) return ERROR_KEY_DELETED;
    if (!current->RemoveValue(ValueName(valueName))) return ERROR_FILE_NOT_FOUND;
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey) {
  if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
  KeyReference reference;
  std::vector<std::string> names;
  LONG status = Resolve(key, &reference);
  if (status == ERROR_SUCCESS) status = SplitKeyPath(subKey, &names);
  if (status != ERROR_SUCCESS) return status;
  std::vector<std::string> path = Joined(reference.path, names);
  if (path.empty()) return ERROR_ACCESS_DENIED;  // a root cannot be removed
  return reference.store->Update([&](RegistryKey& root, bool& changed) -> LONG {
    if (Walk(&root, reference.path) == nullptr) return ERROR_KEY_DELETED;
    RegistryKey* parent = Walk(&root, path, path.size() - 1);
    RegistryKey* doomed = parent == nullptr ? nullptr : parent->FindSubKey(path.back());
    if (doomed == nullptr) return ERROR_FILE_NOT_FOUND;
    if (!doomed->subKeys.empty()) return ERROR_ACCESS_DENIED;
    parent->RemoveSubKey(path.back());
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD,
                   LPSTR keyClass, LPDWORD classSize, FILETIME* lastWriteTime) {
  KeyReference reference;
  LONG status = Resolve(key, &reference);
  if (status != ERROR_SUCCESS) return status;
  std::string found;
  status = reference.store->Read([&](const RegistryKey& root) -> LONG {
    const RegistryKey* current = Walk(&root, reference.path);
    if (current == nullptr) return ERROR_KEY_DELETED;
    if (index >= current->subKeys.size()) return ERROR_NO_MORE_ITEMS;
    auto it = current->subKeys.begin();
    std::advance(it, index);
    found = it->second->name;
    return ERROR_SUCCESS;
  });
  if (status != ERROR_SUCCESS) return status;
  status = CopyName(found, name, nameSize);
  if (status != ERROR_SUCCESS) return status;
  if (keyClass != nullptr && classSize != nullptr && *classSize > 0) keyClass[0] = '\0';
  if (classSize != nullptr) *classSize = 0;
  if (lastWriteTime != nullptr) *lastWriteTime = FILETIME{0, 0};
  return ERROR_SUCCESS;
}

LONG RegEnumValueA(HKEY key, DWORD index, LPSTR valueName, LPDWORD valueNameSize, LPDWORD,
                   LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  if (data != nullptr && dataSize == nullptr) return ERROR_INVALID_PARAMETER;
  KeyReference reference;
  LONG status = Resolve(key, &reference);
  if (status != ERROR_SUCCESS) return status;
  RegistryValue found;
  status = reference.store->Read([&](const RegistryKey& root) -> LONG {
    const RegistryKey* current = Walk(&root, reference.path);
    if (current == nullptr) return ERROR_KEY_DELETED;
    if (index >= current->values.size()) return ERROR_NO_MORE_ITEMS;
    found = current->values[index];
    return ERROR_SUCCESS;
  });
  if (status != ERROR_SUCCESS) return status;
  status = CopyName(found.name, valueName, valueNameSize);
  if (status != ERROR_SUCCESS) return status;
  if (type != nullptr) *type = found.type;
  return CopyData(PresentedData(found), data, dataSize);
}

LONG RegFlushKey(HKEY key) {
  KeyReference reference;
  LONG status = Resolve(key, &reference);
  return status != ERROR_SUCCESS ? status : reference.store->FlushBatch();
}

RegistryBatch::RegistryBatch(HKEY root) : store_(StoreOfRoot(root)) {
  if (store_ != nullptr && store_->BeginBatch() != ERROR_SUCCESS) store_ = nullptr;
}

RegistryBatch::~RegistryBatch() { End(); }

LONG RegistryBatch::End() {
  if (store_ == nullptr) return ERROR_SUCCESS;
  LONG status = store_->EndBatch();
  store_ = nullptr;
  return status;
}

LONG RegCloseKey(HKEY key) {
  if (StoreOfRoot(key) != nullptr) return ERROR_SUCCESS;
  if (!FindHandleAs<RegistryKeyHandle>(key) || !RemoveHandle(key)) return ERROR_INVALID_HANDLE;
  return ERROR_SUCCESS;
}
