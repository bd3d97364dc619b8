/*
 * Keeps the table of open logical files and joins the parameter, record and index files of each
 * into one unit that is created, opened, closed and deleted together. IsamInit must succeed first;
 * IsamOpen then fills a slot, and later calls name that slot or work on the current file, which
 * IsamOpen and IsamGetFile set. Lower layers report failure in their own ways, and the code here
 * copies their codes into one shared error word through IsamFail. The table and the error word are
 * plain globals without locking.
 */
#include "data/engine/logical_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "data/engine/compaction.h"
#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_maintenance.h"
#include "data/engine/key_tree.h"
#include "data/engine/key_value.h"
#include "data/engine/parameter_file.h"
#include "data/engine/record_file.h"

namespace {

SHORT g_error = 0;
bool g_started = false;
std::unique_ptr<IsamFile> g_files[kLogicalFileSlots];
// Points into g_files without owning; FreeSlot clears it before the entry it points to is
// destroyed.
IsamFile* g_current = nullptr;

std::string NameOf(const char* base, const char* extension) { return std::string(base) + extension; }

// The flag starts at 0, so a query that does not set it counts as absent.
bool Present(const std::string& name) {
  int exists = 0;
  IsamFileExists(name.c_str(), &exists);
  return exists != 0;
}

// A logical file exists when its parameter file and its record file do.
bool LogicalFileExists(const char* base) {
  return Present(NameOf(base, ".par")) && Present(NameOf(base, ".rec"));
}

void DeleteFiles(const char* base) {
  IsamDeleteFile(NameOf(base, ".par").c_str());
  IsamDeleteFile(NameOf(base, ".rec").c_str());
  IsamDeleteFile(NameOf(base, ".idx").c_str());
}

// Converts a caller's description into a slot. indexNumber stays 0 here, and parts that are not
// described stay zero.
KeyDefinition FromDescription(const KeyDescription& d) {
  KeyDefinition k{};
  std::memcpy(k.name, d.name, sizeof k.name);
  k.name[sizeof k.name - 1] = '\0';
  k.duplicates = d.duplicates;
  k.partCount = d.partCount;
  // The flag is honoured only with more than one element; with a part count of 1 the key becomes
  // an ordinary one.
  k.multiValue = d.partCount > 1 && d.multiValue == 1;
  int parts = k.multiValue ? 1 : std::min<int>(d.partCount, kMaxKeyParts);
  for (int i = 0; i < parts; ++i) {
    const KeyDescription::Part& p = d.parts[i];
    BYTE length = p.length;
    // Types of fixed size override the caller's length, because the encoders read 2, 4 or 8 bytes
    // whatever the description says.
    if (p.type == kPartInt16 || p.type == kPartEncodedInt16) length = 2;
    if (p.type == kPartInt32 || p.type == kPartEncodedInt32) length = 4;
    if (p.type == kPartDouble || p.type == kPartEncodedDouble) length = 8;
    // Order shares the byte with the type: an Int16 part in descending order is stored as 0x82.
    k.parts[i] = {p.offset, length, static_cast<BYTE>(p.type | (p.order == kDescendingPart ? kDescendingPart : 0))};
  }
  return k;
}

// Handles of -1 are skipped, so this also serves an entry that IsamOpen filled only in part.
// IsamFile has no destructor that closes them, so this must run before an entry is destroyed.
void CloseEntry(IsamFile& f) {
  if (f.recordFile >= 0) RecFileClose(f.recordFile);
  if (f.index >= 0) IsamIndexClose(f.index);
  f.recordFile = f.index = -1;
}

void FreeSlot(SHORT slot) {
  if (g_current == g_files[slot].get()) g_current = nullptr;
  g_files[slot].reset();
}

}  // namespace

SHORT IsamErrorCode() { return g_error; }

SHORT IsamFail(SHORT code) {
  g_error = code;
  return -1;
}

SHORT IsamInit(SHORT* version) {
  *version = kEngineVersion;
  g_error = 0;
  // A repeated call clears the error and leaves open files alone. The flag is set after all three
  // tables are ready, so a failed start is tried again in full by the next call.
  if (g_started) return 0;
  for (auto& f : g_files) f.reset();
  if (IsamHandleInit()) return IsamFail(IsamResult());
  if (IsamInitTables()) return IsamFail(RecFileResult());
  if (IsamIndexInit()) return IsamFail(IsamIndexResult());
  g_started = true;
  return 0;
}

// Has a side effect: success makes the slot current for calls that take no slot, such as
// IsamGetKeyInfo. A bad slot leaves the current file unchanged.
IsamFile* IsamGetFile(SHORT slot) {
  if (slot < 0 || slot >= kLogicalFileSlots || !g_files[slot]) {
    IsamFail(kIsamBadSlot);
    return nullptr;
  }
  return g_current = g_files[slot].get();
}

IsamFile* IsamCurrentFile() { return g_current; }

// Creates the files in turn and stops at the first failure, whose code is held in `failure` while
// the files made so far are deleted.
SHORT IsamBuild(const char* baseName, WORD recordLength, WORD variableLength) {
  g_error = 0;
  if (std::strlen(baseName) > kMaxBaseNameLength) return IsamFail(kIsamNameTooLong);
  if (LogicalFileExists(baseName)) return IsamFail(kIsamExists);
  SHORT failure = ParCreate(NameOf(baseName, ".par").c_str(), recordLength, variableLength);
  if (!failure && RecFileCreate(NameOf(baseName, ".rec").c_str(), recordLength, variableLength))
    failure = RecFileResult();
  if (!failure && IsamIndexCreate(NameOf(baseName, ".idx").c_str())) {
    failure = IsamIndexResult();
    // By now the record file was created, with its free-space file for variable-length records;
    // DeleteFiles does not name that extension, so it is removed here.
    if (variableLength) IsamDeleteFile(NameOf(baseName, ".vix").c_str());
  }
  if (failure) {
    DeleteFiles(baseName);
    return IsamFail(failure);
  }
  return 0;
}

SHORT IsamErase(const char* baseName) {
  g_error = 0;
  if (std::strlen(baseName) > kMaxBaseNameLength) return IsamFail(kIsamNameTooLong);
  if (!LogicalFileExists(baseName)) return IsamFail(kIsamMissing);
  SHORT recordFile;
  // The exclusive open is a test for other users of the record file. It is closed again before the
  // deletion.
  if (RecFileOpen(NameOf(baseName, ".rec").c_str(), kIsamExclusive, &recordFile))
    return IsamFail(RecFileResult() == kRecAccessRefused ? kIsamInUse : RecFileResult());
  RecFileClose(recordFile);
  DeleteFiles(baseName);
  return 0;
}

SHORT IsamOpen(const char* baseName, WORD mode, SHORT* slot) {
  g_error = 0;
  *slot = -1;
  if (std::strlen(baseName) > kMaxBaseNameLength) return IsamFail(kIsamNameTooLong);
  // A compaction cut short after its new files were complete is finished first.
  if (FinishCompaction(NameOf(baseName, ".rec").c_str())) return -1;
  // The files are opened once: only a failure asks whether the logical file exists at all, so
  // that a missing one still fails as missing, ahead of every other reason.
  auto fail = [baseName](SHORT code) { return IsamFail(LogicalFileExists(baseName) ? code : kIsamMissing); };
  // The lowest free slot is taken, so a number is used again after IsamClose.
  int free = 0;
  while (free < kLogicalFileSlots && g_files[free]) ++free;
  if (free == kLogicalFileSlots) return fail(kIsamTableFull);
  // Until it is moved into the table the entry belongs to this function, and every early return
  // destroys it.
  auto f = std::unique_ptr<IsamFile>(new (std::nothrow) IsamFile);
  if (!f) return fail(kIsamNoMemory);
  f->mode = mode;
  f->slot = static_cast<SHORT>(free);
  // Fits because the length was checked at the top.
  std::strcpy(f->baseName, baseName);
  SHORT failure = ParOpen(NameOf(baseName, ".par").c_str(), mode);
  if (!failure) {
    // The key slots are copied into the entry and the parameter file is closed at once; it does
    // not stay open with the other files.
    failure = ParReadSlots(f->keys);
    ParClose();
  }
  if (!failure && RecFileOpen(NameOf(baseName, ".rec").c_str(), mode, &f->recordFile)) failure = RecFileResult();
  if (!failure) {
    DWORD blocks, records, longest;
    RecFileGetInfo(f->recordFile, &blocks, &records, &f->recordLength, &f->variableLength, &longest);
    // Needs both the slots read above and the record length just fetched, since that length is the
    // answer when no key is in use.
    f->keyBytesNeeded = KeyBytesNeeded(f->keys, f->recordLength);
    if (IsamIndexOpen(NameOf(baseName, ".idx").c_str(), mode, &f->index)) failure = IsamIndexResult();
  }
  if (failure) {
    CloseEntry(*f);
    return fail(failure);
  }
  // The entry enters the table only when all its files are open, so other calls never see a partly
  // opened one.
  g_files[free] = std::move(f);
  g_current = g_files[free].get();
  *slot = static_cast<SHORT>(free);
  return 0;
}

SHORT IsamClose(SHORT slot) {
  g_error = 0;
  IsamFile* f = IsamGetFile(slot);
  if (!f) return -1;
  CloseEntry(*f);
  FreeSlot(slot);
  return 0;
}

bool IsamIdle(SHORT slot) {
  // Looks into the table directly rather than through IsamGetFile, so asking changes neither the
  // current file nor the error word.
  if (slot < 0 || slot >= kLogicalFileSlots || !g_files[slot]) return false;
  const IsamFile& f = *g_files[slot];
  return !f.changeFailed && !f.locked;
}

SHORT IsamStandby(SHORT slot, bool standby) {
  g_error = 0;
  IsamFile* f = IsamGetFile(slot);
  if (!f) return -1;
  // Record file, free-space file and index, in that order; -1 marks one that is not there and is
  // skipped below.
  SHORT handles[3] = {-1, -1, IsamIndexHandleSlot(f->index)};
  if (RecFileHandleSlots(f->recordFile, &handles[0], &handles[1])) return IsamFail(RecFileResult());
  SHORT failure = 0;
  // Most calls read the free-space file only from its kept nodes, if at all: it is taken back
  // at its first transfer.
  for (SHORT handle : handles)
    if (handle >= 0 && IsamStandbyHandle(handle, standby, handle == handles[1])) failure = kIsamInUse;
  return failure ? IsamFail(failure) : 0;
}

SHORT IsamRewind(SHORT slot) {
  g_error = 0;
  IsamFile* f = IsamGetFile(slot);
  if (!f) return -1;
  // Refused before anything is reset, so a file with a held lock keeps its position and range.
  if (f->locked) return IsamFail(kIsamInUse);
  f->currentPosition = 0;
  f->currentCapacity = 0;
  f->currentLength = 0;
  f->selectedKey = 0;
  f->startLength = f->endLength = 0;
  f->keyFilter = IsamKeyFilter{};
  // The index file keeps a selection of its own, which must go back along with selectedKey.
  // changeFailed is left as it is, so IsamIdle still reports an earlier failure.
  if (IsamSetFileOption(f->index, 0, 1)) return IsamFail(IsamIndexResult());
  return 0;
}

// Opens the file exclusively, stores the new slot, creates its tree and fills it from the stored
// records. If filling fails, the slot is freed and the tree dropped. The file is closed again in
// either case.
SHORT IsamDefineKey(const char* baseName, const KeyDescription& description, SHORT* keyNumber) {
  g_error = 0;
  SHORT slot;
  if (IsamOpen(baseName, kIsamWrite | kIsamExclusive, &slot)) return -1;
  IsamFile& f = *g_files[slot];
  KeyDefinition key = FromDescription(description);
  int number = -1;
  // IsamOpen has already closed the parameter file, so it is opened again here for writing.
  SHORT failure = ParOpen(NameOf(baseName, ".par").c_str(), kIsamWrite | kIsamExclusive);
  if (!failure) failure = ParAddSlot(key, f.keys, &number);
  if (!failure) {
    // The new key may reach further into the record than the earlier ones, and the buffer below is
    // sized from this.
    f.keyBytesNeeded = KeyBytesNeeded(f.keys, f.recordLength);
    if (IsamSetFileOption(f.index, static_cast<SHORT>(key.indexNumber), 1) ||
        IsamIndexCreateTree(f.index, key.duplicates)) {
      failure = IsamIndexResult();
    } else {
      // Index the records already stored.
      std::vector<BYTE> buffer(std::max<DWORD>(f.keyBytesNeeded, 1));
      KeyChangeLog log;
      LONG position;
      DWORD capacity, length;
      // `next` is 0 for the first record and 1 from then on.
      for (int next = 0; !failure; next = 1) {
        if (RecFileNext(f.recordFile, next, &position, &capacity, &length)) {
          // Running out of records is the normal end of the loop; other codes are failures.
          if (RecFileResult() != kRecNoRecord) failure = RecFileResult();
          break;
        }
        // Only the bytes that keys use are read. With 40 needed and a record of 25, 25 are read
        // and passed as the length, so that a part beyond them can be seen to be missing.
        DWORD bytes = std::min(length, f.keyBytesNeeded);
        if (RecFileRead(f.recordFile, position, buffer.data(), bytes)) failure = RecFileResult();
        else if (IsamApplyKey(f, key, kKeyInsert, buffer.data(), bytes, position, nullptr, 0, 0, log))
          failure = IsamErrorCode();
      }
      if (failure) {
        // The slot is marked free in memory and in the parameter file before its tree is dropped,
        // so the definition stops naming the tree first. The name stays in the freed slot.
        key.indexNumber = kFreeKeySlot;
        f.keys[number] = key;
        ParWriteSlot(number, key);
        IsamSetFileOption(f.index, static_cast<SHORT>(number + 1), 1);
        IsamIndexDropTree(f.index);
      }
    }
  }
  ParClose();
  IsamClose(slot);
  // Set after IsamClose, which clears the error word.
  if (failure) return IsamFail(failure);
  *keyNumber = static_cast<SHORT>(number + 1);
  return 0;
}

SHORT IsamGetKeyInfo(SHORT keyNumber, KeyDescription* description) {
  g_error = 0;
  IsamFile* f = g_current;
  if (!f) return IsamFail(kIsamBadSlot);
  if (keyNumber < 1 || keyNumber > static_cast<int>(f->keys.size())) return IsamFail(kIsamBadKeyNumber);
  const KeyDefinition& key = f->keys[keyNumber - 1];
  // A freed slot lies within the range of key numbers but has its own code, since numbers are slot
  // positions and do not move up when a key goes.
  if (key.indexNumber == kFreeKeySlot) return IsamFail(kIsamFreedKey);
  std::memset(description, 0, sizeof *description);
  std::memcpy(description->name, key.name, sizeof description->name);
  description->duplicates = key.duplicates;
  description->partCount = key.partCount;
  description->multiValue = key.multiValue;
  int parts = key.multiValue ? 1 : key.partCount;
  for (int i = 0; i < parts; ++i) {
    description->parts[i].offset = key.parts[i].offset;
    description->parts[i].length = key.parts[i].length;
    // Undoes the packing of FromDescription: a stored 0x82 gives type 2 and order 0x80.
    description->parts[i].type = key.parts[i].type & 0x7F;
    description->parts[i].order = key.parts[i].type & kDescendingPart ? kDescendingPart : 0;
  }
  return 0;
}

SHORT IsamFindKeyName(const char* name, SHORT* keyNumber) {
  g_error = 0;
  IsamFile* f = g_current;
  if (!f) return IsamFail(kIsamBadSlot);
  for (size_t i = 0; i < f->keys.size(); ++i) {
    // Freed slots are passed over because they can still carry their old name. The first match
    // wins, and its number is its position plus 1.
    if (f->keys[i].indexNumber != kFreeKeySlot && std::strcmp(f->keys[i].name, name) == 0) {
      *keyNumber = static_cast<SHORT>(i + 1);
      return 0;
    }
  }
  return IsamFail(kIsamKeyNameNotFound);
}

// Goes through IsamGetFile, so the slot asked about also becomes the current file.
SHORT IsamGetRecordCount(SHORT slot, DWORD* blocks, DWORD* records) {
  g_error = 0;
  IsamFile* f = IsamGetFile(slot);
  if (!f) return -1;
  DWORD recordLength, longest;
  WORD variable;
  if (RecFileGetInfo(f->recordFile, blocks, records, &recordLength, &variable, &longest))
    return IsamFail(RecFileResult());
  return 0;
}
