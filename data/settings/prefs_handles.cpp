#include "data/settings/prefs_handles.h"

#include <cstring>

#include "data/core/file_error.h"
#include "data/core/path_helpers.h"
#include "data/settings/alarm_prefs_store.h"
#include "data/settings/app_prefs_store.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_store.h"
#include "data/settings/program_names.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

struct PrefsState {
  HGLOBAL handle[3] = {};
  void* pointer[3] = {};
  HGLOBAL header = 0;
  char* headerAddress = nullptr;
  HGLOBAL exchange = 0;
  // A record the caller owns, in force while no data file is loaded.
  void* borrowedData = nullptr;
};

constinit PrefsState State;

bool ValidKind(PrefsKind kind) { return kind >= kAppPrefs && kind <= kAlermPrefs; }

template <class T>
T Field(const void* record, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
  return value;
}

void ClearHandleField(void* record, size_t offset) {
  HGLOBAL none = 0;
  std::memcpy(static_cast<char*>(record) + offset, &none, sizeof none);
}

// Frees the block whose handle sits at `offset` of a record and clears the field.
void FreeHandleField(void* record, size_t offset) {
  HGLOBAL block = Field<HGLOBAL>(record, offset);
  if (block != 0) GlobalFree(block);
  ClearHandleField(record, offset);
}

// Application preferences: the list handles (each after its 16-bit count).
constexpr size_t kFunctionListHandle = 3615;
constexpr size_t kEraListHandle = 3917;
constexpr size_t kHolidayListHandle = 3927;
constexpr size_t kPaperListHandle = 3933;
constexpr size_t kAddressPaperCount = 3939;
constexpr size_t kAddressPaperHandle = 3941;

// The address-printing catalogue: categories own papers, papers own forms.
constexpr size_t kCategorySize = 42;
constexpr size_t kCategoryPaperCount = 36;
constexpr size_t kCategoryPaperHandle = 38;
constexpr size_t kPaperSize = 104;
constexpr size_t kPaperFormCount = 96;
constexpr size_t kPaperFormHandle = 98;

// Alarm preferences: alarms, alarm kinds and the group address book (groups own mailboxes,
// mailboxes own addressees).
constexpr size_t kAlarmListHandle = 270;
constexpr size_t kAddressBookCount = 3602;
constexpr size_t kAddressBookHandle = 3606;
constexpr size_t kAlarmKindHandle = 3618;
constexpr size_t kBookEntrySize = 72;
constexpr size_t kBookEntryCount = 64;
constexpr size_t kBookEntryHandle = 68;

// Frees the blocks owned by the `count` entries of a list block, then the block's handle field.
void FreeNestedList(void* record, size_t countOffset, size_t handleOffset, bool childrenHaveChildren) {
  HGLOBAL block = Field<HGLOBAL>(record, handleOffset);
  int32_t count = Field<int32_t>(record, countOffset);
  if (block != 0 && count > 0) {
    if (auto* entries = static_cast<char*>(GlobalLock(block))) {
      // Never walk past the block, whatever the count says.
      SIZE_T fit = GlobalSize(block) / kBookEntrySize;
      for (SIZE_T i = 0; i < static_cast<SIZE_T>(count) && i < fit; ++i) {
        char* entry = entries + i * kBookEntrySize;
        if (childrenHaveChildren) FreeNestedList(entry, kBookEntryCount, kBookEntryHandle, false);
        else FreeHandleField(entry, kBookEntryHandle);
      }
      GlobalUnlock(block);
    }
  }
  FreeHandleField(record, handleOffset);
}

// Frees the lists of a record of a kind.
void FreeListsOf(PrefsKind kind, void* record) {
  if (kind == kAppPrefs) FreeAppPrefsHandles(record);
  if (kind == kDataPrefs) FreeDataPrefsHandles(static_cast<DataPrefs*>(record));
  if (kind == kAlermPrefs) FreeAlermPrefsHandles(record);
}

// Locks a record if needed, frees its lists, unlocks and frees the block.
void FreeRecord(PrefsKind kind) {
  void* record = State.pointer[kind] != nullptr ? State.pointer[kind] : GlobalLock(State.handle[kind]);
  if (record != nullptr) {
    FreeListsOf(kind, record);
    GlobalUnlock(State.handle[kind]);
  }
  GlobalFree(State.handle[kind]);
  State.handle[kind] = 0;
  State.pointer[kind] = nullptr;
}

void ReleaseDataHeader() {
  if (State.header == 0) return;
  if (State.headerAddress != nullptr) {
    FreeDataPrefsHandles(reinterpret_cast<DataPrefs*>(State.headerAddress + kDataHeaderPrefsOffset));
    GlobalUnlock(State.header);
  }
  GlobalFree(State.header);
  State.header = 0;
  State.headerAddress = nullptr;
}

}  // namespace

void* GetAppPrefsPtr() { return State.pointer[kAppPrefs]; }

void* GetDataPrefsPtr() {
  if (State.header != 0) {
    return State.headerAddress != nullptr ? State.headerAddress + kDataHeaderPrefsOffset : nullptr;
  }
  if (State.pointer[kDataPrefs] != nullptr) return State.pointer[kDataPrefs];
  return State.borrowedData;
}

void* GetAlermPrefsPtr() { return State.pointer[kAlermPrefs]; }

HGLOBAL GetIEPortPrefs() { return State.exchange; }

void* SetDataPrefsPtr(void* prefs) {
  ClearFileError();
  if (State.handle[kDataPrefs] != 0) {
    UnlockPrefs(kDataPrefs);
    FreePrefs(kDataPrefs);
  }
  State.borrowedData = prefs;
  return prefs;
}

namespace {

// Where the preferences of a file name are stored on this platform: the registry, or the ini
// file in the Windows folder on Win32s.
PrefsLocation PlatformStore(const char* fileName, char* location) {
  BOOL registry = IsWin32Platform() != 0 ? TRUE : FALSE;
  MakePrefsPath(fileName, registry ? kPrefsInRegistry : kPrefsInWindowsFolder, location);
  return PrefsLocation{location, registry};
}

}  // namespace

BOOL SetAppPrefsPtr(void* prefs) {
  ClearFileError();
  if (prefs == nullptr) {
    SetFileError(static_cast<int32_t>(ERROR_INVALID_PARAMETER));
    return FALSE;
  }
  char iniName[16] = {};
  char keyPath[256] = {};
  GetIniFileKey(iniName, keyPath);
  char location[MAX_PATH] = {};
  return WriteAppPrefsTo(PlatformStore(iniName, location), static_cast<AppPrefs*>(prefs));
}

BOOL SetAlermPrefsPtr(void* prefs) {
  ClearFileError();
  if (prefs == nullptr) {
    SetFileError(static_cast<int32_t>(ERROR_INVALID_PARAMETER));
    return FALSE;
  }
  char location[MAX_PATH] = {};
  PrefsLocation store = PlatformStore("alarm.ini", location);
  return WriteAlermPrefsTo(store, static_cast<AlermPrefs*>(prefs), store.registry != FALSE);
}

void AdoptPrefs(PrefsKind kind, HGLOBAL block) {
  if (!ValidKind(kind)) return;
  State.handle[kind] = block;
  State.pointer[kind] = nullptr;
}

void AdoptDataHeader(HGLOBAL block) {
  State.header = block;
  State.headerAddress = static_cast<char*>(GlobalLock(block));
}

void SetIEPortPrefs(HGLOBAL block) { State.exchange = block; }

HGLOBAL PrefsHandle(PrefsKind kind) { return ValidKind(kind) ? State.handle[kind] : 0; }

int LockPrefs(PrefsKind kind) {
  if (!ValidKind(kind)) return 0;
  if (State.handle[kind] == 0) {
    State.pointer[kind] = nullptr;
    return 0;
  }
  // A record stays locked once: a second lock would need a second unlock.
  if (State.pointer[kind] == nullptr) State.pointer[kind] = GlobalLock(State.handle[kind]);
  return State.pointer[kind] != nullptr ? 1 : 0;
}

int UnlockPrefs(PrefsKind kind) {
  if (!ValidKind(kind)) return 0;
  if (kind == kDataPrefs) {
    if (State.handle[kind] != 0 && State.pointer[kind] != nullptr) GlobalUnlock(State.handle[kind]);
    State.pointer[kind] = nullptr;
    return 1;
  }
  if (State.handle[kind] == 0) {
    State.pointer[kind] = nullptr;
    return 0;
  }
  if (State.pointer[kind] != nullptr) GlobalUnlock(State.handle[kind]);
  State.pointer[kind] = nullptr;
  return 1;
}

int FreePrefs(PrefsKind kind) {
  if (!ValidKind(kind)) return 0;
  int freed = 0;
  if (State.handle[kind] != 0) {
    FreeRecord(kind);
    freed = 1;
  }
  if (kind == kDataPrefs) ReleaseDataHeader();
  return freed;
}

int FreeAppPrefsHandles(void* appPrefs) {
  if (appPrefs == nullptr) return 0;
  FreeHandleField(appPrefs, kFunctionListHandle);
  FreeHandleField(appPrefs, kEraListHandle);
  FreeHandleField(appPrefs, kHolidayListHandle);
  FreeHandleField(appPrefs, kPaperListHandle);
  if (HGLOBAL categories = Field<HGLOBAL>(appPrefs, kAddressPaperHandle); categories != 0) {
    if (void* entries = GlobalLock(categories)) {
      int count = Field<uint16_t>(appPrefs, kAddressPaperCount);
      int fit = static_cast<int>(GlobalSize(categories) / kCategorySize);
      FreeAdrsPaperList(entries, count < fit ? count : fit);
      GlobalUnlock(categories);
    }
  }
  FreeHandleField(appPrefs, kAddressPaperHandle);
  return 1;
}

int FreeAlermPrefsHandles(void* alermPrefs) {
  if (alermPrefs == nullptr) return 0;
  FreeHandleField(alermPrefs, kAlarmListHandle);
  FreeHandleField(alermPrefs, kAlarmKindHandle);
  FreeNestedList(alermPrefs, kAddressBookCount, kAddressBookHandle, true);
  return 1;
}

int FreeAdrsPaperList(void* categories, int count) {
  if (categories == nullptr || count <= 0) return 0;
  for (int c = 0; c < count; ++c) {
    char* category = static_cast<char*>(categories) + c * kCategorySize;
    HGLOBAL papers = Field<HGLOBAL>(category, kCategoryPaperHandle);
    int paperCount = Field<uint16_t>(category, kCategoryPaperCount);
    if (papers == 0 || paperCount == 0) continue;
    if (auto* paperEntries = static_cast<char*>(GlobalLock(papers))) {
      int fit = static_cast<int>(GlobalSize(papers) / kPaperSize);
      for (int p = 0; p < paperCount && p < fit; ++p) {
        char* paper = paperEntries + p * kPaperSize;
        if (Field<HGLOBAL>(paper, kPaperFormHandle) != 0 && Field<uint16_t>(paper, kPaperFormCount) != 0) {
          FreeHandleField(paper, kPaperFormHandle);
        }
      }
      GlobalUnlock(papers);
    }
    GlobalFree(papers);
    ClearHandleField(category, kCategoryPaperHandle);
  }
  return 1;
}
