#include "data/store/record_fields.h"

#include <cstring>
#include <initializer_list>

#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/server/record_server_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_helpers.h"
#include "data/store/record_read.h"
#include "platform/base/global_memory.h"

namespace {

constexpr size_t kDivisionServerOffset = 80;

int DivisionOffset(int type) {
  switch (type) {
    case 1: case 2: case 3: case 11: case 21: return 10;
    case 4: return 12;
    case 5: return 14;
    case 71: case 72: return 18;
    default: return -1;
  }
}

struct FieldSpan {
  int offset;
  int length;
};

// Byte 9 and the 16-bit words that stay local, by type.
int LocalFields(int type, FieldSpan* spans) {
  auto fill = [spans](std::initializer_list<FieldSpan> list) {
    int n = 0;
    for (const FieldSpan& span : list) spans[n++] = span;
    return n;
  };
  switch (type) {
    case 1: return fill({{9, 1}, {70, 2}, {72, 2}});
    case 2: return fill({{9, 1}, {78, 2}, {80, 2}});
    case 3: return fill({{9, 1}, {124, 2}, {126, 2}});
    case 4: return fill({{9, 1}, {164, 2}});
    case 5: return fill({{28, 2}});
    case 11: return fill({{9, 1}, {44, 2}, {46, 2}, {48, 2}});
    case 21: return fill({{9, 1}, {60, 2}});
    default: return 0;
  }
}

}  // namespace

int SourceKeyOffset(int type) {
  if (type >= 1 && type <= 3) return 14;
  return type == 4 ? 16 : -1;
}

RecKey GetSourceKey(int type, const void* record) {
  RecKey key{{0, 0}};
  int at = SourceKeyOffset(type);
  if (at >= 0) std::memcpy(&key, static_cast<const BYTE*>(record) + at, sizeof key);
  return key;
}

void SetSourceKey(int type, void* record, const RecKey& key) {
  int at = SourceKeyOffset(type);
  if (at >= 0) std::memcpy(static_cast<BYTE*>(record) + at, &key, sizeof key);
}

void SetRecordDivision(int type, void* record, int division) {
  int at = DivisionOffset(type);
  if (at >= 0) std::memcpy(static_cast<BYTE*>(record) + at, &division, sizeof division);
}

int GetDivisionOf(int type, const void* record) {
  int at = DivisionOffset(type);
  int division = 0;
  if (at >= 0 && record != nullptr)
    std::memcpy(&division, static_cast<const BYTE*>(record) + at, sizeof division);
  return division;
}

void TranslateRecordDivision(int type, void* record, int direction) {
  int at = DivisionOffset(type);
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (at < 0 || prefs == nullptr || prefs->divisions == 0) return;
  auto* entries = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
  if (entries == nullptr) return;
  SIZE_T room = GlobalSize(prefs->divisions) / sizeof(DivisionInf);
  DWORD division = 0;
  std::memcpy(&division, static_cast<BYTE*>(record) + at, sizeof division);
  DWORD current = static_cast<DWORD>(GetCurrentServerID());
  for (SIZE_T i = 0; i < prefs->divisionCount && i < room; ++i) {
    DivisionInf& entry = entries[i];
    if (entry.serverNumber == 0) {
      entry.serverKey = entry.key;
      continue;
    }
    if (GetRecKeyServer(kDivisionType, entry.recordKey) != current) continue;
    DWORD from = direction == 1 ? entry.key : entry.serverKey;
    DWORD to = direction == 1 ? entry.serverKey : entry.key;
    if (division == from) {
      std::memcpy(static_cast<BYTE*>(record) + at, &to, sizeof to);
      break;
    }
  }
  GlobalUnlock(prefs->divisions);
}

void CarryLocalFields(int type, void* record, const void* stored, SIZE_T storedSize) {
  if (record == nullptr || stored == nullptr) return;
  FieldSpan spans[4];
  int count = LocalFields(type, spans);
  for (int i = 0; i < count; ++i) {
    // A damaged stored record may be short: what it does not hold is not carried.
    if (SIZE_T(spans[i].offset) + spans[i].length > storedSize) continue;
    std::memcpy(static_cast<BYTE*>(record) + spans[i].offset,
                static_cast<const BYTE*>(stored) + spans[i].offset, spans[i].length);
  }
}

bool IsWholeRecord(int type, SIZE_T size) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  return size >= (attr != nullptr ? SIZE_T(attr->fixedSize) : sizeof(RecKey));
}

void SetLocalChangeMark(int type, void* record) { SetOriginByte(type, record, kOriginKeptLocally); }

void ClearLocalChangeMark(int type, void* record) {
  if (HasLocalChangeMark(type, record)) SetOriginByte(type, record, 0);
}

bool HasLocalChangeMark(int type, const void* record) {
  return GetOriginByte(type, record) == kOriginKeptLocally;
}

int GetRecordServer(int type, const RecKey* key) {
  if (key == nullptr) return 0;
  int server = static_cast<int>(GetRecKeyServer(type, key));
  if (server != 0 || (GetCurrentServerID() != 0 && type != kDivisionType)) return server;
  HGLOBAL block = ReadRecordInternal(type, key);
  if (block == 0) return 0;
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
  SIZE_T size = GlobalSize(block);
  if (type == kDivisionType) {
    DWORD own = 0;
    if (size >= kDivisionServerOffset + sizeof own)
      std::memcpy(&own, bytes + kDivisionServerOffset, sizeof own);
    server = static_cast<int>(own);
  } else {
    server = GetServerkeyFromDivision(GetDivisionOf(type, bytes));
  }
  GlobalUnlock(block);
  GlobalFree(block);
  return server;
}
