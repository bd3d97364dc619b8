/*
 * Moves a record from one server to another by rewriting the server number in its own key and in
 * the keys it holds, and reads or writes a few fields at fixed offsets. Tables give the offsets
 * for each record type, and the key rules come from the record key functions. Unless forced, a
 * move first checks the record's keys against the old server and only then starts to write. Fields
 * are copied in and out because many offsets are not aligned.
 */
#include "data/server/record_server_keys.h"

#include <cstring>
#include <initializer_list>

#include "data/core/record_types.h"
#include "data/server/record_keys.h"

namespace {

struct UserSlot {
  int type;
  int offset;
};
constexpr UserSlot kUpdateUser[] = {
    {1, 78},   {2, 86},   {3, 132}, {4, 170},  {5, 34},  {6, 20},   {7, 282}, {11, 56},
    {12, 22},  {13, 22},  {14, 22}, {110, 22}, {21, 66}, {31, 292}, {51, 76}, {101, 76},
    {102, 76}, {103, 76}, {61, 50}, {71, 26},  {72, 26}, {104, 44},
};

// A key held at `offset` of the record that follows the key rules of record type `keyType`.
struct HeldKey {
  int offset;
  int keyType;
};

DWORD ReadDword(const void* record, int offset) {
  DWORD value;
  memcpy(&value, static_cast<const uint8_t*>(record) + offset, sizeof value);
  return value;
}

void* At(void* record, int offset) { return static_cast<uint8_t*>(record) + offset; }
const void* At(const void* record, int offset) {
  return static_cast<const uint8_t*>(record) + offset;
}

// Reads a key pair into aligned storage, applies `change` and writes it back.
template <typename Change>
void ChangeHeldKey(void* record, const HeldKey& held, Change change) {
  RecKey key;
  memcpy(&key, At(record, held.offset), sizeof key);
  // The change gets the type of the held key, not of the record, since that type decides whether a
  // zero serial may take a server number.
  change(held.keyType, &key);
  memcpy(At(record, held.offset), &key, sizeof key);
}

DWORD HeldKeyServer(const void* record, const HeldKey& held) {
  RecKey key;
  memcpy(&key, At(record, held.offset), sizeof key);
  return GetRecKeyServer(held.keyType, &key);
}

struct TypeKeys {
  int type;
  // The counts bound the loops over both lists; the slots left over are zero and would otherwise
  // read as a key at offset 0.
  HeldKey checked[5];
  int checkedCount;
  HeldKey changed[5];
  int changedCount;
  int categoryOffset;  // -1: none
};

// In the first row, type 1 has a type 4 key at 40 and a type 7 key at 52, both checked and
// changed. The key at 14 is changed but not checked, and 36 is the single category word.
const TypeKeys kTypeKeys[] = {
    {1, {{40, 4}, {52, 7}}, 2, {{40, 4}, {52, 7}, {14, 1}}, 3, 36},
    {2, {{38, 4}, {50, 7}}, 2, {{38, 4}, {50, 7}, {14, 2}}, 3, 34},
    {3, {{92, 4}, {106, 7}}, 2, {{92, 4}, {106, 7}, {14, 3}}, 3, 50},
    {4, {{156, 7}}, 1, {{156, 7}, {16, 4}}, 2, 56},
    {7, {{8, 1}}, 1, {{8, 1}}, 1, -1},
    {12, {{8, 11}}, 1, {{8, 11}}, 1, -1},
    {13, {{8, 11}}, 1, {{8, 11}}, 1, -1},
    {14, {{8, 11}}, 1, {{8, 11}}, 1, -1},
    {21,
     {{18, 21}, {26, 21}, {34, 21}, {42, 21}, {50, 21}},
     5,
     {{18, 21}, {26, 21}, {34, 21}, {42, 21}, {50, 21}},
     5,
     -1},
    {31, {{10, 31}, {20, 31}}, 2, {{10, 31}, {20, 31}}, 2, -1},
    {71, {{10, 71}}, 1, {{10, 71}}, 1, -1},
    {72, {{10, 72}}, 1, {{10, 72}}, 1, -1},
};

const TypeKeys* FindTypeKeys(int type) {
  for (const TypeKeys& keys : kTypeKeys)
    if (keys.type == type) return &keys;
  return nullptr;
}

// The holiday keeps a sound-file key only when its word at 8 is 1.
bool HolidayHasSoundKey(const void* record) {
  uint16_t word;
  memcpy(&word, At(record, 8), sizeof word);
  return word == 1;
}

constexpr HeldKey kHolidaySound = {84, 7};

// A single 32-bit key word (category, classification, telephone type): only that word
// changes, and only when it holds a serial; a zero word (no category) leaves the field after
// it alone.
void ChangeSingleKeyWord(void* record, int offset, DWORD server) {
  DWORD word = ReadDword(record, offset);
  // In a type 1 record the category at 36 is followed directly by the key at 40. Treating it as a
  // two-word key would, for a zero category, renumber the first word of that key.
  if (GetRecKeySerial(word) == 0) return;
  word = MakeRecKeyWord(GetRecKeySerial(word), server);
  memcpy(At(record, offset), &word, sizeof word);
}

}  // namespace

void ChangeKeyServer(void* key, DWORD server) {
  auto* bytes = static_cast<uint8_t*>(key);
  // Works without a record type: word 1 is used when word 0 is 0, and a word with serial 0 is left
  // alone whatever the key belongs to.
  int offset = ReadDword(bytes, 0) != 0 ? 0 : 4;
  DWORD word = ReadDword(bytes, offset);
  if (GetRecKeySerial(word) == 0) return;
  word = MakeRecKeyWord(GetRecKeySerial(word), server);
  memcpy(bytes + offset, &word, sizeof word);
}

BOOL ChangeRecordServerKeys(int type, void* record, DWORD oldServer, DWORD newServer, BOOL force) {
  if (record == nullptr) return FALSE;
  // For table types only the leading key is changed, and it must match the old server even when
  // force is set.
  if (IsTableRecordType(type)) {
    DWORD* words = static_cast<DWORD*>(record);
    DWORD word;
    memcpy(&word, record, sizeof word);
    int index = 0;
    if (word == 0) {
      index = 1;
      memcpy(&word, At(record, 4), sizeof word);
    }
    if (GetRecKeyServerPart(word) != oldServer) return FALSE;
    word = MakeRecKeyWord(GetRecKeySerial(word), newServer);
    memcpy(words + index, &word, sizeof word);
    return TRUE;
  }
  // Null for types that hold no listed keys, such as 6 or 51; their own key is still changed
  // below.
  const TypeKeys* keys = FindTypeKeys(type);
  bool holidaySound = type == 5 && HolidayHasSoundKey(record);
  // All checks stand before the first write, so a refused record is unchanged. Without force, a
  // server's record cannot be turned into a local one.
  if (!force) {
    if (oldServer != 0 && newServer == 0) return FALSE;
    RecKey own;
    memcpy(&own, record, sizeof own);
    if (GetRecKeyServer(type, &own) != oldServer) return FALSE;
    for (int i = 0; keys != nullptr && i < keys->checkedCount; ++i)
      if (HeldKeyServer(record, keys->checked[i]) != oldServer) return FALSE;
    if (holidaySound && HeldKeyServer(record, kHolidaySound) != oldServer) return FALSE;
  }
  ChangeHeldKey(record, {0, type},
                [&](int t, RecKey* key) { SetRecordKeyServer(t, key, newServer); });
  for (int i = 0; keys != nullptr && i < keys->changedCount; ++i) {
    const HeldKey& held = keys->changed[i];
    // Type 21 keys would take a server number even with serial 0, so an empty link {0, 0} would
    // stop being zero. Skipping it keeps it empty.
    if (type == 21) {
      RecKey key;
      memcpy(&key, At(record, held.offset), sizeof key);
      if (GetRecordKeySerial(held.keyType, &key) == 0) continue;
    }
    ChangeHeldKey(record, held, [&](int t, RecKey* key) { SetRecordKeyServer(t, key, newServer); });
  }
  if (holidaySound)
    ChangeHeldKey(record, kHolidaySound,
                  [&](int t, RecKey* key) { SetRecordKeyServer(t, key, newServer); });
  if (keys != nullptr && keys->categoryOffset >= 0)
    ChangeSingleKeyWord(record, keys->categoryOffset, newServer);
  if (type == 11) {
    for (int offset : {16, 20, 24}) ChangeSingleKeyWord(record, offset, newServer);
    // Two runs of eight words, at 856 to 884 and 2272 to 2300, so a type 11 record must have at
    // least 2304 bytes.
    for (int base : {856, 2272})
      for (int slot = 0; slot < 8; ++slot) ChangeSingleKeyWord(record, base + slot * 4, newServer);
  }
  return TRUE;
}

int RecordUpdateUserOffset(int type) {
  for (const UserSlot& slot : kUpdateUser)
    if (slot.type == type) return slot.offset;
  return -1;
}

void SetRecordUpdateUser(int type, void* record) {
  // Types without an entry give -1 and the record is left as it is.
  int offset = RecordUpdateUserOffset(type);
  if (record == nullptr || offset < 0) return;
  int32_t user = GetCurrentUserID();
  memcpy(At(record, offset), &user, sizeof user);
}

int GetRecordDivision(int type, const void* record) {
  if (record == nullptr) return 0;
  int offset = type == 1 || type == 2 || type == 3 || type == 11 || type == 21 ? 10
               : type == 4                                                     ? 12
               : type == 5                                                     ? 14
                                                                               : -1;
  // A result of 0 can mean a type without a division field as well as a stored 0.
  if (offset < 0) return 0;
  return static_cast<int>(ReadDword(record, offset));
}
