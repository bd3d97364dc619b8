// The registry calls of Win32 over file-backed stores (registry_store.h), one per root, all
// kept in the user's configuration folder: this is a per-user installation, so the
// local-machine and classes roots are the user's too. Every call returns its Win32 error code
// (ERROR_SUCCESS on success) and leaves the last error alone, as Win32 does.
// Key and value names are code page 932, compared without regard to ASCII case; key paths
// separate their names with "\".
#pragma once

#include "platform/base/last_error.h"  // the ERROR_ codes the calls return
#include "platform/base/types.h"

using REGSAM = DWORD;
using PHKEY = HKEY*;

inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_OPTION_VOLATILE = 1;

inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Opens the key at `subKey` below `key`, making every missing key of the path; the new handle
// has `access`. `disposition` (optional) tells whether the last key was made or already there.
// A path that starts with "\" or holds an empty name gives ERROR_BAD_PATHNAME; a name longer
// than 255 bytes ERROR_INVALID_PARAMETER; a handle opened without KEY_CREATE_SUB_KEY
// ERROR_ACCESS_DENIED. The class and the options are accepted and not kept.
VRN_API LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass,
                             DWORD options, REGSAM access, LPSECURITY_ATTRIBUTES security,
                             PHKEY result, LPDWORD disposition);
// RegCreateKeyExA with full access and no disposition.
VRN_API LONG RegCreateKeyA(HKEY key, LPCSTR subKey, PHKEY result);
// Opens an existing key (ERROR_FILE_NOT_FOUND when it is missing). An empty or null path gives
// a new handle to `key` itself.
VRN_API LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
// RegOpenKeyExA with full access.
VRN_API LONG RegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result);
// Reads a value (null or empty name: the key's default value). With `data` null, `*size`
// gets the size needed; when `*size` is smaller than that, ERROR_MORE_DATA with the size
// needed in `*size` and nothing copied. REG_SZ, REG_EXPAND_SZ and REG_MULTI_SZ values come with
// a NUL after the stored bytes when these do not end in one, and that NUL counts in the size.
// A missing value gives ERROR_FILE_NOT_FOUND.
VRN_API LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type,
                              LPBYTE data, LPDWORD size);
// Stores a value with exactly the `size` bytes given and its type, replacing one of that name.
// Needs KEY_SET_VALUE; more than 1 MiB of data gives ERROR_INVALID_PARAMETER.
VRN_API LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type,
                            const BYTE* data, DWORD size);
// Removes a value (ERROR_FILE_NOT_FOUND when there is none of that name).
VRN_API LONG RegDeleteValueA(HKEY key, LPCSTR valueName);
// Removes the key at `subKey` with its values. A key that still has sub-keys is not removed
// (ERROR_ACCESS_DENIED), nor is a root; a missing key gives ERROR_FILE_NOT_FOUND.
VRN_API LONG RegDeleteKeyA(HKEY key, LPCSTR subKey);
// The name of sub-key number `index` (in order of their folded names) into `name`, whose size
// in bytes `*nameSize` gives; on success `*nameSize` is the length without the NUL.
// ERROR_NO_MORE_ITEMS past the last; ERROR_MORE_DATA when the name and its NUL do not fit. The
// class comes back empty and the write time as zero.
VRN_API LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize,
                           LPDWORD reserved, LPSTR keyClass, LPDWORD classSize,
                           FILETIME* lastWriteTime);
// Value number `index` (in order of creation): its name as RegEnumKeyExA gives names, its type,
// and its data as RegQueryValueExA gives them. ERROR_NO_MORE_ITEMS past the last.
VRN_API LONG RegEnumValueA(HKEY key, DWORD index, LPSTR valueName, LPDWORD valueNameSize,
                           LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
// Outside a batch every change is on disk when its call returns, and this only checks the
// handle. Inside a batch of the calling thread on the key's root it writes the batch's changes
// so far (the error of that write, if it fails).
VRN_API LONG RegFlushKey(HKEY key);
// Closes a handle; the roots need no closing and stay usable.
VRN_API LONG RegCloseKey(HKEY key);

class RegistryStore;

// A batch of changes of one thread to the store of a root, so that many values cost one file
// replacement: from the start of the batch to its end (or a RegFlushKey) the changes stay in
// memory, and other processes see them once written. The store stays locked against other
// processes for the whole batch and other threads of this process wait for its end, so a
// batch must not wait for either. Batches of one thread nest; the outermost writes.
class RegistryBatch {
 public:
  // Starts a batch on HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE or HKEY_CLASSES_ROOT. When the
  // store cannot be locked or read, or for another key, no batch starts and every change is
  // written at once as usual.
  explicit RegistryBatch(HKEY root);
  ~RegistryBatch();
  RegistryBatch(const RegistryBatch&) = delete;
  RegistryBatch& operator=(const RegistryBatch&) = delete;

  // Ends the batch now, writing what is left: 0, or the error of the write (the unwritten
  // changes are then lost and the store is as it was last written). Later calls return 0.
  LONG End();

 private:
  RegistryStore* store_;
};
