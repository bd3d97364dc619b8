// Preference stores: a registry key below HKEY_CURRENT_USER or an ini file, named by a
// preference file name ("VRN2000.INI", "alarm.ini"). Every read and write takes the store
// location and a store flag: nonzero for a registry key path, 0 for an ini file path.
// Inside a store a section is a sub-key (or ini section) and a key a value name (or ini key).
// Reads never fail: whatever cannot be read gives the default. Writes and deletes return 0 or
// the Win32 error code, which also becomes the library's file error unless one is stored.
#pragma once

#include "platform/base/types.h"

// Places of a store for MakePrefsPath.
inline constexpr int kPrefsInWindowsFolder = 0;
inline constexpr int kPrefsInRegistry = 1;

// The location of a store (up to 260 bytes): place 1 the registry path "SOFTWARE" + product key
// + "\" + file name; place 0 the ini file of that name in the Windows directory; any other place
// the file name unchanged (a full ini path).
void MakePrefsPath(const char* fileName, int place, char* location);
// Joins a folder and a file name with one separator (none added after a trailing "\" or "/").
void JoinFolderAndName(const char* folder, const char* fileName, char* path, size_t size);

// Copies the stored text of a key, or the default when it is missing or does not fit the
// buffer. Returns the length copied.
VRN_API int RegKeyGetString(const char* section, const char* key, const char* defaultText,
                            char* buffer, DWORD size, const char* location, BOOL registry);
// The stored integer of a key, or the default.
VRN_API int RegKeyGetInt(const char* section, const char* key, int defaultValue,
                         const char* location, BOOL registry);
// The number of consecutive numbered keys of a list (name1, name2, ...) from number 1; in an
// ini file an empty entry also ends the list.
VRN_API int RegKeyGetCount(const char* section, const char* listName, const char* location,
                           BOOL registry);
// 1 when the store exists: the registry section opens, or the ini file is there (waiting up to
// 100 ms for it to appear); else 0.
VRN_API int RegKeyCheck(const char* location, const char* section, BOOL registry);
// Stores a text (REG_SZ without a NUL, or the ini text), creating the section when missing.
VRN_API LONG RegKeyWriteString(const char* section, const char* key, const char* text,
                               const char* location, BOOL registry);
// Stores an integer (REG_DWORD, or decimal text in an ini file).
VRN_API LONG RegKeyWriteInt(const char* section, const char* key, int value,
                            const char* location, BOOL registry);
// Deletes every sub-key below `subKey` of an open key, depth first; `subKey` itself stays.
VRN_API LONG RegKeyEnumDelete(HKEY key, const char* subKey);
// Deletes a section with everything below it; a missing section counts as deleted.
VRN_API LONG RegKeyDelete(const char* section, const char* location, BOOL registry);
// Removes the entries of a numbered list numbered above `kept`, so that a shorter list
// leaves no stale entries; other keys of the section stay.
LONG DeleteSurplusEntries(const char* section, const char* listName, const char* location,
                          int kept, BOOL registry);
// The error code of the last write or delete of a store (0 for success).
LONG LastStoreError();
