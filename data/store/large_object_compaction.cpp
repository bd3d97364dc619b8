#include "data/store/large_object_compaction.h"

#include <vector>

#include "data/core/file_error.h"
#include "data/store/container_io.h"
#include "data/store/container_layout.h"
#include "data/store/container_writer.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/record_time.h"

namespace {

void StoreSystemError() {
  DWORD error = GetLastError();
  SetFileError(error != 0 ? static_cast<int32_t>(error) : kContainerDamaged);
}

// Appends `length` bytes at `offset` of `source` to `target`, piece by piece.
bool CopyPart(HANDLE source, ULONGLONG offset, DWORD length, HANDLE target) {
  for (DWORD done = 0; done < length;) {
    DWORD piece = CopyChunkSize(length - done);
    HGLOBAL block = ReadFileBlock(source, piece, offset + done);
    if (block == 0) return false;
    const void* bytes = GlobalLock(block);
    bool written = bytes != nullptr && WriteAll(target, bytes, piece);
    if (bytes == nullptr) StoreSystemError();
    GlobalUnlock(block);
    GlobalFree(block);
    if (!written) return false;
    done += piece;
  }
  return true;
}

// Writes the new file and works out the new offsets; both files are closed on return.
bool WriteCompacted(HANDLE source, HANDLE target, const BitmapEntry* slots, DWORD slotCount,
                    std::vector<DWORD>& offsets) {
  ULONGLONG sourceSize = 0;
  if (!GetFileSize64(source, &sourceSize)) return false;
  BitmapFileHead head = {kBitmapVersion, RecordTimeNow()};
  if (!WriteAll(target, &head, sizeof head)) return false;
  ULONGLONG end = sizeof head;
  for (DWORD n = 0; n < slotCount; ++n) {
    const BitmapEntry& slot = slots[n];
    if (slot.key == 0 || slot.deleted != 0) continue;
    // Offsets and lengths come from a stored index: a part outside the file is damage.
    if (static_cast<ULONGLONG>(slot.offset) + slot.length > sourceSize ||
        end + slot.length > 0xFFFFFFFFull) {
      SetFileError(kContainerDamaged);
      return false;
    }
    if (!CopyPart(source, slot.offset, slot.length, target)) return false;
    offsets[n] = static_cast<DWORD>(end);
    end += slot.length;
  }
  // The new file must be on the disk before it replaces the only other copy of the parts.
  if (!FlushFileBuffers(target)) {
    StoreSystemError();
    return false;
  }
  return true;
}

}  // namespace

int CompactBitmapFile(const char* bitmapPath, const char* workPath, BitmapEntry* slots, DWORD slotCount) {
  if (bitmapPath == nullptr || workPath == nullptr || (slots == nullptr && slotCount != 0)) {
    SetFileError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  HANDLE source = OpenSharedWorkFile(bitmapPath, OPEN_EXISTING);
  if (source == INVALID_HANDLE_VALUE) return 0;
  HANDLE target = CreateMyFile(workPath);
  if (target == INVALID_HANDLE_VALUE) {
    CloseHandle(source);
    return 0;
  }
  std::vector<DWORD> offsets(slotCount, 0);
  bool done = WriteCompacted(source, target, slots, slotCount, offsets);
  CloseHandle(source);
  if (!CloseHandle(target) && done) {
    StoreSystemError();
    done = false;
  }
  // The rename replaces the old file atomically: it is never deleted first.
  done = done && ReplaceContainer(workPath, bitmapPath) == 1;
  if (!done) {
    DeleteFileA(workPath);
    return 0;
  }
  for (DWORD n = 0; n < slotCount; ++n) {
    if (slots[n].key == 0 || slots[n].deleted != 0) continue;
    slots[n].offset = offsets[n];
    slots[n].shrunk = 0;
  }
  return 1;
}
