/*
 * Creates parameter files and reads and changes the one that is open. ParOpen sets the handle, the
 * mode and the head held in the file-wide variables, and the slot functions work from these until
 * ParClose. Stored slots are converted to KeyDefinition on reading and back on writing, and both
 * ParReadSlots and ParAddSlot pass definitions through CheckKeyDefinition. ParAddSlot needs the
 * table that ParReadSlots filled, since a slot's place in that table is its place in the file.
 */
#include "data/engine/parameter_file.h"

#include <cstring>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_value.h"

namespace {

inline constexpr SHORT kParExists = -301;
inline constexpr SHORT kParMissing = -302;
inline constexpr SHORT kParBadSignature = -303;
inline constexpr SHORT kParAlreadyOpen = -304;
inline constexpr SHORT kParNotOpen = -305;
inline constexpr SHORT kParNotWritable = -306;
inline constexpr SHORT kParSlotsFull = -308;
inline constexpr SHORT kParBadName = -309;
inline constexpr SHORT kParBadDuplicates = -310;
inline constexpr SHORT kParBadMultiValue = -311;
inline constexpr SHORT kParBadPartCount = -312;
inline constexpr SHORT kParBadPart = -313;
inline constexpr SHORT kParTooManySlots = -314;
inline constexpr SHORT kParCreateWriteFailed = -315;
inline constexpr SHORT kParOpenFailed = -316;
inline constexpr SHORT kParWriteFailed = -317;
inline constexpr SHORT kParReadFailed = -318;
inline constexpr SHORT kParHeadRewriteFailed = -319;
inline constexpr SHORT kParHeadReadFailed = -320;
inline constexpr SHORT kParAccessRefused = -307;

// -1 means that no file is open; ParOpen and the slot functions test for it.
SHORT g_handle = -1;
WORD g_mode = 0;
ParameterFileHead g_head;

// 0 means that the type fixes no length, so a part of it may have any length from 1 up.
int PartLengthOfType(BYTE type) {
  switch (type) {
    case kPartInt16: case kPartEncodedInt16: return 2;
    case kPartInt32: case kPartEncodedInt32: return 4;
    case kPartDouble: case kPartEncodedDouble: return 8;
    default: return 0;
  }
}

KeyDefinition FromStored(const StoredKeySlot& s) {
  KeyDefinition k{};
  std::memcpy(k.name, s.name, sizeof k.name);
  // The stored name may fill its field without a terminator, so the last byte is forced to zero.
  k.name[sizeof k.name - 1] = '\0';
  k.indexNumber = s.indexNumber;
  k.duplicates = s.duplicates;
  k.partCount = s.partCount;
  k.multiValue = s.multiValue;
  for (int i = 0; i < kMaxKeyParts; ++i) k.parts[i] = {s.parts[i].offset, s.parts[i].length, s.parts[i].type};
  return k;
}

StoredKeySlot ToStored(const KeyDefinition& k) {
  StoredKeySlot s;
  // Clears padding and unset fields too, because the whole struct is written to the file.
  std::memset(&s, 0, sizeof s);
  std::memcpy(s.name, k.name, sizeof s.name);
  s.indexNumber = k.indexNumber;
  s.duplicates = k.duplicates;
  s.partCount = k.partCount;
  s.multiValue = k.multiValue;
  for (int i = 0; i < kMaxKeyParts; ++i) {
    s.parts[i].offset = k.parts[i].offset;
    s.parts[i].length = k.parts[i].length;
    s.parts[i].type = k.parts[i].type;
  }
  return s;
}

// Stops at 18, so a name without a terminator is not read further and counts as 18.
int NameLength(const char* name) {
  int n = 0;
  while (n < 18 && name[n]) ++n;
  return n;
}

}  // namespace

// Returns 0 or the code of the first rule broken. A multi-value key has only its first part
// checked, and its part count has no upper limit here.
SHORT CheckKeyDefinition(const KeyDefinition& key, WORD recordLength, WORD variableLength) {
  if (NameLength(key.name) > kMaxKeyNameLength) return kParBadName;
  if (key.duplicates > 1) return kParBadDuplicates;
  if (key.multiValue > 1) return kParBadMultiValue;
  if (key.partCount < 1 || (!key.multiValue && key.partCount > kMaxKeyParts)) return kParBadPartCount;
  int parts = key.multiValue ? 1 : key.partCount;
  int sum = 0;
  for (int i = 0; i < parts; ++i) {
    const KeyDefinition::Part& part = key.parts[i];
    // The top bit is masked off before the type is compared; it stays in the definition.
    BYTE type = part.type & 0x7F;
    int demanded = PartLengthOfType(type);
    if (type > kPartEncodedDouble || part.length < 1 || (demanded && part.length != demanded)) return kParBadPart;
    // A part may end exactly at the record's end: with records of 100 bytes, offset 96 and length
    // 4 pass, offset 97 and length 4 do not. Variable-length files skip this test.
    if (!variableLength && DWORD(part.offset) + part.length > recordLength) return kParBadPart;
    sum += part.length;
  }
  if (sum > kKeyValueBytes) return kParBadPart;
  if (key.multiValue && !variableLength && KeyBytesNeeded(key) > recordLength) return kParBadPart;
  return 0;
}

// Works on a handle of its own, so a file opened by ParOpen is not disturbed.
SHORT ParCreate(const char* name, WORD recordLength, WORD variableLength) {
  if (IsamCreateFile(name)) return IsamResult() == kIoFileExists ? kParExists : -216;
  SHORT handle;
  if (IsamOpenFile(name, kIsamWrite | kIsamExclusive, &handle)) return kParCreateWriteFailed;
  BYTE zero[256] = {};
  ParameterFileHead head;
  std::memset(&head, 0, sizeof head);
  head.signature = kParameterFileSignature;
  head.recordLength = recordLength;
  head.variableLength = variableLength;
  head.slotCount = 0;
  // The zeros go first; written after the head, they would wipe whatever part of it lies in the
  // first 256 bytes.
  bool written = IsamWriteFile(handle, 0, zero, sizeof zero) == 0 &&
                 IsamWriteFile(handle, kParameterHeadOffset, &head, sizeof head) == 0;
  IsamCloseHandle(handle);
  return written ? 0 : kParCreateWriteFailed;
}

SHORT ParOpen(const char* name, WORD mode) {
  if (g_handle >= 0) return kParAlreadyOpen;
  if (IsamOpenFile(name, mode, &g_handle)) {
    SHORT io = IsamResult();
    // Back to -1 whatever the failed open stored, or the next ParOpen would report a file already
    // open.
    g_handle = -1;
    if (io == kIoFileNotFound || io == kIoPathNotFound) return kParMissing;
    if (io == kIoAccessRefused) return kParAccessRefused;
    return io == kIoTooManyOpen ? io : kParOpenFailed;
  }
  g_mode = mode;
  SHORT failure = 0;
  if (IsamReadFile(g_handle, kParameterHeadOffset, &g_head, sizeof g_head)) failure = kParHeadReadFailed;
  else if (g_head.signature != kParameterFileSignature || WORD(g_head.variableLength) > 1 ||
           WORD(g_head.recordLength) < 1)
    failure = kParBadSignature;
  else if (g_head.slotCount > kMaxKeySlots) failure = kParTooManySlots;
  // A file whose head is refused does not stay open, so another ParOpen can follow. The head stays
  // in memory.
  if (failure) ParClose();
  return failure;
}

void ParClose() {
  if (g_handle >= 0) IsamCloseHandle(g_handle);
  g_handle = -1;
}

WORD ParRecordLength() { return g_head.recordLength; }
WORD ParVariableLength() { return g_head.variableLength; }

SHORT ParReadSlots(std::vector<KeyDefinition>& slots) {
  if (g_handle < 0) return kParNotOpen;
  slots.clear();
  // ParOpen has refused counts above kMaxKeySlots, which bounds this read.
  WORD count = g_head.slotCount;
  std::vector<StoredKeySlot> stored(count);
  if (count && IsamReadFile(g_handle, kKeySlotsOffset, stored.data(), static_cast<WORD>(count * sizeof(StoredKeySlot))))
    return kParReadFailed;
  for (int i = 0; i < count; ++i) {
    KeyDefinition key = FromStored(stored[i]);
    if (key.indexNumber != kFreeKeySlot) {
      // A used slot carries its place counted from 1: the slot at place 2 must hold 3.
      if (key.indexNumber != i + 1) return kParBadPart;
      if (SHORT code = CheckKeyDefinition(key, g_head.recordLength, g_head.variableLength)) return code;
    }
    // Free slots are kept in the table as well, so that places in it match those in the file.
    slots.push_back(key);
  }
  return 0;
}

// `number` counts from 0. The caller must have the file open for writing and the definition
// checked; the head's slot count is not touched.
SHORT ParWriteSlot(int number, const KeyDefinition& key) {
  StoredKeySlot stored = ToStored(key);
  if (IsamWriteFile(g_handle, kKeySlotsOffset + sizeof(StoredKeySlot) * number, &stored, sizeof stored))
    return kParWriteFailed;
  return 0;
}

SHORT ParAddSlot(KeyDefinition& key, std::vector<KeyDefinition>& slots, int* number) {
  if (g_handle < 0) return kParNotOpen;
  if ((g_mode & kIsamWrite) == 0) return kParNotWritable;
  // Takes the first free slot, else the place after the last. With three slots and the second
  // free, the key gets slot 1 and index number 2; with all three used, slot 3 and index number 4.
  int slot = 0;
  while (slot < static_cast<int>(slots.size()) && slots[slot].indexNumber != kFreeKeySlot) ++slot;
  if (slot >= kMaxKeySlots) return kParSlotsFull;
  if (SHORT code = CheckKeyDefinition(key, g_head.recordLength, g_head.variableLength)) return code;
  // Free slots are left out, so the name of a key no longer in use can be taken again.
  for (const KeyDefinition& other : slots)
    if (other.indexNumber != kFreeKeySlot && std::strncmp(other.name, key.name, kMaxKeyNameLength) == 0)
      return kParBadName;
  key.indexNumber = static_cast<WORD>(slot + 1);
  // The slot is written before the head counts it, so a failure here leaves the count in the file
  // covering only slots already there.
  if (SHORT code = ParWriteSlot(slot, key)) return code;
  if (slot == static_cast<int>(slots.size())) {
    g_head.slotCount = static_cast<WORD>(slots.size() + 1);
    if (IsamWriteFile(g_handle, kParameterHeadOffset, &g_head, sizeof g_head)) return kParHeadRewriteFailed;
    slots.push_back(key);
  } else {
    // A reused slot is within the count already, so the head is not rewritten.
    slots[slot] = key;
  }
  *number = slot;
  return 0;
}
