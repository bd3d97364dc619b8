/*
 * Looks up divisions by key and by name in the preferences' list and adds new ones. The calls
 * ending in `In` work on the preferences they are given; the exported ones pass those in force. A
 * lookup by name that finds nothing ends in adding the division, which writes its record first and
 * then replaces the list with a copy one entry longer. The check mode is shared by the whole
 * process and decides whether server names are kept apart from local ones.
 */
#include "data/store/division_table.h"

#include <atomic>
#include <cstring>
#include <string>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_blocks.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

// Includes the terminator, so a name has at most 31 bytes.
constexpr size_t kDivisionNameSize = 32;

std::atomic<int> divisionCheckMode{0};

// The entries of the division list, locked for the lifetime of the object; only the entries
// the block really holds are counted.
class LockedDivisions {
 public:
  // Needs preferences that are not null. A missing list or a failed lock leaves the count at 0, so
  // loops over the entries simply do not run.
  explicit LockedDivisions(const DataPrefs* prefs) : block_(prefs->divisions) {
    if (block_ == 0) return;
    entries_ = static_cast<DivisionInf*>(GlobalLock(block_));
    if (entries_ == nullptr) {
      block_ = 0;
      return;
    }
    // The smaller of the stored count and the entries that fit the block, so an index below
    // Count() stays inside it.
    SIZE_T held = GlobalSize(block_) / sizeof(DivisionInf);
    count_ = held < prefs->divisionCount ? static_cast<int>(held) : prefs->divisionCount;
  }
  ~LockedDivisions() {
    if (block_ != 0) GlobalUnlock(block_);
  }
  LockedDivisions(const LockedDivisions&) = delete;
  LockedDivisions& operator=(const LockedDivisions&) = delete;

  int Count() const { return count_; }
  DivisionInf& operator[](int index) const { return entries_[index]; }
  // The pointer is into the locked block and is valid only while this object lives.
  const DivisionInf* Find(int division) const {
    for (int i = 0; i < count_; ++i)
      if (entries_[i].key == static_cast<DWORD>(division)) return &entries_[i];
    return nullptr;
  }

 private:
  HGLOBAL block_;
  DivisionInf* entries_ = nullptr;
  int count_ = 0;
};

// A name cut at a character boundary to at most `limit` bytes.
std::string CutName(const char* name, size_t limit) {
  // May return fewer bytes than `limit`, since a two-byte character that would be split is left
  // out whole.
  return std::string(name, CharBoundaryWithin(name, limit));
}

bool IsInUse(const DivisionInf& entry) { return entry.state != 1; }

// The key of the list entry made for a division record, 0 when the list holds none.
int EntryKeyOfRecord(const DataPrefs* prefs, const RecKey& recordKey) {
  // Compares the record key, not the division key, and considers only entries in state 0.
  LockedDivisions entries(prefs);
  for (int i = 0; i < entries.Count(); ++i)
    if (entries[i].state == 0 && memcmp(entries[i].recordKey, &recordKey, sizeof recordKey) == 0)
      return static_cast<int>(entries[i].key);
  return 0;
}

}  // namespace

int GetDivisionNameIn(const DataPrefs* prefs, int division, char* name) {
  if (name == nullptr) return 0;
  // Cleared before any lookup, so every failure after this leaves an empty name. The fixed
  // divisions are answered without preferences.
  name[0] = '\0';
  if (division == 0) return 1;
  if (division == kPersonalDivision) {
    strcpy(name, "個人");
    return 1;
  }
  if (division == kCompanyDivision) {
    strcpy(name, "会社");
    return 1;
  }
  if (prefs == nullptr) return 0;
  LockedDivisions entries(prefs);
  const DivisionInf* entry = entries.Find(division);
  if (entry == nullptr) return 0;
  CopyTextCut(name, FieldText(entry->name).c_str(), kDivisionNameSize);
  return 1;
}

int IsServerDivisionIn(const DataPrefs* prefs, int division) {
  return GetServerkeyFromDivisionIn(prefs, division) != 0 ? 1 : 0;
}

int FindDivisionByNameIn(const DataPrefs* prefs, const char* name, bool checkMode,
                         bool* onlyServer) {
  if (onlyServer != nullptr) *onlyServer = false;
  if (prefs == nullptr || name == nullptr) return 0;
  LockedDivisions entries(prefs);
  for (int i = 0; i < entries.Count(); ++i) {
    const DivisionInf& entry = entries[i];
    if (IsDebugMode())
      DebugPrintf("[GetDivisionKey]: TableSerch [%i] Key=%08x Name=%s", i, entry.key,
                  FieldText(entry.name).c_str());
    // The comparison is exact and by bytes; `name` has to be cut to 31 bytes beforehand, or a
    // longer one matches nothing.
    if (!IsInUse(entry) || FieldText(entry.name) != name) continue;
    if (checkMode && entry.serverNumber != 0) {
      if (onlyServer != nullptr) *onlyServer = true;
      continue;
    }
    // A server entry earlier in the list may have set the flag; a usable entry found later takes
    // it back.
    if (onlyServer != nullptr) *onlyServer = false;
    return static_cast<int>(entry.key);
  }
  return 0;
}

std::string NewDivisionNameIn(const DataPrefs* prefs, const char* name, bool checkMode) {
  const std::string given = name != nullptr ? name : "";
  std::string candidate = CutName(given.c_str(), kDivisionNameSize - 1);
  // Without the check mode the name may equal that of a server division.
  if (!checkMode || prefs == nullptr) return candidate;
  LockedDivisions entries(prefs);
  auto takenByServer = [&](const std::string& text) {
    for (int i = 0; i < entries.Count(); ++i)
      if (IsInUse(entries[i]) && entries[i].serverNumber != 0 && FieldText(entries[i].name) == text)
        return true;
    return false;
  };
  // Each try starts from the given name, so numbers do not pile up: "Sales" becomes "Sales1", then
  // "Sales2". A 31-byte name is cut to 30 bytes for "1" and to 29 for "10". Only server entries
  // count as taken; a local division of the same name does not.
  for (int n = 1; takenByServer(candidate); ++n) {
    std::string number = std::to_string(n);
    candidate = CutName(given.c_str(), kDivisionNameSize - 1 - number.size()) + number;
  }
  return candidate;
}

std::string AtSignDivisionName(const std::string& name) {
  std::string marked = "@" + name;
  return CutName(marked.c_str(), kDivisionNameSize - 1);
}

int GetDivisionName(int division, char* name) {
  return GetDivisionNameIn(static_cast<const DataPrefs*>(GetDataPrefsPtr()), division, name);
}

int IsServerDivision(int division) {
  return IsServerDivisionIn(static_cast<const DataPrefs*>(GetDataPrefsPtr()), division);
}

int GetDivisionCheckMode() { return divisionCheckMode.load(); }

int SetDivisionCheckMode(int mode) { return divisionCheckMode.exchange(mode); }

// The order is key, enlarged copy, record, entry. Memory for the longer list is obtained before
// the record is written, so running out of it leaves nothing to undo. After the write, the one
// failure left is locking the copy, and that deletes the record again.
int AddDivisionInf(const char* name, BOOL server) {
  ClearFileError();
  if (IsDebugMode())
    DebugPrintf("[AddDivisionInf]: Start DivisionName=%s bServer=%s", name != nullptr ? name : "",
                server ? "ｻｰﾊﾞｰ" : "ﾛｰｶﾙ");
  auto fail = [](int32_t code) {
    SetFileError(code);
    if (IsDebugMode()) DebugPrintf("[AddDivisionInf]: Exit 失敗 code=%d", GetFileError());
    return 0;
  };
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || name == nullptr) return fail(ERROR_INVALID_PARAMETER);
  DivisionRecord record{};
  if (!MakeNewRecKey(kDivisionType, &record.key, server ? 3 : 0, nullptr, nullptr))
    return fail(ERROR_INVALID_PARAMETER);

  int count = 0;
  HGLOBAL grown = 0;
  {
    LockedDivisions entries(prefs);
    count = entries.Count();
    grown = GlobalAlloc(GHND, (count + 1) * sizeof(DivisionInf));
    auto* copy = grown != 0 ? static_cast<DivisionInf*>(GlobalLock(grown)) : nullptr;
    if (copy == nullptr) {
      // Fetched before GlobalFree, which could change the last error.
      int32_t code = static_cast<int32_t>(GetLastError());
      if (grown != 0) GlobalFree(grown);
      return fail(code);
    }
    // With an empty list there is no first entry whose address could be taken.
    if (count > 0) memcpy(copy, &entries[0], count * sizeof(DivisionInf));
    GlobalUnlock(grown);
  }
  // The record gets the final name, which may be numbered, and the entry below copies it from
  // there, so both agree.
  PutFieldText(record.name, NewDivisionNameIn(prefs, name, GetDivisionCheckMode() != 0).c_str());

  if (WriteDBRecord(kDivisionType, &record, sizeof record) != 1) {
    GlobalFree(grown);
    return fail(ERROR_WRITE_FAULT);
  }
  // In the server program the write itself enters the division in the list; that entry is the
  // division, and a second one would leave the record and the list with different keys.
  if (int made = EntryKeyOfRecord(prefs, record.key)) {
    GlobalFree(grown);
    if (IsDebugMode()) DebugPrintf("[AddDivisionInf]: Exit 成功 Key=%x", made);
    return made;
  }
  auto* entries = static_cast<DivisionInf*>(GlobalLock(grown));
  if (entries == nullptr) {
    // The list cannot take the division: its record goes again.
    int32_t code = static_cast<int32_t>(GetLastError());
    DeleteDBRecord(kDivisionType, &record.key);
    GlobalFree(grown);
    return fail(code);
  }
  // Keys 1 and 2 belong to the built-in divisions. A counter of 0 is raised to 2, and the first
  // division added gets key 3.
  if (prefs->divisionKeyCounter < 2) prefs->divisionKeyCounter = 2;
  int key = ++prefs->divisionKeyCounter;
  DivisionInf& entry = entries[count];
  entry = DivisionInf{};
  entry.key = static_cast<DWORD>(key);
  memcpy(entry.recordKey, &record.key, sizeof entry.recordKey);
  entry.state = record.state;
  memcpy(entry.name, record.name, sizeof entry.name);
  entry.value46 = record.value42;
  memcpy(entry.text48, record.text44, sizeof entry.text48);
  entry.value58 = record.value54;
  memcpy(entry.text60, record.text56, sizeof entry.text60);
  entry.value70 = record.value66;
  entry.value72 = record.value68;
  GlobalUnlock(grown);
  // The preferences switch to the new block before the old one is freed, so they do not hold a
  // freed handle.
  HGLOBAL old = prefs->divisions;
  prefs->divisions = grown;
  prefs->divisionCount = static_cast<uint16_t>(count + 1);
  if (old != 0) GlobalFree(old);
  if (IsDebugMode())
    DebugPrintf("[AddDivisionInf]: Exit 成功 Key=%x RecKey=%08x", key,
                record.key.word[0] != 0 ? record.key.word[0] : record.key.word[1]);
  return key;
}

int GetDivisionKey(const char* name) {
  ClearFileError();
  if (IsDebugMode()) DebugPrintf("[GetDivisionKey]: Start Name=%s", name != nullptr ? name : "");
  int key = 0;
  // Cut in the same way as stored names, so a longer name finds the division it was stored under
  // instead of adding another.
  std::string wanted = name != nullptr ? CutName(name, kDivisionNameSize - 1) : std::string();
  if (wanted.empty()) {
    key = 0;
  } else if (wanted == "個人") {
    key = kPersonalDivision;
  } else if (wanted == "会社") {
    key = kCompanyDivision;
  } else {
    auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
    bool checkMode = GetDivisionCheckMode() != 0;
    // Each round that finds the name only among server divisions marks it once more; a name
    // made only of marks cannot change, so the rounds end there.
    for (;;) {
      // Example in check mode: "Sales" exists only as a server division, so "@Sales" is searched
      // next and, if no entry has it, added under that name. With the mode off the flag stays
      // false and one round is enough.
      bool onlyServer = false;
      key = FindDivisionByNameIn(prefs, wanted.c_str(), checkMode, &onlyServer);
      if (key != 0 || !onlyServer) break;
      std::string marked = AtSignDivisionName(wanted);
      if (marked == wanted) break;
      wanted = marked;
    }
    // Reached with the name as last marked; AddDivisionInf numbers it if a server division still
    // holds it. A result of 0 means the adding failed.
    if (key == 0) key = AddDivisionInf(wanted.c_str(), FALSE);
  }
  if (IsDebugMode())
    DebugPrintf("[GetDivisionKey]: Exit result=%s Key=%08x Name=%s", key != 0 ? "成功" : "失敗",
                key, wanted.c_str());
  return key;
}
