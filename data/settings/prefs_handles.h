// The preference records the library holds for its process: one movable block and one locked
// pointer per kind. Callers get pointers into the library's blocks, change them in place and
// never free them.
#pragma once

#include "platform/base/types.h"

// Preference record kinds.
using PrefsKind = int;
inline constexpr PrefsKind kAppPrefs = 0;
inline constexpr PrefsKind kDataPrefs = 1;
inline constexpr PrefsKind kAlermPrefs = 2;

// Size of the data-file header block and the place of its data-file preferences copy.
inline constexpr SIZE_T kDataHeaderSize = 4702;
inline constexpr SIZE_T kDataHeaderPrefsOffset = 380;

// The locked application preferences of the library, or null.
VRN_API void* GetAppPrefsPtr();
// While a data file is loaded, its preferences in its header block (null if that block is not
// locked); otherwise the library's own data-file preferences, or null.
VRN_API void* GetDataPrefsPtr();
// The locked alarm preferences of the library, or null.
VRN_API void* GetAlermPrefsPtr();
// The handle of the open exchange file's data-file preferences, or 0.
VRN_API HGLOBAL GetIEPortPrefs();
// Writes a record (not the library's own, which stays as it is) to the application
// preference store: TRUE when every value was written.
VRN_API BOOL SetAppPrefsPtr(void* prefs);
// Writes a record to the alarm preference store ("alarm.ini"): TRUE when every value was
// written.
VRN_API BOOL SetAlermPrefsPtr(void* prefs);
// Makes a record the caller owns the data-file preferences in force while no data file is
// loaded; the library's own record (and a loaded header block) is released. Returns `prefs`.
VRN_API void* SetDataPrefsPtr(void* prefs);

// Gives the library a record of a kind (a movable block it now owns), replacing none.
void AdoptPrefs(PrefsKind kind, HGLOBAL block);
// Gives the library the header block of a loaded data file (a movable block it now owns).
void AdoptDataHeader(HGLOBAL block);
// Sets the exchange file's data-file preferences handle (owned by the exchange-file calls).
void SetIEPortPrefs(HGLOBAL block);
// The handle of the library's record of a kind, or 0.
HGLOBAL PrefsHandle(PrefsKind kind);

// Locks the record of a kind and keeps its address: 1 when it has a block and it locked.
int LockPrefs(PrefsKind kind);
// Unlocks the record of a kind and forgets its address: 1 when done (always for kind 1),
// 0 for a kind without a block or an unknown kind.
int UnlockPrefs(PrefsKind kind);
// Frees the record of a kind with the lists it owns: 1 when a record was freed, else 0. For
// kind 1 a loaded data file's header block is released too, with the lists of its copy.
int FreePrefs(PrefsKind kind);
// Frees the lists of an application preference record and clears their handles; 0 for null.
int FreeAppPrefsHandles(void* appPrefs);
// Frees the lists of an alarm preference record and clears their handles; 0 for null.
int FreeAlermPrefsHandles(void* alermPrefs);
// Frees the paper and form blocks below a locked array of paper categories; 0 for a null
// array or a count of 0.
int FreeAdrsPaperList(void* categories, int count);
