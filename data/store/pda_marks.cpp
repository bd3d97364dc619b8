#include "data/store/pda_marks.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/server/data_file_lock.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_type_state.h"
#include "data/store/loading_guard.h"
#include "data/store/open_data_type.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"

namespace {

constexpr BYTE kPdaLinkKind = 2;
constexpr size_t kInfoCountOffset = 4068;
constexpr size_t kInfoMarksOffset = 4070;

// The PDA link entry of a type among the function definitions (copied out), any or enabled.
bool FindPdaLink(int16_t pdaType, bool enabledOnly, FunctionDefRecord* link) {
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (prefs == nullptr || prefs->functions == 0 || pdaType == 0) return false;
  const auto* entries = static_cast<const FunctionDefRecord*>(GlobalLock(prefs->functions));
  if (entries == nullptr) return false;
  SIZE_T room = GlobalSize(prefs->functions) / sizeof(FunctionDefRecord);
  bool found = false;
  for (SIZE_T i = 0; i < prefs->functionCount && i < room && !found; ++i) {
    const FunctionDefRecord& entry = entries[i];
    if (entry.kind != kPdaLinkKind || entry.id != static_cast<uint16_t>(pdaType)) continue;
    if (enabledOnly && entry.flags == 0) continue;
    *link = entry;
    found = true;
  }
  GlobalUnlock(prefs->functions);
  return found;
}

bool HasEnabledLink(int16_t pdaType) {
  FunctionDefRecord link;
  return FindPdaLink(pdaType, true, &link);
}

// Reads a record of a fixed layout into `out`; false when it is missing or too short.
template <class Record>
bool ReadFixed(int type, const RecKey& key, Record* out) {
  HGLOBAL block = ReadRecordInternal(type, &key);
  if (block == 0) return false;
  bool whole = GlobalSize(block) >= sizeof *out;
  if (whole) std::memcpy(out, GlobalLock(block), sizeof *out);
  GlobalUnlock(block);
  GlobalFree(block);
  return whole;
}

// The PDA information record as last read, asked by every stamp of every record write.
// It is kept only while nobody has taken the type's lock since: every change of the type's
// files, by any process, happens under that lock.
struct KeptInfo {
  std::mutex lock;
  bool kept = false;
  bool present = false;
  uint64_t takes = 0;
  PdaInfoRecord info;
};

KeptInfo& Kept() {
  static KeptInfo* kept = new KeptInfo;  // never destroyed: stamps may run at exit
  return *kept;
}

bool ReadInfo(PdaInfoRecord* info) {
  int16_t number = TypeLockNumber(kPdaInfoType, kDataFileKind);
  KeptInfo& kept = Kept();
  std::lock_guard guard(kept.lock);
  uint64_t allBefore = 0, mineBefore = 0;
  bool counted = TypeUnpackedAndClosed(kPdaInfoType) && CountDataLockTakes(number, &allBefore, &mineBefore);
  if (counted && kept.kept && kept.takes == allBefore) {
    if (kept.present) *info = kept.info;
    return kept.present;
  }
  kept.kept = false;
  bool present = ReadFixed(kPdaInfoType, RecKey{{0, 0}}, info);
  uint64_t allAfter = 0, mineAfter = 0;
  if (counted && TypeUnpackedAndClosed(kPdaInfoType) && CountDataLockTakes(number, &allAfter, &mineAfter) &&
      allAfter - allBefore == mineAfter - mineBefore) {
    kept.kept = true;
    kept.present = present;
    kept.takes = allAfter;
    if (present) kept.info = *info;
  }
  return present;
}

bool RewriteInfo(PdaInfoRecord* info) {
  return RewriteDBRecord(kPdaInfoType, info, sizeof *info) == kRecordDone;
}

int SlotOf(const PdaInfoRecord& info, int16_t pdaType) {
  int count = info.slotCount < kPdaSlotCount ? info.slotCount : kPdaSlotCount;
  for (int i = count - 1; i >= 0; --i)
    if (info.slots[i].pdaType == static_cast<BYTE>(pdaType)) return i;
  return -1;
}

RecKey SynchroKey(const void* record, int16_t type) {
  RecKey dataKey;
  std::memcpy(&dataKey, record, sizeof dataKey);
  return RecKey{{static_cast<DWORD>(type), dataKey.word[1]}};
}

// The record's synchronisation record, or a new one; `existing` tells which, `before` (when
// given) receives the stored one as it was.
SynchroRecord LoadSynchro(const void* record, int16_t type, bool* existing,
                          SynchroRecord* before = nullptr) {
  SynchroRecord synchro;
  *existing = ReadFixed(kSynchroType, SynchroKey(record, type), &synchro);
  if (!*existing) {
    std::memset(&synchro, 0, sizeof synchro);
    synchro.key = SynchroKey(record, type);
    std::memcpy(&synchro.recordKey, record, sizeof synchro.recordKey);
    synchro.slotCount = kPdaSlotCount;
  }
  if (before != nullptr) *before = synchro;
  synchro.recordType = type;
  return synchro;
}

bool StoreSynchro(SynchroRecord* synchro, bool existing) {
  int stored = existing ? RewriteDBRecord(kSynchroType, synchro, sizeof *synchro)
                        : WriteDBRecord(kSynchroType, synchro, sizeof *synchro);
  return stored == kRecordDone;
}

// The slots a stamp goes to: the type's own, or every slot in use; false when none.
bool StampSlots(int16_t pdaType, bool slots[kPdaSlotCount]) {
  std::memset(slots, 0, sizeof(bool) * kPdaSlotCount);
  if (pdaType != 0) {
    if (!HasEnabledLink(pdaType)) return false;
    int slot = GetPDAIdx(pdaType);
    if (slot < 0) slot = SetPDAType(pdaType);
    if (slot < 0) return false;
    slots[slot] = true;
    return true;
  }
  PdaInfoRecord info;
  if (!ReadInfo(&info)) return false;
  bool any = false;
  for (int i = 0; i < kPdaSlotCount; ++i)
    if (info.slots[i].pdaType != 0) any = slots[i] = true;
  return any;
}

bool HasLocalKey(const void* record) {
  RecKey key;
  std::memcpy(&key, record, sizeof key);
  return key.word[1] != 0;
}

}  // namespace

namespace {

// What one stamp stored: nothing, or the synchronisation record it replaced or made.
struct Stamped {
  bool stored = false;
  bool failed = false;
  bool existed = false;
  SynchroRecord before;
};

// Stamps the chosen slots of the record's synchronisation record and stores it once. With
// `keepDeleted` slots in the deleted state keep it and an unchanged record is not stored again.
Stamped Stamp(const void* record, int16_t type, int16_t pdaType, int16_t state, int32_t value,
              bool keepDeleted) {
  Stamped stamped;
  if (record == nullptr || !HasLocalKey(record)) return stamped;
  bool slots[kPdaSlotCount];
  if (!StampSlots(pdaType, slots)) return stamped;
  SynchroRecord synchro = LoadSynchro(record, type, &stamped.existed, &stamped.before);
  bool changed = false;
  for (int i = 0; i < kPdaSlotCount; ++i) {
    SynchroSlot& slot = synchro.slots[i];
    if (!slots[i] || (keepDeleted && slot.state == kSynchroDeleted)) continue;
    if (slot.state != state || (pdaType != 0 && slot.value != value)) changed = true;
    slot.state = state;
    if (pdaType != 0) slot.value = value;
  }
  if (keepDeleted && stamped.existed && !changed) return stamped;
  stamped.stored = StoreSynchro(&synchro, stamped.existed);
  stamped.failed = !stamped.stored;
  return stamped;
}

}  // namespace

void SetSynchroInf(const void* record, int16_t type, int16_t pdaType, int16_t state,
                   int32_t value) {
  Stamp(record, type, pdaType, state, value, false);
}

void UpdateSynchroInf(const void* record, int16_t type, int16_t pdaType, int16_t state,
                      int32_t value) {
  Stamp(record, type, pdaType, state, value, true);
}

bool SynchroStamps::Set(const void* record, int16_t type, int16_t state) {
  Stamped stamped = Stamp(record, type, 0, state, 0, false);
  if (stamped.stored) replaced_.push_back({stamped.before, stamped.existed});
  return !stamped.failed;
}

bool SynchroStamps::Update(const void* record, int16_t type, int16_t state) {
  Stamped stamped = Stamp(record, type, 0, state, 0, true);
  if (stamped.stored) replaced_.push_back({stamped.before, stamped.existed});
  return !stamped.failed;
}

void SynchroStamps::TakeBack() {
  // The error of the change that failed is the caller's to report.
  int32_t error = GetFileError();
  for (auto each = replaced_.rbegin(); each != replaced_.rend(); ++each) {
    if (each->existed)
      RewriteDBRecord(kSynchroType, &each->before, sizeof each->before);
    else
      DeleteStoredRecord(kSynchroType, &each->before.key);
  }
  replaced_.clear();
  ReplaceFileError(error);
}

int GetSynchroInf(const void* record, int16_t type, int16_t pdaType, int16_t* state,
                  int32_t* value) {
  int slot = GetPDAIdx(pdaType);
  if (slot < 0) {
    if (state != nullptr) *state = 0;
    if (value != nullptr) *value = 0;
    return 0;
  }
  SynchroRecord synchro;
  if (record == nullptr || !ReadFixed(kSynchroType, SynchroKey(record, type), &synchro))
    return 0;
  if (state != nullptr) *state = synchro.slots[slot].state;
  if (value != nullptr) *value = synchro.slots[slot].value;
  return 1;
}

int SetSynchroTime(int16_t pdaType, int32_t time) {
  PdaInfoRecord info;
  if (!ReadInfo(&info)) return -1;
  int slot = SlotOf(info, pdaType);
  if (slot < 0) return -1;
  info.slots[slot].lastSync = time;
  return RewriteInfo(&info) ? 1 : -1;
}

int16_t GetSynchroTime(int16_t pdaType, int32_t* time, int32_t* latest) {
  if (time != nullptr) *time = 0;
  PdaInfoRecord info;
  if (!ReadInfo(&info)) return pdaType;
  int slot = SlotOf(info, pdaType);
  if (slot >= 0 && time != nullptr) *time = info.slots[slot].lastSync;
  if (latest == nullptr) return pdaType;
  *latest = 0;
  int16_t latestType = pdaType;
  for (const PdaSlot& each : info.slots) {
    if (each.lastSync > *latest) {
      *latest = each.lastSync;
      latestType = static_cast<int16_t>(each.pdaType & 0x1F);
    }
  }
  return latestType;
}

char GetPDAMark(int origin) {
  if (origin == 2) return 'M';
  if (origin == 16 || origin == 32) return '*';
  if (origin == 112) return 'L';
  PdaInfoRecord info;
  if (ReadInfo(&info)) {
    int slot = SlotOf(info, static_cast<int16_t>(origin));
    if (slot >= 0 && origin != 0) return static_cast<char>(info.slots[slot].mark);
  }
  FunctionDefRecord link;
  if (FindPdaLink(static_cast<int16_t>(origin), false, &link)) return link.shortText[0];
  return 0;
}

int SetPDAMark(int16_t pdaType, char mark) {
  int slot = GetPDAIdx(pdaType);
  if (slot < 0) slot = SetPDAType(pdaType);
  PdaInfoRecord info;
  if (slot < 0 || !ReadInfo(&info)) return -1;
  info.slots[slot].mark = static_cast<BYTE>(mark);
  return RewriteInfo(&info) ? 1 : -1;
}

int SetPDAType(int16_t pdaType) {
  if (!HasEnabledLink(pdaType)) return -1;
  PdaInfoRecord info;
  if (!ReadInfo(&info)) return -1;
  int slot = SlotOf(info, pdaType);
  if (slot >= 0) return slot;
  for (int i = 0; i < kPdaSlotCount; ++i) {
    if (info.slots[i].pdaType != 0) continue;
    info.slots[i].pdaType = static_cast<BYTE>(pdaType);
    return RewriteInfo(&info) ? i : -1;
  }
  return -1;
}

int GetPDAIdx(int16_t pdaType) {
  PdaInfoRecord info;
  if (pdaType == 0 || !ReadInfo(&info)) return -1;
  return SlotOf(info, pdaType);
}

int CheckPDAInstall(int slot) {
  PdaInfoRecord info;
  if (slot < 0 || slot >= kPdaSlotCount || !ReadInfo(&info)) return 0;
  return info.slots[slot].pdaType;
}

int GetPDAFileName(int16_t pdaType, char* fileName, char* displayText) {
  FunctionDefRecord link;
  if (!FindPdaLink(pdaType, false, &link)) return 0;
  if (fileName != nullptr) std::snprintf(fileName, sizeof link.fileName, "%.*s",
                                         static_cast<int>(sizeof link.fileName), link.fileName);
  if (displayText != nullptr)
    std::snprintf(displayText, sizeof link.caption + 8, "%.*s接続",
                  static_cast<int>(sizeof link.caption), link.caption);
  return 1;
}

int CheckUsePDA(int16_t pdaType) {
  PdaInfoRecord info;
  if (!ReadInfo(&info)) return 0;
  if (SlotOf(info, pdaType) >= 0) return 1;
  for (const PdaSlot& slot : info.slots)
    if (slot.pdaType == 0) return 1;
  return 0;
}

int DeletePDAType(int16_t pdaType) {
  PdaInfoRecord info;
  if (pdaType == 0 || !ReadInfo(&info)) return -1;
  int slot = SlotOf(info, pdaType);
  if (slot < 0) return -1;
  std::memset(&info.slots[slot], 0, sizeof info.slots[slot]);
  return RewriteInfo(&info) ? 1 : -1;
}

void SetPDAInf(void* block) {
  if (block == nullptr) return;
  auto* bytes = static_cast<BYTE*>(block);
  std::memset(bytes + kInfoCountOffset, 0, sizeof(int16_t));
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (prefs == nullptr || prefs->functions == 0) return;
  std::string folder = ProgramFolder();
  const auto* entries = static_cast<const FunctionDefRecord*>(GlobalLock(prefs->functions));
  if (entries == nullptr) return;
  SIZE_T room = GlobalSize(prefs->functions) / sizeof(FunctionDefRecord);
  for (SIZE_T i = 0; i < prefs->functionCount && i < room; ++i) {
    const FunctionDefRecord& entry = entries[i];
    auto kindWord = static_cast<int16_t>(entry.functionType);
    bool outside = kindWord <= 0 || (kindWord > 5 && kindWord != 7);
    if (entry.kind != kPdaLinkKind || entry.flags == 0 || !outside) continue;
    std::string file(entry.fileName, strnlen(entry.fileName, sizeof entry.fileName));
    if (file.empty() || GetFileAttributesA((folder + "/" + file).c_str()) == INVALID_FILE_ATTRIBUTES)
      continue;
    int slot = SetPDAType(static_cast<int16_t>(entry.id));
    if (slot >= 0) bytes[kInfoMarksOffset + slot] = static_cast<BYTE>(entry.shortText[0]);
  }
  GlobalUnlock(prefs->functions);
}
